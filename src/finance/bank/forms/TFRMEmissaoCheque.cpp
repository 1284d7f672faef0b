/*
 * Turns an account, a due-date period and a grouping into numbered cheques, prints them and, if
 * the user agrees, settles the titles behind them. The form holds just input and checks; reading,
 * issuing, printing and settling are calls into ChequeIssue and ChequeEmission. Each lookup field
 * works in the same way: leaving it or picking from its search validates the code and fills the
 * state that BtnImprimirClick later reads. That state is conta_, layout_ and banco_ for the
 * account, tipo_ for the settlement type and the stFornecedor caption for the supplier.
 * CarregarConta has to succeed before printing, since it alone sets the account and its layout.
 */
#include "finance/bank/forms/TFRMEmissaoCheque.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::kKvMarlo;

// The parent given here owns the button; the caller still has to place it in a layout and connect
// it.
QToolButton* pesquisaEmissao(QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar (F2)"));
    return b;
}

}  // namespace

// The order matters: widgets first, then connections, then the default type and the user's rights.
// The last two act on widgets built earlier, and the rights step relies on the connected toggled
// signal.
TFRMEmissaoCheque::TFRMEmissaoCheque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMEmissaoCheque"));
    setWindowTitle(QStringLiteral("Emissão de Cheques"));
    auto* raiz = new QVBoxLayout(this);

    auto* cheque = new QGroupBox(this);
    auto* lc = new QGridLayout(cheque);
    lc->addWidget(new QLabel(QStringLiteral("Conta"), cheque), 0, 0);
    auto* conta = new QHBoxLayout;
    EdConta = campoDigitos(cheque, 6);
    EdConta->setObjectName(QStringLiteral("EdConta"));
    EdConta->setMaximumWidth(90);
    SpBtConta = pesquisaEmissao(cheque);
    SpBtConta->setObjectName(QStringLiteral("SpBtConta"));
    conta->addWidget(EdConta);
    conta->addWidget(SpBtConta);
    lc->addLayout(conta, 0, 1);
    StConta = new QLabel(cheque);
    StConta->setObjectName(QStringLiteral("StConta"));
    StConta->setMinimumWidth(320);
    lc->addWidget(StConta, 0, 2, 1, 3);
    lc->addWidget(new QLabel(QStringLiteral("Número do Cheque"), cheque), 1, 0);
    EdNumCheque = new QLineEdit(cheque);
    EdNumCheque->setObjectName(QStringLiteral("EdNumCheque"));
    EdNumCheque->setMaxLength(10);
    EdNumCheque->setMaximumWidth(110);
    lc->addWidget(EdNumCheque, 1, 1);
    lc->addWidget(new QLabel(QStringLiteral("Data Inicial"), cheque), 2, 0);
    maDTInicial = campoDeData(cheque);
    maDTInicial->setObjectName(QStringLiteral("maDTInicial"));
    lc->addWidget(maDTInicial, 2, 1);
    lc->addWidget(new QLabel(QStringLiteral("Data Final"), cheque), 2, 2);
    maDTFinal = campoDeData(cheque);
    maDTFinal->setObjectName(QStringLiteral("maDTFinal"));
    lc->addWidget(maDTFinal, 2, 3);
    ckbDia = new QCheckBox(QStringLiteral("Total por Dia"), cheque);
    ckbDia->setObjectName(QStringLiteral("ckbDia"));
    ckbFornecedor = new QCheckBox(QStringLiteral("Total por Fornecedor"), cheque);
    ckbFornecedor->setObjectName(QStringLiteral("ckbFornecedor"));
    lc->addWidget(ckbDia, 3, 1);
    lc->addWidget(ckbFornecedor, 3, 2, 1, 2);
    lc->addWidget(new QLabel(QStringLiteral("Código Fornecedor"), cheque), 4, 0);
    auto* fornecedor = new QHBoxLayout;
    maFornecedor = campoDigitos(cheque, 10);
    maFornecedor->setObjectName(QStringLiteral("maFornecedor"));
    maFornecedor->setMaximumWidth(110);
    spbtFornecedor = pesquisaEmissao(cheque);
    fornecedor->addWidget(maFornecedor);
    fornecedor->addWidget(spbtFornecedor);
    lc->addLayout(fornecedor, 4, 1);
    stFornecedor = new QLabel(cheque);
    stFornecedor->setObjectName(QStringLiteral("stFornecedor"));
    lc->addWidget(stFornecedor, 4, 2, 1, 3);
    ckbEmissao = new QCheckBox(QStringLiteral("Data de Emissao Fixa"), cheque);
    ckbEmissao->setObjectName(QStringLiteral("ckbEmissao"));
    // Ticked together with today's date below, so unless the user changes something, the cheques
    // of one run get today as their issue date.
    ckbEmissao->setChecked(true);
    lc->addWidget(ckbEmissao, 5, 0);
    maDTEmissao = campoDeData(cheque, QDate::currentDate());
    maDTEmissao->setObjectName(QStringLiteral("maDTEmissao"));
    lc->addWidget(maDTEmissao, 5, 1);
    lc->addWidget(new QLabel(QStringLiteral("Localidade"), cheque), 6, 0);
    // The place comes from the stored setting and goes back to it in done() and in
    // BtnImprimirClick, so the next opening offers the last one used.
    EdLocalidade = new QLineEdit(localidadeDoCheque(), cheque);
    EdLocalidade->setObjectName(QStringLiteral("EdLocalidade"));
    EdLocalidade->setMaxLength(40);
    lc->addWidget(EdLocalidade, 6, 1, 1, 2);
    lc->addWidget(new QLabel(QStringLiteral("Favorecido"), cheque), 7, 0);
    EdFavorecido = new QLineEdit(cheque);
    EdFavorecido->setObjectName(QStringLiteral("EdFavorecido"));
    EdFavorecido->setMaxLength(100);
    lc->addWidget(EdFavorecido, 7, 1, 1, 4);
    lc->setColumnStretch(4, 1);
    raiz->addWidget(cheque);

    GroupBox1 = new QGroupBox(this);
    auto* lb = new QVBoxLayout(GroupBox1);
    ChBoBaixaAutomatica = new QCheckBox(QStringLiteral("Baixa Automática"), GroupBox1);
    ChBoBaixaAutomatica->setObjectName(QStringLiteral("ChBoBaixaAutomatica"));
    ChBoBaixaAutomatica->setChecked(true);
    lb->addWidget(ChBoBaixaAutomatica);
    // The settlement fields sit in a panel of their own so that one setEnabled call switches them
    // together. The check box stays outside the panel; inside it, unticking would disable the box
    // itself and it could not be ticked again.
    PnlBaixa = new QWidget(GroupBox1);
    auto* lp = new QGridLayout(PnlBaixa);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Data da Baixa"), PnlBaixa), 0, 0);
    MaEdDataBaixa = campoDeData(PnlBaixa, QDate::currentDate());
    MaEdDataBaixa->setObjectName(QStringLiteral("MaEdDataBaixa"));
    lp->addWidget(MaEdDataBaixa, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Tipo"), PnlBaixa), 0, 2);
    auto* tipo = new QHBoxLayout;
    EdTipo = campoDigitos(PnlBaixa, 8);
    EdTipo->setObjectName(QStringLiteral("EdTipo"));
    EdTipo->setMaximumWidth(90);
    SpBtTipo = pesquisaEmissao(PnlBaixa);
    tipo->addWidget(EdTipo);
    tipo->addWidget(SpBtTipo);
    lp->addLayout(tipo, 0, 3);
    lp->addWidget(new QLabel(QStringLiteral("Histórico Movimentação Bancária"), PnlBaixa), 1, 0, 1, 2);
    edtHistorico = new QLineEdit(PnlBaixa);
    edtHistorico->setObjectName(QStringLiteral("edtHistorico"));
    edtHistorico->setMaxLength(40);
    lp->addWidget(edtHistorico, 1, 2, 1, 3);
    lp->setColumnStretch(4, 1);
    lb->addWidget(PnlBaixa);
    raiz->addWidget(GroupBox1);

    // The shared helper builds the printer group; the pointers are copied into the public members
    // so that they can be reached by name. Of these controls, the printing code here reads only
    // ChBoVisualiza.
    const GrupoImpressora impressora = grupoImpressora(this);
    GroupBox2 = impressora.grupo;
    lblImpressora = impressora.impressora;
    lblCaminho = impressora.caminho;
    BtnConfigura = impressora.propriedades;
    Office97Button1 = impressora.configura;
    ChBoVisualiza = impressora.visualiza;
    raiz->addWidget(GroupBox2);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    raiz->addWidget(Gauge1);
    auto* botoes = new QHBoxLayout;
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    // Push buttons in a QDialog are auto-default, so Enter in a line edit could press Imprimir and
    // issue cheques. Turning that off leaves Enter to finish the field.
    for (QPushButton* b : {BtnImprimir, BtnSair})
        b->setAutoDefault(false);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    // editingFinished comes both on Enter and on loss of focus, so the same account may be loaded
    // more than once; each load proposes the cheque number again.
    connect(EdConta, &QLineEdit::editingFinished, this, &TFRMEmissaoCheque::EdContaExit);
    connect(SpBtConta, &QToolButton::clicked, this, &TFRMEmissaoCheque::SpBtContaClick);
    connect(EdTipo, &QLineEdit::editingFinished, this, &TFRMEmissaoCheque::EdTipoExit);
    // textEdited fires for typing but not for setText. A typed change thus drops the old key until
    // EdTipoExit validates the new code, while codes set by the search or by the default keep the
    // tipo_ stored with them.
    connect(EdTipo, &QLineEdit::textEdited, this, [this] { tipo_ = 0; });
    connect(SpBtTipo, &QToolButton::clicked, this, &TFRMEmissaoCheque::SpBtTipoClick);
    connect(maFornecedor, &QLineEdit::editingFinished, this, &TFRMEmissaoCheque::maFornecedorExit);
    // An empty caption means the supplier code is not validated. Typing clears it at once, so
    // BtnImprimirClick cannot pair a new code with the name of the former supplier.
    connect(maFornecedor, &QLineEdit::textEdited, stFornecedor, &QLabel::clear);
    connect(spbtFornecedor, &QToolButton::clicked, this, &TFRMEmissaoCheque::spbtFornecedorClick);
    // clicked, not toggled: ckbDiaClick unticks the box itself when no account is loaded, and
    // setChecked does not emit clicked, so the handler is not entered again.
    connect(ckbDia, &QCheckBox::clicked, this, &TFRMEmissaoCheque::ckbDiaClick);
    connect(ChBoBaixaAutomatica, &QCheckBox::toggled, this, &TFRMEmissaoCheque::ChBoBaixaAutomaticaClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMEmissaoCheque::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdConta, [this](QKeyEvent& k) { return EdContaKeyDown(k); });
    teclas->on(EdTipo, [this](QKeyEvent& k) { return EdTipoKeyDown(k); });
    teclas->on(maFornecedor, [this](QKeyEvent& k) { return maFornecedorKeyDown(k); });

    CarregarTipoPadrao();
    // The settlement goes with the right to settle titles.
    bool habilitada = false, visivel = false;
    // Both flags start false, so when the rights cannot be read the settlement group ends up
    // hidden, disabled and unticked, and the form can still issue cheques without settling.
    try {
        const users::TConfigModulos direitos =
            users::loggedUser().menuRights(QStringLiteral("FrmBaixaCliente"));
        habilitada = direitos.Enable;
        visivel = direitos.Visible;
    } catch (const db::DatabaseError&) {
    }
    GroupBox1->setEnabled(habilitada);
    GroupBox1->setVisible(visivel);
    ChBoBaixaAutomatica->setChecked(habilitada && visivel);
    // The box was ticked at creation, before its signal was connected. If the rights leave it
    // ticked, setChecked changes nothing and emits nothing, so the panel is brought into line by
    // this direct call.
    ChBoBaixaAutomaticaClick();
}

// QWidget deletes the child fields after this class's own part is already gone, so they have to be
// released here, while the handlers they call still have a live object.
TFRMEmissaoCheque::~TFRMEmissaoCheque()
{
    // A field losing the focus while the window goes must not run its exit.
    soltarCampos(this);
}

// Accepting, rejecting and closing the window all end in done(), which makes it the one place
// where the locality is saved whatever way the user leaves.
void TFRMEmissaoCheque::done(int resultado)
{
    gravarLocalidadeDoCheque(EdLocalidade->text());
    QDialog::done(resultado);
}

// Offers the cheque type configured for the company. With no code configured, or one that no
// longer resolves, the field silently stays empty and tipo_ stays 0; the user is asked for a type
// only if the settlement is wanted.
void TFRMEmissaoCheque::CarregarTipoPadrao()
{
    const QString codigo = ChequeIssue::tipoDoCheque(configuracaoGlobal().codigo);
    if (codigo.isEmpty())
        return;
    if (const std::optional<int> t = ChequeIssue::tipo(codigo, QString())) {
        EdTipo->setText(codigo);
        tipo_ = *t;
    }
}

// Returns to the state of a new form: conta_ 0 and layout_ -1 both mean that no account is loaded.
// The cheque number is left as it stands.
void TFRMEmissaoCheque::limparConta()
{
    EdConta->clear();
    StConta->clear();
    conta_ = 0;
    layout_ = -1;
    banco_.clear();
    EdConta->setFocus();
}

// Three checks come before any member is set: the user files accept the code, the account exists,
// and it has a cheque layout. Each failure goes through limparConta, so conta_, layout_ and banco_
// describe either the same account or none.
void TFRMEmissaoCheque::CarregarConta()
{
    const QString codigo = EdConta->text().trimmed();
    if (!users::frmUsuFiles().ValidarConta(codigo)) {
        limparConta();
        return;
    }
    // Two lookups of one code, and both must succeed: the first gives the record key, layout and
    // proposed number, the second the caption and the bank name.
    const std::optional<ChequeIssue::Conta> c = ChequeIssue::conta(codigo);
    const std::optional<ContaBancaria> dados = contaPorCodigo(codigo);
    if (!c || !dados) {
        MessageService::warning(kKvMarlo, QStringLiteral("Conta não cadastrada."));
        limparConta();
        return;
    }
    StConta->setText(legendaDaConta(*dados));
    // A negative layout means the account has none. Without one there is nothing to print on, so
    // the account is refused here, before any cheque can be issued from it.
    if (c->layout < 0) {
        MessageService::warning(
            kKvMarlo, QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"));
        limparConta();
        return;
    }
    conta_ = c->registro;
    layout_ = c->layout;
    banco_ = dados->bancoNome;
    // Replaces whatever number is in the field, including one the user typed. A different starting
    // number therefore has to be entered after the account is loaded.
    EdNumCheque->setText(c->numeroProposto);
}

void TFRMEmissaoCheque::EdContaExit()
{
    if (!EdConta->text().trimmed().isEmpty())
        CarregarConta();
}

// An empty code means nothing was chosen, and the current account stays. setText does not raise
// editingFinished, so the load is called directly.
void TFRMEmissaoCheque::SpBtContaClick()
{
    const QString codigo = pesquisarContaCorrente();
    if (codigo.isEmpty())
        return;
    EdConta->setText(codigo);
    CarregarConta();
}

bool TFRMEmissaoCheque::EdContaKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpBtContaClick(); });
}

void TFRMEmissaoCheque::EdTipoExit()
{
    const QString codigo = EdTipo->text().trimmed();
    if (codigo.isEmpty())
        return;
    // Type codes are padded with zeros to four digits before the lookup: "12" becomes "0012". A
    // longer code is not cut.
    EdTipo->setText(codigo.rightJustified(4, QLatin1Char('0')));
    ValidarTipo();
}

// Keeps EdTipo and tipo_ in step: a known code stores its key, an unknown one empties both. The
// focus is set after the message, because the message box takes it while open.
void TFRMEmissaoCheque::ValidarTipo()
{
    if (const std::optional<int> t = ChequeIssue::tipo(EdTipo->text().trimmed(), QString())) {
        tipo_ = *t;
        return;
    }
    tipo_ = 0;
    EdTipo->clear();
    MessageService::warning(kKvMarlo, QStringLiteral("Tipo não cadastrado."));
    EdTipo->setFocus();
}

void TFRMEmissaoCheque::SpBtTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, QString(), QStringLiteral("S"), registro);
    // The record text starts with the key, followed by a space: "37 0012" gives 37. An empty text
    // converts to 0, which is taken as no choice and leaves the type as it was.
    const int chave = registro.section(QLatin1Char(' '), 0, 0).toInt();
    if (chave <= 0)
        return;
    EdTipo->setText(ChequeIssue::codigoDoTipo(chave));
    // The key comes straight from the search, so ValidarTipo is not needed; the setText above does
    // not emit textEdited and so does not reset it.
    tipo_ = chave;
    EdTipo->setFocus();
}

bool TFRMEmissaoCheque::EdTipoKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpBtTipoClick(); });
}

// A non-empty name is the proof that the supplier exists. It stays in stFornecedor, where
// BtnImprimirClick looks to decide whether to filter by supplier.
void TFRMEmissaoCheque::ValidarFornecedor()
{
    const QString razao = ChequeEmission::fornecedor(maFornecedor->text());
    if (!razao.isEmpty()) {
        stFornecedor->setText(razao);
        return;
    }
    maFornecedor->clear();
    stFornecedor->clear();
    MessageService::warning(kKvMarlo, QStringLiteral("Fornecedor não cadastrado."));
    maFornecedor->setFocus();
}

void TFRMEmissaoCheque::maFornecedorExit()
{
    if (!maFornecedor->text().trimmed().isEmpty())
        ValidarFornecedor();
}

void TFRMEmissaoCheque::spbtFornecedorClick()
{
    QString codigo, registro;
    ui::PesquisaFornecedorReduzido(QStringLiteral("frmFornecedores"), codigo, QString(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    maFornecedor->setText(codigo.trimmed());
    ValidarFornecedor();
}

bool TFRMEmissaoCheque::maFornecedorKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { spbtFornecedorClick(); });
}

// Cheques totalled per day are made out to the account's own bank, so a loaded account is
// required. Unticking leaves the payee text as it is.
void TFRMEmissaoCheque::ckbDiaClick()
{
    if (!ckbDia->isChecked())
        return;
    if (conta_ > 0) {
        EdFavorecido->setText(banco_);
        return;
    }
    MessageService::error(kKvMarlo, QStringLiteral("Favor informar uma conta."));
    ckbDia->setChecked(false);
    EdConta->setFocus();
}

void TFRMEmissaoCheque::ChBoBaixaAutomaticaClick()
{
    PnlBaixa->setEnabled(ChBoBaixaAutomatica->isChecked());
}

// Runs in a fixed order: check the input, issue, print, ask, settle, reload the account.
// Everything the settlement needs is checked before emitir, because once that returns the cheques
// exist and a missing type or date would come too late.
void TFRMEmissaoCheque::BtnImprimirClick()
{
    Gauge1->setValue(0);
    const QDate inicio = dataDoCampo(maDTInicial);
    const QDate fim = dataDoCampo(maDTFinal);
    if (!inicio.isValid()) {
        MessageService::error(kKvMarlo, QStringLiteral("Data inicial inválida."));
        return;
    }
    if (!fim.isValid()) {
        MessageService::error(kKvMarlo, QStringLiteral("Data final inválida."));
        return;
    }
    // The tick alone is not enough: a user without the right to settle has the group disabled, and
    // then neither the type nor the settlement date is demanded.
    const bool baixa = ChBoBaixaAutomatica->isChecked() && GroupBox1->isEnabled();
    if (baixa && EdTipo->text().trimmed().isEmpty()) {
        MessageService::error(kKvMarlo, QStringLiteral("Favor informar um tipo."));
        return;
    }
    if (baixa && !dataDoCampo(MaEdDataBaixa).isValid()) {
        MessageService::error(kKvMarlo, QStringLiteral("Data da baixa inválida."));
        MaEdDataBaixa->setFocus();
        return;
    }

    ChequeEmission::Emissao e;
    e.conta = conta_;
    e.empresa = configuracaoGlobal().codigo;
    e.inicio = inicio;
    e.fim = fim;
    // The code counts only if its name is shown; otherwise an empty supplier is passed, even when
    // digits are still in the field.
    e.fornecedor = stFornecedor->text().isEmpty() ? QString() : maFornecedor->text().trimmed();
    e.agrupamento = ChequeEmission::agrupamento(ckbDia->isChecked(), ckbFornecedor->isChecked());
    e.numeroInicial = EdNumCheque->text();
    e.favorecido = EdFavorecido->text();
    // Unticked, dataFixa keeps its default and the date in the field is ignored.
    if (ckbEmissao->isChecked())
        e.dataFixa = dataDoCampo(maDTEmissao);
    e.localidade = EdLocalidade->text();
    e.tipo = tipo_;
    // Saved before issuing, so the place is kept even if the run fails.
    gravarLocalidadeDoCheque(EdLocalidade->text());

    QList<ChequeEmission::Cheque> cheques;
    try {
        // The callback feeds the progress bar, whose range is 0 to 100. Each failure below ends
        // the run before printing and reloads the account, which puts a freshly proposed number in
        // the field.
        cheques = ChequeEmission::emitir(e, [this](int p) { Gauge1->setValue(p); });
    } catch (const ChequeRefusal& r) {
        // A refusal that names a field puts the user back on it: Numero on the cheque number, any
        // other on the account. Without a field there is just the warning.
        if (r.campo() == ChequeRefusal::Campo::Nenhum)
            MessageService::warning(kKvMarlo, r.mensagem());
        else
            ExibirMensagem(1, r.mensagem(), kKvMarlo,
                           r.campo() == ChequeRefusal::Campo::Numero ? EdNumCheque : EdConta);
        EdContaExit();
        return;
    } catch (const ChequeIssue::ChequeJaEmitido&) {
        ExibirMensagem(1, QStringLiteral("Cheque já Emitido."), kKvMarlo, EdNumCheque);
        EdContaExit();
        return;
    } catch (const db::DatabaseError& erro) {
        MessageService::error(kKvMarlo, QStringLiteral("Erro no processamento.\r") + erro.message());
        EdContaExit();
        return;
    }

    QStringList numeros;
    for (const ChequeEmission::Cheque& c : cheques)
        numeros << c.numero;
    // Printing reports its outcome in the result: the numbers that printed, the number that failed
    // and perhaps a reason. The code therefore goes on after a partial failure.
    const ChequeEmission::Impressao impressao =
        ChequeEmission::imprimir(conta_, layout_, numeros, ChBoVisualiza->isChecked());
    // A cheque that did not print is not reported as issued with success.
    if (!impressao.falhou.isEmpty())
        MessageService::warning(
            kKvMarlo, QStringLiteral("Erro na impressão do cheque ") + impressao.falhou +
                          QStringLiteral("\rfavor imprimir novamente.") +
                          (impressao.motivo.isEmpty() ? QString() : QLatin1Char('\r') + impressao.motivo));
    else
        MessageService::information(kKvMarlo, QStringLiteral("Cheques emitidos com sucesso."));

    // Only the cheques that printed are settled, on one answer.
    QList<ChequeEmission::Cheque> impressos;
    // Matched by number: if 101, 102 and 103 were issued and just 101 is in impressos, only 101
    // goes on to the settlement.
    for (const ChequeEmission::Cheque& c : cheques)
        if (impressao.impressos.contains(c.numero))
            impressos << c;
    // The question comes last in the condition, so the user is not asked when the settlement is
    // off or when nothing printed.
    if (baixa && !impressos.isEmpty() &&
        MessageService::question(kKvMarlo, QStringLiteral("A impressão foi concluída com sucesso? Deseja "
                                                          "efetuar a Baixa Automática?")) ==
            MessageButton::Yes) {
        ChequeEmission::Baixa b;
        b.empresa = configuracaoGlobal().codigo;
        b.conta = conta_;
        b.data = dataDoCampo(MaEdDataBaixa);
        b.usuario = users::loggedUser().id();
        b.historico = edtHistorico->text();
        // A failure here is reported but undoes nothing of the issue: the cheques are already
        // written and printed, and only their titles remain open.
        try {
            ChequeEmission::baixar(impressos, b);
        } catch (const db::DatabaseError& erro) {
            MessageService::error(kKvMarlo, QStringLiteral("Problemas na Baixa. Baixa não Efetuada\r") +
                                                erro.message() +
                                                QStringLiteral("\rNenhum título foi baixado."));
        }
    }
    // Loading the account again proposes the number for the next run.
    EdContaExit();
}

}  // namespace kv::finance::bank
