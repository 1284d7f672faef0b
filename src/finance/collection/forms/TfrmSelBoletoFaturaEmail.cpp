/*
 * Shows and runs the collection-by-e-mail dialog: the user filters boletos and faturas, sends them
 * by e-mail and prints the list. Selecting turns the fields into filtro_ and opens two data sets,
 * cdsBoleto_ and quDuplicata_; sending and printing work from that stored filter, not from fields
 * changed since. The slip options are read from the widgets when the send starts. Each data set
 * may be null or empty, and the Enviar and Imprimir buttons follow whether either has rows. The
 * field contents are loaded on the first show and written back when the form closes.
 */
#include "finance/collection/forms/TfrmSelBoletoFaturaEmail.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/GenericSqlLookups.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "finance/collection/ArquivosCobrancaEmail.h"
#include "finance/collection/BoletoLookups.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/EnvioCobrancaEmail.h"
#include "finance/collection/RelBoletoFaturaEmail.h"
#include "finance/collection/OpcoesBoleto.h"
#include "finance/collection/forms/CamposBoleto.h"
#include "finance/collection/forms/TFLogEmail.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace kv::finance_collection {

namespace {

using campos::nomeado;

// A tamanho of 0 leaves the edit at Qt's own default length; a positive one is a hard limit, and
// setText cuts longer text to it without a word.
QLineEdit* edicao(QWidget* pai, const char* nome, int tamanho = 0)
{
    auto* e = nomeado<QLineEdit>(pai, nome);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

// The mask demands digits and shows an underscore for each blank. text() drops the blanks but
// keeps the separators, so an untouched field reads "//" and has to go through seVazioMascara
// before it is tested or stored.
QLineEdit* campoData(QWidget* pai, const char* nome)
{
    auto* e = nomeado<QLineEdit>(pai, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// The tip names F2 because eventFilter opens the same search from the keyboard while the matching
// edit has the focus.
QToolButton* pesquisa(QWidget* pai, const char* nome)
{
    auto* b = nomeado<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    return b;
}

// A masked edit left empty reads as its separators alone.
QString seVazioMascara(const QLineEdit* e)
{
    // The slashes are removed only for the test. "//" gives an empty string, "05/03/2024" comes
    // back whole, and a half-typed "05//" also comes back as it is, so the date check still gets
    // to see it.
    return QString(e->text()).remove(u'/').trimmed().isEmpty() ? QString() : e->text();
}

}  // namespace

// Builds the whole form in code: left column, right column, foot, then connections, event filters
// and starting values. The order matters at the end, since the filters are installed on edits
// found by a search of the children and HabilitarBotao touches the buttons. Stored options are not
// read here but in showEvent.
TfrmSelBoletoFaturaEmail::TfrmSelBoletoFaturaEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelBoletoFaturaEmail"));
    setWindowTitle(QStringLiteral("Cobrança por E-mail"));
    resize(980, 700);

    auto* raiz = new QVBoxLayout(this);
    auto* colunas = new QHBoxLayout;
    raiz->addLayout(colunas, 1);

    // Left: the message and the filters.
    auto* esquerda = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    auto* mensagem = new QGridLayout;
    edtAssunto = edicao(this, "edtAssunto");
    edtMensagem = nomeado<QPlainTextEdit>(this, "edtMensagem");
    edtMensagem->setMaximumHeight(90);
    mensagem->addWidget(new QLabel(QStringLiteral("Assunto:"), this), 0, 0);
    mensagem->addWidget(edtAssunto, 0, 1);
    mensagem->addWidget(new QLabel(QStringLiteral("Mensagem:"), this), 1, 0, Qt::AlignTop);
    mensagem->addWidget(edtMensagem, 1, 1);
    esquerda->addLayout(mensagem);

    auto* grpData = nomeado<QGroupBox>(this, "grpData");
    grpData->setTitle(QStringLiteral(" Data "));
    auto* ld = new QHBoxLayout(grpData);
    rbtEmissao = nomeado<QRadioButton>(grpData, "rbtEmissao");
    rbtEmissao->setText(QStringLiteral("Emissão"));
    rbtVencimento = nomeado<QRadioButton>(grpData, "rbtVencimento");
    rbtVencimento->setText(QStringLiteral("Vencimento"));
    // Due date is the starting choice. These two radios exclude each other because they share
    // grpData as parent, so no button group is made for them.
    rbtVencimento->setChecked(true);
    edtDataInicial = campoData(grpData, "edtDataInicial");
    edtDataFinal = campoData(grpData, "edtDataFinal");
    ld->addWidget(rbtEmissao);
    ld->addWidget(rbtVencimento);
    ld->addSpacing(16);
    ld->addWidget(new QLabel(QStringLiteral("Início"), grpData));
    ld->addWidget(edtDataInicial);
    ld->addWidget(new QLabel(QStringLiteral("Fim"), grpData));
    ld->addWidget(edtDataFinal);
    ld->addStretch();
    esquerda->addWidget(grpData);

    auto* filtros = new QGridLayout;
    int l = 0;
    // Adds one filter row and moves l on. l is captured by reference, so the rows laid out by hand
    // further down carry on from the same counter. A null button or label leaves its cell empty,
    // as for Carteira.
    auto linha = [&](const QString& rotulo, QLineEdit* e, QToolButton* b, QLabel* t) {
        filtros->addWidget(new QLabel(rotulo, this), l, 0);
        filtros->addWidget(e, l, 1);
        if (b)
            filtros->addWidget(b, l, 2);
        if (t)
            filtros->addWidget(t, l, 3);
        ++l;
    };
    edtCliente = edicao(this, "edtCliente", 5);
    // The pattern also accepts an empty text, so the field can be cleared and still count as valid
    // input, which editingFinished needs when a validator is set.
    edtCliente->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCliente));
    spCliente = pesquisa(this, "spCliente");
    stCliente = nomeado<QLabel>(this, "stCliente");
    edtTipo = edicao(this, "edtTipo", 5);
    spTipo = pesquisa(this, "spTipo");
    sTipo = nomeado<QLabel>(this, "sTipo");
    edtEmpresa = edicao(this, "edtEmpresa", 4);
    SpEmpresa = pesquisa(this, "SpEmpresa");
    stCeCodEmp = nomeado<QLabel>(this, "stCeCodEmp");
    edtConta = edicao(this, "edtConta", 10);
    SpConta = pesquisa(this, "SpConta");
    StConta = nomeado<QLabel>(this, "StConta");
    for (QLineEdit* e : {edtCliente, edtTipo, edtEmpresa, edtConta})
        e->setMaximumWidth(110);
    linha(QStringLiteral("Cliente"), edtCliente, spCliente, stCliente);
    linha(QStringLiteral("Tipo"), edtTipo, spTipo, sTipo);
    linha(QStringLiteral("Empresa"), edtEmpresa, SpEmpresa, stCeCodEmp);
    linha(QStringLiteral("Conta"), edtConta, SpConta, StConta);
    edtCarteira = edicao(this, "edtCarteira");
    // The user cannot type here. The value comes from the account through CarregarConta or from
    // the stored options, and edtContaExit clears it when the account is blank.
    edtCarteira->setEnabled(false);
    edtCarteira->setMaximumWidth(110);
    linha(QStringLiteral("Carteira"), edtCarteira, nullptr, nullptr);
    edtDuplicataInicial = edicao(this, "edtDuplicataInicial");
    edtDuplicataFinal = edicao(this, "edtDuplicataFinal");
    for (QLineEdit* e : {edtDuplicataInicial, edtDuplicataFinal}) {
        e->setMaximumWidth(110);
        // textEdited fires for the user's typing and not for setText, so changing the text here
        // does not call this again. setText sends the cursor to the end, so its place is put back:
        // typing b between A and C gives ABC with the cursor still after B.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        });
    }
    auto* documentos = new QHBoxLayout;
    documentos->addWidget(edtDuplicataInicial);
    documentos->addWidget(new QLabel(QStringLiteral("Doc Final"), this));
    documentos->addWidget(edtDuplicataFinal);
    documentos->addStretch();
    filtros->addWidget(new QLabel(QStringLiteral("Doc Inicial"), this), l, 0);
    // l moves on only here, after the label has taken column 0 of the same row; the two document
    // edits share the three columns left.
    filtros->addLayout(documentos, l++, 1, 1, 3);
    edtMargem = edicao(this, "edtMargem");
    edtMargem->setMaximumWidth(110);
    filtros->addWidget(new QLabel(QStringLiteral("Margem Sup. Sist. Boletos:"), this), l, 0, 1, 2);
    filtros->addWidget(edtMargem, l++, 2, 1, 2, Qt::AlignLeft);
    filtros->setColumnStretch(3, 1);
    esquerda->addLayout(filtros);
    ckbSoNaoEnviados = nomeado<QCheckBox>(this, "ckbSoNaoEnviados");
    ckbSoNaoEnviados->setText(QStringLiteral("Somente não enviados"));
    ckbAssinatura = nomeado<QCheckBox>(this, "ckbAssinatura");
    ckbAssinatura->setText(QStringLiteral("Adicionar Assinatura"));
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(ckbSoNaoEnviados);
    marcas->addWidget(ckbAssinatura);
    marcas->addStretch();
    esquerda->addLayout(marcas);

    // Hidden fields the form keeps and stores.
    edtReferencia = edicao(this, "edtReferencia");
    edtReferencia->setInputMask(QStringLiteral("99/9999;_"));
    edtReferencia->hide();
    ckbContrato = nomeado<QCheckBox>(this, "ckbContrato");
    ckbContrato->setText(QStringLiteral("Com contrato"));
    ckbContrato->setChecked(true);
    ckbContrato->hide();
    cbEmissao = nomeado<QCheckBox>(this, "cbEmissao");
    cbEmissao->setText(QStringLiteral("Cliente Emite Boleto"));
    cbEmissao->setChecked(true);
    cbEmissao->hide();
    gbInstrucoesRemessa = nomeado<QGroupBox>(this, "gbInstrucoesRemessa");
    gbInstrucoesRemessa->setTitle(
        QStringLiteral(" Instruções de Cobrança do Arquivo Remessa (Impresso na ficha de compensação) "));
    auto* lr = new QVBoxLayout(gbInstrucoesRemessa);
    cbInstrucao1 = nomeado<QComboBox>(gbInstrucoesRemessa, "cbInstrucao1");
    cbInstrucao2 = nomeado<QComboBox>(gbInstrucoesRemessa, "cbInstrucao2");
    lr->addWidget(cbInstrucao1);
    lr->addWidget(cbInstrucao2);
    gbInstrucoesRemessa->hide();

    auto* status = nomeado<QGroupBox>(this, "grbStatus");
    status->setTitle(QStringLiteral("Status do envio"));
    auto* ls = new QVBoxLayout(status);
    memEmail = nomeado<QPlainTextEdit>(status, "memEmail");
    memEmail->setReadOnly(true);
    ls->addWidget(memEmail);
    esquerda->addWidget(status, 1);

    // Right: the slip options.
    auto* direita = new QVBoxLayout;
    colunas->addLayout(direita, 1);
    pgcOpcoes = nomeado<QTabWidget>(this, "pgcOpcoes");
    auto* multa = new QWidget(pgcOpcoes);
    multa->setObjectName(QStringLiteral("tasMulta"));
    auto* lm = new QGridLayout(multa);
    rbPercentual = nomeado<QRadioButton>(multa, "rbPercentual");
    rbPercentual->setText(QStringLiteral("Percentual"));
    rbPercentual->setChecked(true);
    rbValor = nomeado<QRadioButton>(multa, "rbValor");
    rbValor->setText(QStringLiteral("Valor"));
    lm->addWidget(rbPercentual, 0, 0);
    lm->addWidget(rbValor, 0, 1);
    grbMulta = nomeado<QGroupBox>(multa, "grbMulta");
    grbMulta->setTitle(QStringLiteral(" Percentual "));
    auto* lgm = new QGridLayout(grbMulta);
    edtMulta = edicao(grbMulta, "edtMulta");
    edtMora = edicao(grbMulta, "edtMora");
    lgm->addWidget(new QLabel(QStringLiteral("Multa:"), grbMulta), 0, 0);
    lgm->addWidget(edtMulta, 0, 1);
    lgm->addWidget(new QLabel(QStringLiteral("Mora:"), grbMulta), 1, 0);
    lgm->addWidget(edtMora, 1, 1);
    lgm->addWidget(new QLabel(QStringLiteral("Diária"), grbMulta), 1, 2);
    lm->addWidget(grbMulta, 1, 0, 1, 2);
    edtProtesto = edicao(multa, "edtProtesto", 2);
    edtProtesto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtProtesto));
    lm->addWidget(new QLabel(QStringLiteral("Dias Protesto.:"), multa), 2, 0);
    lm->addWidget(edtProtesto, 2, 1);
    pgcOpcoes->addTab(multa, QStringLiteral("Multa / Juros"));
    auto* desconto = new QWidget(pgcOpcoes);
    desconto->setObjectName(QStringLiteral("tasDesconto"));
    auto* lds = new QGridLayout(desconto);
    rbPercDesc = nomeado<QRadioButton>(desconto, "rbPercDesc");
    rbPercDesc->setText(QStringLiteral("Percentual"));
    rbPercDesc->setChecked(true);
    rbVDesc = nomeado<QRadioButton>(desconto, "rbVDesc");
    rbVDesc->setText(QStringLiteral("Valor"));
    edDesc1 = edicao(desconto, "edDesc1");
    edDtDesc1 = campoData(desconto, "edDtDesc1");
    edDesc2 = edicao(desconto, "edDesc2");
    edDtDesc2 = campoData(desconto, "edDtDesc2");
    lds->addWidget(rbPercDesc, 0, 0);
    lds->addWidget(rbVDesc, 0, 1);
    lds->addWidget(new QLabel(QStringLiteral("Desconto 1:"), desconto), 1, 0);
    lds->addWidget(edDesc1, 1, 1);
    lds->addWidget(new QLabel(QStringLiteral("Data Limite:"), desconto), 1, 2);
    lds->addWidget(edDtDesc1, 1, 3);
    lds->addWidget(new QLabel(QStringLiteral("Desconto 2:"), desconto), 2, 0);
    lds->addWidget(edDesc2, 2, 1);
    lds->addWidget(new QLabel(QStringLiteral("Data Limite:"), desconto), 2, 2);
    lds->addWidget(edDtDesc2, 2, 3);
    pgcOpcoes->addTab(desconto, QStringLiteral("Desconto"));
    direita->addWidget(pgcOpcoes);
    // The two radio pairs are groups of their own.
    auto* grupoMulta = new QButtonGroup(this);
    // The buttons keep their tab page as parent; the group only makes them exclusive.
    grupoMulta->addButton(rbPercentual);
    grupoMulta->addButton(rbValor);
    auto* grupoDesconto = new QButtonGroup(this);
    grupoDesconto->addButton(rbPercDesc);
    grupoDesconto->addButton(rbVDesc);

    // The layout reparents the widget to the new box, so an edit created with the form as parent
    // ends up owned by its group box. The recursive findChildren below still reaches it.
    auto grupo = [&](const char* nome, const QString& titulo, QWidget* w) {
        auto* g = nomeado<QGroupBox>(this, nome);
        g->setTitle(titulo);
        auto* lg = new QVBoxLayout(g);
        lg->addWidget(w);
        direita->addWidget(g);
        return g;
    };
    mmInstrucoes = nomeado<QPlainTextEdit>(this, "mmInstrucoes");
    mmInstrucoes->setFont(QFont(QStringLiteral("Courier New")));
    mmInstrucoes->setLineWrapMode(QPlainTextEdit::NoWrap);
    grupo("grbInstrucoes", QStringLiteral(" Texto do Demonstrativo - Sistema de Impressão de Boletos "), mmInstrucoes);
    edtTextoDemonstrativo = nomeado<QPlainTextEdit>(this, "edtTextoDemonstrativo");
    edtTextoDemonstrativo->setMaximumHeight(80);
    grupo("grbDemonstrativo", QStringLiteral(" Instruções de Pagamento "), edtTextoDemonstrativo);
    edtImprimeItens = nomeado<QCheckBox>(this, "edtImprimeItens");
    edtImprimeItens->setText(QStringLiteral("Imprimir os itens do título no demonstrativo"));
    edtImprimeItens->setChecked(true);
    direita->addWidget(edtImprimeItens);
    // This text stands only until the first show, when CarregarConfiguracao clears the field and
    // puts in the stored one.
    edtLocalPagamento = edicao(this, "edtLocalPagamento", 160);
    edtLocalPagamento->setText(QStringLiteral("Até o Vencimento pagável em qualquer banco do sistema de compensação"));
    grupo("grbLocalPagamento", QStringLiteral(" Instruções Local de Pagamento "), edtLocalPagamento);

    // The foot: counts, progress and buttons.
    auto* pe = new QHBoxLayout;
    lblContBoleto = nomeado<QLabel>(this, "lblContBoleto");
    lblContBoleto->setText(QStringLiteral("0 boleto(s) selecionado(s)."));
    lblContFatura = nomeado<QLabel>(this, "lblContFatura");
    lblContFatura->setText(QStringLiteral("0 fatura(s) selecionada(s)."));
    gauProg = nomeado<QProgressBar>(this, "gauProg");
    gauProg->setValue(0);
    pe->addWidget(lblContBoleto);
    pe->addSpacing(12);
    pe->addWidget(lblContFatura);
    pe->addSpacing(12);
    pe->addWidget(gauProg, 1);
    btnSelecionar = nomeado<QPushButton>(this, "btnSelecionar");
    btnSelecionar->setText(QStringLiteral("Selecionar"));
    btnEnviar = nomeado<QPushButton>(this, "btnEnviar");
    btnEnviar->setText(QStringLiteral("Enviar"));
    btnImprimir = nomeado<QPushButton>(this, "btnImprimir");
    btnImprimir->setText(QStringLiteral("&Imprimir"));
    btnSair = nomeado<QPushButton>(this, "btnSair");
    btnSair->setText(QStringLiteral("&Sair"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then click
    // one. Here Enter has to stay free for moving between fields.
    for (QPushButton* b : {btnSelecionar, btnEnviar, btnImprimir, btnSair}) {
        b->setAutoDefault(false);
        pe->addWidget(b);
    }
    raiz->addLayout(pe);

    connect(btnSelecionar, &QPushButton::clicked, this, &TfrmSelBoletoFaturaEmail::btnSelecionarClick);
    connect(btnEnviar, &QPushButton::clicked, this, &TfrmSelBoletoFaturaEmail::btnEnviarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmSelBoletoFaturaEmail::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(spCliente, &QToolButton::clicked, this, &TfrmSelBoletoFaturaEmail::spClienteClick);
    connect(spTipo, &QToolButton::clicked, this, &TfrmSelBoletoFaturaEmail::spTipoClick);
    connect(SpEmpresa, &QToolButton::clicked, this, &TfrmSelBoletoFaturaEmail::SpEmpresaClick);
    connect(SpConta, &QToolButton::clicked, this, &TfrmSelBoletoFaturaEmail::SpContaClick);
    connect(edtCliente, &QLineEdit::editingFinished, this, &TfrmSelBoletoFaturaEmail::edtClienteExit);
    // lerFiltro takes the client from the "tag" property, not from the text. Any typing therefore
    // drops the old code and name at once, so a half-changed number cannot select the client that
    // was there before.
    connect(edtCliente, &QLineEdit::textEdited, this, [this] {
        edtCliente->setProperty("tag", 0);
        stCliente->clear();
    });
    connect(edtTipo, &QLineEdit::editingFinished, this, &TfrmSelBoletoFaturaEmail::edtTipoExit);
    connect(edtEmpresa, &QLineEdit::editingFinished, this, &TfrmSelBoletoFaturaEmail::edtEmpresaExit);
    // The company name beside the field goes as soon as the code is edited; edtEmpresaExit brings
    // the new one when the field is left.
    connect(edtEmpresa, &QLineEdit::textEdited, stCeCodEmp, &QLabel::clear);
    connect(edtConta, &QLineEdit::editingFinished, this, &TfrmSelBoletoFaturaEmail::edtContaExit);
    connect(edtDuplicataInicial, &QLineEdit::editingFinished, this,
            &TfrmSelBoletoFaturaEmail::edtDuplicataInicialExit);
    connect(edtDuplicataFinal, &QLineEdit::editingFinished, this, &TfrmSelBoletoFaturaEmail::edtDuplicataFinalExit);
    // toggled fires when the button goes on and when it goes off, so one connection covers both
    // radios of the pair.
    connect(rbPercentual, &QRadioButton::toggled, this, &TfrmSelBoletoFaturaEmail::rbPercentualClick);
    // Enter moves to the next field from every edit; the two slip memos take it as a new line, within their limits.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    // edtMensagem gets no filter, so in the message body Enter and F2 behave as in an ordinary
    // text edit.
    mmInstrucoes->installEventFilter(this);
    edtTextoDemonstrativo->installEventFilter(this);

    // FormCreate: the company the user works in, the first tab, the shared log emptied.
    edtEmpresa->setText(configuracaoEmpresa().CECODEMP);
    pgcOpcoes->setCurrentIndex(0);
    // One log window serves the form for its whole life. btnSelecionarClick empties its rows, and
    // each send writes into the same cdsLog and shows this window.
    log_ = new TFLogEmail(this);
    log_->cdsLog.clear();
    // No selection exists yet, so this enables Selecionar and leaves Enviar and Imprimir disabled.
    HabilitarBotao(true);
}

// The reference stays good for as long as the form lives: the constructor sets log_ and no other
// method here replaces it.
TFLogEmail& TfrmSelBoletoFaturaEmail::logEmail()
{
    return *log_;
}

TfrmSelBoletoFaturaEmail::~TfrmSelBoletoFaturaEmail() = default;

// Stores a factory under the form's name. Each call of it builds a new form without a parent, so
// whoever calls it takes charge of the result; the menu rights passed in are not used.
void TfrmSelBoletoFaturaEmail::registrar()
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmSelBoletoFaturaEmail; };
    ui::RegisterForms::add(QStringLiteral("frmSelBoletoFaturaEmail"), std::move(entry));
}

// Title for the message boxes, read from the company settings on each call rather than kept.
QString TfrmSelBoletoFaturaEmail::caption() const
{
    return configuracaoEmpresa().caption;
}

// Options are loaded on the first show only, so hiding and showing the form again keeps what the
// user typed. The flag is set before loading because that step can open message boxes, and a show
// event arriving while one is open must not start a second load.
void TfrmSelBoletoFaturaEmail::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!carregado_) {
        carregado_ = true;
        CarregarConfiguracao();
    }
}

// The fields are stored before anything else is let go. btnSair is connected to close, so leaving
// by that button passes through here too.
void TfrmSelBoletoFaturaEmail::closeEvent(QCloseEvent* event)
{
    GravarConfiguracao();
    fecharSelecoes();
    QDialog::closeEvent(event);
}

// Handles key presses in a fixed order: F2 on the four searchable fields, then the two slip memos
// with their own limits, then Enter on the remaining edits. Returning true swallows the key. The
// memo branches return before the last step, which is what keeps Enter a new line there instead of
// a jump to the next field.
bool TfrmSelBoletoFaturaEmail::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (tecla->key() == Qt::Key_F2) {
        if (objeto == edtCliente)
            spClienteClick();
        else if (objeto == edtTipo)
            spTipoClick();
        else if (objeto == edtEmpresa)
            SpEmpresaClick();
        else if (objeto == edtConta)
            SpContaClick();
        else
            return QDialog::eventFilter(objeto, evento);
        return true;
    }
    if (objeto == mmInstrucoes) {
        // An empty memo already counts as one line. On Enter this is the count before the new line
        // exists, and LimiteLinhasMensagem answers with a text when no more may be added: the text
        // is shown and the key swallowed. An empty answer lets the memo insert the line itself.
        const int linhas = mmInstrucoes->blockCount();
        if (enter) {
            const QString limite = LimiteLinhasMensagem(CodigoBanco, edtCarteira->text(), linhas);
            if (!limite.isEmpty()) {
                MessageService::warning(caption(), limite);
                return true;
            }
            return false;
        }
        // Limits the column for this bank by the number of lines in the whole memo, not by the
        // cursor's line. With up to 4 lines keys stop at column 80, with 5 or 6 at column 90, and
        // with 7 to 81 at column 100 if the carteira is 112. So with 5 lines a key at column 85
        // goes in and one at column 90 does not. With no bank loaded, toInt gives 0 and no width
        // applies.
        if (CodigoBanco.toInt() == 341 && !tecla->text().isEmpty()) {
            const int coluna = mmInstrucoes->textCursor().positionInBlock();
            const bool carteira112 = edtCarteira->text().trimmed() == QLatin1String("112");
            if ((carteira112 && linhas <= 81 && coluna >= 100) || (linhas <= 6 && coluna >= 90) ||
                (linhas <= 4 && coluna >= 80))
                return true;
        }
        return false;
    }
    if (objeto == edtTextoDemonstrativo) {
        // Enter is refused once there are four lines, unless the carteira is 112, which has no
        // line limit here.
        const int linhas = edtTextoDemonstrativo->blockCount();
        if (enter && edtCarteira->text().trimmed() != QLatin1String("112") && linhas > 3) {
            MessageService::warning(caption(), QStringLiteral("O número máximo de linhas permitido é 4."));
            return true;
        }
        // Wraps by hand at column 80. The line break goes in first and the key is then passed on,
        // so after 80 characters the 81st becomes the first of the next line.
        if (!enter && !tecla->text().isEmpty() && linhas <= 4 &&
            edtTextoDemonstrativo->textCursor().positionInBlock() == 80) {
            edtTextoDemonstrativo->insertPlainText(QStringLiteral("\n"));
        }
        return false;
    }
    // The edit does not see this Enter, so its editingFinished, and with it the exit routine,
    // comes from the loss of focus when the next field takes over.
    if (enter) {
        kv::ui::avancarCampo(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Selecionar follows the argument alone; Enviar and Imprimir also need at least one row in either
// data set. A null data set counts as no rows. btnEnviarClick passes false for the length of a
// send.
void TfrmSelBoletoFaturaEmail::HabilitarBotao(bool habilitar)
{
    const bool linhas = (cdsBoleto_ && !cdsBoleto_->isEmpty()) || (quDuplicata_ && !quDuplicata_->isEmpty());
    btnSelecionar->setEnabled(habilitar);
    btnEnviar->setEnabled(habilitar && linhas);
    btnImprimir->setEnabled(habilitar && linhas);
}

// Besides the two counts this also enables the buttons again, so calling it in the middle of a
// send would undo the disabling done by btnEnviarClick.
void TfrmSelBoletoFaturaEmail::mostrarContagens()
{
    lblContBoleto->setText(QString::number(cdsBoleto_ ? cdsBoleto_->recordCount() : 0) +
                           QStringLiteral(" boleto(s) selecionado(s)."));
    lblContFatura->setText(QString::number(quDuplicata_ ? quDuplicata_->recordCount() : 0) +
                           QStringLiteral(" fatura(s) selecionada(s)."));
    HabilitarBotao(true);
}

// Both data sets are dropped before the refresh, so the labels return to 0 and Enviar and Imprimir
// go off. filtro_ and the log are left as they are.
void TfrmSelBoletoFaturaEmail::fecharSelecoes()
{
    cdsBoleto_.reset();
    quDuplicata_.reset();
    mostrarContagens();
}

// Fills f from the fields and returns true, or returns false with f untouched when the dates are
// refused. An error of 1 puts the focus on the first date, any other on the last one.
bool TfrmSelBoletoFaturaEmail::lerFiltro(FiltroCobrancaEmail& f)
{
    QDate di, df;
    const int erro = EmissaoBoletos::ValidarDatas(seVazioMascara(edtDataInicial), seVazioMascara(edtDataFinal), di, df);
    if (erro != 0) {
        (erro == 1 ? edtDataInicial : edtDataFinal)->setFocus();
        return false;
    }
    // Starting from a fresh filter keeps values of an earlier selection from staying behind.
    f = FiltroCobrancaEmail();
    f.data = rbtEmissao->isChecked()      ? FiltroCobrancaEmail::Data::Emissao
             : rbtVencimento->isChecked() ? FiltroCobrancaEmail::Data::Vencimento
                                          : FiltroCobrancaEmail::Data::Nenhuma;
    f.inicial = di;
    f.final_ = df;
    // A blank field gives 0 whatever the tag still holds. With text in it the tag decides, and
    // that is 0 after typing until the code has been looked up again.
    f.cliente = edtCliente->text().trimmed().isEmpty() ? 0 : edtCliente->property("tag").toInt();
    f.tipo = edtTipo->property("tag").toInt();
    f.empresa = edtEmpresa->text().trimmed();
    f.empresaAtual = configuracaoEmpresa().CECODEMP;
    f.docInicial = edtDuplicataInicial->text();
    f.docFinal = edtDuplicataFinal->text();
    // An unfilled reference would read as "/" alone, so it goes through the same test as the
    // dates.
    f.referencia = seVazioMascara(edtReferencia);
    f.soNaoEnviados = ckbSoNaoEnviados->isChecked();
    // isVisible is false while the box is hidden, as the constructor leaves it, so the filter
    // carries both the mark and whether the user could see it.
    f.contratoVisivel = ckbContrato->isVisible();
    f.comContrato = ckbContrato->isChecked();
    return true;
}

// Log and old selection go first, before the fields are checked. If lerFiltro then refuses the
// dates, no rows of the previous filter are left to be sent and the two buttons stay disabled.
void TfrmSelBoletoFaturaEmail::btnSelecionarClick()
{
    log_->cdsLog.clear();
    fecharSelecoes();
    if (!lerFiltro(filtro_))
        return;
    BoletoJaEnviado = FaturaJaEnviada = false;
    cdsBoleto_ = SelecaoCobrancaEmail::AbrirBoletos(filtro_);
    quDuplicata_ = SelecaoCobrancaEmail::AbrirFaturas(filtro_);
    // The marks for items already sent are looked for only when sent ones were allowed into the
    // selection; otherwise both flags stay false. btnEnviarClick hands them on to the send.
    if (!filtro_.soNaoEnviados) {
        BoletoJaEnviado = cdsBoleto_ && SelecaoCobrancaEmail::TemEnviado(*cdsBoleto_);
        FaturaJaEnviada = quDuplicata_ && SelecaoCobrancaEmail::TemEnviado(*quDuplicata_);
    }
    mostrarContagens();
    // Rows in one of the two data sets are enough. The focus moves to Enviar so that the send can
    // follow from the keyboard.
    if ((cdsBoleto_ && !cdsBoleto_->isEmpty()) || (quDuplicata_ && !quDuplicata_->isEmpty())) {
        if (btnEnviar->isEnabled())
            btnEnviar->setFocus();
        return;
    }
    MessageService::information(QStringLiteral("Aviso"), QStringLiteral("Nenhum registro encontrado"));
    // The data sets were opened but hold nothing, so they are released rather than kept open.
    fecharSelecoes();
}

// Takes a snapshot of the slip options at the moment of the call. A change made after selecting
// still counts for the send, unlike a change to the filter fields.
OpcoesBoleto TfrmSelBoletoFaturaEmail::opcoesBoleto() const
{
    OpcoesBoleto o;
    o.TipoOperacao = 0;
    o.Carteira = edtCarteira->text().trimmed();
    o.ClienteEmite = cbEmissao->isChecked();
    o.Percentual = rbPercentual->isChecked();
    o.Multa = edtMulta->text();
    o.Mora = edtMora->text();
    o.Protesto = edtProtesto->text();
    o.Mensagem = mmInstrucoes->toPlainText();
    o.TextoDemonstrativo = edtTextoDemonstrativo->toPlainText();
    o.ImprimeItens = edtImprimeItens->isChecked();
    o.LocalPagamento = edtLocalPagamento->text();
    // A combo with nothing chosen has index -1, which is passed on as 0.
    o.Instrucao1 = qMax(0, cbInstrucao1->currentIndex());
    o.Instrucao2 = qMax(0, cbInstrucao2->currentIndex());
    return o;
}

// The amounts are checked before the buttons are disabled, so a refusal leaves them usable. From
// there until Executar returns the buttons stay off, and the last line turns them on again if
// there are still rows.
void TfrmSelBoletoFaturaEmail::btnEnviarClick()
{
    if (campos::RecusarValores(pgcOpcoes, edtMulta, edtMora, edDesc1, edDesc2, caption()))
        return;
    HabilitarBotao(false);
    EnvioCobrancaEmail envio;
    envio.Assunto = edtAssunto->text();
    envio.Mensagem = edtMensagem->toPlainText().trimmed();
    envio.Assinatura = ckbAssinatura->isChecked();
    envio.log = &log_->cdsLog;
    // The callbacks hold this and point at the form's widgets; envio is local, so they go with it
    // at the end of the method.
    envio.Status = [this](const QString& linha) { memEmail->appendPlainText(linha); };
    envio.LimparStatus = [this] { memEmail->clear(); };
    // A progress bar whose range is 0 to 0 shows an endless busy state, so a total of 0 is raised
    // to 1.
    envio.ProgressoMaximo = [this](int n) { gauProg->setMaximum(qMax(1, n)); };
    envio.Progresso = [this](int n) { gauProg->setValue(n); };
    // The window is refreshed before it is shown, since the rows were written straight into
    // cdsLog. ModalRunner::exec then runs it as a modal dialog.
    envio.MostrarLog = [this] {
        log_->Atualizar();
        ModalRunner::exec(*log_);
    };
    ArquivosCobrancaEmail arquivos;
    arquivos.opcoes = opcoesBoleto();
    // This is the filter of the last selection, so the files match the rows being sent even if the
    // fields were changed in between.
    arquivos.usarFiltro(filtro_);
    // The form keeps ownership of both data sets and passes plain pointers, either of which may be
    // null. The fourth argument is true when any selected boleto or fatura already had its sent
    // mark.
    envio.Executar(cdsBoleto_.get(), quDuplicata_.get(), arquivos, BoletoJaEnviado || FaturaJaEnviada,
                   users::dadosUsuario().Usuario);
    // Executar may switch the signature off in envio. The box then follows, and that choice is
    // what GravarConfiguracao stores on closing.
    if (!envio.Assinatura)
        ckbAssinatura->setChecked(false);
    HabilitarBotao(true);
}

void TfrmSelBoletoFaturaEmail::btnImprimirClick()
{
    // The sent marks as they are now.
    cdsBoleto_ = SelecaoCobrancaEmail::AbrirBoletos(filtro_);
    // Both data sets are reopened with the stored filter, so changing the fields without selecting
    // again does not change which rows are printed.
    quDuplicata_ = SelecaoCobrancaEmail::AbrirFaturas(filtro_);
    mostrarContagens();
    const bool boletos = cdsBoleto_ && !cdsBoleto_->isEmpty();
    const bool faturas = quDuplicata_ && !quDuplicata_->isEmpty();
    if (!boletos && !faturas) {
        MessageService::information(QStringLiteral("KvMarlo"), QStringLiteral("Nenhum registro encontrado"));
        return;
    }
    // Both kinds go into one list for one report, boletos first, each load passing its letter, B
    // or F.
    QList<LinhaRelCobrancaEmail> linhas;
    if (boletos)
        RelBoletoFaturaEmail::CarregarRelatorio(*cdsBoleto_, QStringLiteral("B"), linhas);
    if (faturas)
        RelBoletoFaturaEmail::CarregarRelatorio(*quDuplicata_, QStringLiteral("F"), linhas);
    RelBoletoFaturaEmail::Cabecalho c;
    c.empresa = configuracaoEmpresa().EM_RAZAO;
    c.usuario = users::dadosUsuario().Nome;
    // displayText keeps the blanks of the mask, so a period left open prints as "__/__/____ a
    // __/__/____" instead of bare slashes.
    c.periodo = edtDataInicial->displayText() + QStringLiteral(" a ") + edtDataFinal->displayText();
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (const std::exception&) {
        // The list prints without the logo.
    }
    ui::TFrmQckrptPreview::MostrarRelatorio(RelBoletoFaturaEmail::Documento(linhas, c));
}

// Collects the fields in the form in which they are stored. Codes go as text, without the names
// beside them or the tags, because CarregarConfiguracao looks them up again. Both halves of a
// radio pair are recorded, which lets the load tell a stored choice from nothing stored.
OpcoesCobrancaEmail TfrmSelBoletoFaturaEmail::opcoesFormulario() const
{
    OpcoesCobrancaEmail o;
    o.assunto = edtAssunto->text();
    o.mensagem = edtMensagem->toPlainText();
    o.porEmissao = rbtEmissao->isChecked();
    o.porVencimento = rbtVencimento->isChecked();
    o.dataInicial = seVazioMascara(edtDataInicial);
    o.dataFinal = seVazioMascara(edtDataFinal);
    o.cliente = edtCliente->text();
    o.tipo = edtTipo->text();
    o.empresa = edtEmpresa->text();
    o.conta = edtConta->text();
    o.carteira = edtCarteira->text();
    o.docInicial = edtDuplicataInicial->text();
    o.docFinal = edtDuplicataFinal->text();
    o.referencia = seVazioMascara(edtReferencia);
    o.contrato = ckbContrato->isChecked();
    o.soNaoEnviados = ckbSoNaoEnviados->isChecked();
    o.assinatura = ckbAssinatura->isChecked();
    QStringList linhas = mmInstrucoes->toPlainText().split(u'\n');
    // At most six lines are stored: eight lines typed come back as the first six when the options
    // are next loaded.
    o.instrucoes = mmInstrucoes->toPlainText().isEmpty() ? QString() : linhas.mid(0, 6).join(u'\n');
    o.textoDemonstrativo = edtTextoDemonstrativo->toPlainText();
    o.localPagamento = edtLocalPagamento->text();
    o.percentual = rbPercentual->isChecked();
    o.valor = rbValor->isChecked();
    o.percDesc = rbPercDesc->isChecked();
    o.vDesc = rbVDesc->isChecked();
    o.multa = edtMulta->text();
    o.mora = edtMora->text();
    o.protesto = edtProtesto->text();
    o.desc1 = edDesc1->text();
    o.dtDesc1 = seVazioMascara(edDtDesc1);
    o.desc2 = edDesc2->text();
    o.dtDesc2 = seVazioMascara(edDtDesc2);
    o.instrucao1 = qMax(0, cbInstrucao1->currentIndex());
    o.instrucao2 = qMax(0, cbInstrucao2->currentIndex());
    o.imprimeItens = edtImprimeItens->isChecked();
    // Brazilian format is read whatever the system's language: "2,50" gives 2.5. An empty or
    // unreadable text gives 0.
    o.margem = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(edtMargem->text());
    return o;
}

void TfrmSelBoletoFaturaEmail::GravarConfiguracao() const
{
    opcoesFormulario().Gravar();
}

// Clears the form, reads the stored options, drops codes that are too long and then fills the
// fields in an order that matters: each code is looked up right after it is set, the account
// before the carteira, and the account before the two instruction lists. The company set by the
// constructor is cleared as well and gives way to the stored one.
void TfrmSelBoletoFaturaEmail::CarregarConfiguracao()
{
    for (QPlainTextEdit* m : {mmInstrucoes, edtMensagem, edtTextoDemonstrativo})
        m->clear();
    for (QLineEdit* e : {edtAssunto, edtDataInicial, edtDataFinal, edtCliente, edtTipo, edtEmpresa, edtConta,
                         edtCarteira, edtDuplicataInicial, edtDuplicataFinal, edtReferencia, edtLocalPagamento,
                         edtMulta, edtMora, edtProtesto, edDesc1, edDtDesc1, edDesc2, edDtDesc2, edtMargem})
        e->clear();
    for (QLabel* r : {stCliente, sTipo, stCeCodEmp, StConta})
        r->clear();
    // clear() does not emit textEdited, so the connection that resets the client's tag does not
    // run and the tags have to be reset here.
    for (QLineEdit* e : {edtCliente, edtTipo, edtConta})
        e->setProperty("tag", 0);
    // The lists are emptied so that a count of 0 further down means that no account has filled
    // them.
    cbInstrucao1->clear();
    cbInstrucao2->clear();
    OpcoesCobrancaEmail o = OpcoesCobrancaEmail::Carregar();
    // A stored code that does not fit its field is dropped with a word
    // naming its key, never looked up.
    for (auto [chave, valor, largura] : {std::tuple{"edtCliente", &o.cliente, 5}, std::tuple{"edtTipo", &o.tipo, 4},
                                         std::tuple{"edtEmpresa", &o.empresa, 4}, std::tuple{"edtConta", &o.conta, 10}}) {
        // An empty answer means the code fits. Without this test setText would cut a stored client
        // of 1234567 to the field's 5 characters and 12345, another client, would be looked up.
        if (campos::codigoLongo(QString(), *valor, largura).isEmpty())
            continue;
        MessageService::warning(caption(), QStringLiteral("Valor de %1 em %2 ignorado: não cabe no campo.")
                                               .arg(QString::fromLatin1(chave), OpcoesBoletoIni::kArquivo));
        // valor points into o, so the clearing reaches the code below, which then finds the field
        // blank and skips its lookup.
        valor->clear();
    }
    edtAssunto->setText(o.assunto);
    edtMensagem->setPlainText(o.mensagem);
    // A radio pair always has one checked: nothing stored yet keeps the form's own (due dates).
    if (o.porEmissao || o.porVencimento)
        (o.porEmissao ? rbtEmissao : rbtVencimento)->setChecked(true);
    else
        rbtVencimento->setChecked(true);
    edtDataInicial->setText(o.dataInicial);
    edtDataFinal->setText(o.dataFinal);
    // setText does not emit editingFinished, so the exit routine is called by hand here, as for
    // the type, company and account below. It is skipped for a blank code.
    edtCliente->setText(o.cliente);
    if (!o.cliente.trimmed().isEmpty())
        edtClienteExit();
    edtTipo->setText(o.tipo);
    if (!o.tipo.trimmed().isEmpty())
        edtTipoExit();
    edtEmpresa->setText(o.empresa);
    if (!o.empresa.trimmed().isEmpty())
        edtEmpresaExit();
    // The lookup also sets CodigoBanco and fills the instruction lists, so it has to come before
    // their stored positions are chosen.
    edtConta->setText(o.conta);
    if (!o.conta.trimmed().isEmpty())
        edtContaExit();
    // Set after the account because the account's own lookup writes this field too; a stored
    // carteira has the last word, an empty one leaves what the account gave.
    if (!o.carteira.isEmpty())
        edtCarteira->setText(o.carteira);
    edtDuplicataInicial->setText(o.docInicial);
    edtDuplicataFinal->setText(o.docFinal);
    edtReferencia->setText(o.referencia);
    ckbContrato->setChecked(o.contrato);
    ckbSoNaoEnviados->setChecked(o.soNaoEnviados);
    ckbAssinatura->setChecked(o.assinatura);
    mmInstrucoes->setPlainText(o.instrucoes);
    edtTextoDemonstrativo->setPlainText(o.textoDemonstrativo);
    edtLocalPagamento->setText(o.localPagamento);
    // Nothing stored yet keeps the form's own choice (percentages).
    if (o.percentual || o.valor)
        (o.valor && !o.percentual ? rbValor : rbPercentual)->setChecked(true);
    edtMulta->setText(o.multa);
    edtMora->setText(o.mora);
    edtProtesto->setText(o.protesto);
    // If both marks are stored the percentage wins; if neither is, the radios stay as they are.
    if (o.percDesc || o.vDesc)
        (o.vDesc && !o.percDesc ? rbVDesc : rbPercDesc)->setChecked(true);
    edDesc1->setText(o.desc1);
    edDtDesc1->setText(o.dtDesc1);
    edDesc2->setText(o.desc2);
    edDtDesc2->setText(o.dtDesc2);
    // Reached with empty lists when no stored account filled them; the texts then come from
    // whatever CodigoBanco holds at this point.
    if (cbInstrucao1->count() == 0)
        for (QComboBox* c : {cbInstrucao1, cbInstrucao2})
            c->addItems(InstrucoesBanco(CodigoBanco));
    // A stored position past the end is pulled back to the last entry: 7 in a list of 5 becomes 4.
    // With an empty list the result is -1, which means no choice.
    cbInstrucao1->setCurrentIndex(qMin(o.instrucao1, cbInstrucao1->count() - 1));
    cbInstrucao2->setCurrentIndex(qMin(o.instrucao2, cbInstrucao2->count() - 1));
    edtImprimeItens->setChecked(o.imprimeItens);
    // Written with two decimals and a comma, the format opcoesFormulario reads back: 2.5 shows as
    // "2,50".
    edtMargem->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(o.margem, 'f', 2));
}

// Runs on a change of the pair only, so the title given in the constructor stays until the first
// switch.
void TfrmSelBoletoFaturaEmail::rbPercentualClick()
{
    grbMulta->setTitle(rbPercentual->isChecked() ? QStringLiteral("Percentual Mora:") : QStringLiteral("Valor Mora:"));
}

// Text, name and tag are emptied before the search opens, so nothing of the former client remains
// if the search brings none.
void TfrmSelBoletoFaturaEmail::spClienteClick()
{
    edtCliente->clear();
    stCliente->clear();
    edtCliente->setProperty("tag", 0);
    campos::PesquisarCliente(edtCliente, stCliente, caption());
}

void TfrmSelBoletoFaturaEmail::edtClienteExit()
{
    campos::SairCliente(edtCliente, stCliente, caption());
}

// The search is given the company the user works in, not the one typed in edtEmpresa. The focus
// then goes on to the client field.
void TfrmSelBoletoFaturaEmail::spTipoClick()
{
    campos::PesquisarTipo(edtTipo, sTipo, configuracaoEmpresa().CECODEMP);
    edtCliente->setFocus();
}

void TfrmSelBoletoFaturaEmail::edtTipoExit()
{
    campos::SairTipo(edtTipo, sTipo, configuracaoEmpresa().CECODEMP, caption());
}

// An empty code from the search leaves the field and the name as they were. A chosen one goes
// through the same check as a typed one.
void TfrmSelBoletoFaturaEmail::SpEmpresaClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QString(), codigo, registro);
    if (!codigo.isEmpty()) {
        edtEmpresa->setText(codigo);
        CarregarEmpresa();
    }
    edtEmpresa->setFocus();
}

// A number is padded to four digits before the lookup, so 12 becomes 0012. A code that is not a
// number is looked up as typed, and a blank field is left alone without a message.
void TfrmSelBoletoFaturaEmail::edtEmpresaExit()
{
    if (edtEmpresa->text().trimmed().isEmpty())
        return;
    bool numero = false;
    const int codigo = edtEmpresa->text().trimmed().toInt(&numero);
    if (numero)
        edtEmpresa->setText(StrZero(codigo, 4));
    CarregarEmpresa();
}

// Shared by the search, the exit routine and, through the latter, the loading of the options. The
// company counts as missing when no name comes back; the field is then cleared and takes the focus
// again.
void TfrmSelBoletoFaturaEmail::CarregarEmpresa()
{
    const QString razao = PegarValorCampo(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                                          QStringLiteral("EM_RAZAO"), edtEmpresa->text().trimmed());
    if (razao.isEmpty()) {
        MessageService::error(caption(), QStringLiteral("Empresa não Encontrada."));
        edtEmpresa->clear();
        stCeCodEmp->clear();
        edtEmpresa->setFocus();
        return;
    }
    stCeCodEmp->setText(razao);
}

void TfrmSelBoletoFaturaEmail::SpContaClick()
{
    if (campos::PesquisarConta(edtConta))
        CarregarConta();
}

// Ends in one of three ways: a blank account clears the carteira and the tag, an account refused
// by ValidarConta is cleared and gets the focus back, and an accepted one is loaded. The name
// label is cleared first in each case, so no old name stays beside a new code.
void TfrmSelBoletoFaturaEmail::edtContaExit()
{
    StConta->clear();
    if (edtConta->text().trimmed().isEmpty()) {
        edtCarteira->clear();
        edtConta->setProperty("tag", 0);
        return;
    }
    if (!users::frmUsuFiles().ValidarConta(edtConta->text().trimmed())) {
        edtConta->clear();
        edtConta->setFocus();
        return;
    }
    CarregarConta();
}

// Without a result the method stops and keeps the bank and the lists of the former account.
// Otherwise the bank's number is padded to three digits, so 1 becomes 001, and both instruction
// lists are reloaded for it. eventFilter uses the same CodigoBanco for its line and column limits.
void TfrmSelBoletoFaturaEmail::CarregarConta()
{
    const std::optional<ContaBoleto> c = campos::CarregarConta(edtConta, StConta, edtCarteira, caption());
    if (!c)
        return;
    CodigoBanco = StrZero(c->BC_CODIGO, 3);
    if (!CodigoBanco.trimmed().isEmpty())
        campos::CarregarInstrucoes(cbInstrucao1, cbInstrucao2, CodigoBanco);
}

// A number is padded to six digits, 123 becoming 000123, while a text such as 123A stays as typed.
// The result is copied to the final document on each exit, replacing what was there, so a single
// document is the default range. A blank field changes nothing.
void TfrmSelBoletoFaturaEmail::edtDuplicataInicialExit()
{
    const QString t = edtDuplicataInicial->text().trimmed();
    if (t.isEmpty())
        return;
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    if (numero)
        edtDuplicataInicial->setText(StrZero(n, 6));
    edtDuplicataFinal->setText(edtDuplicataInicial->text());
}

// Pads like the initial document, so that both ends of the range have the same form, but copies
// nothing back. Blank or non-numeric text stays as it is.
void TfrmSelBoletoFaturaEmail::edtDuplicataFinalExit()
{
    const QString t = edtDuplicataFinal->text().trimmed();
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    if (!t.isEmpty() && numero)
        edtDuplicataFinal->setText(StrZero(n, 6));
}

}  // namespace kv::finance_collection
