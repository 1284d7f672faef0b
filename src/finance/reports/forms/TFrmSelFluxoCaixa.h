#pragma once

#include <QWidget>

class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::reports {

class CashFlowFilterBox;

// "Fluxo de Caixa" from the bank balances, movements and titles: the detail
// per account and day, the day summary and the account summary, printed as
// one document. An empty company list stands for the user's companies.
class TFrmSelFluxoCaixa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSelFluxoCaixa(QWidget* parent = nullptr);

    // "&Imprimir".
    void BtnImprimirClick();

    CashFlowFilterBox* filtro;
    ui::ReportPrinterBox* impressora;
    QPushButton *BtnImprimir, *BtnSair;
};

}  // namespace kv::finance::reports
