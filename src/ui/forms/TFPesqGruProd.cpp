/*
 * Searches on two levels, groups and the items within them, in one dialog. The caller's query_
 * carries the first list and the form's own itens_ the item lists; shown_ points at whichever the
 * grid displays. Each change of level sets the table, registry column and caption, switches the
 * data set and then calls pesquisar(), which builds its statement from those fields.
 * TSearchQueryProd::Executar() fills the form, runs it and copies the chosen row's values out.
 */
#include "ui/forms/TFPesqGruProd.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "platform/gui/ModalRunner.h"
#include "ui/GroupedSearchRules.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/RegisterForms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kv::ui {

namespace {

const QString kCaption = QStringLiteral("Efetuando Pesquisa no Arquivo .: ");

// The data set is closed before its text is replaced, and the parameters are set between the new
// text and open(), so the statement runs with its own values.
void openStatement(db::DataSet& ds, const SearchStatement& st)
{
    ds.close();
    ds.sql().clear();
    ds.sql() << st.lines;
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
}

}  // namespace

TFPesqGruProd::TFPesqGruProd(QWidget* parent) : QDialog(parent), itens_(std::make_unique<db::DataSet>())
{
    setObjectName(QStringLiteral("FPesqGruProd"));
    setWindowTitle(kCaption);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Pesquisa por"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Enter in the search text searches (or chooses the one row found).
    manterEnterProprio(Edit1);
    top->addWidget(Edit1);
    SpBtPesquisa = namedButton(this, "SpBtPesquisa", QStringLiteral("&Pesquisar"));
    btnDesagrupar = namedButton(this, "btnDesagrupar", QStringLiteral("&Desagrupar"));
    btnAgrupar = namedButton(this, "btnAgrupar", QStringLiteral("A&grupar"));
    btnTodos = namedButton(this, "btnTodos", QStringLiteral("Todos"));
    btnCadastro = namedButton(this, "btnCadastro", QStringLiteral("&Cadastro"));
    for (QWidget* w : {SpBtPesquisa, btnDesagrupar, btnAgrupar, btnTodos, btnCadastro})
        top->addWidget(w);
    root->addLayout(top);
    auto* grupo = new QHBoxLayout;
    lblGrupo = new QLabel(QStringLiteral("Grupo"), this);
    stGrupo = new QLabel(this);
    stGrupo->setObjectName(QStringLiteral("stGrupo"));
    grupo->addWidget(lblGrupo);
    grupo->addWidget(stGrupo, 1);
    root->addLayout(grupo);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: navy; color: white; }"));
    root->addWidget(DBGrid1, 1);
    root->addWidget(new QLabel(QStringLiteral("Pressione [ENTER] para pesquisar ou selecionar"), this));
    SpBtSair = namedButton(this, "SpBtSair", QStringLiteral("&Sair"));
    root->addWidget(SpBtSair, 0, Qt::AlignRight);
    lblGrupo->hide();
    stGrupo->hide();
    // The form starts out dressed for the group level: no group line on view and nothing to
    // regroup.
    btnAgrupar->setEnabled(false);

    connect(SpBtPesquisa, &QPushButton::clicked, this, &TFPesqGruProd::SpBtPesquisaClick);
    connect(btnDesagrupar, &QPushButton::clicked, this, &TFPesqGruProd::DBGrid1DblClick);
    connect(btnAgrupar, &QPushButton::clicked, this, &TFPesqGruProd::btnAgruparClick);
    connect(btnTodos, &QPushButton::clicked, this, &TFPesqGruProd::btnTodosClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFPesqGruProd::DBGrid1DblClick);
    connect(SpBtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCadastro, &QPushButton::clicked, this,
            [this] { RegisterForms::openRegister(FormCadastro, QString(), RegisterForms::Context{}); });
    // textEdited fires for the user's typing but not for setText(). After an edit Enter therefore
    // searches, and otherwise it acts on the current row.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { EnterPesquisa = true; });
    connect(Edit1, &QLineEdit::returnPressed, this, &TFPesqGruProd::EnterClick);
    resize(760, 480);
}

TFPesqGruProd::~TFPesqGruProd() = default;

void TFPesqGruProd::setQuery(db::DataSet* query)
{
    query_ = query;
}

void TFPesqGruProd::setLevelCaption(const QString& titulo)
{
    setWindowTitle(kCaption + titulo);
}

void TFPesqGruProd::showDataSet(db::DataSet* ds)
{
    shown_ = ds;
    // The model is rebuilt even for the same data set, because a new statement can bring other
    // columns.
    delete model_;
    model_ = new db::DataSetModel(ds, this);
    DBGrid1->setModel(model_);
    // setModel() gives the view a new selection model, so the binding must come after it.
    model_->bindSelection(DBGrid1->selectionModel());
}

void TFPesqGruProd::abrir()
{
    opened_ = true;
    btnCadastro->setEnabled(!FormCadastro.isEmpty());
    // Without a query or a key column no list is opened, and shown_ is left as it was.
    if (!query_ || CampoChave.trimmed().isEmpty())
        return;
    // The first list: the caller's company and filter, and (unless every row
    // is listed) no row yet; every value is bound.
    SearchStatement st;
    st.lines << QStringLiteral("Select * from ") + Tabela;
    QStringList c;
    if (!Empresa.isEmpty()) {
        c << QStringLiteral("CECODEMP = :Empresa");
        st.params.insert(QStringLiteral("Empresa"), Empresa);
    }
    if (!CampoFiltro.trimmed().isEmpty()) {
        c << CampoFiltro + QStringLiteral(" = :Filtro");
        st.params.insert(QStringLiteral("Filtro"), ValorFiltro);
    }
    if (!CampoRegistro.trimmed().isEmpty() && !MostrarTodos)
        c << CampoRegistro + QStringLiteral(" = 0");
    // With a company and a filter on column X set, this adds "where CECODEMP = :Empresa" and then
    // " and X = :Filtro". With no conditions the statement has no where line.
    for (int k = 0; k < c.size(); ++k)
        st.lines << (k == 0 ? QStringLiteral("where ") : QStringLiteral(" and ")) + c.at(k);
    st.lines << QStringLiteral("Order by ") + CampoChave.trimmed();
    openStatement(*query_, st);
    showDataSet(query_);
}

void TFPesqGruProd::pesquisar(bool byEnter)
{
    if (!shown_)
        return;
    GroupedSearchRules::Input in;
    in.tabela = Tabela;
    in.empresa = Empresa;
    in.campoFiltro = CampoFiltro;
    in.valorFiltro = ValorFiltro;
    in.campoFiltro2 = CampoFiltro2;
    in.valorFiltro2 = ValorFiltro2;
    in.campoRegistro = CampoRegistro;
    in.mostrarTodos = MostrarTodos;
    // The group level searches on the key column. The item level, or a blank key, uses the first
    // column of the list on view. A data set that is not open yet has none, so the column stays
    // empty the first time a group is opened.
    in.column = Agrupado ? CampoChave.trimmed() : QString();
    if (in.column.isEmpty() && shown_->isOpen() && shown_->fieldCount() > 0)
        in.column = shown_->field(0).name();
    in.typedText = Edit1->text();
    in.byEnter = byEnter;
    in.agrupado = Agrupado;
    in.grupoEscolhido = GrupoEscolhido;
    in.tipoGrupo = TipoGrupo;
    // The statement is built from the input gathered above before openStatement() closes the data
    // set, as the column name may come from its open fields.
    openStatement(*shown_, GroupedSearchRules::search(in));
    showDataSet(shown_);
    // With rows found, the next Enter chooses the current one. With none, it searches again.
    EnterPesquisa = shown_->isEmpty();
    if (!shown_->isEmpty())
        DBGrid1->setFocus();
}

void TFPesqGruProd::SpBtPesquisaClick()
{
    pesquisar(false);
}

void TFPesqGruProd::EnterClick()
{
    if (EnterPesquisa) {
        pesquisar(true);
        return;
    }
    DBGrid1DblClick();
}

void TFPesqGruProd::DBGrid1DblClick()
{
    if (!shown_ || !shown_->isOpen() || shown_->isEmpty())
        return;
    // At the item level a double click, or Enter, ends the dialog with this row. At the group
    // level the same action opens the group instead.
    if (!Agrupado) {
        Escolheu = true;
        accept();
        return;
    }
    btnAgrupar->setEnabled(true);
    btnDesagrupar->setEnabled(false);
    lblGrupo->show();
    stGrupo->show();
    // Group code and description come from the current row of the group list, so they must be read
    // before showDataSet() makes itens_ the shown set.
    GrupoEscolhido = int(shown_->field(GroupedSearchRules::campoGrupo(TipoGrupo)).asInteger());
    stGrupo->setText(shown_->field(GroupedSearchRules::descricaoGrupo(TipoGrupo)).asString());
    const GroupedLevel level = GroupedSearchRules::itens(TipoGrupo, false);
    CampoRegistro = level.campoRegistro;
    Tabela = level.tabela;
    CodGrid = level.codGrid;
    setLevelCaption(level.titulo);
    // Cleared before pesquisar(), which passes it on to the search rules and uses it to pick the
    // column.
    Agrupado = false;
    showDataSet(itens_.get());
    pesquisar(false);
}

void TFPesqGruProd::btnAgruparClick()
{
    if (Agrupado)
        return;
    lblGrupo->hide();
    stGrupo->hide();
    btnAgrupar->setEnabled(false);
    btnDesagrupar->setEnabled(true);
    const GroupedLevel level = GroupedSearchRules::grupos(TipoGrupo);
    CampoRegistro = level.campoRegistro;
    Tabela = level.tabela;
    CodGrid = level.codGrid;
    setLevelCaption(level.titulo);
    // Once closed, itens_ offers no first column, so the next group opened starts without a search
    // column again.
    itens_->close();
    Agrupado = true;
    // GrupoEscolhido is -1 at the group level, 0 when all items are listed, and the group's code
    // after one has been opened. pesquisar() hands it to the search rules.
    GrupoEscolhido = -1;
    showDataSet(query_);
    pesquisar(false);
}

void TFPesqGruProd::btnTodosClick()
{
    // Works from either level. Enabling btnAgrupar leaves a way back to the groups from the full
    // item list.
    btnAgrupar->setEnabled(true);
    btnDesagrupar->setEnabled(false);
    GrupoEscolhido = 0;
    lblGrupo->hide();
    stGrupo->hide();
    const GroupedLevel level = GroupedSearchRules::itens(TipoGrupo, true);
    CampoRegistro = level.campoRegistro;
    Tabela = level.tabela;
    CodGrid = level.codGrid;
    setLevelCaption(level.titulo);
    Agrupado = false;
    showDataSet(itens_.get());
    pesquisar(false);
}

QString TSearchQueryProd::Executar()
{
    TFPesqGruProd form;
    form.Escolheu = false;
    form.setQuery(Query);
    // The caller's title lasts until the first change of level, when setLevelCaption() replaces
    // the whole caption.
    form.setWindowTitle(form.windowTitle() + QLatin1Char(' ') + Titulo);
    form.Tabela = Tabela;
    form.Empresa = Empresa;
    form.CampoFiltro = CampoFiltro;
    form.ValorFiltro = ValorFiltro;
    form.CampoChave = CampoChave;
    form.CampoFiltro2 = CampoFiltro2;
    form.ValorFiltro2 = ValorFiltro2;
    form.CampoRegistro = CampoRegistro;
    form.FormCadastro = FormCadastro;
    form.Agrupado = Agrupar;
    form.MostrarTodos = MostrarTodos;
    form.NomeMenu = NomeMenu;
    form.CodGrid = CodGrid;
    form.TipoGrupo = TipoGrupo;
    // abrir() builds the first statement from the fields copied above, so it must follow them all.
    form.abrir();
    ModalRunner::exec(form);
    // Results of an earlier run are wiped first, so a cancelled search returns an empty key.
    Registro.clear();
    Chave.clear();
    Auxiliar.clear();
    // This is the caller's query or the form's itens_, depending on the last level. The latter is
    // destroyed with the form, so the values are copied out as strings here.
    db::DataSet* row = form.shown();
    if (form.Escolheu && row && row->isOpen() && !row->isEmpty()) {
        // The chosen item's code column is the company's purchases code column.
        CampoChave = configuracaoEmpresa().campoCodigoCompras;
        // A blank name or a column missing from the row gives an empty string, so an unset
        // CampoAuxiliar simply leaves Auxiliar empty.
        auto value = [row](const QString& f) {
            return !f.trimmed().isEmpty() && row->hasField(f) ? row->field(f).asString() : QString();
        };
        // A registry column the item level lacks (a group column) gives
        // the item level's own registry number.
        Registro = value(row->hasField(CampoRegistro) ? CampoRegistro : form.CampoRegistro);
        Chave = value(CampoChave);
        Auxiliar = value(CampoAuxiliar);
    }
    return Chave;
}

}  // namespace kv::ui
