#pragma once

#include <QDialog>

#include "finance/collection/EmissaoBoletos.h"
#include "finance/receivables/ReceivablesServices.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kv::finance_collection {

// "Emissão de Boletos": filters the open titles of a company and turns them
// into boletos (the page previewed or printed) or into the titles of a
// remittance, by the bank of the first title.
class TFRMPrintBoleto : public QDialog {
    Q_OBJECT
public:
    explicit TFRMPrintBoleto(QWidget* parent = nullptr);
    ~TFRMPrintBoleto() override;

    // Opened by the receivables portfolio on its titles (or the one under
    // its cursor), before the form is shown.
    using Request = finance::receivables::BoletoPrintRequest;
    using Result = finance::receivables::BoletoPrintResult;
    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    int RegistroTitulo = 0;
    QString EmpresaTitulos;
    QString CodigoBanco;

    QRadioButton *rgImprimir, *rgRemessa, *rgRemessaTeste;
    QLineEdit *edtClienteInicial, *edtTipo, *edtConta, *edtCarteira, *edtArquivo;
    QLabel *stClienteInicial, *sTipo, *staticTextConta;
    // The search buttons at the right end of the client, type and account edits.
    QAction *spCliente, *spTipo, *spConta;
    QPushButton* spArquivo;
    QRadioButton *ckEmissao, *ckVencimento;
    QLineEdit *maDataInicial, *maDataFinal;
    QCheckBox* cbEmissao;
    QRadioButton *rbPercentual, *rbValor;
    QLineEdit *edtMulta, *edtMora, *edtProtesto;
    QRadioButton *rbPercDesc, *rbVDesc;
    QLineEdit *edDesc1, *edDtDesc1, *edDesc2, *edDtDesc2;
    QPlainTextEdit* mmInstrucoes;
    QCheckBox* chkMsg;
    QLineEdit* edtMsgFlash;
    QPlainTextEdit* edtTextoDemonstrativo;
    QCheckBox* edtImprimeItens;
    QLineEdit* edtLocalPagamento;
    QGroupBox* gbInstrucoesRemessa;
    QComboBox *cbInstrucao1, *cbInstrucao2;
    QSpinBox* SpEdVias;
    QLineEdit* edtMargem;
    QCheckBox* CBPreview;
    QComboBox* CBprinter;
    QLabel *STtipo, *STonde;
    QPushButton* BitBtnSetup;  // "Propriedades": the printer's own dialog
    QPushButton* BitBtn4;      // "Configura": the text printer's settings
    QPushButton *BtnImprimir, *BtnSair;

    // Loads the account of the account edit (CarregarConta) when it is not blank.
    void edtContaExit();
    void CarregarConfiguracao();
    // The main button: the checks, then the run.
    void BtnImprimirClick();
    // The printer chosen for direct printing; the system's default printer is
    // never changed.
    QString impressoraEscolhida() const;

    // Puts the form in the table of registered forms.
    static void registrar();
    // The file button: the bank's proposed name and save dialog by mode.
    void spArquivoClick();

    // The last run (its remittance titles and long addresses).
    const EmissaoBoletos& emissao() const { return emissao_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CarregarConta();
    void rgTipoOperacaoClick();
    void clienteExit();
    void tipoExit();
    void carregarInstrucoesBanco();
    void pesquisarCliente();
    void pesquisarTipo();
    void pesquisarConta();
    OpcoesBoleto lerOpcoes() const;
    void mostrarBoleto(const BoletoDados& boleto);
    // After a remittance file was written: the selection run again and its
    // list ("Relatório Remessa Cobrança") previewed.
    void mostrarListaRemessa();
    QString caption() const;

    EmissaoBoletos emissao_;
    int ultimaConta_ = 0;
};

}  // namespace kv::finance_collection
