#pragma once

#include "finance/recurring/ContractReadjustment.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace kv::finance::recurring {

// The base month and year, the percentage and the rounding of the
// readjustment windows, built into `grade` from row `linha`: the month is
// the server's current one, the year the server's, the percentage field
// usable only while its box is checked. Returns the next free row.
struct ReadjustmentFields {
    QComboBox* CbMesBase = nullptr;
    QSpinBox* SpAnoBase = nullptr;
    QCheckBox* CkPercentual = nullptr;
    QLineEdit* EdPercentual = nullptr;
    QCheckBox* CkArredondar = nullptr;

    int montar(QWidget* pai, QGridLayout* grade, int linha, const QString& rotuloPercentual);

    // The request of these fields for the client range given. A checked
    // percentage that cannot readjust throws RecurringRuleError naming the
    // field.
    ContractReadjustment::Pedido pedido(const QString& clienteInicial, const QString& clienteFinal) const;
};

}  // namespace kv::finance::recurring
