/*
 * Runs a modal search dialog over a data set that belongs to the caller, and hands back the row
 * the user chose. The static entry points fill a TSearchQuery, applyDescriptor copies it into the
 * form, and the first show opens an initial list and restores the saved state. Each later search
 * gathers the controls into a SearchInput, has SearchStatementBuilder turn it into SQL and passes
 * that to run, which rewrites and reopens the caller's data set. Modo steers the flow: at 100 the
 * search button does nothing and typed text is only located among the listed rows. EnterPesquisa
 * decides whether Enter searches or chooses, and Escolheu tells the entry points whether a row was
 * taken.
 */
#include "ui/forms/TfgpPesqQ.h"
#include "db/Statement.h"
#include "ui/forms/EnterRule.h"
#include "ui_TfgpPesqQ.h"

#include "common/Formatting.h"
#include "common/SpreadsheetExport.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/SqlQuote.h"
#include "platform/AppPaths.h"
#include "platform/gui/ModalRunner.h"
#include "ui/SearchHooks.h"
#include "ui/SearchRules.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TSearchQuery.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include <exception>

namespace kv::ui {

namespace {

// Opt-in by environment variable: only the exact value 1 turns it on. run then copies the built
// statement to the clipboard, and only in Modo 0.
bool debugClipboard()
{
    return qEnvironmentVariable("KORVANE_DEBUG_SQL_CLIPBOARD") == QLatin1String("1");
}

// File name with its extension, in upper case, so every comparison with it must use upper-case
// text such as KVM01.EXE.
QString executableName()
{
    return QFileInfo(executablePath()).fileName().toUpper();
}

// The programs that limit every list to the logged user's companies.
bool scopedAtShow()
{
    const QString name = executableName();
    // Dropping four characters removes an extension such as .EXE: KVFOLHA.EXE becomes KVFOLHA. The
    // comparison is with the whole stem, so KVFOLHA2.EXE does not match here.
    const QString stem = name.left(name.size() - 4);
    return stem == QLatin1String("KVMARLO") || stem == QLatin1String("KVFOLHA") ||
           stem == QLatin1String("KVFROTA") || stem == QLatin1String("DEZED.A");
}

// Decides the same limit for searches made after the first list. It compares only the first seven
// characters, so KVFOLHA2.EXE does match here, unlike in scopedAtShow, and the set of names is
// shorter.
bool scopedAtSearch()
{
    const QString head = executableName().left(7);
    return head == QLatin1String("KVMARLO") || head == QLatin1String("KVFOLHA") ||
           head == QLatin1String("KVFROTA");
}

// Connection for the form's own lookups: product and company combos, status values and the column
// test. The second connection is used only when it is both valid and open, otherwise the main one.
// The caller's data set is not touched by this choice.
QString searchConnection()
{
    const QSqlDatabase second = db::connection(QString::fromLatin1(db::kSecondConnection));
    return second.isValid() && second.isOpen() ? QString::fromLatin1(db::kSecondConnection)
                                               : QString::fromLatin1(db::kMainConnection);
}

}  // namespace

TfgpPesqQ::TfgpPesqQ(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfgpPesqQ>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("fgpPesqQ"));
    // Enter in the text searches, or chooses the row once one is found.
    manterEnterProprio(this);
    // The group must exist before setSituacaoItems, which registers each radio button in it under
    // its index. These two items are the default; PreencherStatus replaces them when the table's
    // rules bring their own.
    situacao_ = new QButtonGroup(this);
    setSituacaoItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")}, 2);

    const QString exe = executableName();
    ui_->btnSalvaGrid->setVisible(exe != QLatin1String("KVM02.EXE") && exe != QLatin1String("KVM01.EXE"));

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    // The grid receives the menu before the separator and the export action are added, so the
    // export entry comes after whatever the grid has put there by then.
    ui_->DBGrid1->setPopupMenu(popup_);
    ui_->DBGrid1->setAddMenu(true);
    popup_->addSeparator();
    QAction* exportar = popup_->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    exportar->setObjectName(QStringLiteral("Exportar"));
    connect(exportar, &QAction::triggered, this, &TfgpPesqQ::ExportarExcelClick);

    connect(ui_->SpBtPesquisa, &QPushButton::clicked, this, &TfgpPesqQ::SpBtPesquisaClick);
    connect(ui_->SpBtSair, &QPushButton::clicked, this, &TfgpPesqQ::SpBtSairClick);
    connect(ui_->btnSalvaGrid, &QPushButton::clicked, this, &TfgpPesqQ::btnSalvaGridClick);
    connect(ui_->btnCadastro, &QPushButton::clicked, this, &TfgpPesqQ::btnCadastroClick);
    connect(ui_->SpBtnPrimeiro, &QPushButton::clicked, this, &TfgpPesqQ::SpBtnPrimeiroClick);
    connect(ui_->SpBtnAnterior, &QPushButton::clicked, this, &TfgpPesqQ::SpBtnAnteriorClick);
    connect(ui_->SpBtnProximo, &QPushButton::clicked, this, &TfgpPesqQ::SpBtnProximoClick);
    connect(ui_->SpBtnUltimo, &QPushButton::clicked, this, &TfgpPesqQ::SpBtnUltimoClick);
    connect(ui_->DBGrid1, &QAbstractItemView::doubleClicked, this, &TfgpPesqQ::DBGrid1DblClick);
    connect(ui_->DBGrid1, &TKvDBGrid::titleClicked, this, &TfgpPesqQ::DBGrid1TitleClick);
    connect(ui_->cbLisPes, qOverload<int>(&QComboBox::activated), this, &TfgpPesqQ::cbLisPesChange);
    // textEdited fires only for the user's typing, not for setText. That is why putting the
    // upper-case text back does not call this slot again, and why restoreState can fill the box
    // without starting a locate.
    connect(ui_->Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            ui_->Edit1->setText(text.toUpper());
        Edit1Change();
    });
    // A change in the suffix goes through Edit1Change too, so that the next Enter searches again
    // instead of choosing the row found under the old suffix.
    connect(ui_->Edit2, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            ui_->Edit2->setText(text.toUpper());
        Edit1Change();
    });
    // Switching between "starts with" and "contains" does not search by itself; it only makes the
    // next Enter search. The check boxes and combos below search at once.
    for (QRadioButton* r : {ui_->RaInicio, ui_->RaConteudo})
        connect(r, &QRadioButton::clicked, this, [this] { EnterPesquisa = true; });
    for (QCheckBox* c : {ui_->chkImpressas, ui_->chkCanceladas, ui_->chk_Romaneio})
        connect(c, &QCheckBox::clicked, this, &TfgpPesqQ::SpBtPesquisaClick);
    for (QComboBox* c : {ui_->cbTipo, ui_->cbMesNotaFiscal, ui_->cbAnoNotaFiscal})
        connect(c, qOverload<int>(&QComboBox::activated), this, &TfgpPesqQ::SpBtPesquisaClick);

    // The filter goes on every child widget that exists now, so Enter, Escape and the arrow keys
    // reach eventFilter before the focused control handles them. It has to come after the controls
    // above are created.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete Ui::TfgpPesqQ type to delete it, and
// ui_TfgpPesqQ.h is included in this file.
TfgpPesqQ::~TfgpPesqQ() = default;

TKvDBGrid* TfgpPesqQ::grid() const
{
    return ui_->DBGrid1;
}

// Takes the data set without owning it. Its fetch setting is remembered because run changes it;
// the setting goes back when another data set replaces this one, and again in done.
void TfgpPesqQ::setQuery(db::DataSet* query)
{
    if (query_)
        query_->setFetchOnDemand(callerFetchOnDemand_);
    query_ = query;
    if (query_)
        callerFetchOnDemand_ = query_->fetchOnDemand();
    // The remembered position of the typed search is a row number, so it means nothing once the
    // rows change. It is cleared here and on every rowsChanged; otherwise Edit1Change would resume
    // from a row of an older list.
    typed_ = {};
    if (query_)
        connect(query_, &db::DataSet::rowsChanged, this, [this] { typed_ = {}; });
    // Keeps ChaveAtual at the key of the row under the cursor. PesquisarSQL and
    // PesquisarClientDataSet return this value. On an empty list, or one without the key field,
    // the last value stays.
    if (query_)
        connect(query_, &db::DataSet::scrolled, this, [this] {
            if (query_ && query_->isOpen() && !query_->isEmpty() && query_->hasField(CampoChave))
                ChaveAtual = query_->field(CampoChave).asString();
        });
}

// ---- the situation radio group ------------------------------------------------

void TfgpPesqQ::setSituacaoItems(const QStringList& items, int columns)
{
    // buttons() returns a copy of the list, so removing and deleting while looping over it is
    // sound. Each button leaves the group before it is deleted, which frees its id for the new
    // items.
    for (QAbstractButton* b : situacao_->buttons()) {
        situacao_->removeButton(b);
        delete b;
    }
    // The cast is unchecked: the layout of rgStatus in the form must be a grid layout.
    auto* layout = static_cast<QGridLayout*>(ui_->rgStatus->layout());
    columns = std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), ui_->rgStatus);
        button->setObjectName(QStringLiteral("rgStatus%1").arg(i));
        situacao_->addButton(button, i);
        // Fills row by row. With two columns, item 3 lands in row 1, column 1. The columns value
        // was raised to at least 1 above, so the division cannot be by zero.
        layout->addWidget(button, i / columns, i % columns);
    }
    if (!items.isEmpty())
        situacao_->button(0)->setChecked(true);
}

int TfgpPesqQ::situacaoIndex() const
{
    return situacao_->checkedId();
}

// An index with no button is ignored and the current choice stays, so a saved index from a longer
// list of items does no harm.
void TfgpPesqQ::setSituacaoIndex(int index)
{
    if (QAbstractButton* b = situacao_->button(index))
        b->setChecked(true);
}

// ---- Executar's copies and panels ------------------------------------------------

void TfgpPesqQ::applyDescriptor(const TSearchQuery& d)
{
    setQuery(d.Query);
    // The title is appended to the one from the form design, so a second call on the same form
    // would add a second title.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + d.Titulo);
    Tabela = d.Tabela;
    Empresa = d.Empresa;
    CampoFiltro = d.CampoFiltro;
    ValorFiltro = d.ValorFiltro;
    CampoChave = d.CampoChave;
    CampoFiltro2 = d.CampoFiltro2;
    ValorFiltro2 = d.ValorFiltro2;
    CampoRegistro = d.CampoRegistro;
    FormCadastro = d.FormCadastro;
    MostrarTodos = d.MostrarTodos;
    NomeMenu = d.NomeMenu;
    PesquisarAoAbrir = d.PesquisarAoAbrir;
    ui_->DBGrid1->setCodGrid(d.CodGrid);
    FiltroEmpresa = d.FiltroEmpresa;
    statusVisible_ = d.MostrarStatus;
    ui_->lblStatus->setText(d.TituloStatus);
    ItensStatus = d.ItensStatus;
    // Without the status panel the field name is emptied as well, so no status field reaches
    // searchInput.
    CampoStatus = d.MostrarStatus ? d.CampoStatus : QString();
    if (d.MostrarSituacao)
        CampoSituacao = d.CampoSituacao;

    // Series panel.
    suffixVisible_ = d.PainelSerie == 1 || d.PainelSerie == 2;
    invoiceVisible_ = d.PainelSerie == 2;
    ui_->Label1->setText(d.PainelSerie == 2 ? QStringLiteral("Serie") : QStringLiteral("Sufixo"));
    if (d.PainelSerie == 2) {
        const QString letra = d.ValorFiltro;
        ui_->cbTipo->setCurrentIndex(letra == QLatin1String("M")   ? 1
                                     : letra == QLatin1String("S") ? 2
                                     : letra == QLatin1String("I") ? 3
                                                                   : 0);
        CampoFiltro.clear();
    }

    // Product panel: the last flag asked for wins.
    ui_->rgStatus->setFixedWidth(400);
    // Each call to fillProductCombo overwrites product_ and refills the same combo. With both the
    // group and division flags set, the combo ends up listing divisions. The situation group
    // starts at 400 pixels and shrinks to 155 when a product panel shares the space.
    product_ = SearchInput::Product::None;
    if (d.FiltroGrupoProduto)
        fillProductCombo(SearchInput::Product::Group);
    if (d.FiltroTipoProduto)
        fillProductCombo(SearchInput::Product::Type);
    if (d.FiltroDivisaoProduto)
        fillProductCombo(SearchInput::Product::Division);

    companyVisible_ = d.FiltroEmpresa;
    if (companyVisible_)
        fillCompanies();
    else
        ui_->cmbEmpresas->clear();

    situacaoVisible_ = d.MostrarSituacao;
    TabelaLocal = d.TabelaLocal;
    Modo = d.Modo;
    SQL = d.SQL;
    ParametrosSQL = d.ParametrosSQL;

    ui_->pnSufixo->setVisible(suffixVisible_);
    ui_->pnNF->setVisible(invoiceVisible_);
    ui_->pnStatus->setVisible(statusVisible_);
    ui_->rgStatus->setVisible(situacaoVisible_);
    ui_->pnlGrupoProduto->setVisible(product_ != SearchInput::Product::None);
    ui_->pnlFiltroEmpresa->setVisible(companyVisible_);
}

void TfgpPesqQ::fillProductCombo(SearchInput::Product kind)
{
    product_ = kind;
    ui_->rgStatus->setFixedWidth(155);
    ui_->cbGrupoProduto->clear();
    // The hook is optional. When it is not set the company parameter is empty text, and the query
    // still runs with it.
    const QString company =
        searchHooks().selectedCompany ? searchHooks().selectedCompany().trimmed() : QString();
    QString sql;
    switch (kind) {
    case SearchInput::Product::Group:
        ui_->Label5->setText(QStringLiteral("Grupo de Produto:"));
        sql = QStringLiteral("select gr_registro,gr_descricao from GrupoProduto where cecodemp=:Empresa");
        break;
    case SearchInput::Product::Type:
        ui_->Label5->setText(QStringLiteral("Tipo de Produto:"));
        sql = QStringLiteral("select distinct pr_chave02, cecodemp from Produtos where cecodemp=:Empresa");
        break;
    default:
        ui_->Label5->setText(QStringLiteral("Divisão de Produto:"));
        sql = QStringLiteral("select distinct pr_chave03, cecodemp from Produtos where cecodemp=:Empresa");
        break;
    }
    db::DataSet q(sql);
    q.setConnectionName(searchConnection());
    q.setParam(QStringLiteral("Empresa"), company);
    q.open();
    // Group items carry code and description: code 12 is padded to six characters and becomes "
    // 12|   " plus the description. The other two kinds list the bare value. restoreState has to
    // allow for those leading blanks.
    for (q.first(); !q.eof(); q.next()) {
        if (kind == SearchInput::Product::Group)
            ui_->cbGrupoProduto->addItem(q.field(0).asString().rightJustified(6) + QStringLiteral("|   ") +
                                         q.field(1).asString());
        else
            ui_->cbGrupoProduto->addItem(q.field(0).asString());
    }
    // Starts with nothing selected, so the product text handed to the search is empty until the
    // user picks an item or restoreState finds the saved one.
    ui_->cbGrupoProduto->setCurrentIndex(-1);
}

void TfgpPesqQ::fillCompanies()
{
    ui_->cmbEmpresas->clear();
    db::DataSet q(QStringLiteral("select cecodemp, em_razao, em_fantasia from empresas order by cecodemp"));
    q.setConnectionName(searchConnection());
    q.open();
    // Each item starts with the company code. SpBtPesquisaClick takes the first four characters of
    // the item as the chosen company, so the code must stay in front.
    for (q.first(); !q.eof(); q.next())
        ui_->cmbEmpresas->addItem(q.field(0).asString() + QStringLiteral(" - ") + q.field(2).asString());
    ui_->cmbEmpresas->setCurrentIndex(-1);
}

QString TfgpPesqQ::companyConnection() const
{
    return searchConnection();
}

// ---- showing and activation ------------------------------------------------------

bool TfgpPesqQ::TabelaTemCampo(const QString& tabela, const QString& campo)
{
    try {
        QSqlQuery q(db::connection(searchConnection()));
        if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1=2").arg(tabela)))
            return false;
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            if (record.fieldName(i).toUpper() == campo.toUpper())
                return true;
    } catch (const std::exception&) {
    }
    return false;
}

void TfgpPesqQ::PreencherStatus()
{
    QComboBox* cb = ui_->cbStatus;
    cb->clear();
    const auto distinct = [&](const QString& sql) {
        cb->addItem(QStringLiteral("Todos"));
        db::DataSet q(sql);
        q.setConnectionName(searchConnection());
        try {
            q.open();
            for (q.first(); !q.eof(); q.next())
                cb->addItem(q.field(0).asString());
        } catch (const std::exception&) {
        }
    };
    const TableSearchRules* rules = tableSearchRules(Tabela);
    // Table rules with status conditions take precedence over the caller's ItensStatus. They may
    // also replace the situation buttons, which is why FormShow calls this before restoreState
    // selects one of them.
    if (rules && rules->statusConditions) {
        if (!rules->statusValuesSql.isEmpty())
            distinct(rules->statusValuesSql);
        else
            cb->addItems(rules->statusItems);
        if (!rules->situacaoItems.isEmpty())
            setSituacaoItems(rules->situacaoItems, rules->situacaoColumns);
        if (rules->situacaoWidth > 0)
            ui_->rgStatus->setFixedWidth(rules->situacaoWidth);
    } else {
        // Each item ends with ";": a last item without one is dropped.
        const QStringList parts = ItensStatus.split(QLatin1Char(';'));
        for (int i = 0; i + 1 < parts.size(); ++i)
            cb->addItem(parts.at(i));
    }
}

// The set-up runs once, at the first show. FormActivate is called directly because event reacts
// only to an activation that follows a deactivation, and the first one has none before it.
void TfgpPesqQ::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    FormActivate();
}

// Tracks the window losing and regaining focus. Only that pair leads to FormActivate, which then
// reopens the list, so changes made in another window show up.
bool TfgpPesqQ::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && shown_) {
        deactivated_ = true;
    } else if (event->type() == QEvent::WindowActivate && deactivated_) {
        deactivated_ = false;
        FormActivate();
    }
    return QDialog::event(event);
}

// Snapshot of every control and setting a search depends on. The column and status kinds come from
// the open data set, so they are Other while it is closed, as in a first opening on a query the
// caller has not opened.
SearchInput TfgpPesqQ::searchInput(const QString& column) const
{
    SearchInput in;
    // The number is cast straight to the enumeration, so the values of SearchMode must match the
    // Modo numbers used in this form, 0, 1 and 100 among them.
    in.mode = static_cast<SearchMode>(Modo);
    in.tabela = Tabela;
    in.empresa = Empresa;
    in.campoEmpresa = CampoEmpresa;
    in.campoChave = CampoChave;
    in.campoRegistro = CampoRegistro;
    in.campoFiltro = CampoFiltro;
    in.valorFiltro = ValorFiltro;
    in.campoFiltro2 = CampoFiltro2;
    in.valorFiltro2 = ValorFiltro2;
    in.mostrarTodos = MostrarTodos;
    in.tabelaLocal = TabelaLocal;
    in.sql = SQL;
    for (const QString& f : ListaCampos)
        if (!isCalculated(f))
            in.listaCampos << f;
    const users::LoggedUser::Empresas empresas = users::loggedUser().empresas();
    in.todasEmpresas = empresas.todas;
    in.empresasUsuario = empresas.codigos;
    // The lambda captures its own copy of the table name, not the form, so it stays valid wherever
    // the SearchInput is copied.
    const QString tabela = Tabela;
    in.tableHasColumn = [tabela](const QString& c) { return TabelaTemCampo(tabela, c); };
    in.companyPanel = companyVisible_;
    in.empresaEscolhida = EmpresaEscolhida;
    in.product = product_;
    in.productText = product_ == SearchInput::Product::None ? QString() : ui_->cbGrupoProduto->currentText();
    in.statusPanel = statusVisible_;
    in.campoStatus = CampoStatus;
    in.statusKind = kindOf(CampoStatus);
    in.statusIndex = ui_->cbStatus->currentIndex();
    in.statusText = ui_->cbStatus->currentText();
    in.situacaoVisible = situacaoVisible_;
    in.campoSituacao = CampoSituacao;
    in.situacaoKind = kindOf(CampoSituacao);
    in.situacaoIndex = situacaoIndex();
    in.suffixPanel = suffixVisible_;
    in.serieLabel = ui_->Label1->text() == QLatin1String("Serie");
    in.suffixText = ui_->Edit2->text();
    in.invoicePanel = invoiceVisible_;
    const TableSearchRules* rules = tableSearchRules(Tabela);
    // For these tables FormShow hides the agent and type combos. Their indexes are fixed at 0 here
    // so that a hidden or restored selection cannot influence the search.
    const bool entrada = rules && rules->invoiceSuffixMonthYearOnly;
    in.agente = entrada ? 0 : ui_->cbAgente->currentIndex();
    in.tipo = entrada ? 0 : ui_->cbTipo->currentIndex();
    in.impressas = ui_->chkImpressas->isChecked();
    in.canceladas = ui_->chkCanceladas->isChecked();
    in.romaneio = ui_->chk_Romaneio->isChecked();
    in.mes = ui_->cbMesNotaFiscal->currentIndex();
    // Index 0, or no selection, gives an empty year; only a later item passes its text.
    in.ano = ui_->cbAnoNotaFiscal->currentIndex() > 0 ? ui_->cbAnoNotaFiscal->currentText() : QString();
    in.column = column;
    in.columnKind = kindOf(column);
    in.contains = ui_->RaConteudo->isChecked();
    in.typedText = ui_->Edit1->text();
    // The direction applies only to the column it was chosen for. Callers must therefore set
    // sortColumn_ and descending_ before building the input.
    in.descending = column.compare(sortColumn_, Qt::CaseInsensitive) == 0 && descending_;
    if (query_ && query_->isOpen() && query_->hasField(column))
        in.columnTag = 0;  // field tags of local tables are set by their presets (none yet)
    return in;
}

// The order matters. The status combo is filled before the first list because the statement reads
// it. The saved state comes after the list, so the first opening does not see the saved text or
// filters.
void TfgpPesqQ::FormShow()
{
    resize(width(), 430);
    ui_->btnCadastro->setEnabled(!FormCadastro.isEmpty());
    if (statusVisible_) {
        PreencherStatus();
        ui_->cbStatus->setCurrentIndex(ui_->cbStatus->count() > 0 ? 0 : -1);
    }
    openFirstList();
    firstListOpen_ = query_ && query_->isOpen();
    const TableSearchRules* rules = tableSearchRules(Tabela);
    if (invoiceVisible_ && rules && rules->invoiceSuffixMonthYearOnly) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{ui_->chkImpressas, ui_->chk_Romaneio, ui_->chkCanceladas,
                                             ui_->cbTipo, ui_->lblTipo, ui_->cbAgente})
            w->setVisible(false);
    }
    restoreState();
    ui_->Edit1->setFocus();
}

// Opens the list ordered by the key field. If the builder returns no lines, the data set is left
// exactly as the caller passed it, open or closed.
void TfgpPesqQ::openFirstList()
{
    if (!query_ || CampoChave.trimmed().isEmpty())
        return;
    SearchInput in = searchInput(CampoChave.trimmed());
    in.scopedProgram = scopedAtShow();
    const SearchStatement st = SearchStatementBuilder(in).firstOpening();
    if (st.lines.isEmpty())
        return;
    sortColumn_ = CampoChave.trimmed();
    descending_ = false;
    run(st);
}

// The single place where the caller's data set is rewritten: closed, given new SQL, parameters and
// filter, and reopened. The caller therefore gets it back with the statement of the last search.
// query_ must not be null.
void TfgpPesqQ::run(const SearchStatement& st)
{
    query_->close();
    // A local filter from the previous search would otherwise go on hiding rows of the new one.
    query_->setFilter({});
    query_->sql() = st.lines;
    query_->clearParams();
    for (auto it = st.params.constBegin(); it != st.params.constEnd(); ++it)
        query_->setParam(it.key(), it.value());
    // Applied after the builder's parameters, so the caller's value wins when both use the same
    // name. Names that do not occur in the statement are skipped.
    for (auto it = ParametrosSQL.constBegin(); it != ParametrosSQL.constEnd(); ++it)
        if (query_->sqlText().contains(QLatin1Char(':') + it.key(), Qt::CaseInsensitive))
            query_->setParam(it.key(), it.value());
    if (st.localFilter.active) {
        // The filter keeps its own copy because it outlives the statement, which can be a
        // temporary, as in DBGrid1TitleClick. It compares in upper case on both sides.
        const LocalFilter f = st.localFilter;
        query_->setFilter([f](const db::DataSet& ds) {
            const QString v = ds.field(f.column).asString().toUpper();
            return f.contains ? v.contains(f.text.toUpper()) : v.startsWith(f.text.toUpper());
        });
    }
    if (Modo == 0 && debugClipboard())
        QApplication::clipboard()->setText(st.text());
    // The grid shows the first rows at once and fetches the rest as it
    // scrolls, however many rows match.
    query_->setFetchOnDemand(kFirstRows);
    query_->open();
}

void TfgpPesqQ::FormActivate()
{
    if (!query_ || !query_->isOpen())
        return;
    // The activation that follows the show finds the list the show has just
    // opened; later ones (back from the register form) reopen it.
    if (!firstListOpen_) {
        query_->close();
        query_->open();
    }
    firstListOpen_ = false;
    // The grid is attached again only when the data set or its number of columns changed, so a
    // plain reactivation keeps the grid's columns as they are.
    if (ui_->DBGrid1->dataSet() != query_ || ui_->DBGrid1->columnCount() != query_->fieldCount())
        ui_->DBGrid1->setDataSet(query_);
    applyColumnTitles();
    ListaCampos = query_->fieldNames();
    CampoPesquisa = SearchStatementBuilder::orderColumn(query_->sql());
    if (CampoPesquisa.isEmpty() && ui_->DBGrid1->columnCount() > 0)
        CampoPesquisa = ui_->DBGrid1->fieldNameAt(0);
    if (!TabelaLocal || Modo == 100)
        ui_->DBGrid1->setCodUsu(users::loggedUser().id());

    // The chooser must be filled before the saved column is looked up in it. When the saved name
    // is not found, the chooser stays on its first item and the grid index is taken from that.
    fillColumnList();
    const QString saved = SearchState(Tabela).readColumn().trimmed();
    int index = 0;
    if (!saved.isEmpty()) {
        const int item = columnListItem(saved);
        if (item >= 0)
            ui_->cbLisPes->setCurrentIndex(item);
        const int col = ui_->DBGrid1->indexOfField(ui_->cbLisPes->currentText());
        index = col >= 0 ? col : 0;
    }
    if (ui_->DBGrid1->columnCount() > 0) {
        if (saved.isEmpty()) {
            // The first column that is not calculated.
            for (int i = 0; i < ui_->DBGrid1->columnCount(); ++i)
                if (!isCalculated(ui_->DBGrid1->fieldNameAt(i))) {
                    index = i;
                    break;
                }
        }
        CampoPesquisa = ui_->DBGrid1->fieldNameAt(index);
        ui_->DBGrid1->setNomeColOrd(ui_->DBGrid1->fieldNameAt(index));
    }
    // Runs on every activation, not only the first: with this flag set, coming back from another
    // window repeats the search with the current controls.
    if (PesquisarAoAbrir)
        SpBtPesquisaClick();
}

// The headers show the titles the table's rules give; the columns keep their
// field names for everything else.
void TfgpPesqQ::applyColumnTitles()
{
    const TableSearchRules* rules = tableSearchRules(Tabela);
    db::DataSetModel* model = ui_->DBGrid1->dataSetModel();
    if (!rules || !model)
        return;
    for (const auto& [field, title] : rules->columnTitles)
        model->setTitle(field, title);
}

// The chooser lists the columns by field name, so that a search column
// remembered before the headers had titles is still found.
void TfgpPesqQ::fillColumnList()
{
    ui_->cbLisPes->clear();
    for (int i = 0; i < ui_->DBGrid1->columnCount(); ++i)
        if (!isCalculated(ui_->DBGrid1->fieldNameAt(i)))
            ui_->cbLisPes->addItem(ui_->DBGrid1->fieldNameAt(i));
    if (ui_->cbLisPes->count() > 0)
        ui_->cbLisPes->setCurrentIndex(0);
}

// The chooser's item of a remembered column: its field name in any case, or
// the title its header shows.
int TfgpPesqQ::columnListItem(const QString& saved) const
{
    const int item = ui_->cbLisPes->findText(saved, Qt::MatchFixedString);
    if (item >= 0)
        return item;
    for (int i = 0; i < ui_->DBGrid1->columnCount(); ++i)
        if (ui_->DBGrid1->titleAt(i) == saved)
            return ui_->cbLisPes->findText(ui_->DBGrid1->fieldNameAt(i), Qt::MatchFixedString);
    return -1;
}

// Classifies a column for the statement builder. Whole-number types count as Integer only with
// scale 0, so a number with decimals is Other. A closed data set or an unknown field is Other as
// well.
ColumnKind TfgpPesqQ::kindOf(const QString& field) const
{
    if (!query_ || !query_->isOpen() || field.isEmpty() || !query_->hasField(field))
        return ColumnKind::Other;
    const db::FieldDef& def = query_->fieldDef(query_->fieldIndex(field));
    if (def.isText())
        return ColumnKind::Text;
    switch (def.type.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return def.scale == 0 ? ColumnKind::Integer : ColumnKind::Other;
    default:
        return ColumnKind::Other;
    }
}

// Calculated fields have no column in the database, so they are kept out of the field list, the
// chooser and the searches. While the data set is closed the answer is false.
bool TfgpPesqQ::isCalculated(const QString& field) const
{
    if (!query_ || !query_->isOpen() || !query_->hasField(field))
        return false;
    return query_->fieldDef(query_->fieldIndex(field)).calculated;
}

// ---- searching ---------------------------------------------------------------

void TfgpPesqQ::SpBtPesquisaClick()
{
    EmpresaEscolhida = companyVisible_ && !ui_->cmbEmpresas->currentText().trimmed().isEmpty()
                           ? ui_->cmbEmpresas->currentText().left(4)
                           : QString();
    if (Modo == 100 || !query_ || CampoPesquisa.isEmpty() || isCalculated(CampoPesquisa))
        return;
    MontarPesquisa(CampoPesquisa);
}

// Builds and runs the search on one column, then sets the focus and what Enter will do next.
// Errors from the database pass through to the caller.
void TfgpPesqQ::MontarPesquisa(const QString& column)
{
    if (!query_)
        return;
    SearchInput in = searchInput(column);
    in.scopedProgram = scopedAtSearch();
    const SearchStatement st = SearchStatementBuilder(in).search();
    // Painting stops while the data set is closed and reopened. Both ways out turn it on again;
    // without the catch a failed statement would leave the grid frozen.
    ui_->DBGrid1->setUpdatesEnabled(false);
    try {
        run(st);
    } catch (...) {
        ui_->DBGrid1->setUpdatesEnabled(true);
        throw;
    }
    ui_->DBGrid1->setUpdatesEnabled(true);
    const int item = ui_->cbLisPes->findText(column, Qt::MatchFixedString);
    if (item >= 0)
        ui_->cbLisPes->setCurrentIndex(item);
    // Listing every row, the search does not filter by the typed text: the
    // text positions the cursor on the first row that starts with it.
    const QString typed = ui_->Edit1->text().trimmed();
    if (MostrarTodos && !typed.isEmpty() && query_->hasField(column)) {
        try {
            query_->locate(column, typed, {true, true});
        } catch (const std::exception&) {
        }
    }
    // Nothing found: Enter searches again, so the user can correct the text. With rows the focus
    // moves to the grid and the next Enter chooses.
    if (query_->isEmpty()) {
        EnterPesquisa = true;
    } else {
        ui_->DBGrid1->setFocus();
        EnterPesquisa = false;
    }
}

void TfgpPesqQ::DBGrid1TitleClick(int index)
{
    const QString field = ui_->DBGrid1->fieldNameAt(index);
    // A calculated column cannot be sorted by the server, so the sort mark returns to the column
    // shown in the chooser and the list stays as it is.
    if (isCalculated(field)) {
        ui_->DBGrid1->setNomeColOrd(ui_->cbLisPes->currentText());
        return;
    }
    // The direction is taken from the grid, and both sort members are set before the statement is
    // built because searchInput compares the column with sortColumn_.
    descending_ = !ui_->DBGrid1->sortAscending();
    sortColumn_ = field;
    CampoPesquisa = field;
    if (Modo == 100) {
        // The client-data-set search re-sorts on the server.
        SearchInput in = searchInput(field);
        in.scopedProgram = scopedAtSearch();
        run(SearchStatementBuilder(in).search());
    } else {
        MontarPesquisa(field);
    }
    // A search with rows has just moved the focus to the grid; it returns to the text so typing
    // can go on in the new column. EnterPesquisa is not touched, so Enter still chooses if rows
    // were found.
    ui_->Edit1->setFocus();
}

// Makes a grid column the search column and searches on it. A negative index, meaning the field is
// not in the grid, changes nothing. In Modo 100 only the column changes and the rows keep their
// order.
void TfgpPesqQ::makeSearchColumn(int index)
{
    if (index < 0)
        return;
    const QString field = ui_->DBGrid1->fieldNameAt(index);
    // A change of column keeps the current direction only on the same column.
    if (field.compare(sortColumn_, Qt::CaseInsensitive) != 0) {
        sortColumn_ = field;
        descending_ = false;
    }
    CampoPesquisa = field;
    if (Modo != 100)
        MontarPesquisa(field);
}

void TfgpPesqQ::cbLisPesChange(int)
{
    // Set first because the search inside makeSearchColumn may turn it off again when it finds
    // rows. It stays on when no search runs or nothing is found.
    EnterPesquisa = true;
    const int index = ui_->DBGrid1->indexOfField(ui_->cbLisPes->currentText());
    makeSearchColumn(index);
    ui_->DBGrid1->setNomeColOrd(ui_->cbLisPes->currentText());
    ui_->cbLisPes->setFocus();
}

// Incremental search: moves the cursor to the first row matching the typed text without running
// any SQL. It sets Escolheu on the way, which is why leaving the dialog has to reset it.
void TfgpPesqQ::Edit1Change()
{
    EnterPesquisa = true;
    if (!query_ || !query_->isOpen() || CampoPesquisa.isEmpty())
        return;
    QString t = ui_->Edit1->text().trimmed();
    try {
        if (Modo == 100) {
            bool number = false;
            // In this mode a typed number is formatted by StrZero to the size of the field before
            // it is compared. Text that is not a whole number is used as typed.
            const qlonglong n = t.toLongLong(&number);
            if (number && query_->hasField(CampoPesquisa))
                t = StrZero(n, query_->fieldDef(query_->fieldIndex(CampoPesquisa)).size);
        }
        // A row that starts with the text typed so far also starts with
        // what was typed before it: typing on, the search goes on from the
        // row found last (and a text nothing started with still finds
        // nothing), whatever the statement's order.
        const bool onwards = !typed_.text.isEmpty() && typed_.column == CampoPesquisa &&
                             t.startsWith(typed_.text, Qt::CaseInsensitive);
        // Example: "AX" matched no row, so its row is -1. "AXE" cannot match either, and the list
        // is not scanned again.
        if (onwards && typed_.row < 0) {
            typed_.text = t;
            Escolheu = false;
            return;
        }
        // Example: "AN" was found in record 5, stored as row 4; for "ANA" the scan starts at row
        // 4. Deleting a letter or changing the column starts again from row 0.
        Escolheu = query_->locate(CampoPesquisa, t, {true, true, onwards ? typed_.row : 0});
        typed_ = {CampoPesquisa, t, Escolheu ? query_->recNo() - 1 : -1};
    } catch (const std::exception&) {
    }
}

// ---- choosing and closing --------------------------------------------------------

void TfgpPesqQ::chooseRow()
{
    if (query_ && query_->isOpen())
        Escolheu = !query_->isEmpty();
    accept();
}

void TfgpPesqQ::DBGrid1DblClick()
{
    chooseRow();
}

void TfgpPesqQ::SpBtSairClick()
{
    // Typing may have set Escolheu when it found a row. Without this reset, leaving would hand
    // that row to the caller as if it had been chosen.
    Escolheu = false;
    reject();
}

void TfgpPesqQ::btnSalvaGridClick()
{
    ui_->DBGrid1->GravarLayout();
    accept();
}

void TfgpPesqQ::btnCadastroClick()
{
    RegisterForms::Context context;
    context.list = query_;
    context.valorFiltro = ValorFiltro;
    // The register form receives the FO_REGISTRO of the current row only when the list has that
    // field and a row; otherwise the context keeps its default.
    if (query_ && query_->isOpen() && !query_->isEmpty() && query_->hasField(QStringLiteral("FO_REGISTRO")))
        context.foRegistro = int(query_->field(QStringLiteral("FO_REGISTRO")).asInteger());
    RegisterForms::openRegister(FormCadastro, NomeMenu, context);
}

void TfgpPesqQ::ExportarExcelClick()
{
    if (!query_ || !query_->isOpen())
        return;
    QString file = QFileDialog::getSaveFileName(this, QString(), QString(),
                                                QStringLiteral("Planilha do Microsoft Excel (*.xlsx)"));
    if (file.isEmpty())
        return;
    // The export is given the name without extension: "lista.xlsx" becomes "lista". The longer
    // ending is tested first, and each branch cuts exactly its own length.
    if (file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        file.chop(5);
    else if (file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        file.chop(4);
    // The grid's model holds the visible fields, in the order shown; the
    // export takes every row, not only those fetched so far.
    query_->fetchAll();
    if (ui_->DBGrid1->dataSetModel())
        ExportarExcel(*ui_->DBGrid1->dataSetModel(), file, true);
}

void TfgpPesqQ::SpBtnPrimeiroClick()
{
    if (query_ && query_->isOpen())
        query_->first();
    ui_->SpBtnPrimeiro->setEnabled(false);
    ui_->SpBtnAnterior->setEnabled(false);
    ui_->SpBtnProximo->setEnabled(true);
    ui_->SpBtnUltimo->setEnabled(true);
}

// The two backward buttons are switched off only when the data set reports its beginning after the
// move. The forward ones are switched on in any case. SpBtnProximoClick mirrors this at the other
// end.
void TfgpPesqQ::SpBtnAnteriorClick()
{
    if (query_ && query_->isOpen()) {
        query_->prior();
        if (query_->bof()) {
            ui_->SpBtnPrimeiro->setEnabled(false);
            ui_->SpBtnAnterior->setEnabled(false);
        }
    }
    ui_->SpBtnProximo->setEnabled(true);
    ui_->SpBtnUltimo->setEnabled(true);
}

void TfgpPesqQ::SpBtnProximoClick()
{
    if (query_ && query_->isOpen()) {
        query_->next();
        if (query_->eof()) {
            ui_->SpBtnProximo->setEnabled(false);
            ui_->SpBtnUltimo->setEnabled(false);
        }
    }
    ui_->SpBtnPrimeiro->setEnabled(true);
    ui_->SpBtnAnterior->setEnabled(true);
}

void TfgpPesqQ::SpBtnUltimoClick()
{
    if (query_ && query_->isOpen())
        query_->last();
    ui_->SpBtnProximo->setEnabled(false);
    ui_->SpBtnUltimo->setEnabled(false);
    ui_->SpBtnPrimeiro->setEnabled(true);
    ui_->SpBtnAnterior->setEnabled(true);
}

// Keyboard handling for all child widgets. Returning true consumes the key, so neither the focused
// control nor the dialog's default button acts on it a second time.
bool TfgpPesqQ::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // In the grid Enter takes the row whatever EnterPesquisa says; the flag matters only for the
    // other controls.
    if (enter && watched == ui_->DBGrid1) {
        chooseRow();
        return true;
    }
    if (enter) {
        if (EnterPesquisa) {
            SpBtPesquisaClick();
            // Covers a search that returned early or found nothing: the next Enter must search
            // again, since there is no row to choose.
            if (!query_ || query_->isEmpty())
                EnterPesquisa = true;
        } else {
            chooseRow();
        }
        return true;
    }
    // Goes through SpBtSairClick rather than the dialog's own Escape handling, so that Escolheu is
    // cleared.
    if (key->key() == Qt::Key_Escape) {
        SpBtSairClick();
        return true;
    }
    // While the focus stays in the text boxes, the arrows move the list cursor by one row and the
    // page keys by seven, so the user can type and browse without changing focus.
    if ((watched == ui_->Edit1 || watched == ui_->Edit2) && query_ && query_->isOpen()) {
        switch (key->key()) {
        case Qt::Key_Up:
            query_->moveBy(-1);
            return true;
        case Qt::Key_Down:
            query_->moveBy(1);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ui_->DBGrid1->setUpdatesEnabled(false);
            query_->moveBy(key->key() == Qt::Key_PageUp ? -7 : 7);
            ui_->DBGrid1->setUpdatesEnabled(true);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the saved state ---------------------------------------------------------

SearchStateValues TfgpPesqQ::stateVisibility() const
{
    SearchStateValues v;
    v.situacaoVisible = situacaoVisible_;
    v.suffixPanel = suffixVisible_;
    v.invoicePanel = invoiceVisible_;
    // Converted by number, so both Product enumerations must list their values in the same order.
    v.product = static_cast<SearchStateValues::Product>(static_cast<int>(product_));
    v.companyPanel = companyVisible_;
    return v;
}

// Puts back what saveState stored for this table. It needs the combos filled and the panel flags
// set; the search column is restored separately, in FormActivate.
void TfgpPesqQ::restoreState()
{
    const SearchStateValues v = SearchState(Tabela).read(stateVisibility());
    ui_->Edit1->setText(v.text);
    ui_->Edit1->selectAll();
    ui_->Edit2->setText(v.suffix);
    if (suffixVisible_) {
        // A stored type replaces the one applyDescriptor preselected from the filter letter;
        // without a stored value the preselection stays.
        if (v.operacao)
            ui_->cbTipo->setCurrentIndex(*v.operacao);
        // Setting the boxes runs no search: only clicks are connected.
        ui_->chkImpressas->setChecked(v.impressas);
        ui_->chkCanceladas->setChecked(v.canceladas);
        ui_->chk_Romaneio->setChecked(v.romaneio);
        if (v.agente)
            ui_->cbAgente->setCurrentIndex(*v.agente);
    }
    (v.contains ? ui_->RaConteudo : ui_->RaInicio)->setChecked(true);
    setSituacaoIndex(v.situacao);
    // The status list may have become shorter since it was saved. An index past its end selects
    // nothing.
    ui_->cbStatus->setCurrentIndex(v.comboStatus < ui_->cbStatus->count() ? v.comboStatus : -1);
    if (product_ != SearchInput::Product::None) {
        // INI values lose their leading blanks, and group items begin with some.
        int found = -1;
        for (int i = 0; i < ui_->cbGrupoProduto->count() && found < 0; ++i)
            if (ui_->cbGrupoProduto->itemText(i).trimmed() == v.productText.trimmed())
                found = i;
        ui_->cbGrupoProduto->setCurrentIndex(found);
    }
    // findText gives -1 for a company no longer in the list, which leaves the combo without a
    // selection.
    if (companyVisible_)
        ui_->cmbEmpresas->setCurrentIndex(ui_->cmbEmpresas->findText(v.empresa));
    if (invoiceVisible_) {
        ui_->cbMesNotaFiscal->setCurrentIndex(v.mes);
        ui_->cbAnoNotaFiscal->setCurrentIndex(v.ano);
    }
}

void TfgpPesqQ::saveState()
{
    SearchStateValues v = stateVisibility();
    v.suffix = ui_->Edit2->text();
    v.text = ui_->Edit1->text();
    v.operacao = ui_->cbTipo->currentIndex();
    v.impressas = ui_->chkImpressas->isChecked();
    v.canceladas = ui_->chkCanceladas->isChecked();
    v.romaneio = ui_->chk_Romaneio->isChecked();
    v.agente = ui_->cbAgente->currentIndex();
    // The chooser holds field names, so this stores the field name and not the header title.
    // FormActivate reads it back through columnListItem.
    v.column = ui_->cbLisPes->currentText();
    v.contains = ui_->RaConteudo->isChecked();
    v.situacao = situacaoIndex();
    v.comboStatus = ui_->cbStatus->currentIndex();
    v.productText = ui_->cbGrupoProduto->currentText();
    v.empresa = ui_->cmbEmpresas->currentText();
    v.mes = ui_->cbMesNotaFiscal->currentIndex();
    v.ano = ui_->cbAnoNotaFiscal->currentIndex();
    SearchState(Tabela).write(v);
}

// accept and reject both end here. The state is written once, and only for a dialog that was
// really shown, so an unused form does not overwrite the saved values with its defaults.
void TfgpPesqQ::done(int result)
{
    if (!saved_ && shown_) {
        saved_ = true;
        saveState();
    }
    // The caller's data set goes back to its own way of fetching (the rows
    // still to fetch come as it moves).
    if (query_)
        query_->setFetchOnDemand(callerFetchOnDemand_);
    QDialog::done(result);
}

// ---- class methods -------------------------------------------------------------

QString TfgpPesqQ::Pesquisar(db::DataSet* query, const QString& empresa, const QString& tabela,
                             const QString& campoChave, const QString& titulo, const QString& campoFiltro,
                             const QString& valorFiltro, const QString& formCadastro, int codGrid)
{
    TSearchQuery d;
    d.Query = query;
    d.Empresa = empresa;
    d.Tabela = tabela;
    d.CampoChave = campoChave;
    d.Titulo = titulo;
    d.CampoFiltro = campoFiltro;
    d.ValorFiltro = valorFiltro;
    d.FormCadastro = formCadastro;
    d.CodGrid = codGrid;
    // The form lives on the stack and is gone on return, while the data set stays with the caller,
    // still open on the current row.
    TfgpPesqQ form(QApplication::activeWindow());
    form.applyDescriptor(d);
    ModalRunner::exec(form);
    if (form.Escolheu && query && query->isOpen() && !query->isEmpty() && query->hasField(campoChave))
        return query->field(campoChave).asString();
    return {};
}

namespace {

// Company code of the current row. The field name is compared trimmed and in upper case, and the
// first match wins. Without a row or such a field the result is empty.
QString rowCompany(const db::DataSet* ds)
{
    if (!ds || !ds->isOpen() || ds->isEmpty())
        return {};
    for (const QString& name : ds->fieldNames())
        if (name.trimmed().toUpper() == QLatin1String("CECODEMP"))
            return ds->field(name).asString();
    return {};
}

}  // namespace

// Search over a statement the caller supplies, in Modo 1. Both results are cleared first, so they
// stay empty when the user leaves without choosing.
void TfgpPesqQ::PesquisarSQL(db::DataSet* query, const QString& empresa, const QString& tabela,
                             const QString& campoChave, const QString& titulo, const QString& sql,
                             const QString& formCadastro, QString& chave, QString& empresaLinha, int codGrid,
                             const QString& campoEmpresa, const QVariantMap& parametrosSql)
{
    chave.clear();
    empresaLinha.clear();
    TSearchQuery d;
    d.Query = query;
    d.Empresa = empresa;
    d.Tabela = tabela;
    d.CampoChave = campoChave;
    d.Titulo = titulo;
    d.SQL = sql;
    d.ParametrosSQL = parametrosSql;
    d.Modo = 1;
    d.MostrarTodos = true;
    d.FormCadastro = formCadastro;
    d.CodGrid = codGrid;
    TfgpPesqQ form(QApplication::activeWindow());
    form.applyDescriptor(d);
    // Set after the descriptor, which has no such field here. A blank argument keeps the form's
    // own company field.
    if (!campoEmpresa.trimmed().isEmpty())
        form.CampoEmpresa = campoEmpresa;
    ModalRunner::exec(form);
    if (form.Escolheu) {
        // The key comes from ChaveAtual, which follows the cursor, and the company is read from
        // the row the data set is still on.
        chave = form.ChaveAtual;
        empresaLinha = rowCompany(query);
    }
}

// Entry point for Modo 100: the rows are listed once, typing locates among them, and only a click
// on a column header queries the server again.
void TfgpPesqQ::PesquisarClientDataSet(db::DataSet* provider, const QString& empresa, const QString& tabela,
                                       const QString& campoChave, const QString& titulo,
                                       const QString& formCadastro, QString& chave, QString& empresaLinha,
                                       int codGrid, const QString& sql)
{
    chave.clear();
    empresaLinha.clear();
    TSearchQuery d;
    d.Query = provider;
    d.Empresa = empresa;
    d.Tabela = tabela;
    d.CampoChave = campoChave;
    d.Titulo = titulo;
    // With no statement given, the data set's own SQL is used. It has to be copied now, because
    // run overwrites the text in the data set at the first opening.
    d.SQL = sql.trimmed().isEmpty() && provider ? provider->sqlText() : sql;
    d.Modo = 100;
    d.MostrarTodos = true;
    d.FormCadastro = formCadastro;
    d.CodGrid = codGrid;
    TfgpPesqQ form(QApplication::activeWindow());
    form.applyDescriptor(d);
    ModalRunner::exec(form);
    if (form.Escolheu) {
        chave = form.ChaveAtual;
        empresaLinha = rowCompany(provider);
    }
}

}  // namespace kv::ui
