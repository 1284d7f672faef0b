/*
 * Drives the dialog in which bank movements are shown, added, changed, deleted or have their
 * clearing cancelled, with the database work done by BankMovementEntry. modo_ holds the state: 1
 * while adding, 2 while editing, 3 after a save or cancel. Two hidden edits carry the origin and
 * key of the movement, while receita_ and despesa_ hold the key behind the typed code. Loading
 * goes through carregar and LocalizarRegistro, saving collects the widgets into a Lancamento.
 * carregando_ is raised while code changes the type box, so its handler does not clear the entered
 * code.
 */
#include "finance/bank/forms/TfrmCadLactoBanco.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/MovementsByCode.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::campoData;
using comum::dataDe;
using comum::kFormatoData;
using comum::kIni;

// Section of the ini file that remembers type, code and date: BtnGravarClick writes them and
// TBtnIncluirClick offers them for the next entry.
const QString kSecaoCadLactoBanco = QStringLiteral("frmCadLactoBanco");

// Text made up of slashes and blanks counts as empty, for example "  /  /  ". BtnGravarClick uses
// this to tell a date left out, which is allowed, from one that is wrong.
bool dataVazia(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

}  // namespace

// Gives rights with these six flags set; of them, botoesPorDireitos reads Incluir, Editar, Excluir
// and Localizar.
users::Rights TfrmCadLactoBanco::todos()
{
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.Visible = r.Enable = true;
    return r;
}

// Builds the widgets, applies the rights and only then connects the signals, so the setup itself
// does not trigger the slots.
TfrmCadLactoBanco::TfrmCadLactoBanco(QWidget* parent, const users::Rights& direitos)
    : QDialog(parent), direitos_(direitos)
{
    setObjectName(QStringLiteral("frmCadLactoBanco"));
    setWindowTitle(QString::fromUtf8("Movimento Bancário"));
    setMinimumWidth(640);
    auto* raiz = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    const auto botao = [&](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // would then press one of them.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    TBtnIncluir = botao(QStringLiteral("&Incluir"), QStringLiteral("TBtnIncluir"));
    TBtnEditar = botao(QStringLiteral("&Editar"), QStringLiteral("TBtnEditar"));
    TBtnExcluir = botao(QStringLiteral("E&xcluir"), QStringLiteral("TBtnExcluir"));
    TBtnLocalizar = botao(QStringLiteral("&Localizar"), QStringLiteral("TBtnLocalizar"));
    btnAnterior = botao(QStringLiteral("&Anterior"), QStringLiteral("btnAnterior"));
    btnProximo = botao(QString::fromUtf8("&Próximo"), QStringLiteral("btnProximo"));
    barra->addStretch();
    raiz->addLayout(barra);

    Cadastro = new QGroupBox(QStringLiteral("Cadastro"), this);
    auto* grade = new QGridLayout(Cadastro);
    int linha = 0;
    grade->addWidget(new QLabel(QStringLiteral("Conta"), Cadastro), linha, 0);
    painel_ = new BankAccountPanel(Cadastro);
    // EdtConta and BtnConta point to the panel's own widgets, so the panel's lookup reads the same
    // edit that this dialog fills and clears.
    EdtConta = painel_->MaContaCorrente;
    EdtConta->setObjectName(QStringLiteral("EdtConta"));
    EdtConta->setMaxLength(5);
    BtnConta = painel_->SpConta;
    grade->addWidget(painel_, linha++, 1, 1, 3);
    grade->addWidget(new QLabel(QString::fromUtf8("Data Lançamento"), Cadastro), linha, 0);
    EdtLacto = campoData(Cadastro, QStringLiteral("EdtLacto"));
    grade->addWidget(EdtLacto, linha, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("Data Compensação"), Cadastro), linha, 2);
    EdtEfetiva = campoData(Cadastro, QStringLiteral("EdtEfetiva"));
    grade->addWidget(EdtEfetiva, linha++, 3);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), Cadastro), linha, 0);
    NuValor = new QLineEdit(Cadastro);
    NuValor->setObjectName(QStringLiteral("NuValor"));
    NuValor->setAlignment(Qt::AlignRight);
    NuValor->setMaximumWidth(140);
    grade->addWidget(NuValor, linha, 1);
    cbTipo = new QComboBox(Cadastro);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    // The order is relied on throughout: index 0 is debit with an expense code, index 1 is credit
    // with an income code.
    cbTipo->addItems({QString::fromUtf8("1 - Débito"), QString::fromUtf8("2 - Crédito")});
    grade->addWidget(cbTipo, linha++, 2, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Identificador"), Cadastro), linha, 0);
    EdtDocumento = new QLineEdit(Cadastro);
    EdtDocumento->setObjectName(QStringLiteral("EdtDocumento"));
    EdtDocumento->setMaxLength(12);
    grade->addWidget(EdtDocumento, linha++, 1);
    lbCodigo = new QLabel(QStringLiteral("Despesa"), Cadastro);
    grade->addWidget(lbCodigo, linha, 0);
    auto* codigo = new QHBoxLayout;
    MaskEdit_Codigo = new QLineEdit(Cadastro);
    MaskEdit_Codigo->setObjectName(QStringLiteral("MaskEdit_Codigo"));
    MaskEdit_Codigo->setInputMask(QStringLiteral("999.999;_"));
    MaskEdit_Codigo->setMaximumWidth(80);
    codigo->addWidget(MaskEdit_Codigo);
    BtnCodigo = new QToolButton(Cadastro);
    BtnCodigo->setText(QStringLiteral("Pesquisar"));
    codigo->addWidget(BtnCodigo);
    lbDescricao = new QLabel(Cadastro);
    codigo->addWidget(lbDescricao, 1);
    grade->addLayout(codigo, linha++, 1, 1, 3);
    grade->addWidget(new QLabel(QString::fromUtf8("Histórico"), Cadastro), linha, 0);
    EdtHistorico = new QLineEdit(Cadastro);
    EdtHistorico->setObjectName(QStringLiteral("EdtHistorico"));
    EdtHistorico->setMaxLength(40);
    grade->addWidget(EdtHistorico, linha++, 1, 1, 3);
    grade->addWidget(new QLabel(QString::fromUtf8("Lançamento"), Cadastro), linha, 0);
    edLanc = new QLineEdit(Cadastro);
    edLanc->setObjectName(QStringLiteral("edLanc"));
    edLanc->setReadOnly(true);
    edLanc->setMaximumWidth(100);
    QFont negrito = edLanc->font();
    negrito.setBold(true);
    edLanc->setFont(negrito);
    edLanc->setStyleSheet(QStringLiteral("color: blue"));
    grade->addWidget(edLanc, linha++, 1);
    // These two are never shown. They store the origin and the key of the movement on screen; an
    // empty key is read as 0 when saving.
    EdtOrigem = new QLineEdit(this);
    EdtOrigem->hide();
    EdtRegistro = new QLineEdit(this);
    EdtRegistro->hide();
    raiz->addWidget(Cadastro);

    auto* rodape = new QHBoxLayout;
    btnCancelarBaixa = new QPushButton(QStringLiteral("Cancelar &Baixa"), this);
    btnCancelarBaixa->setObjectName(QStringLiteral("btnCancelarBaixa"));
    btnCancelarBaixa->setAutoDefault(false);
    // Stays hidden until TBtnExcluirClick finds a movement that is cleared or linked to a title.
    btnCancelarBaixa->hide();
    rodape->addWidget(btnCancelarBaixa);
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);

    // The user's rights hold from the first moment, not only after a first
    // save or cancel.
    botoesPorDireitos();
    // The fields open only through Incluir or Editar; until then a movement can be looked at but
    // not changed.
    Cadastro->setEnabled(false);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmCadLactoBanco::TBtnIncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmCadLactoBanco::TBtnEditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmCadLactoBanco::TBtnExcluirClick);
    connect(TBtnLocalizar, &QPushButton::clicked, this, &TfrmCadLactoBanco::TBtnLocalizarClick);
    connect(btnAnterior, &QPushButton::clicked, this, &TfrmCadLactoBanco::btnAnteriorClick);
    connect(btnProximo, &QPushButton::clicked, this, &TfrmCadLactoBanco::btnProximoClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCadLactoBanco::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadLactoBanco::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCancelarBaixa, &QPushButton::clicked, this, &TfrmCadLactoBanco::btnCancelarBaixaClick);
    connect(BtnConta, &QToolButton::clicked, this, &TfrmCadLactoBanco::BtnContaClick);
    connect(BtnCodigo, &QToolButton::clicked, this, &TfrmCadLactoBanco::BtnCodigoClick);
    connect(EdtConta, &QLineEdit::editingFinished, this, &TfrmCadLactoBanco::EdtContaExit);
    connect(MaskEdit_Codigo, &QLineEdit::editingFinished, this, &TfrmCadLactoBanco::MaskEdit_CodigoExit);
    // currentIndexChanged also fires when code sets the index. Without the flag, loading a
    // movement would run cbTipoChange and clear its code and keys.
    connect(cbTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            cbTipoChange();
    });
    // textEdited fires for typing but not for setText, so showing a stored value or resetting it
    // to 0,00 does not change the type.
    connect(NuValor, &QLineEdit::textEdited, this, &TfrmCadLactoBanco::NuValorChange);
    connect(EdtDocumento, &QLineEdit::editingFinished, this, [this] { focar(MaskEdit_Codigo); });

    auto* teclas = new FieldKeys(this);
    teclas->on(EdtConta, [this](QKeyEvent& k) {
        // F2 searches; only digits and backspace go into the account code.
        return FieldKeys::f2(k, [this] { BtnContaClick(); }) || FieldKeys::naoDigito(k);
    });
    teclas->on(MaskEdit_Codigo, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { BtnCodigoClick(); }); });
    teclas->onEnter(EdtHistorico, [this] { EdtHistoricoEnter(); });
}

// Accepts null, which BtnGravarClick passes when a refusal belongs to none of the fields it maps.
void TfrmCadLactoBanco::focar(QWidget* campo)
{
    if (campo)
        campo->setFocus();
}

void TfrmCadLactoBanco::mostrarCodigo(bool visivel)
{
    lbCodigo->setVisible(visivel);
    MaskEdit_Codigo->setVisible(visivel);
    BtnCodigo->setVisible(visivel);
    lbDescricao->setVisible(visivel);
}

// Fills the fields from the stored movement; a key without a movement clears them instead, which
// is how the form is emptied after a deletion. The description of the code is not looked up here
// but in carregar.
void TfrmCadLactoBanco::LocalizarRegistro(int registro)
{
    const auto m = BankMovementEntry::carregar(registro);
    if (!m) {
        LimparCampos();
        return;
    }
    carregando_ = true;
    receita_ = m->receita;
    despesa_ = m->despesa;
    tipoTitulo_ = m->tipoTitulo;
    EdtOrigem->setText(m->origem);
    EdtRegistro->setText(QString::number(m->registro));
    EdtConta->setText(m->contaCodigo);
    painel_->procurar();
    // Set after the panel lookup, so the company stored with the movement is the one kept here.
    empresaConta_ = m->empresaConta;
    EdtLacto->setText(m->lancamento.toString(kFormatoData));
    EdtEfetiva->setText(m->efetiva.isValid() ? m->efetiva.toString(kFormatoData) : QString());
    EdtDocumento->setText(m->documento);
    efetivado_ = m->efetivado;
    edLanc->setText(QString::number(m->registro));
    // The code row is hidden first and shown again only for origin L, the one origin whose code is
    // loaded into the edit.
    mostrarCodigo(false);
    cbTipo->setCurrentIndex(m->credito ? 1 : 0);
    lbCodigo->setText(m->credito ? QStringLiteral("Receita") : QStringLiteral("Despesa"));
    if (m->origem == QLatin1String("L")) {
        MaskEdit_Codigo->setText(m->codigo);
        mostrarCodigo(true);
    } else {
        MaskEdit_Codigo->clear();
    }
    NuValor->setText(ui::formatNumber(m->valor, QStringLiteral("#,##0.00")));
    EdtHistorico->setText(m->historico);
    carregando_ = false;
    // Must come after EdtOrigem is filled, since the origin decides whether the fields are locked.
    HabilitarCampos();
}

// Does not reset receita_, despesa_ or tipoTitulo_. TBtnIncluirClick zeroes tipoTitulo_ itself and
// the other two through cbTipoChange.
void TfrmCadLactoBanco::LimparCampos()
{
    carregando_ = true;
    EdtOrigem->clear();
    EdtRegistro->clear();
    EdtConta->clear();
    painel_->procurar();
    empresaConta_.clear();
    EdtLacto->clear();
    EdtEfetiva->clear();
    EdtDocumento->clear();
    MaskEdit_Codigo->clear();
    lbDescricao->clear();
    EdtHistorico->clear();
    edLanc->clear();
    NuValor->setText(QStringLiteral("0,00"));
    cbTipo->setCurrentIndex(0);
    efetivado_.clear();
    carregando_ = false;
}

// Locks the fields of a movement with origin B, which belongs to a title and is not edited here;
// an empty origin, as in a new entry, leaves them free. While the Cadastro box is disabled its
// children stay disabled whatever is set here.
void TfrmCadLactoBanco::HabilitarCampos()
{
    const bool livre = EdtOrigem->text() != QLatin1String("B");
    for (QWidget* w : std::initializer_list<QWidget*>{EdtConta, BtnConta, BtnCodigo, EdtLacto, EdtEfetiva,
                                                      EdtDocumento, MaskEdit_Codigo, EdtHistorico, NuValor, cbTipo})
        w->setEnabled(livre);
}

void TfrmCadLactoBanco::EdtContaExit()
{
    const QString codigo = EdtConta->text().trimmed();
    // Nothing is checked when the edit is empty or the user is on the way to the exit button, so
    // closing the dialog does not raise a message.
    if (codigo.isEmpty() || BtnSair->hasFocus())
        return;
    // The user's right to the account is tested before the lookup, so the details of a refused
    // account are not shown.
    if (!BankMovementEntry::contaPermitida(codigo)) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [") +
                                                     codigo + QStringLiteral("]!"));
        EdtConta->clear();
        // Looking up the emptied edit makes the panel drop the account it showed before.
        painel_->procurar();
        focar(EdtConta);
        return;
    }
    const auto conta = painel_->procurar();
    if (!conta) {
        Aviso(QStringLiteral("Conta inexistente!!!"));
        focar(EdtConta);
        return;
    }
    // The company of the account decides where income and expense codes are searched, in
    // BtnCodigoClick and MaskEdit_CodigoExit.
    empresaConta_ = conta->empresa;
}

// A search without a choice leaves the company as it was.
void TfrmCadLactoBanco::BtnContaClick()
{
    if (const auto conta = painel_->pesquisar())
        empresaConta_ = conta->empresa;
}

void TfrmCadLactoBanco::BtnCodigoClick()
{
    QString codigo, registro;
    // Until an account has given its company, the search uses the configured one.
    const QString empresa = empresaConta_.isEmpty() ? configuracaoGlobal().codigo : empresaConta_;
    const bool credito = cbTipo->currentIndex() == 1;
    if (credito)
        ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, empresa, registro);
    else
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresa, registro);
    // The key is the first word of registro: "57 0001" gives 57. Empty text gives 0 and is caught
    // by the test below.
    const auto texto = MovementsByCode::codigoDoRegistro(
        credito ? MovementsByCode::Grupo::Receita : MovementsByCode::Grupo::Despesa,
        registro.section(QLatin1Char(' '), 0, 0).toInt());
    if (!texto || registro.trimmed().isEmpty())
        return;
    MaskEdit_Codigo->setText(*texto);
    // setText does not emit editingFinished, so the exit slot is called directly to set the key
    // and the description for the chosen code.
    MaskEdit_CodigoExit();
    focar(EdtHistorico);
}

// Turns the typed code into a key. Both keys are zeroed first and at most one is set again, so a
// movement does not carry an income and an expense key together.
void TfrmCadLactoBanco::MaskEdit_CodigoExit()
{
    receita_ = 0;
    despesa_ = 0;
    const QString codigo = BankMovementEntry::codigoNormalizado(MaskEdit_Codigo->text());
    MaskEdit_Codigo->setText(codigo);
    const bool credito = cbTipo->currentIndex() == 1;
    const auto achado = BankMovementEntry::codigo(codigo, credito, empresaConta_);
    if (!achado) {
        lbDescricao->clear();
        // 000.000 stands for no code: the edit is emptied without a message and the focus stays
        // free. Other codes that are not found are reported.
        if (codigo != QLatin1String("000.000")) {
            MessageService::information(PegarNomeModulo(), QString::fromUtf8("Código Inválido!"));
            focar(MaskEdit_Codigo);
        }
        MaskEdit_Codigo->clear();
        return;
    }
    (credito ? receita_ : despesa_) = achado->registro;
    lbDescricao->setText(achado->descricao);
}

// Income and expense codes are looked up separately, so a code entered for one type is dropped
// when the type changes. Running the exit slot on the emptied edit also zeroes the keys and the
// description.
void TfrmCadLactoBanco::cbTipoChange()
{
    lbCodigo->setText(cbTipo->currentIndex() == 1 ? QStringLiteral("Receita") : QStringLiteral("Despesa"));
    mostrarCodigo(true);
    MaskEdit_Codigo->clear();
    MaskEdit_CodigoExit();
}

void TfrmCadLactoBanco::NuValorChange()
{
    const QString t = NuValor->text().trimmed();
    // The sign chooses the type while typing: -50 selects index 0, debit, and 50 selects index 1,
    // credit. Text without a leading minus counts as credit.
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // With the flag raised, setting the type on a keystroke does not run cbTipoChange, which would
    // clear the code; the label and the code row are therefore updated here.
    carregando_ = true;
    cbTipo->setCurrentIndex(negativo ? 0 : 1);
    carregando_ = false;
    lbCodigo->setText(negativo ? QStringLiteral("Despesa") : QStringLiteral("Receita"));
    mostrarCodigo(true);
}

// Offers the description of the code as history text when the user enters the empty edit; text
// already there is kept.
void TfrmCadLactoBanco::EdtHistoricoEnter()
{
    if (EdtHistorico->text().trimmed().isEmpty())
        EdtHistorico->setText(lbDescricao->text());
}

// Also called by BtnGravarClick after a successful insert, so several movements can be entered one
// after another.
void TfrmCadLactoBanco::TBtnIncluirClick()
{
    BtnGravar->setEnabled(true);
    BtnCancelar->setEnabled(true);
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, btnAnterior, btnProximo})
        b->setEnabled(false);
    modo_ = 1;
    // After a save carregado_ is false, so account and clearing date stay on screen for the next
    // entry; after a movement was loaded, the fields are emptied.
    if (carregado_)
        LimparCampos();
    // A new entry never carries the key of the movement shown before.
    EdtRegistro->clear();
    EdtOrigem->clear();
    tipoTitulo_ = 0;
    Cadastro->setEnabled(true);
    // Needs the origin cleared above; with B left over from the movement shown before, the fields
    // would stay locked.
    HabilitarCampos();
    mostrarCodigo(true);
    EdtLacto->setText(QDate::currentDate().toString(kFormatoData));
    focar(EdtConta);
    edLanc->clear();
    // If the remembered type equals the current one, no change signal comes at all. The signal is
    // therefore muted and cbTipoChange called once by hand, which works in both cases.
    carregando_ = true;
    cbTipo->setCurrentIndex(LerIni(kSecaoCadLactoBanco, QStringLiteral("Tipo"), QStringLiteral("0"), kIni).toInt() == 1 ? 1 : 0);
    carregando_ = false;
    cbTipoChange();
    // Set after cbTipoChange, which empties this edit; the other way round the remembered code
    // would be lost.
    MaskEdit_Codigo->setText(
        LerIni(kSecaoCadLactoBanco, QStringLiteral("Codigo"), QStringLiteral("000000"), kIni));
    EdtLacto->setText(LerIni(kSecaoCadLactoBanco, QStringLiteral("DataLcto"), QDate::currentDate().toString(kFormatoData), kIni));
}

// Three cases are turned away before the fields open: a movement with origin B, one already
// cleared (efetivado_ is S) and a form with no movement, recognised by its empty account.
void TfrmCadLactoBanco::TBtnEditarClick()
{
    const QString modulo = PegarNomeModulo();
    if (EdtOrigem->text() == QLatin1String("B")) {
        MessageService::information(modulo,
                                    QString::fromUtf8("Documento Vinculado ao Titulo não é possível Editar Nesta Tela"));
        return;
    }
    if (efetivado_ == QLatin1String("S")) {
        MessageService::information(modulo, QString::fromUtf8("Documento já Baixado"));
        return;
    }
    if (EdtConta->text().trimmed().isEmpty()) {
        MessageService::information(modulo, QString::fromUtf8("Documento não Encontrado"));
        return;
    }
    BtnGravar->setEnabled(true);
    BtnCancelar->setEnabled(true);
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, btnAnterior, btnProximo})
        b->setEnabled(false);
    modo_ = 2;
    Cadastro->setEnabled(true);
    HabilitarCampos();
    // Makes a later Incluir clear the fields of this movement first.
    carregado_ = true;
}

// Brings the buttons back to the state outside an entry: saving and cancelling off, the four
// actions as the user's rights allow.
void TfrmCadLactoBanco::botoesPorDireitos()
{
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    TBtnIncluir->setEnabled(direitos_.Incluir);
    TBtnEditar->setEnabled(direitos_.Editar);
    TBtnExcluir->setEnabled(direitos_.Excluir);
    TBtnLocalizar->setEnabled(direitos_.Localizar);
}

void TfrmCadLactoBanco::BtnGravarClick()
{
    // Stored before any check, so type, code and date are remembered even if the save is refused.
    GravarIni(kSecaoCadLactoBanco, QStringLiteral("Tipo"), QString::number(cbTipo->currentIndex()), kIni);
    GravarIni(kSecaoCadLactoBanco, QStringLiteral("Codigo"), MaskEdit_Codigo->text(), kIni);
    GravarIni(kSecaoCadLactoBanco, QStringLiteral("DataLcto"), EdtLacto->text(), kIni);

    BankMovementEntry::Lancamento l;
    l.modo = modo_;
    l.registro = EdtRegistro->text().toInt();
    l.origem = EdtOrigem->text();
    l.contaCodigo = EdtConta->text();
    l.lancamento = dataDe(EdtLacto);
    // The clearing date is optional. Left empty, efetiva stays unset; once something is typed it
    // must be a valid date, or the save stops here.
    if (!dataVazia(EdtEfetiva)) {
        l.efetiva = dataDe(EdtEfetiva);
        if (!l.efetiva.isValid()) {
            MessageService::error(PegarNomeModulo(), QString::fromUtf8("'%1' não é uma data válida").arg(EdtEfetiva->text()));
            focar(EdtEfetiva);
            return;
        }
    }
    // An empty amount is passed on as the default of Lancamento and left to gravar to judge; text
    // that cannot be converted ends the save.
    if (!NuValor->text().trimmed().isEmpty()) {
        try {
            l.valor = TextoParaValor(NuValor->text());
        } catch (const std::exception&) {
            Aviso(QString::fromUtf8("O Valor do lançamento deve ser informado!!!"));
            focar(NuValor);
            return;
        }
    }
    l.credito = cbTipo->currentIndex() == 1;
    l.documento = EdtDocumento->text();
    l.historico = EdtHistorico->text();
    l.receita = receita_;
    l.despesa = despesa_;
    l.tipoTitulo = tipoTitulo_;
    // Read before the save, because modo_ becomes 3 on success and the end of this method still
    // has to know whether this was an insert.
    const bool inclusao = modo_ == 1;
    try {
        const int chave = BankMovementEntry::gravar(l);
        edLanc->setText(QString::number(chave));
        modo_ = 3;
        // Only amount, document and history are emptied; the other fields remain as the starting
        // point for the next entry.
        NuValor->setText(QStringLiteral("0,00"));
        EdtDocumento->clear();
        EdtHistorico->clear();
        carregado_ = false;
    } catch (const MovementRefusal& r) {
        using Campo = MovementRefusal::Campo;
        QWidget* foco = r.campo() == Campo::Conta        ? EdtConta
                        : r.campo() == Campo::Lancamento ? EdtLacto
                        : r.campo() == Campo::Efetiva    ? EdtEfetiva
                        : r.campo() == Campo::Valor      ? NuValor
                                                         : nullptr;
        // The kind of message box is chosen by comparing texts, so this sentence and the "!!!"
        // ending must match what the refusal carries. A reworded message would still appear, but
        // in another box.
        if (r.mensagem() == QString::fromUtf8("Não é possível efetuar está operação, mês já está fechado."))
            MessageService::warning(QStringLiteral("KvMarlo"), r.mensagem());
        else if (r.campo() == Campo::Valor || r.mensagem().endsWith(QStringLiteral("!!!")))
            Aviso(r.mensagem());
        else
            MessageService::information(PegarNomeModulo(), r.mensagem());
        focar(foco);
        // A refusal ends here with the fields open and modo_ unchanged, so the user can correct
        // the entry and save again.
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Problemas ao tentar gravar o Registro. \r") + e.message());
    }
    botoesPorDireitos();
    Cadastro->setEnabled(false);
    if (inclusao)
        TBtnIncluirClick();
}

void TfrmCadLactoBanco::BtnCancelarClick()
{
    modo_ = 3;
    LimparCampos();
    focar(EdtConta);
    botoesPorDireitos();
    // Depends on the call above, which has just set TBtnEditar from the user's rights; the browse
    // buttons follow that same right.
    btnAnterior->setEnabled(TBtnEditar->isEnabled());
    btnProximo->setEnabled(TBtnEditar->isEnabled());
    Cadastro->setEnabled(false);
}

void TfrmCadLactoBanco::TBtnExcluirClick()
{
    const int registro = edLanc->text().toInt();
    const QString modulo = PegarNomeModulo();
    const bool vinculado = BankMovementEntry::temTituloVinculado(registro);
    // Decided before the refusals below, so a user who cannot delete a cleared or linked movement
    // is left with the button that cancels the clearing.
    btnCancelarBaixa->setVisible(efetivado_ == QLatin1String("S") || vinculado);
    if (vinculado) {
        MessageService::information(modulo,
                                    QString::fromUtf8("Documento Vinculado ao Titulo não é possível Excluir Nesta Tela"));
        return;
    }
    // The first question carries a warning that depends on the origin. The plain confirmation
    // comes last, once the other conditions have been met.
    const QString aviso = BankMovementEntry::avisoExclusao(EdtOrigem->text());
    if (MessageService::question(modulo, aviso + QStringLiteral("\n\rDeseja excluir mesmo assim? ")) !=
        MessageButton::Yes)
        return;
    if (efetivado_ == QLatin1String("S")) {
        MessageService::information(modulo, QString::fromUtf8("Documento já Baixado"));
        return;
    }
    if (EdtConta->text().trimmed().isEmpty()) {
        MessageService::information(modulo, QString::fromUtf8("Documento não Encontrado"));
        return;
    }
    // Deletes only in the state that follows a save or cancel, not during an entry.
    if (modo_ != 3)
        return;
    if (MessageService::question(modulo, QStringLiteral("Deseja realmente excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        BankMovementEntry::excluir(registro);
        // Loading key 0 empties the form, so the deleted movement is no longer on screen.
        LocalizarRegistro(0);
    } catch (const MovementRefusal& r) {
        MessageService::information(modulo, r.mensagem());
    } catch (const db::DatabaseError& e) {
        MessageService::error(modulo, e.message());
    }
}

// Undoes the clearing of the movement shown. The linked payable title is looked up first because
// the user has to be told that it will be deleted too.
void TfrmCadLactoBanco::btnCancelarBaixaClick()
{
    const int registro = edLanc->text().toInt();
    const int titulo = BankMovementEntry::tituloPagarVinculado(registro);
    QString pergunta = QStringLiteral("Deseja realmente Cancelar a Baixa desta Movimentação.");
    // The question names the payable title that goes with the clearing.
    if (titulo > 0)
        pergunta += QString::fromUtf8("\nO título a pagar %1 será excluído.").arg(titulo);
    if (MessageService::question(QStringLiteral("KV GATE"), pergunta, {MessageButton::Yes, MessageButton::No},
                                 MessageButton::Yes) != MessageButton::Yes)
        return;
    try {
        BankMovementEntry::cancelarBaixa(registro, EdtHistorico->text());
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
    // Reloads even after a database error, so the screen shows what is stored. It also refreshes
    // efetivado_, which the line below needs to decide whether the button stays.
    LocalizarRegistro(registro);
    btnCancelarBaixa->setVisible(efetivado_ == QLatin1String("S") ||
                                 BankMovementEntry::tituloPagarVinculado(registro) > 0);
}

// Adds to LocalizarRegistro what depends on further lookups: the account's company and, for origin
// L, the description of the code.
void TfrmCadLactoBanco::carregar(int registro)
{
    LocalizarRegistro(registro);
    if (!EdtConta->text().trimmed().isEmpty())
        if (const auto conta = painel_->procurar())
            empresaConta_ = conta->empresa;
    if (EdtOrigem->text() == QLatin1String("L")) {
        // MaskEdit_CodigoExit zeroes both keys before searching. If the code is not found, the
        // stored keys are put back: with receita_ 7 and a failed lookup, 7 is restored, so a later
        // save does not lose the link.
        const int r = receita_, d = despesa_;
        MaskEdit_CodigoExit();
        if (receita_ == 0 && despesa_ == 0) {
            receita_ = r;
            despesa_ = d;
        }
    }
    carregado_ = true;
}

void TfrmCadLactoBanco::TBtnLocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaLancamentoBancario(QString(), codigo, configuracaoGlobal().codigo, registro);
    // When the search leaves registro empty, the key is 0 and the form is cleared; otherwise the
    // first word is the key.
    carregar(registro.section(QLatin1Char(' '), 0, 0).toInt());
}

// Shared end of the two browse buttons; a key without a movement clears the form, as in any load.
void TfrmCadLactoBanco::vizinho(int registro)
{
    carregar(registro);
}

void TfrmCadLactoBanco::btnAnteriorClick()
{
    // With no movement on screen there is no key to step from, so the click does nothing.
    if (edLanc->text().trimmed().isEmpty())
        return;
    vizinho(BankMovementEntry::anterior(edLanc->text().toInt()));
}

void TfrmCadLactoBanco::btnProximoClick()
{
    if (edLanc->text().trimmed().isEmpty())
        return;
    vizinho(BankMovementEntry::proximo(edLanc->text().toInt()));
}

}  // namespace kv::finance::bank
