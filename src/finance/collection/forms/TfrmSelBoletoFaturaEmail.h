#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "finance/collection/OpcoesBoleto.h"
#include "finance/collection/OpcoesCobrancaEmail.h"
#include "finance/collection/SelecaoCobrancaEmail.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

class TFLogEmail;

// "Cobrança por E-mail": selects the company's titles for boletos and
// invoices, lists them, and sends each client one message with the PDF
// files of its titles, marking the titles sent.
class TfrmSelBoletoFaturaEmail : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelBoletoFaturaEmail(QWidget* parent = nullptr);
    ~TfrmSelBoletoFaturaEmail() override;

    // Puts the form in the table of registered forms (the main menu opens it by name).
    static void registrar();

    bool BoletoJaEnviado = false;
    bool FaturaJaEnviada = false;
    QString CodigoBanco;

    QLineEdit* edtAssunto;
    QPlainTextEdit* edtMensagem;
    QRadioButton *rbtEmissao, *rbtVencimento;
    QLineEdit *edtDataInicial, *edtDataFinal;
    QLineEdit* edtCliente;
    QToolButton* spCliente;
    QLabel* stCliente;
    QLineEdit* edtTipo;
    QToolButton* spTipo;
    QLabel* sTipo;
    QLineEdit* edtEmpresa;
    QToolButton* SpEmpresa;
    QLabel* stCeCodEmp;
    QLineEdit* edtConta;
    QToolButton* SpConta;
    QLabel* StConta;
    QLineEdit *edtCarteira, *edtMargem;
    QLineEdit *edtDuplicataInicial, *edtDuplicataFinal;
    QCheckBox* ckbSoNaoEnviados;
    QTabWidget* pgcOpcoes;
    QRadioButton *rbPercentual, *rbValor;
    QGroupBox* grbMulta;
    QLineEdit *edtMulta, *edtMora, *edtProtesto;
    QRadioButton *rbPercDesc, *rbVDesc;
    QLineEdit *edDesc1, *edDtDesc1, *edDesc2, *edDtDesc2;
    QPlainTextEdit* mmInstrucoes;
    QPlainTextEdit* edtTextoDemonstrativo;
    QCheckBox* edtImprimeItens;
    QLineEdit* edtLocalPagamento;
    QCheckBox* ckbAssinatura;
    QPlainTextEdit* memEmail;
    QLabel *lblContBoleto, *lblContFatura;
    QPushButton *btnSelecionar, *btnEnviar, *btnImprimir, *btnSair;
    QProgressBar* gauProg;
    // Kept and stored, not shown.
    QLineEdit* edtReferencia;
    QCheckBox *ckbContrato, *cbEmissao;
    QGroupBox* gbInstrucoesRemessa;
    QComboBox *cbInstrucao1, *cbInstrucao2;

    TFLogEmail& logEmail();
    db::DataSet* boletos() const { return cdsBoleto_.get(); }
    db::DataSet* faturas() const { return quDuplicata_.get(); }

    void CarregarConfiguracao();
    void GravarConfiguracao() const;
    void btnSelecionarClick();
    void btnEnviarClick();
    void btnImprimirClick();
    void HabilitarBotao(bool habilitar);
    void edtClienteExit();
    void edtTipoExit();
    void edtEmpresaExit();
    void edtContaExit();
    void edtDuplicataInicialExit();
    void edtDuplicataFinalExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CarregarConta();
    void CarregarEmpresa();
    void spClienteClick();
    void spTipoClick();
    void SpEmpresaClick();
    void SpContaClick();
    void rbPercentualClick();
    void fecharSelecoes();
    void mostrarContagens();
    bool lerFiltro(FiltroCobrancaEmail& filtro);
    OpcoesBoleto opcoesBoleto() const;
    OpcoesCobrancaEmail opcoesFormulario() const;
    QString caption() const;

    // A child window: Qt owns it with the form, and whoever closes the
    // windows may delete it first.
    QPointer<TFLogEmail> log_;
    std::unique_ptr<db::DataSet> cdsBoleto_, quDuplicata_;
    FiltroCobrancaEmail filtro_;
    bool carregado_ = false;
};

}  // namespace kv::finance_collection
