/*
 * Runs the entry form for bank accounts over one data set, QuContas. The constructor creates the
 * widgets, binds them to columns and connects the slots; the searches are std::function members
 * that can be replaced. While the data set is editing, the exit and click slots normalise a code,
 * write it to both field and edit, and let the mostrar methods look up the name for the label.
 * Outside editing, atualizarRotulos refills those labels from the current row. The save hooks
 * repeat the checks that matter, and deletion is handled here rather than by the base class.
 */
#include "finance/bank/forms/TfrmCadCCorrente.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "finance/bank/BankAccountRules.h"
#include "registries/ChartAccount.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/forms/TFrmUsuFiles.h"
#include "ui/forms/NamedWidgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace kv::finance::bank {

namespace {

// Builds a line edit that the constructor later binds to a column. The length limit applies to
// typing and pasting, and a largura of 0 means no maximum width, as used for DBEdApelido.
QLineEdit* edit(QWidget* pai, const char* nome, int tamanho, int largura, bool digitos = false)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setMaxLength(tamanho);
    if (largura > 0)
        e->setMaximumWidth(largura);
    // The pattern also accepts empty text. QLineEdit emits editingFinished only for acceptable
    // input, so with a pattern that needs a digit the exit slots would not run after the user
    // empties the edit.
    if (digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Creates the small search button; the click and F2 handlers are connected by the constructor.
QToolButton* botao(QWidget* pai, const char* nome)
{
    auto* b = ui::namedWidget<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    return b;
}

// An edit with its search button right after it, in one grid cell.
QWidget* comBotao(QWidget* pai, QLineEdit* edit, QToolButton* botao)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    // Without margins the edit lines up with the plain edits in the same grid column; the stretch
    // at the end keeps the button next to the edit when the cell is wider.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit);
    l->addWidget(botao);
    l->addStretch();
    return w;
}

// Adapts a search that fills two strings to the single code expected by the pesquisa members. If
// the search does not touch codigo, the result is empty, which the click slots treat as no choice.
QString resultado(void (*pesquisa)(const QString&, QString&, QString&), const QString& formCadastro = {})
{
    QString codigo, registro;
    pesquisa(formCadastro, codigo, registro);
    return codigo;
}

// Letters stored in CT_TIPO. The position of a letter is the id of its radio button, so the order
// must match the tipos list in the constructor: P is at position 2, as is Poupança. Reordering one
// list alone would give stored rows another meaning.
const char kTipos[] = "CUPA";

}  // namespace

// The order matters: the binders need existing widgets and a created QuContas, and the slots and
// searches are in place before the data set is given to the base class and opened empty.
TfrmCadCCorrente::TfrmCadCCorrente(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadCCorrente"), parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Contas Bancarias"));
    PaCoPadrao->setTabText(0, QStringLiteral("Contas"));
    QWidget* p = TaShPadrao;
    DBEdCodigo = edit(p, "DBEdCodigo", 8, 100, true);
    DBEdEmpresa = edit(p, "DBEdEmpresa", 4, 60);
    SbEmpresa = botao(p, "SbEmpresa");
    LbEmpresa = ui::namedWidget<QLabel>(p, "LbEmpresa");
    DBEdBanco = edit(p, "DBEdBanco", 6, 80, true);
    SbBanco = botao(p, "SbBanco");
    LbBanco = ui::namedWidget<QLabel>(p, "LbBanco");
    DBEdAgencia = edit(p, "DBEdAgencia", 6, 80);
    DBEdAgenciaDig = edit(p, "DBEdAgenciaDig", 1, 30);
    DBEdApelido = edit(p, "DBEdApelido", 40, 0);
    DBEdConta = edit(p, "DBEdConta", 10, 120);
    DBEdDig = edit(p, "DBEdDig", 2, 40);
    DBEdContaCompleta = edit(p, "DBEdContaCompleta", 15, 160);
    DBEdRelacao = edit(p, "DBEdRelacao", 3, 40);
    // Hidden and left out of the grid, yet still bound to CT_RELACAO below, so the column takes
    // part in the form without being shown.
    DBEdRelacao->hide();
    DBEdCtCtb = edit(p, "DBEdCtCtb", 5, 80, true);
    SbCtCtb = botao(p, "SbCtCtb");
    LbCtCtb = ui::namedWidget<QLabel>(p, "LbCtCtb");
    LbGrau = ui::namedWidget<QLabel>(p, "LbGrau");
    LbGrupo = ui::namedWidget<QLabel>(p, "LbGrupo");
    DBEdCarteira = edit(p, "DBEdCarteira", 4, 60);
    DBEdNossoNumero = edit(p, "DBEdNossoNumero", 8, 100, true);
    DBEdCodEmpresaBanco = edit(p, "DBEdCodEmpresaBanco", 20, 160);
    DBEdLayout = edit(p, "DBEdLayout", 6, 80, true);
    SbLayout = botao(p, "SbLayout");
    LbLayout = ui::namedWidget<QLabel>(p, "LbLayout");
    DBCbLayoutBoleto = ui::namedWidget<QComboBox>(p, "DBCbLayoutBoleto");
    DBCbLayoutBoleto->addItems(BankAccountRules::layoutsBoleto());
    DBChMovBancaria = ui::namedWidget<QCheckBox>(p, "DBChMovBancaria");
    DBChMovBancaria->setText(QString::fromUtf8("Gerar Movimento Bancário"));
    DBChDebPendentes = ui::namedWidget<QCheckBox>(p, "DBChDebPendentes");
    DBChDebPendentes->setText(QString::fromUtf8("Deixar Débitos Pendentes"));
    DBChCrePendentes = ui::namedWidget<QCheckBox>(p, "DBChCrePendentes");
    DBChCrePendentes->setText(QString::fromUtf8("Deixar Créditos Pendentes"));
    DBChLiberaContabilidade = ui::namedWidget<QCheckBox>(p, "DBChLiberaContabilidade");
    DBChLiberaContabilidade->setText(QStringLiteral("Liberar para Contabilidade"));
    DBChCobrancaExterna = ui::namedWidget<QCheckBox>(p, "DBChCobrancaExterna");
    DBChCobrancaExterna->setText(QString::fromUtf8("Boletos pelo sistema externo de cobrança"));

    auto* tipo = ui::namedWidget<QGroupBox>(p, "GbTipo");
    tipo->setTitle(QStringLiteral(" Tipo "));
    auto* lt = new QHBoxLayout(tipo);
    RgTipo = new QButtonGroup(this);
    const QStringList tipos{QStringLiteral("Corrente"), QString::fromUtf8("Caução"), QString::fromUtf8("Poupança"),
                            QString::fromUtf8("Aplicação")};
    // The loop index serves as button id, as position in kTipos and as source of the object name:
    // i = 1 gives id 1, letter U and the name RbTipoU.
    for (int i = 0; i < tipos.size(); ++i) {
        auto* r = new QRadioButton(tipos[i], tipo);
        r->setObjectName(QStringLiteral("RbTipo%1").arg(QLatin1Char(kTipos[i])));
        RgTipo->addButton(r, i);
        lt->addWidget(r);
    }

    auto* g = new QGridLayout(p);
    // l is the current grid row. The last widget of a row is added with l++, so a widget inserted
    // at the end of a row must take over that increment or the rows will overlap.
    int l = 0;
    const auto rotulo = [p](const QString& t) { return new QLabel(t, p); };
    g->addWidget(rotulo(QString::fromUtf8("Código da Conta")), l, 0);
    g->addWidget(DBEdCodigo, l++, 1);
    g->addWidget(rotulo(QString::fromUtf8("Cód. Empresa")), l, 0);
    g->addWidget(comBotao(p, DBEdEmpresa, SbEmpresa), l, 1, 1, 2);
    g->addWidget(LbEmpresa, l++, 3, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Banco")), l, 0);
    g->addWidget(comBotao(p, DBEdBanco, SbBanco), l, 1, 1, 2);
    g->addWidget(LbBanco, l++, 3, 1, 4);
    g->addWidget(rotulo(QString::fromUtf8("Agência")), l, 0);
    g->addWidget(DBEdAgencia, l, 1);
    g->addWidget(rotulo(QStringLiteral("Digito")), l, 2);
    g->addWidget(DBEdAgenciaDig, l, 3);
    g->addWidget(rotulo(QStringLiteral("Apelido")), l, 4);
    g->addWidget(DBEdApelido, l++, 5, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Conta")), l, 0);
    g->addWidget(DBEdConta, l, 1);
    g->addWidget(rotulo(QStringLiteral("Digito")), l, 2);
    g->addWidget(DBEdDig, l, 3);
    g->addWidget(rotulo(QStringLiteral("Conta Completa")), l, 4);
    g->addWidget(DBEdContaCompleta, l++, 5, 1, 2);
    g->addWidget(tipo, l++, 0, 1, 7);
    g->addWidget(rotulo(QString::fromUtf8("Conta Contábil")), l, 0);
    g->addWidget(comBotao(p, DBEdCtCtb, SbCtCtb), l, 1, 1, 2);
    g->addWidget(LbCtCtb, l++, 3, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Grau")), l, 0);
    g->addWidget(LbGrau, l, 1);
    g->addWidget(rotulo(QStringLiteral("Grupo")), l, 2);
    g->addWidget(LbGrupo, l++, 3, 1, 4);
    g->addWidget(rotulo(QString::fromUtf8("Código Carteira")), l, 0);
    g->addWidget(DBEdCarteira, l, 1);
    g->addWidget(rotulo(QString::fromUtf8("Nosso Número")), l, 2, 1, 2);
    g->addWidget(DBEdNossoNumero, l++, 4);
    g->addWidget(rotulo(QString::fromUtf8("Cód. Empresa no Banco")), l, 0);
    g->addWidget(DBEdCodEmpresaBanco, l++, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("LayOut Remessa Títulos a Pagar")), l, 0);
    g->addWidget(comBotao(p, DBEdLayout, SbLayout), l, 1, 1, 2);
    g->addWidget(LbLayout, l++, 3, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Layout para Sistema de Boletos")), l, 0);
    g->addWidget(DBCbLayoutBoleto, l++, 1, 1, 4);
    g->addWidget(DBChMovBancaria, l, 0);
    g->addWidget(DBChDebPendentes, l, 1, 1, 3);
    g->addWidget(DBChCrePendentes, l++, 4, 1, 3);
    g->addWidget(DBChLiberaContabilidade, l, 0);
    g->addWidget(DBChCobrancaExterna, l++, 1, 1, 4);
    // After the last increment l is the first unused row. It takes the spare height, and column 6
    // the spare width, so the fields stay packed at the top left.
    g->setRowStretch(l, 1);
    g->setColumnStretch(6, 1);

    QuContas = BankAccountRules::criarQuContas(this);
    // The auto* parameter keeps the static type of the widget, so FieldBinder is constructed for a
    // line edit, a combo box or a check box as the case may be. The type radio buttons have no
    // binder; CT_TIPO is written by the idClicked handler and read in atualizarRotulos.
    const auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuContas, QString::fromLatin1(campo), w);
    };
    ligar("CT_CODIGO", DBEdCodigo);
    ligar("CECODEMP", DBEdEmpresa);
    ligar("BC_CODIGO", DBEdBanco);
    ligar("CT_AGENCIA", DBEdAgencia);
    ligar("CT_AGENCIADIG", DBEdAgenciaDig);
    ligar("CT_APELIDO_AGENCIA", DBEdApelido);
    ligar("CT_CONTA", DBEdConta);
    ligar("CT_DIG", DBEdDig);
    ligar("CT_CONTACOMPLETA", DBEdContaCompleta);
    ligar("CT_RELACAO", DBEdRelacao);
    ligar("CT_CTCTB", DBEdCtCtb);
    ligar("CT_CARTEIRA", DBEdCarteira);
    ligar("CT_NOSSONUMERO", DBEdNossoNumero);
    ligar("CT_CODEMPRESABANCO", DBEdCodEmpresaBanco);
    ligar("LT_CODIGO", DBEdLayout);
    ligar("CT_LAYOUT_COBREBEMX", DBCbLayoutBoleto);
    ligar("CT_MOVBANCARIA", DBChMovBancaria);
    ligar("CT_DEBPENDENTES", DBChDebPendentes);
    ligar("CT_CREPENDENTES", DBChCrePendentes);
    ligar("CT_LIBERACONTABILIDADE", DBChLiberaContabilidade);
    ligar("CT_COBRANCAEXTERNA", DBChCobrancaExterna);

    pesquisaBanco = [] { return resultado(&ui::PesquisaBanco, QStringLiteral("TfrmBancos")); };
    pesquisaPlano = [] { return ui::PesquisarPlanoContas(); };
    pesquisaLayout = [] { return resultado(&ui::PesquisaLayoutArquivoTexto); };
    pesquisaEmpresa = [] { return resultado(&ui::PesquisaEmpresa); };
    // Prefers registro to the account code because pesquisar turns this text into the key of the
    // record to show; the code is used when registro is empty.
    pesquisaConta = [] {
        QString codigo, registro;
        ui::PesquisaContaCorrente(QString(), codigo, registro);
        return registro.isEmpty() ? codigo : registro;
    };
    // The check receives the edit itself and may change its text, so the callers read the edit
    // again after the call.
    validarEmpresa = [](const QString& codigo, QLineEdit* e) {
        return users::frmUsuFiles().ValidarEmpresa(codigo, e, false);
    };

    connect(DBEdCodigo, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::DBEdCodigoExit);
    connect(DBEdBanco, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::DBEdBancoExit);
    connect(DBEdAgencia, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::AgenciaExit);
    // Leaving the nickname edit normalises the agency as well, through the same slot.
    connect(DBEdApelido, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::AgenciaExit);
    connect(DBEdCtCtb, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::DBEdCtCtbExit);
    connect(DBEdLayout, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::DBEdLayoutExit);
    connect(DBEdEmpresa, &QLineEdit::editingFinished, this, &TfrmCadCCorrente::DBEdEmpresaExit);
    connect(SbBanco, &QToolButton::clicked, this, &TfrmCadCCorrente::SbBancoClick);
    connect(SbCtCtb, &QToolButton::clicked, this, &TfrmCadCCorrente::SbCtCtbClick);
    connect(SbLayout, &QToolButton::clicked, this, &TfrmCadCCorrente::SbLayoutClick);
    connect(SbEmpresa, &QToolButton::clicked, this, &TfrmCadCCorrente::SbEmpresaClick);
    // F2 in an edit runs the same slot as its button, so both ways share the test for editing and
    // the handling of an empty result.
    registrarPesquisaF2(DBEdBanco, [this] { SbBancoClick(); });
    registrarPesquisaF2(DBEdCtCtb, [this] { SbCtCtbClick(); });
    registrarPesquisaF2(DBEdLayout, [this] { SbLayoutClick(); });
    registrarPesquisaF2(DBEdEmpresa, [this] { SbEmpresaClick(); });
    // clicked is emitted for user actions and not for setChecked, so a value loaded from a row
    // does not arrive here; atualizarRotulos calls pendentes itself for that case.
    connect(DBChMovBancaria, &QCheckBox::clicked, this, &TfrmCadCCorrente::pendentes);
    // idClicked is not emitted when atualizarRotulos checks a button, so showing a row never
    // writes CT_TIPO back. A click on id 3 writes A.
    connect(RgTipo, &QButtonGroup::idClicked, this, [this](int id) {
        gravarCampo("CT_TIPO", QString(QLatin1Char(kTipos[id])));
    });
    // The base class handler has to go first; with both connected, one click would run two
    // deletions.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadCCorrente::ExcluirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        if (DBEdEmpresa->text().trimmed().isEmpty())
            LbEmpresa->clear();
    });

    setPrimeiroCampo(DBEdCodigo);
    setDataSet(QuContas);
    // Connected before the opening, so a scroll signalled from here on, including one caused by
    // abrirVazio, refreshes the labels.
    connect(QuContas, &db::DataSet::scrolled, this, &TfrmCadCCorrente::atualizarRotulos);
    abrirVazio();
}

// Closes the data set while the members of this class still exist; the base class destructor and
// the deletion of child widgets come afterwards.
TfrmCadCCorrente::~TfrmCadCCorrente()
{
    QuContas->close();
}

// A null or non-numeric value becomes key 0 through toInt. ExcluirClick passes 0 on purpose, to
// leave the row it has just deleted.
void TfrmCadCCorrente::LocalizarRegistro(const QVariant& registro)
{
    LbEmpresa->clear();
    TKvRegistryForm::LocalizarRegistro(registro.toInt());
}

// Gives 0 when the data set is closed or empty, or when the key is null. The duplicate checks pass
// this key along with the code so the record being edited can be told from the others, and
// ExcluirClick takes 0 as nothing to delete.
int TfrmCadCCorrente::registroAtual() const
{
    return QuContas->isOpen() && !QuContas->isEmpty() ? QuContas->value(QStringLiteral("CT_REGISTRO")).toInt() : 0;
}

// Does nothing outside editing. The mostrar methods rely on this, because they also run while the
// user merely browses and must not write to the row then.
void TfrmCadCCorrente::gravarCampo(const char* campo, const QVariant& valor)
{
    if (QuContas->isEditing())
        QuContas->setValue(QString::fromLatin1(campo), valor);
}

// Shows what the binders do not: the type button, the looked-up names and the enabled state of the
// two pending boxes.
void TfrmCadCCorrente::atualizarRotulos()
{
    const bool temRegistro = QuContas->isOpen() && !QuContas->isEmpty();
    const QString tipo = temRegistro ? QuContas->value(QStringLiteral("CT_TIPO")).toString() : QString();
    // The test for an empty type is needed because indexOf of an empty string returns 0, which
    // would check Corrente. P gives 2; an unknown letter gives -1, for which the group has no
    // button.
    const int id = tipo.isEmpty() ? -1 : QString::fromLatin1(kTipos).indexOf(tipo);
    if (QAbstractButton* b = RgTipo->button(id))
        b->setChecked(true);
    else if (QAbstractButton* marcado = RgTipo->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment to show a row without a type.
        RgTipo->setExclusive(false);
        marcado->setChecked(false);
        RgTipo->setExclusive(true);
    }
    // While editing, the lookups are left to the exit and click slots: mostrarBanco and
    // mostrarContaContabil empty a refused code, which would interfere with what the user is
    // typing.
    if (!QuContas->isEditing()) {
        mostrarContaContabil(temRegistro ? QuContas->value(QStringLiteral("CT_CTCTB")).toString() : QString());
        mostrarBanco();
        LbLayout->clear();
        // Looks the layout up directly instead of calling mostrarLayout, which would show an error
        // and move the focus while browsing; here an unknown code just leaves the label blank.
        if (temRegistro && !DBEdLayout->text().trimmed().isEmpty())
            if (const auto d = BankAccountRules::layout(DBEdLayout->text().trimmed().toInt()))
                LbLayout->setText(*d);
        mostrarEmpresa();
    }
    pendentes();
}

// Changes only whether the boxes can be used. Their check marks, and so the bound values, stay
// when bank movement is switched off.
void TfrmCadCCorrente::pendentes()
{
    DBChDebPendentes->setEnabled(DBChMovBancaria->isChecked());
    DBChCrePendentes->setEnabled(DBChMovBancaria->isChecked());
}

// An unknown code leaves the label blank without a message and keeps the text; messages and
// corrections belong to the slots.
void TfrmCadCCorrente::mostrarEmpresa()
{
    const QString codigo = DBEdEmpresa->text().trimmed();
    LbEmpresa->clear();
    if (codigo.isEmpty())
        return;
    if (const auto razao = BankAccountRules::empresa(codigo))
        LbEmpresa->setText(*razao);
}

// Returns true only for an account that is found and analytic. An unknown code clears the labels
// but stays in the edit, so the caller can ask whether to keep it; a non-analytic account is
// reported and removed from field and edit.
bool TfrmCadCCorrente::mostrarContaContabil(const QString& codigo)
{
    for (QLabel* l : {LbCtCtb, LbGrau, LbGrupo})
        l->clear();
    const auto conta = registries::ChartAccount::localizar(codigo);
    if (!conta)
        return false;
    if (!conta->analitica()) {
        MessageService::information(legenda(), QString::fromUtf8("Só é permitido conta do Grau 5 ou 6"));
        gravarCampo("CT_CTCTB", QString());
        DBEdCtCtb->clear();
        return false;
    }
    // Field and edit take the code of the account found, not the text passed in, so both hold the
    // form used by the chart.
    gravarCampo("CT_CTCTB", conta->conta);
    DBEdCtCtb->setText(conta->conta);
    LbCtCtb->setText(conta->descricao);
    LbGrau->setText(QString::number(conta->grau));
    LbGrupo->setText(conta->grupoFormatado());
    return true;
}

namespace {

// The exit checks do not run when the user is leaving the edit for the
// cancel or close button.
bool paraCancelarOuSair(QWidget* cancelar, QWidget* sair)
{
    // When the user moves on, this is the widget being entered. It is null when no widget of the
    // application has the focus, and then the exit checks do run.
    const QWidget* focado = QApplication::focusWidget();
    return focado && (focado == cancelar || focado == sair);
}

}  // namespace

void TfrmCadCCorrente::DBEdCtCtbExit()
{
    if (!QuContas->isEditing() || paraCancelarOuSair(BtnCancelar, BtnSair))
        return;
    bool ok = false;
    const int numero = DBEdCtCtb->text().trimmed().toInt(&ok);
    // Pads the number to five places, so 12 becomes 00012. Empty text fails toInt and gives an
    // empty code.
    const QString codigo = ok ? StrZero(numero, 5) : QString();
    gravarCampo("CT_CTCTB", codigo);
    DBEdCtCtb->setText(codigo);
    if (mostrarContaContabil(codigo))
        return;
    // For a code missing from the chart, Yes keeps the padded code already written above; another
    // answer empties it and returns the focus to the edit.
    if (MessageService::question(legenda(), QString::fromUtf8("Esta conta contábil não foi encotrada,\rdeseja "
                                                              "utlizá-la mesmo assim?")) != MessageButton::Yes) {
        gravarCampo("CT_CTCTB", QString());
        DBEdCtCtb->clear();
        DBEdCtCtb->setFocus();
    }
}

void TfrmCadCCorrente::SbCtCtbClick()
{
    if (!QuContas->isEditing())
        return;
    // Calling an empty std::function throws, so a search that was not set counts as one that
    // returned nothing.
    const QString escolhida = pesquisaPlano ? pesquisaPlano() : QString();
    if (!escolhida.isEmpty()) {
        mostrarContaContabil(escolhida);
        return;
    }
    // A search without a result does not simply end here: unless the user answers Yes, the account
    // already in the record is emptied.
    if (MessageService::question(legenda(), QString::fromUtf8("Está conta contábil não foi encotrada,\rdeseja "
                                                              "utlizá-la mesmo assim?")) != MessageButton::Yes) {
        gravarCampo("CT_CTCTB", QString());
        DBEdCtCtb->clear();
    }
}

// Early warning only. It does not block anything, and validar repeats the check before a save.
void TfrmCadCCorrente::DBEdCodigoExit()
{
    if (!QuContas->isEditing() || DBEdCodigo->text().trimmed().isEmpty() || paraCancelarOuSair(BtnCancelar, BtnSair))
        return;
    try {
        if (BankAccountRules::codigoCadastrado(DBEdCodigo->text().trimmed().toInt(), registroAtual())) {
            MessageService::warning(legenda(), QString::fromUtf8("Código já cadastrado."));
            DBEdCodigo->setFocus();
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadCCorrente::mostrarBanco()
{
    LbBanco->clear();
    const QString texto = DBEdBanco->text().trimmed();
    if (texto.isEmpty())
        return;
    if (const auto nome = BankAccountRules::banco(texto.toInt())) {
        LbBanco->setText(*nome);
        return;
    }
    // The unknown bank is stored as null rather than 0 or an empty string. While browsing only the
    // edit is emptied, since gravarCampo writes nothing then.
    gravarCampo("BC_CODIGO", QVariant());
    DBEdBanco->clear();
}

void TfrmCadCCorrente::DBEdBancoExit()
{
    mostrarBanco();
}

void TfrmCadCCorrente::SbBancoClick()
{
    if (!QuContas->isEditing())
        return;
    const QString codigo = pesquisaBanco ? pesquisaBanco().trimmed() : QString();
    if (!codigo.isEmpty()) {
        // Sets field and edit directly, because setText emits neither textEdited nor
        // editingFinished; mostrarBanco then reads the edit, so it must already hold the code.
        gravarCampo("BC_CODIGO", codigo.toInt());
        DBEdBanco->setText(codigo);
    }
    mostrarBanco();
}

void TfrmCadCCorrente::AgenciaExit()
{
    if (!QuContas->isEditing())
        return;
    // The rule's result goes to both field and edit, so what is shown equals what will be stored.
    const QString agencia = BankAccountRules::agencia(DBEdAgencia->text());
    gravarCampo("CT_AGENCIA", agencia);
    DBEdAgencia->setText(agencia);
}

// An empty layout counts as valid. An unknown one stays as typed, with a message and the focus
// back on the edit, unlike an unknown bank, which is removed.
bool TfrmCadCCorrente::mostrarLayout()
{
    LbLayout->clear();
    const QString texto = DBEdLayout->text().trimmed();
    if (texto.isEmpty())
        return true;
    if (const auto d = BankAccountRules::layout(texto.toInt())) {
        LbLayout->setText(*d);
        return true;
    }
    MessageService::error(legenda(), QString::fromUtf8("LayOut não encontrado."));
    DBEdLayout->setFocus();
    return false;
}

void TfrmCadCCorrente::DBEdLayoutExit()
{
    if (QuContas->isEditing() && !DBEdLayout->text().trimmed().isEmpty())
        mostrarLayout();
}

void TfrmCadCCorrente::SbLayoutClick()
{
    if (!QuContas->isEditing())
        return;
    const QString codigo = pesquisaLayout ? pesquisaLayout().trimmed() : QString();
    // Here an empty search result clears the layout to null, whereas SbBancoClick keeps the
    // current bank in that case.
    gravarCampo("LT_CODIGO", codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt()));
    DBEdLayout->setText(codigo);
    if (!codigo.isEmpty())
        mostrarLayout();
    else
        LbLayout->clear();
}

void TfrmCadCCorrente::SbEmpresaClick()
{
    if (!QuContas->isEditing())
        return;
    const QString codigo = pesquisaEmpresa ? pesquisaEmpresa().trimmed() : QString();
    gravarCampo("CECODEMP", codigo);
    DBEdEmpresa->setText(codigo);
    LbEmpresa->clear();
    if (codigo.isEmpty())
        return;
    try {
        if (validarEmpresa && !validarEmpresa(codigo, DBEdEmpresa)) {
            // After a refusal the field takes whatever text the check left in the edit, so the
            // refused code written above does not remain in the record.
            gravarCampo("CECODEMP", DBEdEmpresa->text());
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    mostrarEmpresa();
}

void TfrmCadCCorrente::DBEdEmpresaExit()
{
    if (!QuContas->isEditing() || DBEdEmpresa->text().trimmed().isEmpty())
        return;
    try {
        if (validarEmpresa)
            validarEmpresa(DBEdEmpresa->text(), DBEdEmpresa);
    } catch (const std::exception&) {
        return;  // text that is no number stays as typed
    }
    // Read after the check, which may have emptied or changed the edit; the empty case below ends
    // without a message.
    gravarCampo("CECODEMP", DBEdEmpresa->text());
    const QString codigo = DBEdEmpresa->text().trimmed();
    if (codigo.isEmpty()) {
        LbEmpresa->clear();
        return;
    }
    if (codigo.size() >= 4)
        return;
    // Reached by codes shorter than four characters: 7 becomes 0007 and is then looked up by that
    // padded code.
    const QString empresa = StrZero(codigo.toInt(), 4);
    gravarCampo("CECODEMP", empresa);
    DBEdEmpresa->setText(empresa);
    if (const auto razao = BankAccountRules::empresa(empresa)) {
        LbEmpresa->setText(*razao);
        return;
    }
    DBEdEmpresa->setFocus();
    MessageService::warning(legenda(), QStringLiteral("Empresa não cadastrada!"));
}

// If the next code cannot be determined, the new record starts with 1; should that code be taken,
// validar stops the save.
void TfrmCadCCorrente::novoRegistro()
{
    int codigo = 1;
    try {
        codigo = BankAccountRules::proximoCodigo();
    } catch (const std::exception&) {
        // The first code, as for an empty table.
    }
    BankAccountRules::preencherNovo(*QuContas, codigo);
    // atualizarRotulos leaves these labels alone while the data set is editing, so the names of
    // the previous record have to be removed here.
    for (QLabel* l : {LbBanco, LbCtCtb, LbGrau, LbGrupo, LbLayout, LbEmpresa})
        l->clear();
    atualizarRotulos();
}

// Only the account code can stop the save: it must be present and not used by another record. The
// company check corrects the field but does not change the result.
bool TfrmCadCCorrente::validar()
{
    const QString empresa = DBEdEmpresa->text().trimmed();
    try {
        // A refused company is emptied; the save goes on without it.
        if (!empresa.isEmpty() && validarEmpresa && !validarEmpresa(empresa, DBEdEmpresa))
            gravarCampo("CECODEMP", DBEdEmpresa->text());
    } catch (const std::exception&) {
        // Text that is no company code is kept as typed.
    }
    const QString codigo = DBEdCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Código da Conta Bancária inválido."));
        DBEdCodigo->setFocus();
        return false;
    }
    // If the duplicate check itself fails, the save is refused, because uniqueness could not be
    // confirmed; DBEdCodigoExit only reports such a failure.
    try {
        if (BankAccountRules::codigoCadastrado(codigo.toInt(), registroAtual())) {
            MessageService::warning(legenda(), QString::fromUtf8("Código já cadastrado."));
            DBEdCodigo->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), ui::RegistryRecord::falhaDuplicidade(QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

// Normalises the agency once more just before the row is posted, for a save started without
// leaving the edit. An empty agency is left as it is.
void TfrmCadCCorrente::antesDoPost(db::Transaction&)
{
    if (!DBEdAgencia->text().trimmed().isEmpty())
        QuContas->setValue(QStringLiteral("CT_AGENCIA"), BankAccountRules::agencia(DBEdAgencia->text()));
}

void TfrmCadCCorrente::aposGravar(bool)
{
    LbEmpresa->clear();
}

QVariant TfrmCadCCorrente::pesquisar()
{
    return ui::RegistryRecord::chaveInteira(pesquisaConta ? pesquisaConta() : QString());
}

// Works on saved rows only. The use count comes before the question, so the user is not asked to
// confirm a deletion that would be refused, and a failed count ends the deletion.
void TfrmCadCCorrente::ExcluirClick()
{
    const int registro = registroAtual();
    if (registro <= 0 || QuContas->isEditing())
        return;
    int total = 0;
    try {
        total = BankAccountRules::usos(registro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    if (total > 0) {
        MessageService::warning(legenda(), QString::fromUtf8("Não é possível excluir, pois existem titulos "
                                                             "\rgravados que utilizam está conta."));
        return;
    }
    // No is the default button, so pressing Enter does not delete.
    if (MessageService::question(legenda(), QStringLiteral("Deseja realmente excluir este registro?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
        return;
    try {
        BankAccountRules::excluir(registro);
    } catch (const db::DatabaseError&) {
        MessageService::error(legenda(), QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    LocalizarRegistro(0);
}

}  // namespace kv::finance::bank
