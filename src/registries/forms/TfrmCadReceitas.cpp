/*
 * Builds the revenue-code form on top of the shared plan-code window and answers its events. The
 * constructor places the widgets, binds columns of QuReceitas to them, connects the signals and
 * then hands the data set to the base. After that, state changes reach estadoCodigos and scrolling
 * reaches atualizarRotulos, which redraws what the columns hold as codes: the linked revenue and
 * the two accounts. The exit and search handlers of those edits write the columns themselves and
 * leave them alone unless the data set is editing. Deleting takes its own path, because a code in
 * use by titles is offered for re-coding instead.
 */
#include "registries/forms/TfrmCadReceitas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/ChartAccount.h"
#include "registries/CodeTableQueries.h"
#include "registries/RegistriesFormCalls.h"
#include "registries/RevenueRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/NamedWidgets.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

// What this plan's registry differs in from the other plan's.
const finance::titles::PlanCodeWindow::Plano kPlanoReceitas{
    .prefixo = QStringLiteral("RE_"), .larguraCodigo = 60, .colunasDescricao = 4, .colunasContaCompleta = 2,
    .codigo = &RevenueRules::codigo, .proximoItem = &RevenueRules::proximoItem,
    .codigoCadastrado = &RevenueRules::codigoCadastrado};

}  // namespace

// The chart search starts as PesquisarPlanoContas and can be replaced through the public member
// before an account button is used.
TfrmCadReceitas::TfrmCadReceitas(QWidget* parent)
    : PlanCodeWindow(QStringLiteral("frmCadReceitas"), kPlanoReceitas, parent), pesquisaPlano(&PesquisarPlanoContas)
{
    setWindowTitle(QStringLiteral("Receitas Financeiras"));
    PaCoPadrao->setTabText(0, QStringLiteral("Receitas"));
    auto* g = new QGridLayout(TaShPadrao);
    criarCodigoEContas();
    SbRecVinculada = ui::namedWidget<QToolButton>(TaShPadrao, "SbRecVinculada");
    SbRecVinculada->setText(QStringLiteral("..."));
    criarContasCompletas();
    DBChLiberaContabilidade =
        ui::namedCheckBox(TaShPadrao, "DBChLiberaContabilidade", QStringLiteral("Liberar para Contabilidade"));
    DBChLibPeloVlrLiquido =
        ui::namedCheckBox(TaShPadrao, "DBChLibPeloVlrLiquido", QString::fromUtf8("Pelo Valor Líquido do Título"));
    EdRecVinculada = ui::namedWidget<QLineEdit>(TaShPadrao, "EdRecVinculada");
    // Six digits with a fixed dot after the third. The dot is part of text(), so the handlers
    // strip the text to digits before looking a code up.
    EdRecVinculada->setInputMask(QStringLiteral("999\\.999;_"));
    EdRecVinculada->setMaximumWidth(80);
    LbRecVinculada = ui::namedWidget<QLabel>(TaShPadrao, "LbRecVinculada");
    DBEdPercVinculada = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdPercVinculada");
    DBEdPercVinculada->setMaximumWidth(80);
    DBChRedVinculada = ui::namedCheckBox(TaShPadrao, "DBChRedVinculada", QStringLiteral("Redutor"));

    // This form's own rows continue from the row that dispor returns. The l++ on the last widget
    // of a row moves to the next one, so a widget added to a row must go before that call.
    int l = dispor(g);
    g->addWidget(DBChRedutor, l, 1);
    g->addWidget(DBChJuros, l, 2);
    g->addWidget(DBChMulta, l, 3);
    g->addWidget(DBChDesconto, l++, 4);
    g->addWidget(DBChLiberaContabilidade, l, 1, 1, 2);
    g->addWidget(DBChLibPeloVlrLiquido, l++, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Receita Vinculada"), TaShPadrao), l, 0);
    g->addWidget(EdRecVinculada, l, 1);
    g->addWidget(SbRecVinculada, l, 2);
    g->addWidget(LbRecVinculada, l++, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Percentual %"), TaShPadrao), l, 0);
    g->addWidget(DBEdPercVinculada, l, 1);
    g->addWidget(DBChRedVinculada, l++, 2);
    // l now points past the last filled row; giving that empty row the stretch keeps the fields
    // together at the top.
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    QuReceitas = criarQuReceitas(this);
    ligarCampos(QuReceitas);
    const auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuReceitas, QString::fromLatin1(campo), w);
    };
    ligar("RE_REDUTOR", DBChRedutor);
    ligar("RE_JUROS", DBChJuros);
    ligar("RE_MULTA", DBChMulta);
    ligar("RE_DESCONTO", DBChDesconto);
    ligar("RE_LIBERACONTABILIDADE", DBChLiberaContabilidade);
    ligar("RE_LIB_PELOVLRLIQUIDO", DBChLibPeloVlrLiquido);
    ligar("RE_PERCVINCULADA", DBEdPercVinculada);
    ligar("RE_REDVINCULADA", DBChRedVinculada);

    ligarSinais();
    connect(EdRecVinculada, &QLineEdit::editingFinished, this, &TfrmCadReceitas::EdRecVinculadaExit);
    connect(SbRecVinculada, &QToolButton::clicked, this, &TfrmCadReceitas::SbRecVinculadaClick);
    registrarPesquisaF2(EdRecVinculada, [this] { SbRecVinculadaClick(); });
    // This follows changes of the check box. A record with the same value as the one before emits
    // no toggled, which is why atualizarRotulos also sets the enabled state directly.
    connect(DBChLiberaContabilidade, &QCheckBox::toggled, DBChLibPeloVlrLiquido, &QWidget::setEnabled);
    // A code used by titles needs its own delete.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    // If the base connection stayed as well, one click would run both deletes, and the base one
    // knows nothing of the titles counted here.
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadReceitas::ExcluirClick);

    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD));
    setPrimeiroCampo(DBEdDesc1);
    setDataSet(QuReceitas);
    connect(QuReceitas, &db::DataSet::stateChanged, this, &TfrmCadReceitas::estadoCodigos);
    connect(QuReceitas, &db::DataSet::scrolled, this, &TfrmCadReceitas::atualizarRotulos);
    // The state signal is connected after setDataSet, so the first state has to be applied by
    // hand.
    estadoCodigos();
    abrirVazio();
}

// Locks both code edits while a stored code is being edited and normalises its role flags once per
// edit. A new code keeps its edits open.
void TfrmCadReceitas::estadoCodigos()
{
    const bool editandoExistente = QuReceitas->state() == db::DataSet::State::Edit;
    if (editandoExistente && !papeisNormalizados_) {
        // Set before the call, so that a state change signalled while the flags are being written
        // cannot start a second pass.
        papeisNormalizados_ = true;
        RevenueRules::normalizarPapeis(*QuReceitas);
    } else if (!QuReceitas->isEditing()) {
        // Leaving the edit rearms the flag, and the next edit normalises its own record.
        papeisNormalizados_ = false;
    }
    DBEdCod1->setEnabled(!editandoExistente);
    DBEdCod2->setEnabled(!editandoExistente);
}

// Redraws the labels from the current record. The linked revenue is stored as a register number,
// so its code and description are looked up here, and both stay blank when the lookup finds
// nothing.
void TfrmCadReceitas::atualizarRotulos()
{
    LbCodigo->setText(codigoMostrado());
    EdRecVinculada->clear();
    LbRecVinculada->clear();
    const bool temRegistro = QuReceitas->isOpen() && !QuReceitas->isEmpty();
    if (temRegistro) {
        const int vinculada = QuReceitas->value(QStringLiteral("RE_RECVINCULADA")).toInt();
        if (const auto r = RevenueRules::porRegistro(vinculada)) {
            EdRecVinculada->setText(r->codigo);
            LbRecVinculada->setText(r->descricao);
        }
    }
    DBChLibPeloVlrLiquido->setEnabled(DBChLiberaContabilidade->isChecked());
    // Accounts are not redrawn during an edit: mostrarConta would replace what the user is typing
    // and could raise its grade message in the middle of the work.
    if (QuReceitas->isEditing())
        return;
    for (QLineEdit* e : {DBEdCtDeb, DBEdCtCre}) {
        const Conta c = conta(e);
        // Without a record the empty code still goes through mostrarConta, which blanks the four
        // widgets of the account.
        mostrarConta(c, temRegistro ? QuReceitas->value(c.campo).toString() : QString());
    }
}

// Clears the widgets first, so an unknown account or one of the wrong grade leaves the edit empty.
// ContaPesquisa depends on this, because it stores whatever the edit holds afterwards.
void TfrmCadReceitas::mostrarConta(const Conta& c, const QString& codigo)
{
    c.edit->clear();
    c.nome->clear();
    c.grau->clear();
    c.grupo->clear();
    const auto achada = ChartAccount::localizar(codigo);
    if (!achada)
        return;
    if (!achada->analitica()) {
        MessageService::show(
            {MessageKind::Information, legenda(), QString::fromUtf8("Só é permitido conta do Grau 5 ou 6")});
        return;
    }
    c.edit->setText(achada->conta);
    c.nome->setText(achada->descricao);
    c.grau->setText(QString::number(achada->grau));
    c.grupo->setText(achada->grupoFormatado());
}

// Turns the typed number into a five-digit code and stores it before the lookup: 123 becomes
// 00123. Text that is not a number gives an empty code, which clears the column without a
// question.
void TfrmCadReceitas::ContaExit(QLineEdit* edit)
{
    if (!QuReceitas->isEditing())
        return;
    const Conta c = conta(edit);
    bool ok = false;
    const int numero = edit->text().trimmed().toInt(&ok);
    const QString codigo = ok ? StrZero(numero, 5) : QString();
    QuReceitas->setValue(c.campo, codigo);
    edit->setText(codigo);
    c.nome->clear();
    if (codigo.isEmpty())
        return;
    if (const auto achada = ChartAccount::localizar(codigo)) {
        c.nome->setText(achada->descricao);
        return;
    }
    if (MessageService::question(legenda(),
                                 QString::fromUtf8("Esta conta contábil não foi encontrada,\rdeseja "
                                                   "utilizá-la mesmo assim?")) != MessageButton::Yes) {
        // Any answer but Yes takes back the code stored above; Yes keeps an account that the chart
        // does not know.
        QuReceitas->setValue(c.campo, QString());
        edit->clear();
    }
}

void TfrmCadReceitas::ContaPesquisa(QLineEdit* edit)
{
    if (!QuReceitas->isEditing())
        return;
    const Conta c = conta(edit);
    const QString escolhida = pesquisaPlano ? pesquisaPlano() : QString();
    // An empty result means nothing was chosen. Yes then leaves the edit and column as they were,
    // and any other answer clears both.
    if (escolhida.isEmpty()) {
        if (MessageService::question(legenda(),
                                     QString::fromUtf8("Está conta contábil não foi encotrada,\rdeseja "
                                                       "utlizá-la mesmo assim?")) != MessageButton::Yes) {
            QuReceitas->setValue(c.campo, QString());
            edit->clear();
        }
        return;
    }
    mostrarConta(c, escolhida);
    // Only an account the lookup accepted is stored.
    QuReceitas->setValue(c.campo, edit->text());
}

// Puts the chosen code in the edit without storing it. The mask adds the dot again, so 001002
// shows as 001.002, and the focus goes there so that EdRecVinculadaExit handles the code on
// leaving.
void TfrmCadReceitas::SbRecVinculadaClick()
{
    QString codigo;
    PesquisaReceita(empresaRegistro(), QString(), &codigo);
    if (codigo.isEmpty())
        return;
    EdRecVinculada->setText(SomenteNumeros(codigo));
    EdRecVinculada->setFocus();
}

void TfrmCadReceitas::EdRecVinculadaExit()
{
    const QString digitos = SomenteNumeros(EdRecVinculada->text());
    if (digitos.isEmpty())
        return;
    const QString seis = RevenueRules::seisDigitos(digitos);
    try {
        // The linked revenue belongs to the same registry company as the code.
        const auto r = RevenueRules::porCodigo(empresaRegistro(), seis);
        // An unknown code is reported and never reaches the column.
        if (!r) {
            MessageService::error(legenda(),
                                  QString::fromUtf8("Código de receita vinculada não localizado!!!."));
            LbRecVinculada->clear();
            return;
        }
        // The register number is stored, not the code shown. While browsing, just the description
        // is refreshed.
        if (QuReceitas->isEditing())
            QuReceitas->setValue(QStringLiteral("RE_RECVINCULADA"), r->registro);
        LbRecVinculada->setText(r->descricao);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadReceitas::novoRegistro()
{
    esquecerChave();
    QuReceitas->setValue(QStringLiteral("RE_LIBERACONTABILIDADE"), QStringLiteral("S"));
    QuReceitas->setValue(QStringLiteral("RE_REDVINCULADA"), QStringLiteral("N"));
    // atualizarRotulos skips the accounts during an edit, so those of the record shown before must
    // be cleared here or they would appear to belong to the new code.
    limparContas();
    DBEdCod1->setFocus();
}

QVariant TfrmCadReceitas::pesquisar()
{
    return ui::RegistryRecord::chaveInteira(PesquisaReceita(empresaRegistro(), QString()));
}

// Deletes a code that no title uses, after a question that defaults to No. With titles on it, the
// user may go on to the re-coding dialog, and the record is kept either way.
void TfrmCadReceitas::ExcluirClick()
{
    if (!QuReceitas->isOpen() || QuReceitas->isEmpty() || QuReceitas->isEditing())
        return;
    const int registro = QuReceitas->value(QStringLiteral("RE_REGISTRO")).toInt();
    int total = 0;
    try {
        total = RevenueRules::usosEmTitulos(registro);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        // Without a count it is unknown whether titles use the code, so a failed query ends the
        // delete.
        return;
    }
    if (total <= 0) {
        if (MessageService::question(legenda(), QStringLiteral("Deseja excluir este registro?"),
                                     {MessageButton::Yes, MessageButton::No},
                                     MessageButton::No) != MessageButton::Yes)
            return;
        try {
            ui::RegistryRecord::excluir(*QuReceitas);
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
            return;
        }
        // The record on screen no longer exists, so the form goes back to its empty state.
        abrirVazio();
        return;
    }
    if (MessageService::question(legenda(), RevenueRules::perguntaUsos(total)) != MessageButton::Yes) {
        MessageService::information(legenda(), QString::fromUtf8("Não é possível excluir este registro."));
        return;
    }
    // The receivables' re-coding dialog moves the titles; the revenue stays.
    finance::receivables::RevenueSwapRequest pedido;
    pedido.titulo = QStringLiteral(" ") + LbCodigo->text() + QStringLiteral(" ") + DBEdDesc1->text();
    pedido.receita = registro;
    pedido.receitaAntiga = registro;
    ui::openForm(this, formcalls::kTrocaReceitaTitulos, pedido);
}

TfrmCadReceitas::~TfrmCadReceitas()
{
    // Closed while the form's own slots and labels still exist.
    QuReceitas->close();
}

}  // namespace kv::registries
