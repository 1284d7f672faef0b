#pragma once

#include "finance/reports/BudgetAnalysis.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}

namespace kv::finance::reports {

class PlanningStatusBar;

// "Análise de Orçamento": for a month of a year, each expense code's (or
// group's) budget against the actual amount of the payable titles, of the
// month and from January, with the variation; by issue date ("Competência")
// or settlement date ("Pagamento").
class TFrmRelOrcamento : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelOrcamento(QWidget* parent = nullptr);

    QRadioButton *RadioButton1, *RadioButton2;
    QLineEdit* MaEdAno;
    QComboBox* CBMesF;
    QCheckBox *CheckBox_Empresa, *ChDetalhamento, *cbAberto;
    ui::TfrmListFilt* frmEmpresa;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnSair;

    void BitBtnImprimirClick();
    PlanningStatusBar* StatusBar1;
    QList<LinhaAnaliseOrcamento> ultimasLinhas;
};

}  // namespace kv::finance::reports
