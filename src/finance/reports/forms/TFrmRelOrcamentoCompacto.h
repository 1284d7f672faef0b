#pragma once

#include "finance/reports/AnnualPlanning.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}

namespace kv::finance::reports {

class PlanningStatusBar;

// "Planejamento Anual": per expense code (or group), the actual amounts of
// each month of a range against the budget of those months, per company or
// for the chosen companies together; printed on the chosen printer or
// previewed.
class TFrmRelOrcamentoCompacto : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelOrcamentoCompacto(QWidget* parent = nullptr);

    QLineEdit* MaEdAno;
    QComboBox *cbMesI, *CBMesF;
    QCheckBox *CheckBox_Empresa, *ChDetalhamento, *cbAbertos;
    ui::TfrmListFilt* frmEmpresa;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnSair;

    void BitBtnImprimirClick();
    // The lines of the last print.
    PlanningStatusBar* StatusBar1;
    QList<LinhaPlanejamento> ultimasLinhas;
};

}  // namespace kv::finance::reports
