#pragma once

#include <QDialog>
#include <QList>

#include "finance/collection/EmissaoBoletos.h"

class QTableWidget;
class QPushButton;

namespace kv::finance_collection {

// "Boletos": the boletos of a run whose payer address exceeded the bank's
// 40 characters, with a print of the list.
class TFrmBoletoErroEnd : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBoletoErroEnd(QWidget* parent = nullptr);
    void Carregar(const QList<EnderecoLongo>& entradas);
    const QList<EnderecoLongo>& MemEndereco() const { return memEndereco_; }
    // Previews the report of the list; nothing for an empty list.
    void BtnImprimirClick();

    QTableWidget* Grid;
    QPushButton *BtnImprimir, *BtnSair;

private:
    QList<EnderecoLongo> memEndereco_;
};

}  // namespace kv::finance_collection
