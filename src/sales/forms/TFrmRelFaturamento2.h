#pragma once

#include "sales/BillingByKindReport.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::sales {

// "Relatório de Faturamento": invoice kind, order, type, period, the
// cancelled and packing-list choices, the direction, and the company,
// operation, client and product lists.
class TFrmRelFaturamento2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelFaturamento2(QWidget* parent = nullptr);

    BillingByKindFilter filtro() const;
    void BitBtnImprimirClick();
    void rgTipoClick();    // "Detalhado" checks the grouping, "Resumido" clears it
    void rgTipoESClick();  // the operation frame's kind and caption

    QRadioButton *rbServico, *rbMercantil, *rbConsolidada;
    QRadioButton *rbNotaFiscal, *rbAlfabetica, *rbABC;
    QRadioButton *rbResumido, *rbDetalhado;
    QRadioButton *rbTodas, *rbEntrada, *rbSaida;
    QRadioButton *rbProd, *rbServ, *rbGrupo;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QCheckBox* cbCanceladas = nullptr;
    QCheckBox* cbAgrupar = nullptr;
    QCheckBox* chk_Romaneio = nullptr;
    ui::TfrmListFilt *frmEmpresa, *frmOperSaida, *frmCliente, *frmProduto;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BitBtnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The choices of the last closing (the defaults the first time), kept
    // again whenever the form closes.
    void lerEscolhas();
};

}  // namespace kv::sales
