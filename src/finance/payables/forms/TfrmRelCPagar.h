#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "finance/payables/PayablesReportRun.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::payables {

// "Títulos a Pagar": the launcher of the payables reports. It collects the
// report kind, the ordering date, the period or register range, one filter,
// the options, the summaries and the companies, and "&Imprimir" runs the
// chosen reports (PayablesReportRun) and previews or prints them one after
// another.
class TfrmRelCPagar : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelCPagar(QWidget* parent = nullptr);
    ~TfrmRelCPagar() override;

    // The choices as they stand, for the reports. Empty when a check failed
    // (its message shown, the focus on its field).
    std::optional<PayablesReportFilter> montarFiltro();

    // The searches behind the search buttons, replaceable by tests: each
    // gives the code for its edit and the key it found (empty when cancelled).
    std::function<std::pair<QString, int>()> pesquisaFornecedor;
    std::function<std::pair<QString, int>()> pesquisaConta;
    std::function<QString()> pesquisaTipo;
    // The time the days late compare with; the server's by default.
    std::function<QDateTime()> agora;
    // What the last "&Imprimir" produced.
    const PayablesReportRun::Resultado& ultimoResultado() const { return ultimo_; }

    QRadioButton *RadioButtonSimplificado, *RadioButtonCompleto, *RadioButtonCompacto;
    QRadioButton *RadioButtonEmissao, *RadioButtonVencimento, *RadioButtonPagamento, *RadioButtonDocumento;
    QLabel *LabelInicial, *LabelFinal;
    QLineEdit *MaskEditDtaIni, *MaskEditDtaFin, *maDocInicial, *maDocFinal;
    QRadioButton* RadioButtonSemSelecao;
    QRadioButton* RadioButtonFornecedor;
    QLineEdit* EditFornecedor;
    QToolButton* SpFornecedor;
    QLabel* StaticTextFornecedor;
    QRadioButton* RadioButtonConta;
    QLineEdit* EditConta;
    QToolButton* SpConta;
    QLabel* StaticTextConta;
    QRadioButton* RadioButtonDespesa;
    QLineEdit* EditDespesa;
    QToolButton* spDespesa;
    QLabel* StaticTextDespesa;
    QRadioButton* RadioButtonAtividade;
    QLineEdit* EditAtividade;
    QToolButton* spAtividade;
    QLabel* StaticTextAtividade;
    QRadioButton* RadioButtonDep;
    QLineEdit* meDep;
    QToolButton* spDep;
    QLabel* stNomDep;
    QLabel* lblTipo;
    QLineEdit* EditTipo;
    QToolButton* SpTipo;
    QLabel* StaticTextTipo;
    QCheckBox *CheckBoxDetalhado, *CheckBoxPagos, *CheckBoxAtrasados, *CheckBoxDia;
    QCheckBox *CheckBoxResTipo, *CheckBoxResCusto, *CheckBoxResContas, *CheckBoxResFornecedor,
        *CheckBoxResumo;
    ui::TfrmListFilt* frmEmpresa;
    QCheckBox* CheckBoxAgrupamento;
    QCheckBox* ckbCECODEMP_CC;
    QComboBox* CBprinter;
    QLabel *LbTipo, *LbOnde;
    QPushButton *BitBtnSetup, *BitBtn4;
    QSpinBox* SpEdVias;
    QCheckBox* CBPreview;
    QPushButton *BtnImprimir, *BtnSair;

public slots:
    void FormShow();
    void RadioButtonSimplificadoClick();
    void RadioButtonSemSelecaoClick();
    void RadioButtonEmissaoClick();
    void RadioButtonVencimentoClick();
    void RadioButtonPagamentoClick();
    void RadioButtonDocumentoClick();
    void CheckBoxPagosClick();
    void MaskEditDtaIniExit();
    void maDocInicialExit();
    void SpFornecedorClick();
    void EditFornecedorExit();
    void SpContaClick();
    void EditContaExit();
    void spDespesaClick();
    void EditDespesaExit();
    void spAtividadeClick();
    void EditAtividadeExit();
    void spDepClick();
    void meDepExit();
    void SpTipoClick();
    void EditTipoExit();
    void CBprinterChange();
    void BitBtnSetupClick();
    void BitBtn4Click();
    void BtnImprimirClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LimparFiltros();
    void mostrarDatas(bool datas);
    bool LocalizarFornecedor();
    void LocalizarTipo(const QString& codigo);
    bool LocalizarAtividade();
    void LocalizarDespesa();
    void aviso(const QString& texto, QWidget* foco);
    void entregar(const PayablesReportRun::Saida& saida);

    int fornecedorTag_ = 0;
    int contaRegistro_ = 0;
    int despesaRegistro_ = 0;
    int tipoTag_ = 0;
    bool mostrado_ = false;
    PayablesReportRun::Resultado ultimo_;
    // Escape while the run prints straight to the printer stops it before
    // the next copy or report.
    bool imprimindo_ = false;
    bool cancelada_ = false;
};

}  // namespace kv::finance::payables
