#pragma once

#include "purchasing/UsageAnalysisReport.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::purchasing {

// "Parâmetros Relatório - Análise de Utilização": companies, products, the
// grouping, the period and a cost centre; the report opens in the preview.
class TfrmRelAnaliseUtilizacaoParam : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelAnaliseUtilizacaoParam(QWidget* parent = nullptr);

    // Leaving the cost-centre field with a code: its key in the field and
    // the description beside it, or a warning and an empty field.
    void sairCusto();
    UsageAnalysisFilter filtro() const;
    void imprimir();

    ui::TfrmListFilt* frmEmpresa = nullptr;
    ui::TfrmListFilt* frmProduto = nullptr;
    QRadioButton* rbCentroCusto = nullptr;
    QRadioButton* rbProduto = nullptr;
    QLineEdit* edDataInicial = nullptr;
    QLineEdit* edDataFinal = nullptr;
    QLineEdit* edCusto = nullptr;
    QLabel* lbCusto = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisarCusto();
    int custo_ = 0;
};

}  // namespace kv::purchasing
