#pragma once

#include "purchasing/RequisitionAnalysisReport.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::purchasing {

// "Parâmetros - Análise das Requisições": company, cost centre, supplier,
// product, a date range on the requisition or delivery date and a number of
// requisition, quotation or order; each empty filter reads "Todos".
class TfrmParamRelReq : public QWidget {
    Q_OBJECT
public:
    explicit TfrmParamRelReq(QWidget* parent = nullptr);

    // The checks of leaving each field.
    void sairEmpresa();
    void sairCusto();
    void sairFornecedor();
    void sairProduto();
    bool sairData(QLineEdit* data);
    void limparFiltros();
    RequisitionAnalysisFilter filtro() const;
    void imprimir();

    QLineEdit* edEmpresa = nullptr;
    QLineEdit* edCusto = nullptr;
    QLineEdit* edFornecedor = nullptr;
    QLineEdit* edProduto = nullptr;
    QLabel *lbEmpresa = nullptr, *lbCusto = nullptr, *lbFornecedor = nullptr, *lbProduto = nullptr;
    QLineEdit* edDataInicial = nullptr;
    QLineEdit* edDataFinal = nullptr;
    QComboBox* cbFiltroData = nullptr;
    QComboBox* cbFiltroCodigo = nullptr;
    QLineEdit* edCodigo = nullptr;
    QPushButton* btImpressao = nullptr;
    QPushButton* btLimpar = nullptr;
    QPushButton* btSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisar(QLineEdit* campo);
    int fornecedor_ = 0;
    int produto_ = 0;
};

}  // namespace kv::purchasing
