/*
 * Collects the options for issuing boletos and hands them to emissao_, which either prints them or
 * writes a bank remittance file. lerOpcoes turns the widgets into one options value, used for the
 * run, for saving on close and as the base when saved settings are loaded. emissao_ calls back
 * into the form during a run to show a boleto, list the remittance or take over another account.
 * CodigoBanco is shared state set by the loaded account, and it selects the instruction lists, the
 * message limit and the file dialog. A request is applied before the form is shown, because
 * showEvent decides from it which filters stay open.
 */
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "common/TextPrinter.h"
#include "db/DataSet.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BoletoLookups.h"
#include "finance/collection/NossoNumeroConta.h"
#include "finance/collection/RelBaixaAutomaticaTitulos.h"
#include "finance/collection/RelRemessaCobranca.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "finance/collection/forms/CamposBoleto.h"
#include "finance/collection/forms/TFrmBoletoErroEnd.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TDadosUsuario.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::finance_collection {

namespace {

using campos::nomeado;

QLineEdit* numerico(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = nomeado<QLineEdit>(pai, nome);
    e->setMaxLength(tamanho);
    // The pattern accepts an empty edit, so a filter can be left blank. The edit owns the
    // validator and deletes it with itself.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// The field's exit, as the form's edits answer it.
template <typename F> void aoSair(QLineEdit* e, F f)
{
    // The edit is also the context object, so the connection ends when the edit is destroyed.
    // editingFinished fires on Enter and on loss of focus, but not on setText; code that fills an
    // edit has to call the exit handler itself.
    QObject::connect(e, &QLineEdit::editingFinished, e, f);
}

}  // namespace

TFRMPrintBoleto::TFRMPrintBoleto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMPrintBoleto"));
    setWindowTitle(QStringLiteral("Emissão de Boletos"));
    setFixedSize(700, 600);
    // Starts as the current company; applyRequest can replace it, and a run can hand back another
    // one. The type search and lookup use this value.
    EmpresaTitulos = configuracaoEmpresa().CECODEMP;

    auto* raiz = new QVBoxLayout(this);
    auto* operacao = nomeado<QGroupBox>(this, "rgTipoOperacao");
    auto* lo = new QHBoxLayout(operacao);
    rgImprimir = nomeado<QRadioButton>(operacao, "rgImprimir");
    rgImprimir->setText(QStringLiteral("Imprimir Boleto"));
    rgRemessa = nomeado<QRadioButton>(operacao, "rgRemessa");
    rgRemessa->setText(QStringLiteral("Gerar Arquivo de Remessa"));
    rgRemessaTeste = nomeado<QRadioButton>(operacao, "rgRemessaTeste");
    rgRemessaTeste->setText(QStringLiteral("Gerar Arquivo de Remessa para Teste"));
    rgImprimir->setChecked(true);
    for (auto* r : {rgImprimir, rgRemessa, rgRemessaTeste}) {
        lo->addWidget(r);
        // clicked comes from the user and not from setChecked, so the initial choice above does
        // not run the handler. The constructor calls it by hand further down.
        connect(r, &QRadioButton::clicked, this, &TFRMPrintBoleto::rgTipoOperacaoClick);
    }
    raiz->addWidget(operacao);

    auto* filtros = new QGridLayout;
    int l = 0;
    edtClienteInicial = numerico(this, "edtClienteInicial", 5);
    stClienteInicial = nomeado<QLabel>(this, "stClienteInicial");
    edtTipo = numerico(this, "edtTipo", 5);
    sTipo = nomeado<QLabel>(this, "sTipo");
    edtConta = numerico(this, "edtConta", 10);
    staticTextConta = nomeado<QLabel>(this, "staticTextConta");
    edtCarteira = nomeado<QLineEdit>(this, "edtCarteira");
    edtCarteira->setReadOnly(true);
    edtArquivo = nomeado<QLineEdit>(this, "edtArquivo");
    // The path is not typed: it comes from the save dialog or from the remembered folder.
    edtArquivo->setReadOnly(true);
    spArquivo = nomeado<QPushButton>(this, "spArquivo");
    spArquivo->setText(QStringLiteral("..."));
    // Adds one row and advances l, which it holds by reference. After the four calls below l is 4,
    // and the file row built by hand continues from there.
    auto linha = [&](const QString& rotulo, QWidget* a, QWidget* b = nullptr) {
        filtros->addWidget(new QLabel(rotulo, this), l, 0);
        filtros->addWidget(a, l, 1);
        if (b)
            filtros->addWidget(b, l, 2);
        ++l;
    };
    linha(QStringLiteral("Cliente"), edtClienteInicial, stClienteInicial);
    linha(QStringLiteral("Tipo"), edtTipo, sTipo);
    linha(QStringLiteral("Conta"), edtConta, staticTextConta);
    linha(QStringLiteral("Carteira"), edtCarteira);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edtArquivo);
    arquivo->addWidget(spArquivo);
    filtros->addWidget(new QLabel(QStringLiteral("Arquivo"), this), l, 0);
    // l is advanced here, after the label above has used the same row. The nested layout spans
    // columns 1 and 2, so the path gets the width that the other rows share with their
    // descriptions.
    filtros->addLayout(arquivo, l++, 1, 1, 2);
    filtros->setColumnStretch(2, 1);
    raiz->addLayout(filtros);

    auto* gbData = nomeado<QGroupBox>(this, "gbData");
    gbData->setTitle(QStringLiteral(" Data "));
    auto* ld = new QHBoxLayout(gbData);
    ckEmissao = nomeado<QRadioButton>(gbData, "ckEmissao");
    ckEmissao->setText(QStringLiteral("Emissão"));
    ckVencimento = nomeado<QRadioButton>(gbData, "ckVencimento");
    ckVencimento->setText(QStringLiteral("Vencimento"));
    // Radio buttons exclude one another within the same parent widget. This pair sits in gbData,
    // so choosing a date kind does not disturb the operation chosen above; the percentage and
    // value pairs rely on their own pages in the same way.
    ckVencimento->setChecked(true);
    maDataInicial = nomeado<QLineEdit>(gbData, "maDataInicial");
    maDataFinal = nomeado<QLineEdit>(gbData, "maDataFinal");
    for (auto* m : {maDataInicial, maDataFinal})
        m->setInputMask(QStringLiteral("99/99/9999;_"));
    cbEmissao = nomeado<QCheckBox>(gbData, "cbEmissao");
    cbEmissao->setText(QStringLiteral("Cliente Emite Boleto"));
    cbEmissao->setChecked(true);
    // The order of this list is the order on screen, with the label standing between the first and
    // the last date.
    for (QWidget* w : std::initializer_list<QWidget*>{ckEmissao, ckVencimento, maDataInicial,
                                                      new QLabel("a", gbData), maDataFinal, cbEmissao})
        ld->addWidget(w);
    raiz->addWidget(gbData);

    auto* abas = nomeado<QTabWidget>(this, "PageControl");
    auto* multa = new QWidget;
    auto* lm = new QFormLayout(multa);
    rbPercentual = nomeado<QRadioButton>(multa, "rbPercentual");
    rbPercentual->setText(QStringLiteral("Percentual"));
    rbPercentual->setChecked(true);
    rbValor = nomeado<QRadioButton>(multa, "rbValor");
    rbValor->setText(QStringLiteral("Valor"));
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(rbPercentual);
    tipos->addWidget(rbValor);
    lm->addRow(tipos);
    edtMulta = nomeado<QLineEdit>(multa, "edtMulta");
    edtMora = nomeado<QLineEdit>(multa, "edtMora");
    edtProtesto = numerico(multa, "edtProtesto", 2);
    auto* lbMulta = new QLabel(QStringLiteral("Percentual Multa.:"), multa);
    auto* lbMora = new QLabel(QStringLiteral("Percentual Mora.:"), multa);
    lm->addRow(lbMulta, edtMulta);
    lm->addRow(lbMora, edtMora);
    lm->addRow(QStringLiteral("Dias Protesto.:"), edtProtesto);
    // Listening to one button of the pair is enough: choosing the other unchecks this one, which
    // fires toggled with false and restores the percentage captions.
    connect(rbValor, &QRadioButton::toggled, this, [lbMulta, lbMora](bool valor) {
        lbMulta->setText(valor ? QStringLiteral("Valor Multa.:") : QStringLiteral("Percentual Multa.:"));
        lbMora->setText(valor ? QStringLiteral("Valor Mora.:") : QStringLiteral("Percentual Mora.:"));
    });
    abas->addTab(multa, QStringLiteral("Multa / Juros"));

    // The discounts only bank 341's remittance writes.
    auto* descontos = new QWidget;
    auto* lDesc = new QFormLayout(descontos);
    rbPercDesc = nomeado<QRadioButton>(descontos, "rbPercDesc");
    rbPercDesc->setText(QStringLiteral("Percentual"));
    rbPercDesc->setChecked(true);
    rbVDesc = nomeado<QRadioButton>(descontos, "rbVDesc");
    rbVDesc->setText(QStringLiteral("Valor"));
    auto* tiposDesc = new QHBoxLayout;
    tiposDesc->addWidget(rbPercDesc);
    tiposDesc->addWidget(rbVDesc);
    lDesc->addRow(tiposDesc);
    edDesc1 = nomeado<QLineEdit>(descontos, "edDesc1");
    edDtDesc1 = nomeado<QLineEdit>(descontos, "edDtDesc1");
    edDesc2 = nomeado<QLineEdit>(descontos, "edDesc2");
    edDtDesc2 = nomeado<QLineEdit>(descontos, "edDtDesc2");
    for (QLineEdit* e : {edDtDesc1, edDtDesc2})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    lDesc->addRow(QStringLiteral("Desconto 1 :"), edDesc1);
    lDesc->addRow(QStringLiteral("Data Limite:"), edDtDesc1);
    lDesc->addRow(QStringLiteral("Desconto 2:"), edDesc2);
    lDesc->addRow(QStringLiteral("Data Limite :"), edDtDesc2);
    abas->addTab(descontos, QStringLiteral("Descontos"));

    auto* textos = new QWidget;
    auto* lt = new QGridLayout(textos);
    mmInstrucoes = nomeado<QPlainTextEdit>(textos, "mmInstrucoes");
    chkMsg = nomeado<QCheckBox>(textos, "chkMsg");
    chkMsg->setText(QStringLiteral("Gera Registro"));
    chkMsg->setChecked(true);
    edtMsgFlash = nomeado<QLineEdit>(textos, "edtMsgFlash");
    edtMsgFlash->setMaxLength(3);
    // The setText inside the handler does not come back here, because textEdited answers only to
    // the user's typing.
    connect(edtMsgFlash, &QLineEdit::textEdited, edtMsgFlash,
            [this](const QString& t) { edtMsgFlash->setText(t.toUpper()); });
    edtTextoDemonstrativo = nomeado<QPlainTextEdit>(textos, "edtTextoDemonstrativo");
    edtImprimeItens = nomeado<QCheckBox>(textos, "edtImprimeItens");
    edtImprimeItens->setText(QStringLiteral("Imprimir os itens do título no demonstrativo"));
    edtImprimeItens->setChecked(true);
    edtLocalPagamento = nomeado<QLineEdit>(textos, "edtLocalPagamento");
    edtLocalPagamento->setMaxLength(160);
    lt->addWidget(new QLabel(QStringLiteral("Mensagem"), textos), 0, 0);
    lt->addWidget(chkMsg, 0, 1);
    lt->addWidget(new QLabel(QStringLiteral("Flash:"), textos), 0, 2);
    lt->addWidget(edtMsgFlash, 0, 3);
    lt->addWidget(mmInstrucoes, 1, 0, 1, 4);
    lt->addWidget(new QLabel(QStringLiteral(" Instruções de Pagamento "), textos), 2, 0, 1, 4);
    lt->addWidget(edtTextoDemonstrativo, 3, 0, 1, 4);
    lt->addWidget(edtImprimeItens, 4, 0, 1, 4);
    lt->addWidget(new QLabel(QStringLiteral(" Instruções Local de Pagamento "), textos), 5, 0, 1, 4);
    lt->addWidget(edtLocalPagamento, 6, 0, 1, 4);
    abas->addTab(textos, QStringLiteral(" Texto do Demonstrativo - Sistema de Impressão de Boletos "));

    auto* cobranca = new QWidget;
    auto* lc = new QFormLayout(cobranca);
    gbInstrucoesRemessa = nomeado<QGroupBox>(cobranca, "gbInstrucoesRemessa");
    gbInstrucoesRemessa->setTitle(
        QStringLiteral(" Instruções de Cobrança do Arquivo Remessa (Impresso na ficha de compensação) "));
    auto* li = new QVBoxLayout(gbInstrucoesRemessa);
    cbInstrucao1 = nomeado<QComboBox>(gbInstrucoesRemessa, "cbInstrucao1");
    cbInstrucao2 = nomeado<QComboBox>(gbInstrucoesRemessa, "cbInstrucao2");
    li->addWidget(cbInstrucao1);
    li->addWidget(cbInstrucao2);
    lc->addRow(gbInstrucoesRemessa);
    SpEdVias = nomeado<QSpinBox>(cobranca, "SpEdVias");
    SpEdVias->setRange(1, 99);
    edtMargem = nomeado<QLineEdit>(cobranca, "edtMargem");
    // Written with the decimal comma because lerOpcoes reads the field as a Brazilian number,
    // giving 10.
    edtMargem->setText(QStringLiteral("10,00"));
    lc->addRow(QStringLiteral("No. Vias .: "), SpEdVias);
    lc->addRow(QStringLiteral("Margem Sup. Sist. Boletos:"), edtMargem);
    abas->addTab(cobranca, QStringLiteral("Cobrança"));

    auto* impressora = new QWidget;
    auto* lp = new QFormLayout(impressora);
    CBPreview = nomeado<QCheckBox>(impressora, "CBPreview");
    CBPreview->setText(QStringLiteral("Visualizar Impressão"));
    CBPreview->setChecked(true);
    CBprinter = nomeado<QComboBox>(impressora, "CBprinter");
    STtipo = nomeado<QLabel>(impressora, "STtipo");
    STonde = nomeado<QLabel>(impressora, "STonde");
    lp->addRow(CBPreview);
    lp->addRow(QStringLiteral("Impressora"), CBprinter);
    lp->addRow(QStringLiteral("Tipo"), STtipo);
    lp->addRow(QStringLiteral("Onde"), STonde);
    BitBtnSetup = nomeado<QPushButton>(impressora, "BitBtnSetup");
    BitBtnSetup->setText(QStringLiteral("Propriedades"));
    BitBtn4 = nomeado<QPushButton>(impressora, "BitBtn4");
    BitBtn4->setText(QStringLiteral("Configura"));
    auto* botoesImpressora = new QHBoxLayout;
    botoesImpressora->addWidget(BitBtnSetup);
    botoesImpressora->addWidget(BitBtn4);
    botoesImpressora->addStretch();
    lp->addRow(botoesImpressora);
    connect(BitBtnSetup, &QPushButton::clicked, this,
            [this] { ui::ReportPrinterBox::propriedadesImpressora(this, CBprinter->currentText()); });
    connect(BitBtn4, &QPushButton::clicked, this, [] { ui::TFgaPrint::Executar(); });
    abas->addTab(impressora, QStringLiteral(" Configuração da Impressora "));
    raiz->addWidget(abas, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = nomeado<QPushButton>(this, "BtnImprimir");
    BtnImprimir->setText(QStringLiteral("&Imprimir"));
    BtnSair = nomeado<QPushButton>(this, "BtnSair");
    BtnSair->setText(QStringLiteral("&Sair"));
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    // The printers of the workstation; the choice stays in this form.
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        CBprinter->addItem(p.printerName());
    const QString padrao = QPrinterInfo::defaultPrinterName();
    if (!padrao.isEmpty())
        CBprinter->setCurrentText(padrao);
    auto mostrarImpressora = [this] {
        const QPrinterInfo info = QPrinterInfo::printerInfo(CBprinter->currentText());
        STtipo->setText(u' ' + info.makeAndModel());
        STonde->setText(u' ' + info.location());
    };
    connect(CBprinter, &QComboBox::currentTextChanged, this, mostrarImpressora);
    // The connection above was made after the combo was filled, so the labels of the first
    // selection have to be set by this call.
    mostrarImpressora();

    // The lists need some content before an account is known, so they start with bank 409's.
    // Loading an account replaces them with those of its own bank.
    cbInstrucao1->addItems(InstrucoesBanco(QStringLiteral("409")));
    cbInstrucao2->addItems(InstrucoesBanco(QStringLiteral("409")));
    cbInstrucao1->setCurrentIndex(5);
    // Brings captions, enabled fields and the file path in line with the initial "Imprimir
    // Boleto". It has to come after the widgets it touches are built, and while CodigoBanco is
    // empty it leaves the starting instruction lists alone.
    rgTipoOperacaoClick();

    // The search actions are kept in members because showEvent has to disable them together with
    // their edits.
    spCliente =
        ui::adicionarPesquisa(edtClienteInicial, QStringLiteral("spCliente"), [this] { pesquisarCliente(); });
    spTipo = ui::adicionarPesquisa(edtTipo, QStringLiteral("spTipo"), [this] { pesquisarTipo(); });
    spConta = ui::adicionarPesquisa(edtConta, QStringLiteral("spConta"), [this] { pesquisarConta(); });
    aoSair(edtConta, [this] { edtContaExit(); });
    aoSair(edtClienteInicial, [this] { clienteExit(); });
    aoSair(edtTipo, [this] { tipoExit(); });
    // The name shown belongs to the previous code, so it goes at the first keystroke; clienteExit
    // deals with the new code when the edit is left.
    connect(edtClienteInicial, &QLineEdit::textEdited, stClienteInicial, &QLabel::clear);
    connect(spArquivo, &QPushButton::clicked, this, &TFRMPrintBoleto::spArquivoClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMPrintBoleto::BtnImprimirClick);
    // Connected to close, so leaving by this button goes through closeEvent, which saves the
    // options and releases the account.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);

    for (QObject* o : std::initializer_list<QObject*>{edtClienteInicial, edtTipo, edtConta, maDataInicial,
                                                      maDataFinal, mmInstrucoes})
        o->installEventFilter(this);

    // These callbacks run inside GerarBoletos. An exception thrown by mostrarBoleto therefore
    // travels back into the run, which is how a failed print stops it.
    emissao_.Saida = [this](const BoletoDados& b) { mostrarBoleto(b); };
    emissao_.ListaRemessa = [this] { mostrarListaRemessa(); };
    // Updates the form alone. BtnImprimirClick replaces this callback before a run with one that
    // also refreshes the options the run is already using.
    emissao_.AssumirConta = [this](int ctCodigo) {
        edtConta->setText(QString::number(ctCodigo));
        edtContaExit();
    };
}

TFRMPrintBoleto::~TFRMPrintBoleto() = default;

void TFRMPrintBoleto::registrar()
{
    ui::RegisterForms::addEntryPoint<TFRMPrintBoleto>(
        QStringLiteral("FRMPrintBoleto"), [](const ui::MenuRights&) { return new TFRMPrintBoleto; });
}

// Prefills the form for a caller and is meant to come before the form is shown, since showEvent
// reads RegistroTitulo to lock or open the filters.
void TFRMPrintBoleto::applyRequest(const Request& pedido)
{
    // Zero means that the titles are chosen by the filters; a positive record restricts the form
    // to one title.
    RegistroTitulo = pedido.umTitulo ? pedido.registroTitulo : 0;
    EmpresaTitulos = pedido.empresa;
    CodigoBanco = pedido.codigoBanco;
    if (pedido.carregarConfiguracao)
        CarregarConfiguracao();
    // setText does not emit textEdited, so the name set on the next line is not cleared by the
    // handler tied to typing.
    edtClienteInicial->setText(pedido.clienteReduzido);
    stClienteInicial->setText(pedido.clienteFantasia);
    if (!pedido.contaCodigo.trimmed().isEmpty()) {
        edtConta->setText(pedido.contaCodigo);
        // Called by hand because setText does not count as leaving the edit. It loads the
        // account's description and carteira and, when the account is found, replaces the bank
        // code taken from the request.
        edtContaExit();
    }
    if (pedido.vencimento.isValid()) {
        // The text follows the day/month/year order of the input mask. Both ends receive the same
        // day, so a due date of 5 March 2024 gives the range 05/03/2024 to 05/03/2024.
        const QString data = pedido.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        maDataInicial->setText(data);
        maDataFinal->setText(data);
    }
    (pedido.porVencimento ? ckVencimento : ckEmissao)->setChecked(true);
}

QString TFRMPrintBoleto::caption() const
{
    return configuracaoEmpresa().caption;
}

bool TFRMPrintBoleto::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    // The message box is dealt with apart and its other keys are passed on, so Enter and F2 do not
    // get the meaning they have in the other fields.
    if (objeto == mmInstrucoes) {
        // Enter breaks the line there, within the bank's line limit.
        if (enter) {
            // The block count is taken before the new line exists. A non-empty answer is the text
            // to show, and the Enter is then swallowed so the line is not added.
            const QString limite =
                LimiteLinhasMensagem(CodigoBanco, edtCarteira->text(), mmInstrucoes->blockCount());
            if (!limite.isEmpty()) {
                MessageService::information(caption(), limite);
                return true;
            }
        }
        return false;
    }
    if (tecla == Qt::Key_F2) {
        // The focused widget is tested as well as the object that received the key, so the client
        // and account searches also open when the event came through another filtered object.
        QWidget* foco = focusWidget();
        if (objeto == edtClienteInicial || foco == edtClienteInicial)
            pesquisarCliente();
        else if (objeto == edtTipo)
            pesquisarTipo();
        else if (objeto == edtConta || foco == edtConta)
            pesquisarConta();
        // F2 is consumed even where no search matches, as in the date fields.
        return true;
    }
    if (enter) {
        kv::ui::avancarCampo(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFRMPrintBoleto::pesquisarCliente()
{
    campos::PesquisarCliente(edtClienteInicial, stClienteInicial, caption());
}

void TFRMPrintBoleto::pesquisarTipo()
{
    campos::PesquisarTipo(edtTipo, sTipo, EmpresaTitulos);
    // The focus goes to the client whether or not a type was chosen.
    edtClienteInicial->setFocus();
}

void TFRMPrintBoleto::pesquisarConta()
{
    // The account is loaded only when the search reports a choice; otherwise the current bank and
    // instructions stay.
    if (campos::PesquisarConta(edtConta))
        CarregarConta();
}

// Prepares the form for display: filters, saved options, then the account already in the edit.
void TFRMPrintBoleto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With one title fixed by the request, the client, type, account and date filters have no part
    // in the selection. Edits and search actions are switched together so that neither offers a
    // way round the other.
    const bool filtros = RegistroTitulo <= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{edtClienteInicial, edtTipo, edtConta, maDataInicial,
                                                      maDataFinal, ckEmissao, ckVencimento})
        w->setEnabled(filtros);
    for (QAction* a : {spCliente, spTipo, spConta})
        a->setEnabled(filtros);
    CarregarConfiguracao();
    // Comes after the saved options, so the account's bank has the last word on which instruction
    // lists are shown.
    if (!edtConta->text().trimmed().isEmpty())
        CarregarConta();
    rgImprimir->setFocus();
}

void TFRMPrintBoleto::closeEvent(QCloseEvent* event)
{
    OpcoesBoletoIni::Gravar(lerOpcoes());
    // Stays unset until BtnImprimirClick has passed its checks, so closing a form that ran nothing
    // unlocks nothing.
    if (ultimaConta_ > 0) {
        // Failing to release the account must not keep the window open, and an exception may not
        // leave a Qt event handler, so it ends here.
        try {
            NossoNumeroConta::TravarConta(ultimaConta_, false);
        } catch (const std::exception&) {
        }
    }
    QDialog::closeEvent(event);
}

void TFRMPrintBoleto::CarregarConfiguracao()
{
    // The options start from what is on screen and the saved values are laid over them, so a
    // setting the load leaves untouched keeps its present value when written back below.
    OpcoesBoleto o = lerOpcoes();
    OpcoesBoletoIni::Carregar(o);
    mmInstrucoes->setPlainText(o.Mensagem);
    edtLocalPagamento->setText(o.LocalPagamento);
    edtTextoDemonstrativo->setPlainText(o.TextoDemonstrativo);
    edtMulta->setText(o.Multa);
    edtMora->setText(o.Mora);
    edtProtesto->setText(o.Protesto);
    // A saved index may come from a longer list. With 8 instructions and a saved 12 the last one,
    // 7, is selected; an empty list gives -1, which means no selection.
    cbInstrucao1->setCurrentIndex(qMin(o.Instrucao1, cbInstrucao1->count() - 1));
    cbInstrucao2->setCurrentIndex(qMin(o.Instrucao2, cbInstrucao2->count() - 1));
    SpEdVias->setValue(o.Vias);
    // Two decimals and a comma, so 10 appears as "10,00", the same form lerOpcoes reads back.
    edtMargem->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(o.Margem, 'f', 2));
    edtImprimeItens->setChecked(o.ImprimeItens);
    chkMsg->setChecked(o.GeraRegistro);
    // Printing, the company itself issues the boleto; the remembered choice
    // is the remittance's.
    cbEmissao->setChecked(rgImprimir->isChecked() || o.ClienteEmite);
}

void TFRMPrintBoleto::edtContaExit()
{
    if (!edtConta->text().trimmed().isEmpty())
        CarregarConta();
}

void TFRMPrintBoleto::CarregarConta()
{
    const std::optional<ContaBoleto> c =
        campos::CarregarConta(edtConta, staticTextConta, edtCarteira, caption());
    // An account that could not be loaded leaves CodigoBanco and the instruction lists as they
    // were.
    if (!c)
        return;
    // Three digits with leading zeros, so bank 1 becomes "001". Comparisons such as the one with
    // "341" rely on this form, and it has to be set before the instructions are loaded, since they
    // are looked up by it.
    CodigoBanco = StrZero(c->BC_CODIGO, 3);
    carregarInstrucoesBanco();
}

void TFRMPrintBoleto::carregarInstrucoesBanco()
{
    campos::CarregarInstrucoes(cbInstrucao1, cbInstrucao2, CodigoBanco);
}

void TFRMPrintBoleto::rgTipoOperacaoClick()
{
    if (!CodigoBanco.isEmpty())
        carregarInstrucoesBanco();
    // The real and the test remittance count alike here; lerOpcoes tells them apart.
    const bool remessa = !rgImprimir->isChecked();
    BtnImprimir->setText(remessa ? QStringLiteral("Gerar Remessa") : QStringLiteral("&Imprimir"));
    for (QWidget* w : std::initializer_list<QWidget*>{gbInstrucoesRemessa, cbInstrucao1, cbInstrucao2,
                                                      edtArquivo, spArquivo})
        w->setEnabled(remessa);
    edtImprimeItens->setChecked(!remessa);
    if (remessa) {
        // Starts from blank options and not from the screen, because while printing the box was
        // forced on and its present state says nothing about the remittance choice.
        OpcoesBoleto o;
        OpcoesBoletoIni::Carregar(o);
        cbEmissao->setChecked(o.ClienteEmite);
        edtArquivo->setText(OpcoesBoletoIni::PastaArquivo());
    } else {
        cbEmissao->setChecked(true);
        edtArquivo->clear();
    }
}

void TFRMPrintBoleto::clienteExit()
{
    campos::SairCliente(edtClienteInicial, stClienteInicial, caption());
}

void TFRMPrintBoleto::tipoExit()
{
    campos::SairTipo(edtTipo, sTipo, EmpresaTitulos, caption());
}

// Takes a full copy of the form's choices, so later edits do not reach a run that already holds
// it. The run's date range is not filled here; BtnImprimirClick adds it after validation.
OpcoesBoleto TFRMPrintBoleto::lerOpcoes() const
{
    OpcoesBoleto o;
    // 0 prints, 1 writes the remittance and 2 the test remittance. spArquivoClick derives the same
    // numbers for the file dialog.
    o.TipoOperacao = rgImprimir->isChecked() ? 0 : (rgRemessa->isChecked() ? 1 : 2);
    o.ClienteTexto = edtClienteInicial->text();
    // The record keys of client, type and account live in the edits' "tag" property, apart from
    // the visible text. A property that was not set reads as 0.
    o.Cliente = edtClienteInicial->property("tag").toInt();
    o.Tipo = edtTipo->property("tag").toInt();
    o.ContaTexto = edtConta->text();
    o.ContaRegistro = edtConta->property("tag").toInt();
    o.ContaMostrada = staticTextConta->text();
    o.Carteira = edtCarteira->text();
    o.Arquivo = edtArquivo->text();
    o.PorEmissao = ckEmissao->isChecked();
    o.ClienteEmite = cbEmissao->isChecked();
    o.Percentual = rbPercentual->isChecked();
    o.Multa = edtMulta->text();
    o.Mora = edtMora->text();
    o.Protesto = edtProtesto->text();
    o.Mensagem = mmInstrucoes->toPlainText();
    o.GeraRegistro = chkMsg->isChecked();
    o.Flash = edtMsgFlash->text();
    o.TextoDemonstrativo = edtTextoDemonstrativo->toPlainText();
    o.ImprimeItens = edtImprimeItens->isChecked();
    o.LocalPagamento = edtLocalPagamento->text();
    // A combo without a selection reports -1, which is stored as 0, the first entry.
    o.Instrucao1 = qMax(0, cbInstrucao1->currentIndex());
    o.Instrucao2 = qMax(0, cbInstrucao2->currentIndex());
    o.Vias = SpEdVias->value();
    o.Margem = db::BrazilianNumber::decimalOrZero(edtMargem->text()).toDouble();
    o.Visualizar = CBPreview->isChecked();
    o.DescontoPercentual = rbPercDesc->isChecked();
    // An empty or unreadable discount becomes a default Decimal and raises nothing, because this
    // function also serves saving and loading, where no message should appear. Before a run,
    // BtnImprimirClick passes the same edits to RecusarValores.
    auto desconto = [](const QLineEdit* e) {
        try {
            return e->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(e->text().trimmed());
        } catch (...) {
            return Decimal();
        }
    };
    o.Desconto1 = desconto(edDesc1);
    o.Desconto2 = desconto(edDesc2);
    // A blank or incomplete date gives an invalid QDate, which here stands for no limit date
    // filled in.
    o.LimiteDesconto1 = QDate::fromString(edDtDesc1->text(), QStringLiteral("dd/MM/yyyy"));
    o.LimiteDesconto2 = QDate::fromString(edDtDesc2->text(), QStringLiteral("dd/MM/yyyy"));
    return o;
}

QString TFRMPrintBoleto::impressoraEscolhida() const
{
    return CBprinter->currentText();
}

// Checks the choices in order, moving the focus to the field at fault where there is one, and
// returns at the first refusal. emissao_ is not touched until every check has passed, so a refused
// click leaves its earlier state alone.
void TFRMPrintBoleto::BtnImprimirClick()
{
    const OpcoesBoleto o = lerOpcoes();
    if (o.remessa() && o.Arquivo.trimmed().isEmpty()) {
        MessageService::information(caption(), QStringLiteral("Informe o nome do arquivo remessa."));
        edtArquivo->setFocus();
        return;
    }
    // The Flash code is asked for only when bank 341's remittance also generates the message
    // record; with that box off it may stay blank.
    if (o.remessa() && CodigoBanco == QLatin1String("341") && o.GeraRegistro && o.Flash.trimmed().isEmpty()) {
        MessageService::warning(caption(), QStringLiteral("Favor informar o código Flash."));
        edtMsgFlash->setFocus();
        return;
    }
    // Tests the description label, which is filled by loading the account, and not the typed code,
    // so text alone does not count as a selected account.
    if (o.ContaMostrada.trimmed().isEmpty()) {
        MessageService::warning(caption(), QStringLiteral("Favor selecionar uma conta."));
        return;
    }
    QDate di, df;
    // A masked edit left empty reads as its separators alone.
    auto texto = [](const QLineEdit* e) {
        // An untouched date reads "//" and becomes an empty string. A partly filled one such as
        // "12//" keeps its text and is left for the validation to judge.
        return QString(e->text()).remove(u'/').trimmed().isEmpty() ? QString() : e->text();
    };
    // Zero means both dates were accepted and returned in di and df. 1 points to the first date
    // and any other value to the last.
    const int erro = EmissaoBoletos::ValidarDatas(texto(maDataInicial), texto(maDataFinal), di, df);
    if (erro != 0) {
        (erro == 1 ? maDataInicial : maDataFinal)->setFocus();
        return;
    }
    // The tab widget is found by the object name given in the constructor, so the two strings have
    // to change together.
    if (campos::RecusarValores(findChild<QTabWidget*>(QStringLiteral("PageControl")), edtMulta, edtMora,
                               edDesc1, edDesc2, caption()))
        return;
    // emissao_ lives as long as the form and is used again for later runs, so each of its inputs
    // is set anew here. The dates go in after the options, as assigning the options would
    // overwrite them.
    emissao_.opcoes = o;
    emissao_.opcoes.DataInicial = di;
    emissao_.opcoes.DataFinal = df;
    emissao_.RegistroTitulo = RegistroTitulo;
    emissao_.EmpresaTitulos = EmpresaTitulos;
    emissao_.CarteiraAberta = RegistroTitulo > 0;
    // The account the run took over from its first title is read again.
    emissao_.AssumirConta = [this](int ctCodigo) {
        edtConta->setText(QString::number(ctCodigo));
        edtContaExit();
        // Only the four account fields are copied. Replacing the whole options value would drop
        // the date range, which lerOpcoes does not fill, and would let other edits into a run
        // already under way.
        const OpcoesBoleto atual = lerOpcoes();
        emissao_.opcoes.ContaTexto = atual.ContaTexto;
        emissao_.opcoes.ContaRegistro = atual.ContaRegistro;
        emissao_.opcoes.ContaMostrada = atual.ContaMostrada;
        emissao_.opcoes.Carteira = atual.Carteira;
    };
    // The account selected at the click is noted before the run, so closeEvent has it even when
    // the run fails partway.
    ultimaConta_ = o.ContaRegistro;
    const bool ok = emissao_.GerarBoletos();
    // The run can settle on another company, and the form's later type searches should follow it.
    EmpresaTitulos = emissao_.EmpresaTitulos;
    // The address problems collected by the run are listed after a remittance file was really
    // produced, not after printing or a failed run.
    if (ok && o.remessa() && emissao_.ArquivoGerado) {
        if (!emissao_.MemEndereco.isEmpty()) {
            TFrmBoletoErroEnd lista(this);
            lista.Carregar(emissao_.MemEndereco);
            ModalRunner::exec(lista);
        }
    }
}

void TFRMPrintBoleto::spArquivoClick()
{
    // The bank decides the dialog's title, filters and file name, so an account has to be loaded
    // first.
    if (staticTextConta->text().trimmed().isEmpty()) {
        MessageService::warning(caption(), QStringLiteral("Favor selecionar uma conta."));
        return;
    }
    const int modo = rgImprimir->isChecked() ? 0 : (rgRemessa->isChecked() ? 1 : 2);
    const ArquivoRemessa::DialogoRemessa d = ArquivoRemessa::ConfigurarDialogo(CodigoBanco, modo);
    if (d.limparArquivo)
        edtArquivo->clear();
    // "Remessa|*.TXT|Teste|*.TXT": pairs of a caption and a pattern.
    QStringList filtros;
    const QStringList partes = d.filtro.split(QLatin1Char('|'));
    // Four parts give two filters: "Remessa (*.TXT)" and "Teste (*.TXT)". The i + 1 test drops a
    // caption left without a pattern.
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + QStringLiteral(" (") + partes[i + 1] + QLatin1Char(')');
    // Starts in the folder of the file already chosen, so "C:/rem/a.txt" opens "C:/rem". It is
    // read after the clearing above, and an empty field falls back to the remembered folder.
    QString pasta = edtArquivo->text().trimmed().isEmpty() ? OpcoesBoletoIni::PastaArquivo()
                                                           : QFileInfo(edtArquivo->text().trimmed()).path();
    QFileDialog dialogo(this, d.titulo, pasta);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(filtros);
    // The filter index counts from 1, so 2 selects filtros[1]. Zero or a number past the list
    // leaves the dialog's own choice.
    if (d.indiceFiltro >= 1 && d.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros[d.indiceFiltro - 1]);
    // Qt wants the suffix without wildcard and dot: in "*.TXT" the dot is at 1, so the text from 2
    // on, "TXT", is kept. Without a dot indexOf gives -1 and the whole string is used.
    dialogo.setDefaultSuffix(d.extensao.mid(d.extensao.indexOf(QLatin1Char('.')) + 1));
    dialogo.selectFile(ArquivoRemessa::NomeArquivo(CodigoBanco, modo, QDate::currentDate()));
    if (ModalRunner::exec(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        edtArquivo->setText(dialogo.selectedFiles().first());
}

// Runs as a callback of emissao_ and asks it for the titles again to build the list. It opens the
// preview whatever the print check box says.
void TFRMPrintBoleto::mostrarListaRemessa()
{
    const std::unique_ptr<db::DataSet> titulos = emissao_.SelecionarTitulos();
    RelRemessaCobranca::Opcoes o;
    // The company is read from emissao_ because the form's own copy is updated only after the run
    // returns.
    o.empresa = RelBaixaAutomaticaTitulos::RazaoEmpresa(emissao_.EmpresaTitulos);
    o.usuario = users::dadosUsuario().Nome;
    o.arquivo = edtArquivo->text().trimmed();
    o.clienteEmite = cbEmissao->isChecked();
    // A logo that cannot be loaded becomes a null image, so it does not interrupt a run that is
    // waiting for this list.
    try {
        CarregarLogoEmpresa(o.logo);
    } catch (const std::exception&) {
        o.logo = QImage();
    }
    ui::TFrmQckrptPreview preview(RelRemessaCobranca::Documento(RelRemessaCobranca::Linhas(*titulos), o),
                                  this);
    ModalRunner::exec(preview);
}

void TFRMPrintBoleto::mostrarBoleto(const BoletoDados& boleto)
{
    // The document is built from a single boleto, and only its page 0 is printed below.
    const ui::ReportDocument documento = TfrmBoletoprint::Documento({boleto});
    // Returning normally from the preview lets the run go on to its next step, just as a completed
    // print does.
    if (CBPreview->isChecked()) {
        ui::TFrmQckrptPreview preview(documento, this);
        ModalRunner::exec(preview);
        return;
    }
    // A boleto that did not print keeps no number as printed: the run stops
    // here, and its numbers go back with it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(impressoraEscolhida().trimmed());
    QPainter painter;
    // The helper answers with the reason for the failure, or an empty string once the painter is
    // ready. The reason becomes the exception's text, so the run receives the cause along with the
    // stop.
    if (const QString motivo = ui::tentarComecarImpressao(painter, printer); !motivo.isEmpty())
        throw std::runtime_error(motivo.toStdString());
    documento.render(0, painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    painter.end();
}

}  // namespace kv::finance_collection
