#pragma once

#include "sales/BillingDetailFilter.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}

namespace kv::sales {

// "Detalhamento do Faturamento": the filter form of the billing detail
// report. Its widgets mirror a BillingDetailFilter; every click copies the
// widgets into it, runs the root's rule and shows the state back.
class TfmRelFaturamentoGeral : public QWidget {
    Q_OBJECT
public:
    explicit TfmRelFaturamentoGeral(QWidget* parent = nullptr);
    ~TfmRelFaturamentoGeral() override;

    // "&Imprimir": the checks, the statements, then the chosen layout shown
    // in the shared preview or printed in the copies asked for.
    void btnImprimirClick();

    // The state as the widgets show it.
    BillingDetailFilter estado() const;
    const QStringList& avisosDaAbertura() const { return avisosAbertura_; }

    // The printer panel: the printer of this run, its properties,
    // "Configura", the copies and the preview choice the request goes by.
    ui::ReportPrinterBox* impressora = nullptr;

    QComboBox* cmbTipoRel = nullptr;
    QComboBox* cbOrdem = nullptr;
    QCheckBox* ck_saida = nullptr;
    QCheckBox* ck_entrada = nullptr;
    QComboBox* cmbSituacao = nullptr;
    QCheckBox* chk_Romaneio = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QGroupBox* grpAgrupamento = nullptr;
    QCheckBox* chkAgruparCliente = nullptr;
    QCheckBox* chkAgruparVendCompr = nullptr;
    QCheckBox* chkAgruparOperacao = nullptr;
    QCheckBox* chkAgruparCFOP = nullptr;
    QCheckBox* chkAgruparProd = nullptr;
    QCheckBox* chkAgruparUF = nullptr;
    QComboBox* DBCL_EST = nullptr;
    QCheckBox* chkOrdem = nullptr;
    QComboBox* cmbClienteFornecedor = nullptr;
    QCheckBox* ckbAtividade = nullptr;
    QComboBox* cmbProduto = nullptr;
    QComboBox* cmbFiltroProduto = nullptr;
    QWidget* Panel5 = nullptr;
    QCheckBox* chkOPEntrada = nullptr;
    QCheckBox* chkOPSaida = nullptr;
    QPlainTextEdit* Mem_Mensagem = nullptr;
    QSpinBox* SpEdVias = nullptr;
    QCheckBox* CBPreview = nullptr;
    QProgressBar* barra = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;
    ui::TfrmListFilt* frmEmpresa = nullptr;
    ui::TfrmListFilt* frmCFOP = nullptr;
    ui::TfrmListFilt* frmCliente = nullptr;
    ui::TfrmListFilt* frmOperSaida = nullptr;
    ui::TfrmListFilt* frmProduto = nullptr;
    ui::TfrmListFilt* frmVendedor = nullptr;
    ui::TfrmListFilt* frmTipoProduto = nullptr;
    ui::TfrmListFilt* frmDivisaoProduto = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a rule on the state the widgets show, then shows the result and
    // its messages.
    void aplicar(const std::function<QStringList(BillingDetailFilter&)>& regra);
    void mostrar(const BillingDetailFilter& f);
    void avisar(const QStringList& avisos);

    BillingDetailFilter f_;
    QString empresa_;
    QStringList avisosAbertura_;
    bool mostrando_ = false;
};

}  // namespace kv::sales
