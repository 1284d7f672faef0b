#pragma once

#include "finance/recurring/forms/ReadjustmentFields.h"

#include <QWidget>

class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::recurring {

class ClientRangeEdits;

// "Relatório de Simulação de Reajuste": the filter of the readjustment
// simulation and its printer; "&Imprimir" previews or prints the report.
class TfrmRelSimReajuste : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelSimReajuste(QWidget* parent = nullptr);

    ReadjustmentFields campos;
    ClientRangeEdits* clientes = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnImprimirClick();
};

}  // namespace kv::finance::recurring
