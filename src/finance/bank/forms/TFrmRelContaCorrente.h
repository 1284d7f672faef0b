#pragma once

#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/SettledPayablesListing.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QToolButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::finance::bank {

class BankAccountPanel;
class PrinterGroup;

// "Listagem de lançamentos": the expense lines of the payables settled in a
// period through a bank account, grouped by the cheque that paid them.
class TFrmRelContaCorrente : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelContaCorrente(QWidget* parent = nullptr);

    SettledPayablesListing::Pedido pedido() const;
    // The listing "&Imprimir" shows; none (after the warning) when it has no row.
    std::optional<ui::ReportDocument> documento();

    BankAccountPanel* conta;
    QLineEdit* EditTipo;
    QToolButton* SpTipo;
    QLabel* LbTipo;
    QDateEdit* MaDataI;
    QDateEdit* MaDataF;
    PrinterGroup* impressora;
    QCheckBox* CBPreview;
    QCheckBox* CBImpArq;
    QPushButton* BitBtnImprimir;
    QPushButton* BitBtnSair;

public slots:
    void MaContaCorrenteExit();
    void SpContaClick();
    void EditTipoExit();
    // The type search; the code chosen is looked up as if typed.
    void SpTipoClick();
    void CBPreviewClick();
    void CBImpArqClick();
    void BitBtnImprimirClick();
    // F2 runs the field's search.
    bool MaContaCorrenteKeyDown(QKeyEvent& tecla);
    bool EditTipoKeyDown(QKeyEvent& tecla);

private:
    std::optional<ContaBancaria> conta_;
};

}  // namespace kv::finance::bank
