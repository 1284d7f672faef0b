/*
 * Edits expense records: their code, two chart accounts, role flags and release options, with a
 * grid of the withheld taxes linked to each. Check boxes and edits are bound to QuDespesas, whose
 * stateChanged and scrolled signals drive which controls are enabled and what the unbound labels
 * and role boxes show. Handlers that change the record act only while the data set is editing. Tax
 * links and deletions are the reverse: they go straight to the database, need a saved key from
 * registroAtual(), and are refused during an edit. The tax query does not follow the record by
 * itself; abrirRetencoes must run after the key changes.
 */
#include "finance/payables/forms/TfrmCadDespesas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "finance/payables/ExpenseRules.h"
#include "finance/payables/ExpenseWithheldTaxes.h"
#include "finance/payables/forms/TFrmTrocaDespesaTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ChartAccount.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/NamedWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace kv::finance::payables {

namespace {

// The company is resolved from the configuration at each call, and both the record key and the
// expense search use it, so the search offers expenses of the same company the form reads.
QString empresaDaTabela()
{
    return ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD);
}

// Asked when a typed code could not be shown as an account; only Yes keeps the code in the record.
const QString kUsarMesmoAssim =
    QString::fromUtf8("Esta conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?");
// Asked when the account search ends with nothing chosen; only Yes leaves the field as it was.
const QString kUsarMesmoAssimPesquisa =
    QString::fromUtf8("Está conta contábil não foi encotrada,\rdeseja utlizá-la mesmo assim?");

// What this plan's registry differs in from the other plan's.
const titles::PlanCodeWindow::Plano kPlanoDespesas{
    .prefixo = QStringLiteral("DS_"), .larguraCodigo = 50, .colunasDescricao = 5, .colunasContaCompleta = 3,
    .codigo = &ExpenseRules::codigo, .proximoItem = &ExpenseRules::proximoItem,
    .codigoCadastrado = &ExpenseRules::codigoCadastrado};

}  // namespace

// The order matters: widgets first, then the queries bound to them, then the signals, and the
// empty opening last, when every slot has the widgets and queries it reads.
TfrmCadDespesas::TfrmCadDespesas(QWidget* parent)
    : PlanCodeWindow(QStringLiteral("frmCadDespesas"), kPlanoDespesas, parent)
{
    setWindowTitle(QStringLiteral("Despesas Financeiras"));
    PaCoPadrao->setTabText(0, QStringLiteral("Despesas"));
    TBtnLocalizar->setText(QStringLiteral("  Localizar  "));
    QWidget* p = TaShPadrao;
    auto* g = new QGridLayout(p);
    criarCodigoEContas();
    criarContasCompletas();
    // The role flags are kept in step with the record but not shown.
    for (QCheckBox* c : {DBChRedutor, DBChJuros, DBChMulta, DBChDesconto})
        c->hide();
    DBChFixa = ui::namedCheckBox(p, "DBChFixa", QStringLiteral("Despesa Fixa"));
    DBChBaixaAutomatica = ui::namedCheckBox(p, "DBChBaixaAutomatica", QString::fromUtf8("Forçar Baixa Automática"));
    DBChLiberaContabilidade = ui::namedCheckBox(p, "DBChLiberaContabilidade", QStringLiteral("Liberar para Contabilidade"));
    DBChLibPeloVlrLiquido = ui::namedCheckBox(p, "DBChLibPeloVlrLiquido", QString::fromUtf8("Pelo Valor Líquido do Título"));
    DBChUsaRateioCC = ui::namedCheckBox(p, "DBChUsaRateioCC", QStringLiteral("Usa Rateio por Centro de Custo"));
    DBChRegimeCaixa = ui::namedCheckBox(p, "DBChRegimeCaixa", QStringLiteral("Regime Caixa"));

    auto* retencoes = ui::namedWidget<QGroupBox>(p, "GbRetencoes");
    retencoes->setTitle(QString::fromUtf8(" Cadastro das Retenções "));
    auto* lr = new QGridLayout(retencoes);
    DBGrRetencoes = ui::namedWidget<QTableView>(retencoes, "DBGrRetencoes");
    SbIncluirRetencao = ui::namedWidget<QToolButton>(retencoes, "SbIncluirRetencao");
    SbIncluirRetencao->setText(QStringLiteral("+"));
    SbIncluirRetencao->setToolTip(QString::fromUtf8("Incluir retenção"));
    SbExcluirRetencao = ui::namedWidget<QToolButton>(retencoes, "SbExcluirRetencao");
    SbExcluirRetencao->setText(QStringLiteral("-"));
    SbExcluirRetencao->setToolTip(QString::fromUtf8("Excluir retenção"));
    lr->addWidget(DBGrRetencoes, 0, 0, 3, 1);
    lr->addWidget(SbIncluirRetencao, 0, 1);
    lr->addWidget(SbExcluirRetencao, 1, 1);
    lr->setRowStretch(2, 1);

    // l is the next free grid row, and l++ on the last widget of a row moves on. If dispor returns
    // 8, the first two boxes share row 8, the next three row 9, the cost centre box takes 10 and
    // the tax group 11, which then receives the spare height.
    int l = dispor(g);
    g->addWidget(DBChFixa, l, 0);
    g->addWidget(DBChBaixaAutomatica, l++, 1, 1, 4);
    g->addWidget(DBChLiberaContabilidade, l, 0);
    g->addWidget(DBChLibPeloVlrLiquido, l, 1, 1, 4);
    g->addWidget(DBChRegimeCaixa, l++, 5);
    g->addWidget(DBChUsaRateioCC, l++, 0, 1, 3);
    g->addWidget(retencoes, l, 0, 1, 6);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    QuDespesas = ExpenseRules::criarQuDespesas(this);
    ligarCampos(QuDespesas);
    const auto ligar = [this](const char* campo, QCheckBox* w) {
        new db::FieldBinder(QuDespesas, QString::fromLatin1(campo), w);
    };
    ligar("DS_FIXA", DBChFixa);
    ligar("DS_BAIXA_AUTOMATICA", DBChBaixaAutomatica);
    ligar("DS_LIBERACONTABILIDADE", DBChLiberaContabilidade);
    ligar("DS_LIB_PELOVLRLIQUIDO", DBChLibPeloVlrLiquido);
    ligar("DS_FLGUSARATEIOCC", DBChUsaRateioCC);
    ligar("DS_REGIMECAIXA", DBChRegimeCaixa);

    QryRetencoes = ExpenseWithheldTaxes::criarQryRetencoes(this);
    auto* modelo = new db::DataSetModel(QryRetencoes, DBGrRetencoes);
    modelo->setColumns({QStringLiteral("IP_COD_RECOLHIMENTO"), QStringLiteral("DES_RETENCAO"),
                        QStringLiteral("DES_RECOLHIMENTO")});
    modelo->setTitle(QStringLiteral("IP_COD_RECOLHIMENTO"), QString::fromUtf8("Cód. Recolhimento"));
    modelo->setTitle(QStringLiteral("DES_RETENCAO"), QString::fromUtf8("Retenção"));
    modelo->setTitle(QStringLiteral("DES_RECOLHIMENTO"), QStringLiteral("Recolhimento"));
    DBGrRetencoes->setModel(modelo);
    // setModel gives the view a new selection model, so the binding has to come after it.
    // ExcluirRetencaoClick removes the query's current row, which must be the one selected in the
    // grid.
    modelo->bindSelection(DBGrRetencoes->selectionModel());
    DBGrRetencoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrRetencoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrRetencoes->horizontalHeader()->setStretchLastSection(true);
    DBGrRetencoes->setColumnWidth(0, 130);
    DBGrRetencoes->setColumnWidth(1, 160);

    // The three searches are held as callables that can be replaced; the handlers treat an unset
    // one as a search with nothing chosen.
    pesquisaPlano = [] { return ui::PesquisarPlanoContas(); };
    pesquisaDespesa = [] {
        QString codigo, registro;
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresaDaTabela(), registro);
        // The registry key is preferred and the code is returned only when no key came back, since
        // pesquisar turns the text into an integer key.
        return registro.isEmpty() ? codigo : registro;
    };
    pesquisaImposto = [] {
        QString codigo, registro;
        ui::PesquisaImpostoContasPagar(QString(), codigo, registro);
        return registro.isEmpty() ? codigo : registro;
    };

    ligarSinais();
    // The position in this list is cast to ExpenseRules::Papel in papel(), so the order here must
    // match that enumeration: 0 redutor, 1 juros, 2 multa, 3 desconto. Capturing qual by value
    // gives each box its own number.
    int qual = 0;
    for (QCheckBox* c : {DBChRedutor, DBChJuros, DBChMulta, DBChDesconto}) {
        connect(c, &QCheckBox::toggled, this, [this, qual](bool marcado) { papel(qual, marcado); });
        ++qual;
    }
    connect(DBChLiberaContabilidade, &QCheckBox::toggled, this, &TfrmCadDespesas::liberacao);
    connect(SbIncluirRetencao, &QToolButton::clicked, this, &TfrmCadDespesas::IncluirRetencaoClick);
    connect(SbExcluirRetencao, &QToolButton::clicked, this, &TfrmCadDespesas::ExcluirRetencaoClick);
    // EditarClick calls TBtnEditarClick itself, so leaving the base connection in place would
    // start the edit twice per click.
    disconnect(TBtnEditar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnEditarClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadDespesas::EditarClick);
    // With the base handler still connected, a click could delete without the usage count that
    // ExcluirClick makes first.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadDespesas::ExcluirClick);

    setEmpresaRegistro(empresaDaTabela());
    setPrimeiroCampo(DBEdDesc1);
    setDataSet(QuDespesas);
    connect(QuDespesas, &db::DataSet::stateChanged, this, &TfrmCadDespesas::estadoCodigos);
    connect(QuDespesas, &db::DataSet::scrolled, this, &TfrmCadDespesas::atualizarRotulos);
    // Called by hand because the connection above reports only later state changes, not the
    // present state.
    estadoCodigos();
    abrirVazio();
}

TfrmCadDespesas::~TfrmCadDespesas()
{
    QuDespesas->close();
}

// A key of 0 selects no expense, which is how ExcluirClick leaves the record it has just deleted.
// The taxes are reloaded second because their query takes its parameter from registroAtual().
void TfrmCadDespesas::LocalizarRegistro(const QVariant& chave)
{
    TKvRegistryForm::LocalizarRegistro(chave.toInt());
    abrirRetencoes();
}

void TfrmCadDespesas::abrirRetencoes()
{
    QryRetencoes->close();
    QryRetencoes->setParam(QStringLiteral("Despesa"), registroAtual());
    QryRetencoes->open();
}

// The codes are locked only in the Edit state, so a record being inserted can still receive them.
// The tax buttons are off for both insert and edit, as their handlers write to the database
// outside the record's own save.
void TfrmCadDespesas::estadoCodigos()
{
    // A saved code is not changed.
    const bool editandoExistente = QuDespesas->state() == db::DataSet::State::Edit;
    DBEdCod1->setEnabled(!editandoExistente);
    DBEdCod2->setEnabled(!editandoExistente);
    const bool editando = QuDespesas->isEditing();
    SbIncluirRetencao->setEnabled(!editando);
    SbExcluirRetencao->setEnabled(!editando);
    liberacao();
}

// Copies the stored flags to the role boxes, all unchecked when there is no record. setChecked
// emits toggled, which reaches papel(); mostrando_ stops that from being taken for a user's click
// and written back. Interest and fine cannot be marked while redutor is set.
void TfrmCadDespesas::mostrarPapeis()
{
    const bool temRegistro = QuDespesas->isOpen() && !QuDespesas->isEmpty();
    const ExpenseRules::Papeis p = temRegistro ? ExpenseRules::ler(*QuDespesas) : ExpenseRules::Papeis{};
    mostrando_ = true;
    DBChRedutor->setChecked(p.redutor);
    DBChJuros->setChecked(p.juros);
    DBChMulta->setChecked(p.multa);
    DBChDesconto->setChecked(p.desconto);
    DBChJuros->setEnabled(!p.redutor);
    DBChMulta->setEnabled(!p.redutor);
    mostrando_ = false;
}

// The rules start from the flags in the record, not from the boxes, and marking one role may
// change others. The boxes are therefore refreshed from the record after the write.
void TfrmCadDespesas::papel(int qual, bool marcado)
{
    if (mostrando_ || !QuDespesas->isEditing())
        return;
    const ExpenseRules::Papeis p = ExpenseRules::marcar(ExpenseRules::ler(*QuDespesas), ExpenseRules::Papel(qual), marcado);
    ExpenseRules::escrever(*QuDespesas, p);
    mostrarPapeis();
}

void TfrmCadDespesas::liberacao()
{
    const bool liberada = DBChLiberaContabilidade->isChecked();
    DBChLibPeloVlrLiquido->setEnabled(liberada);
    DBChRegimeCaixa->setEnabled(liberada);
    // Cash regime depends on the release, so withdrawing the release during an edit also writes
    // "N" to DS_REGIMECAIXA. While browsing, the boxes are only disabled and the stored value
    // stays untouched.
    if (!liberada && QuDespesas->isEditing() && DBChRegimeCaixa->isChecked())
        QuDespesas->setValue(QStringLiteral("DS_REGIMECAIXA"), QStringLiteral("N"));
}

// Runs when the current record changes. During an edit it stops before the accounts, because their
// edits may hold text the user has typed and not yet left.
void TfrmCadDespesas::atualizarRotulos()
{
    LbCodigo->setText(codigoMostrado());
    mostrarPapeis();
    liberacao();
    if (QuDespesas->isEditing())
        return;
    const bool temRegistro = QuDespesas->isOpen() && !QuDespesas->isEmpty();
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        const Conta c = conta(e);
        const QString codigo = temRegistro ? QuDespesas->value(c.campo).toString() : QString();
        // mostrarConta fails for an unknown code and clears the edit for a non-analytic one;
        // either way the stored code is put back on screen.
        if (!mostrarConta(c, codigo))
            c.edit->setText(codigo);  // browsing shows what is stored
    }
}

// Returns true only for an analytic account found in the chart. An empty or unknown code leaves
// the edit and the field alone, so the caller can still keep it; a non-analytic one is refused,
// clearing the edit and, during an edit, the field. The labels are cleared first so that no
// failure leaves the previous account's name showing.
bool TfrmCadDespesas::mostrarConta(const Conta& c, const QString& codigo)
{
    for (QLabel* l : {c.nome, c.grau, c.grupo})
        l->clear();
    if (codigo.trimmed().isEmpty())
        return false;
    const auto achada = registries::ChartAccount::localizar(codigo);
    if (!achada)
        return false;
    if (!achada->analitica()) {
        MessageService::information(legenda(), QString::fromUtf8("Só é permitido conta do Grau 5 ou 6"));
        if (QuDespesas->isEditing())
            QuDespesas->setValue(c.campo, QString());
        c.edit->clear();
        return false;
    }
    // The account as the chart spells it is stored, not the text passed in. The editing test lets
    // atualizarRotulos use this method while browsing.
    if (QuDespesas->isEditing())
        QuDespesas->setValue(c.campo, achada->conta);
    c.edit->setText(achada->conta);
    c.nome->setText(achada->descricao);
    c.grau->setText(QString::number(achada->grau));
    c.grupo->setText(achada->grupoFormatado());
    return true;
}

void TfrmCadDespesas::ContaExit(QLineEdit* edit)
{
    // Leaving the edit for Cancel or Exit skips the check, so a user giving up is not stopped by a
    // question about the account.
    const QWidget* focado = QApplication::focusWidget();
    if (!QuDespesas->isEditing() || focado == BtnCancelar || focado == BtnSair)
        return;
    const Conta c = conta(edit);
    bool ok = false;
    // Only a whole number counts as a code: "00123" is read as 123 and formatted again to width 5,
    // while "12a" fails the conversion and empties both field and edit.
    const int numero = edit->text().trimmed().toInt(&ok);
    const QString codigo = ok ? StrZero(numero, 5) : QString();
    // Stored before the lookup, so answering Yes to the question below needs no further write.
    QuDespesas->setValue(c.campo, codigo);
    edit->setText(codigo);
    if (codigo.isEmpty() || mostrarConta(c, codigo))
        return;
    if (MessageService::question(legenda(), kUsarMesmoAssim) != MessageButton::Yes) {
        QuDespesas->setValue(c.campo, QString());
        edit->clear();
        edit->setFocus();
    }
}

void TfrmCadDespesas::ContaPesquisa(QLineEdit* edit)
{
    if (!QuDespesas->isEditing())
        return;
    const Conta c = conta(edit);
    const QString escolhida = pesquisaPlano ? pesquisaPlano() : QString();
    if (!escolhida.isEmpty()) {
        mostrarConta(c, escolhida);
        return;
    }
    if (MessageService::question(legenda(), kUsarMesmoAssimPesquisa) != MessageButton::Yes) {
        QuDespesas->setValue(c.campo, QString());
        edit->clear();
    }
}

// The old key is forgotten first, so nothing that asks for registroAtual() acts on the previous
// expense. The tax query is closed because a new expense has no links yet, and the role boxes are
// read after preencherNovo has set the starting values.
void TfrmCadDespesas::novoRegistro()
{
    esquecerChave();
    ExpenseRules::preencherNovo(*QuDespesas);
    limparContas();
    QryRetencoes->close();
    mostrarPapeis();
    DBEdCod1->setFocus();
}

void TfrmCadDespesas::EditarClick()
{
    if (registroAtual() <= 0) {
        MessageService::error(legenda(), QString::fromUtf8("Não há registros para editar."));
        return;
    }
    TBtnEditarClick();
    // The base handler may return without entering Edit; writing the flags is valid only once it
    // has.
    if (QuDespesas->state() != db::DataSet::State::Edit)
        return;
    // The role rules run once on the stored flags.
    ExpenseRules::escrever(*QuDespesas, ExpenseRules::normalizar(ExpenseRules::ler(*QuDespesas)));
    mostrarPapeis();
    liberacao();
    DBEdDesc1->setFocus();
}

QVariant TfrmCadDespesas::pesquisar()
{
    return ui::RegistryRecord::chaveInteira(pesquisaDespesa ? pesquisaDespesa() : QString());
}

// Deletes only an expense that nothing uses. If the count itself fails, the method stops, since an
// unknown number of uses must not pass for zero. With uses, it offers the exchange dialog instead
// and does not delete afterwards; pressing the button again makes a fresh count.
void TfrmCadDespesas::ExcluirClick()
{
    const int registro = registroAtual();
    if (registro <= 0 || QuDespesas->isEditing())
        return;
    int total = 0;
    try {
        total = ExpenseRules::usos(registro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    if (total <= 0) {
        // No is the default button, so a stray Enter does not delete.
        if (MessageService::question(legenda(), QStringLiteral("Deseja excluir este registro?"),
                                     {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
            return;
        try {
            // The expense and its tax links go in one transaction.
            ExpenseRules::excluir(registro);
        } catch (const db::DatabaseError&) {
            MessageService::error(legenda(), QString::fromUtf8("Não foi possível Excluir este registro no momento."));
            return;
        }
        LocalizarRegistro(0);
        return;
    }
    if (MessageService::question(legenda(), ExpenseRules::perguntaUsos(total)) != MessageButton::Yes) {
        MessageService::information(legenda(), QString::fromUtf8("Não é possível excluir este registro."));
        return;
    }
    auto dialogo = std::make_unique<TFrmTrocaDespesaTitulos>();
    dialogo->setTitulo(QStringLiteral(" ") + LbCodigo->text() + QStringLiteral(" ") + DBEdDesc1->text());
    dialogo->setDespesa(registro);
    ModalRunner::exec(*dialogo);
}

// The link is stored at once under the expense's key and its company, CECODEMP, without waiting
// for a save. A key of 0 or less means no tax was chosen. The grid is reloaded even after an
// error, so it shows what is stored.
void TfrmCadDespesas::IncluirRetencaoClick()
{
    const int despesa = registroAtual();
    if (despesa <= 0 || QuDespesas->isEditing())
        return;
    const int imposto = ui::RegistryRecord::chaveInteira(pesquisaImposto ? pesquisaImposto() : QString());
    if (imposto > 0) {
        try {
            ExpenseWithheldTaxes::incluir(despesa, imposto, QuDespesas->value(QStringLiteral("CECODEMP")).toString());
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(),
                                  QString::fromUtf8("Erro ao incluir retenção: ") + QLatin1Char('\r') + e.message());
        }
    }
    abrirRetencoes();
}

// Removes the link of the grid's current row by its own key, IRD_REGISTRO, without asking for
// confirmation; the tax and the expense are not named in the call. A closed query, as after
// novoRegistro, has no row to remove.
void TfrmCadDespesas::ExcluirRetencaoClick()
{
    if (!QryRetencoes->isOpen() || QryRetencoes->isEmpty() || QuDespesas->isEditing())
        return;
    try {
        ExpenseWithheldTaxes::remover(QryRetencoes->value(QStringLiteral("IRD_REGISTRO")).toInt());
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
    }
    abrirRetencoes();
}

}  // namespace kv::finance::payables
