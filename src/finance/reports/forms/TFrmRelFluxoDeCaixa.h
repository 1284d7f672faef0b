#pragma once

#include <QWidget>

class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::reports {

class CashFlowFilterBox;

// "Relatório Fluxo de Caixa": the day-by-day cash flow printed without the
// screen. An empty company list stands for the user's companies; a Monday
// start offers the weekend before; the balance date's own balance opens it.
class TFrmRelFluxoDeCaixa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelFluxoDeCaixa(QWidget* parent = nullptr);

    // "&Imprimir": the run and its layout, previewed or printed.
    void BitBtnImprimirClick();

    CashFlowFilterBox* filtro;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnSair;

protected:
    // The start date takes the focus.
    void showEvent(QShowEvent* event) override;
};

}  // namespace kv::finance::reports
