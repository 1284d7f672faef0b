/*
 * Edits a client's fixed revenue entry: a header with operation and revenue code, and a list of
 * items. Loading a client brings its stored entry, or a blank one with a reserved number, into
 * entrada_, and from then on the screen works on that copy in memory. Items are typed into shared
 * fields, posted into entrada_.itens and redrawn in the grid, whose row numbers match the list's
 * indices. Nothing reaches the database before BtnGravarClick. carregado_, editandoItem_ and
 * itemEditado_ decide which actions are open, and estadoOcioso returns them all to the empty
 * state.
 */
#include "finance/recurring/forms/TFrmFixosReceitas.h"

#include "common/AmountText.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "finance/recurring/FixedRevenueLookups.h"
#include "finance/recurring/ForecastTitles.h"
#include "finance/recurring/RecurringGrids.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/AmountEdits.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "ui/TKvQuery.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

namespace {

// The item list's columns, by the names their user layout is kept under,
// and their titles. The list shows the items as the form holds them
// (posted, not yet saved), as the texts the screen shows.
const QStringList kColunasDaLista{QStringLiteral("PR_CODIGO"),        QStringLiteral("PR_DESCRICAO"),
                                  QStringLiteral("IT_VALOR"),         QStringLiteral("IT_DATA_INICIO"),
                                  QStringLiteral("IT_VENCIMENTO"),    QStringLiteral("IT_MES_BASE"),
                                  QStringLiteral("IT_ATIVO_INATIVO"), QStringLiteral("IT_CONTRATO")};
// Paired with kColunasDaLista by position, so a column added to one needs its title at the same
// place in the other. The bytes are UTF-8 and are converted when the titles are set.
const char* const kTitulosDaLista[] = {"Código", "Descrição", "Valor",  "Início",
                                       "Vencimento", "Mês Base", "Status", "Contrato"};
// RDB$DATABASE is Firebird's one-row system table and the condition is false, so this yields the
// columns and no rows. The casts set how much text each column holds: 7 fits "Inativo", 10 a date
// such as 31/12/2024. Columns follow the order of kColunasDaLista, because mostrarItens fills them
// by index.
const char* const kLinhasDaLista =
    "select cast(null as varchar(6)) as PR_CODIGO, cast(null as varchar(60)) as PR_DESCRICAO,"
    " cast(null as varchar(20)) as IT_VALOR, cast(null as varchar(10)) as IT_DATA_INICIO,"
    " cast(null as varchar(2)) as IT_VENCIMENTO, cast(null as varchar(10)) as IT_MES_BASE,"
    " cast(null as varchar(7)) as IT_ATIVO_INATIVO, cast(null as varchar(3)) as IT_CONTRATO"
    " from RDB$DATABASE where 1 = 0";

// Inactive items in silver, "Status" and "Contrato" in bold.
class ItensFixosModel : public db::DataSetModel {
public:
    using db::DataSetModel::DataSetModel;
    // The status is read from the row's own status column whatever cell is being painted, so an
    // inactive item turns silver across the whole row. Roles not handled here go to the base
    // model.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.isValid()) {
            const int status = kColunasDaLista.indexOf(QStringLiteral("IT_ATIVO_INATIVO"));
            const bool ativo =
                dataSet()->value(index.row(), status).toString() != QLatin1String("Inativo");
            return QColor(ativo ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
        }
        if (role == Qt::FontRole && index.isValid()) {
            // The column is found by field name and not by position, so bold follows the field and
            // not its place in the grid.
            const QString campo = fieldNameAt(index.column());
            if (campo == QLatin1String("IT_ATIVO_INATIVO") || campo == QLatin1String("IT_CONTRATO")) {
                QFont f;
                f.setBold(true);
                return f;
            }
        }
        return db::DataSetModel::data(index, role);
    }
};

// Here `largura` limits the number of characters. The width in pixels is fixed at 80, and the
// validator lets digits or an empty text through.
QLineEdit* editCodigo(QWidget* pai, const char* nome, int largura)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setMaxLength(largura);
    e->setMaximumWidth(80);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// A caption whose mnemonic moves to the field beside it.
QLabel* rotulo(const QString& texto, QWidget* campo)
{
    auto* l = new QLabel(texto, campo->parentWidget());
    l->setBuddy(campo);
    return l;
}

// Blank or non-numeric text gives 0, so callers need no separate test before a lookup.
int numeroDe(const QLineEdit* e)
{
    return e->text().trimmed().toInt();
}

}  // namespace

// Builds the widgets first, then the connections, then the default searches. The database is not
// queried for the item list here, so the window can be created before a connection exists.
TFrmFixosReceitas::TFrmFixosReceitas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmFixosReceitas"));
    setWindowTitle(QString::fromUtf8("Lançamento Fixo de Receitas"));
    resize(780, 720);
    auto* raiz = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    raiz->addLayout(cab);
    DBEdit1 = ui::namedWidget<QLineEdit>(this, "DBEdit1");
    DBEdit1->setReadOnly(true);
    DBEdit1->setMaximumWidth(80);
    EditCliente = ui::namedWidget<QLineEdit>(this, "EditCliente");
    EditCliente->setMaxLength(5);
    EditCliente->setMaximumWidth(80);
    ui::setUpperCase(EditCliente);
    LbCliente = ui::namedWidget<QLabel>(this, "LbCliente");
    SpeedButtonCarga = ui::namedWidget<QToolButton>(this, "SpeedButtonCarga");
    SpeedButtonCarga->setText(QStringLiteral("..."));
    MaNo_Registro = editCodigo(this, "MaNo_Registro", 4);
    LbOperacao = ui::namedWidget<QLabel>(this, "LbOperacao");
    MaskEdit1 = ui::namedWidget<QLineEdit>(this, "MaskEdit1");
    // Group and item of the revenue code, shown "001.001".
    MaskEdit1->setInputMask(QStringLiteral("999.999;_"));
    MaskEdit1->setMaximumWidth(80);
    LbReceita = ui::namedWidget<QLabel>(this, "LbReceita");
    cab->addWidget(rotulo(QString::fromUtf8("Lançamento:"), DBEdit1), 0, 0);
    cab->addWidget(DBEdit1, 0, 1);
    cab->addWidget(rotulo(QStringLiteral("C&liente:"), EditCliente), 1, 0);
    cab->addWidget(EditCliente, 1, 1);
    cab->addWidget(SpeedButtonCarga, 1, 2);
    cab->addWidget(LbCliente, 1, 3, 1, 3);
    cab->addWidget(rotulo(QString::fromUtf8("Op. Saída:"), MaNo_Registro), 2, 0);
    cab->addWidget(MaNo_Registro, 2, 1);
    cab->addWidget(LbOperacao, 2, 3);
    cab->addWidget(rotulo(QStringLiteral("Receita:"), MaskEdit1), 3, 0);
    cab->addWidget(MaskEdit1, 3, 1);
    cab->addWidget(LbReceita, 3, 3);
    cab->setColumnStretch(3, 1);

    auto* itemBox = new QGroupBox(this);
    raiz->addWidget(itemBox);
    auto* g = new QGridLayout(itemBox);
    EditProduto = editCodigo(itemBox, "EditProduto", 6);
    LbProduto = ui::namedWidget<QLabel>(itemBox, "LbProduto");
    DtCadastro = editData(itemBox, "DtCadastro");
    DtInicio = editData(itemBox, "DtInicio");
    DtTermino = editData(itemBox, "DtTermino");
    CbMesBase = ui::namedWidget<QComboBox>(itemBox, "CbMesBase");
    for (int m = 1; m <= 12; ++m)
        CbMesBase->addItem(NomeDoMes(m));
    SpVencimento = ui::namedWidget<QSpinBox>(itemBox, "SpVencimento");
    SpVencimento->setRange(1, 31);
    EdValor = ui::namedWidget<QLineEdit>(itemBox, "EdValor");
    EdValor->setMaximumWidth(120);
    EditVendedor1 = editCodigo(itemBox, "EditVendedor1", 6);
    LbVendedor1 = ui::namedWidget<QLabel>(itemBox, "LbVendedor1");
    EdComissao1 = ui::namedWidget<QLineEdit>(itemBox, "EdComissao1");
    EdComissao1->setMaximumWidth(70);
    EditVendedor2 = editCodigo(itemBox, "EditVendedor2", 6);
    LbVendedor2 = ui::namedWidget<QLabel>(itemBox, "LbVendedor2");
    EdComissao2 = ui::namedWidget<QLineEdit>(itemBox, "EdComissao2");
    EdComissao2->setMaximumWidth(70);
    EditMoeda = editCodigo(itemBox, "EditMoeda", 6);
    LbMoeda = ui::namedWidget<QLabel>(itemBox, "LbMoeda");
    EdEmail = ui::namedWidget<QLineEdit>(itemBox, "EdEmail");
    EdEmail->setMaxLength(70);
    EdComplemento = ui::namedWidget<QLineEdit>(itemBox, "EdComplemento");
    EdComplemento->setMaxLength(50);
    CkAtivo = ui::namedCheckBox(itemBox, "CkAtivo", QStringLiteral("Ati&vo"));
    CkContrato = ui::namedCheckBox(itemBox, "CkContrato", QStringLiteral("Contrato"));
    // `l` is the running grid row. The last widget of a row carries the increment, so a new row is
    // added by following the same pattern.
    int l = 0;
    g->addWidget(rotulo(QString::fromUtf8("Ser&viço:"), EditProduto), l, 0);
    g->addWidget(EditProduto, l, 1);
    g->addWidget(LbProduto, l++, 2, 1, 4);
    g->addWidget(rotulo(QStringLiteral("Ca&dastro"), DtCadastro), l, 0);
    g->addWidget(DtCadastro, l, 1);
    g->addWidget(rotulo(QStringLiteral("I&nício"), DtInicio), l, 2);
    g->addWidget(DtInicio, l, 3);
    g->addWidget(rotulo(QString::fromUtf8("&Término"), DtTermino), l, 4);
    g->addWidget(DtTermino, l++, 5);
    g->addWidget(rotulo(QString::fromUtf8("Mês &Base"), CbMesBase), l, 0);
    g->addWidget(CbMesBase, l, 1);
    g->addWidget(rotulo(QStringLiteral("V&encimento:"), SpVencimento), l, 2);
    g->addWidget(SpVencimento, l, 3);
    g->addWidget(rotulo(QStringLiteral(" &Valor "), EdValor), l, 4);
    g->addWidget(EdValor, l++, 5);
    auto* meses = new QGridLayout;
    // Months fill two rows of six: January (0) lands in row 0, column 0, and July (6) in row 1,
    // column 0. The object names count from 1, so those two are CkMes1 and CkMes7.
    for (int m = 0; m < 12; ++m) {
        CkMeses[m] = new QCheckBox(NomeDoMes(m + 1), itemBox);
        CkMeses[m]->setObjectName(QStringLiteral("CkMes%1").arg(m + 1));
        meses->addWidget(CkMeses[m], m / 6, m % 6);
    }
    g->addLayout(meses, l++, 0, 1, 6);
    BtnSelecionarMeses = ui::namedButton(itemBox, "BtnSelecionarMeses", QStringLiteral("Selecionar todos os meses"));
    BtnDesmarcarMeses = ui::namedButton(itemBox, "BtnDesmarcarMeses", QStringLiteral("Desmarcar todos os meses"));
    g->addWidget(BtnSelecionarMeses, l, 0, 1, 3);
    g->addWidget(BtnDesmarcarMeses, l++, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Vendedor (&1):"), EditVendedor1), l, 0);
    g->addWidget(EditVendedor1, l, 1);
    g->addWidget(LbVendedor1, l, 2, 1, 2);
    g->addWidget(rotulo(QString::fromUtf8("C&omissão:"), EdComissao1), l, 4);
    g->addWidget(EdComissao1, l++, 5);
    g->addWidget(rotulo(QStringLiteral("Vendedor (&2):"), EditVendedor2), l, 0);
    g->addWidget(EditVendedor2, l, 1);
    g->addWidget(LbVendedor2, l, 2, 1, 2);
    g->addWidget(rotulo(QString::fromUtf8("Co&missão:"), EdComissao2), l, 4);
    g->addWidget(EdComissao2, l++, 5);
    g->addWidget(rotulo(QStringLiteral("Moeda/&Fator:"), EditMoeda), l, 0);
    g->addWidget(EditMoeda, l, 1);
    g->addWidget(LbMoeda, l++, 2, 1, 4);
    g->addWidget(rotulo(QStringLiteral("E&Mail:"), EdEmail), l, 0);
    g->addWidget(EdEmail, l++, 1, 1, 5);
    g->addWidget(rotulo(QStringLiteral("Complemento:"), EdComplemento), l, 0);
    g->addWidget(EdComplemento, l, 1, 1, 3);
    g->addWidget(CkAtivo, l, 4);
    g->addWidget(CkContrato, l++, 5);

    auto* barra = new QHBoxLayout;
    raiz->addLayout(barra);
    const auto botao = [this, barra](const char* nome, const QString& texto) {
        auto* b = ui::namedWidget<QToolButton>(this, nome);
        b->setText(texto);
        barra->addWidget(b);
        return b;
    };
    TBtnItemPrimeiro = botao("TBtnItemPrimeiro", QString::fromUtf8("|◀"));
    TBtnItemAnterior = botao("TBtnItemAnterior", QString::fromUtf8("◀"));
    TBtnItemProximo = botao("TBtnItemProximo", QString::fromUtf8("▶"));
    TBtnItemUltimo = botao("TBtnItemUltimo", QString::fromUtf8("▶|"));
    TBtnItemIncluir = botao("TBtnItemIncluir", QStringLiteral("+"));
    TBtnItemEditar = botao("TBtnItemEditar", QStringLiteral("Editar"));
    TBtnItemPost = botao("TBtnItemPost", QString::fromUtf8("✓"));
    TBtnItemExcluir = botao("TBtnItemExcluir", QStringLiteral("-"));
    TBtnItemCancelar = botao("TBtnItemCancelar", QStringLiteral("X"));
    barra->addStretch();
    raiz->addWidget(new QLabel(QStringLiteral("Receitas Cadastradas para o Lançamento"), this));
    DBGrid1 = ui::namedWidget<ui::TKvDBGrid>(this, "DBGrid1");
    // Opened with the first item shown: the window may be built before the
    // database is reached.
    itens_ = new db::DataSet(QString::fromLatin1(kLinhasDaLista), this);
    // The rows exist just for display. With cached updates they stay in memory, and mostrarItens
    // can throw the previous set away with cancelUpdates.
    itens_->setCachedUpdates(true);
    auto* modelo = new ItensFixosModel(itens_, DBGrid1);
    modelo->setColumns(kColunasDaLista);
    for (int c = 0; c < kColunasDaLista.size(); ++c)
        modelo->setTitle(kColunasDaLista[c], QString::fromUtf8(kTitulosDaLista[c]));
    DBGrid1->setDataSetModel(modelo);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(DBGrid1, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    VerLogItem = PopupMenu1->addAction(QStringLiteral("Ver Log"));
    VerLogItem->setObjectName(QStringLiteral("VerLogItem"));
    connect(VerLogItem, &QAction::triggered, this, &TFrmFixosReceitas::VerLogClick);
    DBGrid1->setPopupMenu(PopupMenu1);
    DBGrid1->setAddMenu(true);
    // The layout is saved when the window closes.
    DBGrid1->AutoSave = false;
    DBGrid1->setCodGrid(grids::kItensFixosReceitas.number);
    DBGrid1->setCodUsu(users::configModulos().Usuario);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGravar = ui::namedButton(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedButton(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnExcluir = ui::namedButton(this, "BtnExcluir", QStringLiteral("E&xcluir"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnExcluir, BtnSair})
        rodape->addWidget(b);

    // These fields get their exit check or F2 search from eventFilter. A field with new behaviour
    // of that kind has to be added here as well.
    for (QLineEdit* e : {EditCliente, EditProduto, MaNo_Registro, MaskEdit1, EditVendedor1, EditVendedor2, EditMoeda,
                         DtCadastro})
        e->installEventFilter(this);
    // The load runs even when the search returns nothing, using the code already in the field, so
    // the button also serves a typed code.
    connect(SpeedButtonCarga, &QToolButton::clicked, this, [this] {
        const QString c = pesquisaCliente ? pesquisaCliente() : QString();
        if (!c.isEmpty())
            EditCliente->setText(c);
        SpeedButtonCargaClick();
    });
    connect(BtnSelecionarMeses, &QPushButton::clicked, this, &TFrmFixosReceitas::BtnSelecionarMesesClick);
    connect(BtnDesmarcarMeses, &QPushButton::clicked, this, &TFrmFixosReceitas::BtnDesmarcarMesesClick);
    // Moving through the items shows each one, as a click on its row does.
    const auto mover = [this](QToolButton* b, std::function<int(int atual, int total)> destino) {
        // `destino` is captured by copy because the click comes long after the constructor has
        // returned. The row is clamped to the list: with five items and row 4 current, "next" asks
        // for 5 and gets 4, and with no current row "previous" asks for -2 and gets 0.
        connect(b, &QToolButton::clicked, this, [this, destino] {
            const int total = int(entrada_.itens.size());
            if (!editandoItem_ && total > 0)
                DBGrid1->selectRow(qBound(0, destino(linhaAtual(), total), total - 1));
        });
    };
    mover(TBtnItemPrimeiro, [](int, int) { return 0; });
    mover(TBtnItemAnterior, [](int atual, int) { return atual - 1; });
    mover(TBtnItemProximo, [](int atual, int) { return atual + 1; });
    mover(TBtnItemUltimo, [](int, int total) { return total - 1; });
    connect(TBtnItemIncluir, &QToolButton::clicked, this, &TFrmFixosReceitas::NovoItem);
    connect(TBtnItemEditar, &QToolButton::clicked, this, &TFrmFixosReceitas::EditarItem);
    // Wrapped in a lambda to drop the bool result, which matters to BtnGravarClick but not to the
    // button.
    connect(TBtnItemPost, &QToolButton::clicked, this, [this] { PostarItem(); });
    connect(TBtnItemExcluir, &QToolButton::clicked, this, &TFrmFixosReceitas::ExcluirItem);
    connect(TBtnItemCancelar, &QToolButton::clicked, this, &TFrmFixosReceitas::CancelarItem);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { EditarItem(); });
    // Connected after the model is set, because a Qt view creates a new selection model when it is
    // given a model, and an earlier connection would stay on the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                const int linha = atual.row();
                // While an item is being edited the fields hold unposted text, so moving in the
                // grid must not overwrite them. The bounds test covers the moments when grid and
                // list differ.
                if (!editandoItem_ && linha >= 0 && linha < entrada_.itens.size())
                    mostrarItem(entrada_.itens[linha]);
            });
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmFixosReceitas::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmFixosReceitas::BtnCancelarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmFixosReceitas::BtnExcluirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);

    // The default searches return the code that goes into the edit and drop the record key, since
    // the fields resolve codes themselves. An empty result means nothing was chosen.
    pesquisaCliente = [] {
        QString codigo, registro;
        ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo,
                                    EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD), QString(), registro);
        return codigo;
    };
    pesquisaServico = [] {
        QString codigo, registro;
        ui::PesquisaProduto(QStringLiteral("TfrmCadServicos"), codigo, QStringLiteral("S"),
                            EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD), QString(), registro);
        return codigo;
    };
    pesquisaIndice = [] {
        QString codigo, registro;
        ui::PesquisaIndiceEconomico(QStringLiteral("TFrmIndicesEconomicos"), codigo, registro);
        return codigo;
    };
    // Comes last because it clears, enables and disables widgets that have to exist by now.
    estadoOcioso();
}

// Meant to be called before the window is shown, because showEvent is what starts the load of
// ClienteInicial. With ClienteFixo set, cliente_ keeps the key given here and a typed code does
// not replace it.
void TFrmFixosReceitas::applyRequest(const FixedRevenuesRequest& pedido)
{
    ClienteInicial = pedido.cliente;
    cliente_ = pedido.cliente;
    ClienteFixo = pedido.doCadastroCliente;
}

QString TFrmFixosReceitas::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

// Gives -1 when the grid has no current row. Callers test the range against entrada_.itens before
// they index it.
int TFrmFixosReceitas::linhaAtual() const
{
    return DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
}

void TFrmFixosReceitas::VerLogClick()
{
    const int linha = linhaAtual();
    // An item posted but not yet saved has no number of its own, so there is no stored row whose
    // log could be shown.
    if (linha < 0 || linha >= entrada_.itens.size() || entrada_.itens[linha].registro == 0)
        return;
    try {
        ui::TKvQuery consulta(
            QStringLiteral("select * from FIXOS_RECEITAS_ITENS where FR_REGISTRO = :Fixo and "
                           "IT_REGISTRO = :Item"));
        consulta.setParam(QStringLiteral("Fixo"), entrada_.registro);
        consulta.setParam(QStringLiteral("Item"), entrada_.itens[linha].registro);
        consulta.Log = true;
        // The query selects the item by entry number and item number together, so both columns are
        // named as its key.
        consulta.PrimaryKeys = QStringList{QStringLiteral("FR_REGISTRO"), QStringLiteral("IT_REGISTRO")};
        consulta.open();
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // Users with access to all companies see the log unfiltered, and the others see it limited
        // to their own company codes.
        ui::VerLog(consulta, e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda(), QString::fromUtf8(ex.what()));
    }
}

void TFrmFixosReceitas::closeEvent(QCloseEvent* event)
{
    // AutoSave is off, so this is the place where the user's column layout gets stored.
    DBGrid1->GravarLayout();
    QWidget::closeEvent(event);
}

void TFrmFixosReceitas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The zero timer puts the load off until control returns to the event loop, so a message it
    // raises comes after the show has been handled. Later shows skip it, because the load sets
    // ClienteInicial to 0.
    if (ClienteInicial > 0)
        QTimer::singleShot(0, this, &TFrmFixosReceitas::carregarClienteInicial);
}

void TFrmFixosReceitas::carregarClienteInicial()
{
    if (ClienteInicial <= 0)
        return;
    // The opener's client is shown by its reduced code without the client
    // edit's exit check.
    EditCliente->setText(FixedRevenueLookups::reduzidoDoCliente(ClienteInicial));
    // ClienteInicial has to be still positive here: SpeedButtonCargaClick tests it to start a new
    // item at once. It is zeroed afterwards so that the next load behaves normally.
    SpeedButtonCargaClick();
    ClienteInicial = 0;
}

// FocusOut runs the field's check and then lets the event through. Disabling a field that has the
// focus also takes the focus away, so the enabled tests on client and service keep their checks
// from running again when a load or a post disables them.
bool TFrmFixosReceitas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the client edit for "Sair" closes the window instead of
        // loading the client again.
        if (watched == EditCliente && EditCliente->isEnabled() && !ui::IgnorarValidacao(EditCliente))
            EditClienteExit();
        else if (watched == EditProduto && EditProduto->isEnabled())
            EditProdutoExit();
        else if (watched == MaNo_Registro)
            MaNo_RegistroExit();
        else if (watched == MaskEdit1)
            MaskEdit1Exit();
        else if (watched == EditVendedor1)
            EditVendedor1Exit();
        else if (watched == EditVendedor2)
            EditVendedor2Exit();
        else if (watched == EditMoeda)
            EditMoedaExit();
        else if (watched == DtCadastro)
            DtCadastroExit();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        // The button is clicked and not its handler called, so a disabled button, as when an entry
        // is loaded, makes F2 do nothing.
        if (watched == EditCliente)
            SpeedButtonCarga->click();
        else if (watched == EditProduto && pesquisaServico) {
            const QString c = pesquisaServico();
            if (!c.isEmpty()) {
                EditProduto->setText(c);
                EditProdutoExit();
                // EditProdutoExit has just resolved produto_, so the service's price can be read
                // by key. It is filled in for a new item alone, because an item being edited
                // already has an agreed value that should stay.
                if (const auto s = FixedRevenueLookups::servico(produto_); s && itemEditado_ < 0)
                    EdValor->setText(amountText(s->valor));
            }
        } else if (watched == EditMoeda && pesquisaIndice) {
            if (const QString c = pesquisaIndice(); !c.isEmpty()) {
                EditMoeda->setText(c);
                EditMoedaExit();
            }
        }
        // F2 is consumed on all watched fields, including those with no search behind them.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs at start, after a save and on cancel. It drops entrada_ and the flags before it touches the
// widgets, because mostrarItens and habilitarItem read them. The client code and name are left on
// screen, so the same client can be loaded again.
void TFrmFixosReceitas::estadoOcioso()
{
    entrada_ = {};
    carregado_ = false;
    novaEntrada_ = false;
    editandoItem_ = false;
    itemEditado_ = -1;
    // The remembered dates belong to the entry just closed and must not be offered for the next
    // client's items.
    ultimo_.reset();
    DBEdit1->clear();
    for (QLineEdit* e : {EditProduto, MaNo_Registro, MaskEdit1, EditVendedor1, EditVendedor2, EditMoeda})
        e->clear();
    for (QLabel* lb : {LbOperacao, LbReceita})
        lb->clear();
    limparItem();
    // entrada_ is empty by now, so this empties the grid, or does nothing if the dataset has not
    // been opened yet.
    mostrarItens();
    EditCliente->setEnabled(true);
    SpeedButtonCarga->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             MaNo_Registro, MaskEdit1, BtnGravar, BtnCancelar, BtnExcluir, TBtnItemIncluir, TBtnItemEditar,
             TBtnItemExcluir, TBtnItemPrimeiro, TBtnItemAnterior, TBtnItemProximo, TBtnItemUltimo})
        w->setEnabled(false);
    BtnSair->setEnabled(true);
    habilitarItem(false);
    EditCliente->setFocus();
}

// Switches between the two halves of the screen: with `sim` the item fields, post and cancel are
// open, and without it the navigation, add, edit and delete buttons. Those buttons also need
// carregado_, so the flag has to be up to date before the call.
void TFrmFixosReceitas::habilitarItem(bool sim)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditProduto, DtCadastro, DtInicio, DtTermino, CbMesBase, SpVencimento, EdValor, EditVendedor1,
             EdComissao1, EditVendedor2, EdComissao2, EditMoeda, EdEmail, EdComplemento, CkAtivo, CkContrato,
             BtnSelecionarMeses, BtnDesmarcarMeses, TBtnItemPost, TBtnItemCancelar})
        w->setEnabled(sim);
    for (QCheckBox* c : CkMeses)
        c->setEnabled(sim);
    for (QWidget* w :
         std::initializer_list<QWidget*>{TBtnItemIncluir, TBtnItemEditar, TBtnItemExcluir, TBtnItemPrimeiro,
                                         TBtnItemAnterior, TBtnItemProximo, TBtnItemUltimo})
        w->setEnabled(carregado_ && !sim);
}

// Clears texts, labels and resolved keys. Check boxes, month combo and due day keep their values,
// which is enough because mostrarItem sets all of them for the item it shows.
void TFrmFixosReceitas::limparItem()
{
    for (QLineEdit* e : {EditProduto, DtCadastro, DtInicio, DtTermino, EdValor, EditVendedor1, EdComissao1,
                         EditVendedor2, EdComissao2, EditMoeda, EdEmail, EdComplemento})
        e->clear();
    for (QLabel* lb : {LbProduto, LbVendedor1, LbVendedor2, LbMoeda})
        lb->clear();
    produto_ = vendedor1_ = vendedor2_ = indice_ = 0;
}

void TFrmFixosReceitas::EditClienteExit()
{
    if (EditCliente->text().trimmed().isEmpty()) {
        // A blank field forgets the client unless the opener fixed it.
        if (!ClienteFixo)
            cliente_ = 0;
        return;
    }
    // The code is rewritten in its normal form before the lookup, so the field shows what is
    // searched for.
    EditCliente->setText(FixedRevenueLookups::codigoCliente(EditCliente->text()));
    if (!FixedRevenueLookups::cliente(EditCliente->text())) {
        MessageService::information(legenda(), QString::fromUtf8("Cliente não encontrado!"));
        EditCliente->setFocus();
        return;
    }
    SpeedButtonCargaClick();
}

// Loads the client's entry, or starts one, and moves the screen from idle to loaded. The failure
// exits come before carregado_ is set, so after a failure the client can still be changed and
// tried again.
void TFrmFixosReceitas::SpeedButtonCargaClick()
{
    // A second load would replace entrada_ and lose items that are not yet saved.
    if (carregado_)
        return;
    const auto cliente = FixedRevenueLookups::cliente(FixedRevenueLookups::codigoCliente(EditCliente->text()));
    // With a fixed client the opener's key stands, while name and e-mail below still come from the
    // code in the field.
    if (!ClienteFixo)
        cliente_ = cliente ? cliente->chave : 0;
    ultimo_.reset();
    if (!cliente || cliente_ <= 0) {
        MessageService::error(legenda(), QString::fromUtf8("Cliente não encontrado."));
        EditCliente->setFocus();
        EditCliente->selectAll();
        return;
    }
    LbCliente->setText(cliente->descricao);
    emailCliente_ = cliente->email;
    try {
        // A result of 0 or less means that the client has no entry yet, and a blank one is used
        // instead.
        const int registro = FixedRevenues::entradaDoCliente(cliente_);
        entrada_ = registro > 0 ? FixedRevenues::carregar(registro) : FixedRevenues::Entrada{};
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    entrada_.cliente = cliente_;
    // Decided before the number is reserved, since afterwards the two cases look alike: a new
    // entry goes from 0 to, say, 57, and this test would then call it a stored one.
    novaEntrada_ = entrada_.registro <= 0;
    // A new entry shows the number it is saved under.
    if (novaEntrada_) {
        try {
            entrada_.registro = FixedRevenues::novoRegistro();
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), e.message());
            return;
        }
    }
    // Set before the calls below, because habilitarItem opens the item buttons by it and NovoItem
    // refuses to work without it.
    carregado_ = true;
    mostrarEntrada();
    mostrarItens();
    EditCliente->setEnabled(false);
    SpeedButtonCarga->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{MaNo_Registro, MaskEdit1, BtnGravar, BtnCancelar, BtnExcluir})
        w->setEnabled(true);
    // A loaded entry is left through save, cancel or delete, each of which can bring the exit
    // button back by way of estadoOcioso.
    BtnSair->setEnabled(false);
    habilitarItem(false);
    // A new entry has nothing to show, and an opener that passed a client wants to add to it, so
    // both go straight to a blank item. Otherwise selecting row 0 shows the first item through the
    // row-change handler.
    if (novaEntrada_ || ClienteInicial > 0)
        NovoItem();
    else if (!entrada_.itens.isEmpty())
        DBGrid1->selectRow(0);
}

void TFrmFixosReceitas::mostrarEntrada()
{
    DBEdit1->setText(entrada_.registro > 0 ? QString::number(entrada_.registro) : QString());
    MaNo_Registro->clear();
    LbOperacao->clear();
    // The entry stores keys while the fields show codes, so both are looked up by key. A key of 0
    // skips the lookup and leaves the field blank, and a key with no match does the same.
    if (const auto op = entrada_.operacao > 0 ? FixedRevenueLookups::operacaoPorChave(entrada_.operacao)
                                              : std::nullopt) {
        MaNo_Registro->setText(op->codigo);
        LbOperacao->setText(op->descricao);
    }
    MaskEdit1->clear();
    LbReceita->clear();
    if (const auto re = entrada_.receita > 0 ? FixedRevenueLookups::receitaPorChave(entrada_.receita)
                                             : std::nullopt) {
        MaskEdit1->setText(re->codigo);
        LbReceita->setText(re->descricao);
    }
}

// Rebuilds the grid from entrada_.itens in list order. Row n is then item n, which linhaAtual's
// callers rely on when they index the list with a grid row.
void TFrmFixosReceitas::mostrarItens()
{
    if (!itens_->isOpen()) {
        // Before the first item there is nothing to clear, so the dataset stays closed and the
        // database is not needed.
        if (entrada_.itens.isEmpty())
            return;
        itens_->open();
    }
    // One notice for the whole list, not one redraw per row.
    emit itens_->rowsAboutToChange();
    {
        // Blocks the dataset's own signals during the refill. The two notices have to be emitted
        // outside this block, or they would be swallowed with the rest.
        const QSignalBlocker quieto(itens_);
        // Drops the rows of the previous fill, which exist just as cached inserts. Without it the
        // list would grow by a full copy at each refresh.
        itens_->cancelUpdates();
        for (const FixedRevenues::Item& it : entrada_.itens) {
            const auto s = FixedRevenueLookups::servico(it.produto);
            // The texts are written by index, so their order has to follow kColunasDaLista. The
            // base month is clamped to 1 to 12 before it is named, so a stored 0 shows as January.
            const QStringList textos{s ? s->codigo : QString(),
                                     s ? s->descricao : QString(),
                                     amountText(it.valor),
                                     it.inicio.toString(formatoData()),
                                     QString::number(it.vencimento),
                                     NomeDoMes(qBound(1, it.mesBase, 12)),
                                     it.ativo ? QStringLiteral("Ativo") : QStringLiteral("Inativo"),
                                     it.contrato ? QStringLiteral("Sim") : QString::fromUtf8("Não")};
            itens_->append();
            for (int c = 0; c < textos.size(); ++c)
                itens_->field(c).setValue(textos[c]);
            itens_->post();
        }
    }
    emit itens_->rowsChanged();
}

// Starts from cleared fields, so a code whose key finds no record shows blank and not the previous
// item's text.
void TFrmFixosReceitas::mostrarItem(const FixedRevenues::Item& it)
{
    limparItem();
    produto_ = it.produto;
    if (const auto s = FixedRevenueLookups::servico(it.produto)) {
        EditProduto->setText(s->codigo);
        LbProduto->setText(s->descricao);
    }
    mostrarData(DtCadastro, it.cadastro);
    mostrarData(DtInicio, it.inicio);
    mostrarData(DtTermino, it.termino);
    // Clamped first and then shifted to the combo's zero base: 0 becomes 1 and selects index 0,
    // while 13 becomes 12 and selects index 11.
    CbMesBase->setCurrentIndex(qBound(1, it.mesBase, 12) - 1);
    SpVencimento->setValue(it.vencimento);
    EdValor->setText(amountText(it.valor));
    for (int m = 0; m < 12; ++m)
        CkMeses[m]->setChecked(it.meses[m]);
    // A key of 0 means no seller, and the lookup is skipped.
    const auto vend = [](int chave, QLineEdit* e, QLabel* lb) {
        if (const auto v = chave > 0 ? FixedRevenueLookups::vendedorPorChave(chave) : std::nullopt) {
            e->setText(v->codigo);
            lb->setText(v->descricao);
        }
    };
    // The keys are kept even when no seller is found for them, so posting the item without
    // touching the field writes the same key back.
    vendedor1_ = it.vendedor1;
    vendedor2_ = it.vendedor2;
    vend(it.vendedor1, EditVendedor1, LbVendedor1);
    vend(it.vendedor2, EditVendedor2, LbVendedor2);
    EdComissao1->setText(amountText(it.comissao1));
    EdComissao2->setText(amountText(it.comissao2));
    indice_ = it.indice;
    if (const auto i = it.indice > 0 ? FixedRevenueLookups::indicePorChave(it.indice) : std::nullopt) {
        EditMoeda->setText(i->codigo);
        LbMoeda->setText(i->descricao);
    }
    EdEmail->setText(it.email);
    EdComplemento->setText(it.complemento);
    CkAtivo->setChecked(it.ativo);
    CkContrato->setChecked(it.contrato);
}

// Refuses while another item is open, because both would share the same fields. The item is not in
// the list yet: PostarItem appends it.
void TFrmFixosReceitas::NovoItem()
{
    if (!carregado_ || editandoItem_)
        return;
    FixedRevenues::Item it;
    const QDate hoje = QDate::currentDate();
    it.cadastro = hoje;
    it.inicio = hoje;
    // Base month and due day come from today: on 17 May the item starts with month 5 and day 17.
    it.mesBase = hoje.month();
    it.vencimento = hoje.day();
    it.email = emailCliente_;
    mostrarItem(it);
    // mostrarItem has written the blank item's amounts as text, so they are cleared to let the
    // user type into empty fields.
    EdValor->clear();
    EdComissao1->clear();
    EdComissao2->clear();
    // -1 marks a new item. itemDigitado then starts from a blank item, and PostarItem appends
    // instead of replacing.
    itemEditado_ = -1;
    editandoItem_ = true;
    habilitarItem(true);
    EditProduto->setFocus();
}

void TFrmFixosReceitas::EditarItem()
{
    const int linha = linhaAtual();
    if (!carregado_ || editandoItem_ || linha < 0 || linha >= entrada_.itens.size())
        return;
    // Reloaded from the list, so editing starts from the posted values whatever the fields were
    // showing.
    mostrarItem(entrada_.itens[linha]);
    itemEditado_ = linha;
    editandoItem_ = true;
    habilitarItem(true);
}

// entrada_.itens is not touched while an item is being edited, so undoing is a matter of showing
// the current row again, or clearing the fields when there is none.
void TFrmFixosReceitas::CancelarItem()
{
    editandoItem_ = false;
    itemEditado_ = -1;
    habilitarItem(false);
    const int linha = linhaAtual();
    if (linha >= 0 && linha < entrada_.itens.size())
        mostrarItem(entrada_.itens[linha]);
    else
        limparItem();
}

// Builds an item from the fields, or returns nullopt at the first required one that is missing.
// With `avisar` the user is told and the focus moves to that field, and without it the refusal is
// silent.
std::optional<FixedRevenues::Item> TFrmFixosReceitas::itemDigitado(bool avisar)
{
    const auto recusar = [&](const char* texto, QWidget* foco) -> std::optional<FixedRevenues::Item> {
        if (avisar) {
            MessageService::error(legenda(), QString::fromUtf8(texto));
            foco->setFocus();
        }
        return std::nullopt;
    };
    if (EditProduto->text().trimmed().isEmpty())
        return recusar("Necessário informar o produto.", EditProduto);
    if (!dataDe(DtCadastro).isValid())
        return recusar("Necessário informar a data de cadastro.", DtCadastro);
    if (!dataDe(DtInicio).isValid())
        return recusar("Necessário informar a data de início.", DtInicio);
    // An edited item starts from its stored copy, so members with no field on screen, such as its
    // number, survive the edit.
    FixedRevenues::Item it = itemEditado_ >= 0 ? entrada_.itens[itemEditado_] : FixedRevenues::Item{};
    it.produto = FixedRevenueLookups::chaveDoServico(numeroDe(EditProduto));
    it.cadastro = dataDe(DtCadastro);
    it.inicio = dataDe(DtInicio);
    // The end date is not required. Left blank it stays invalid, and saving then treats the item
    // as undated.
    it.termino = dataDe(DtTermino);
    it.mesBase = CbMesBase->currentIndex() + 1;
    it.vencimento = SpVencimento->value();
    it.valor = valorDe(EdValor);
    // An unresolved seller code leaves the stored key.
    if (vendedor1_ > 0 || EditVendedor1->text().trimmed().isEmpty())
        it.vendedor1 = vendedor1_;
    // Same rule for the second seller: the key is written if it was resolved, or if the field was
    // emptied on purpose.
    if (vendedor2_ > 0 || EditVendedor2->text().trimmed().isEmpty())
        it.vendedor2 = vendedor2_;
    it.comissao1 = valorDe(EdComissao1);
    it.comissao2 = valorDe(EdComissao2);
    it.indice = indice_;
    for (int m = 0; m < 12; ++m)
        it.meses[m] = CkMeses[m]->isChecked();
    it.ativo = CkAtivo->isChecked();
    it.contrato = CkContrato->isChecked();
    it.email = EdEmail->text().trimmed();
    it.complemento = EdComplemento->text();
    return it;
}

// Moves the typed item into entrada_.itens. True means that no item is left open, including when
// none was being edited, so BtnGravarClick can call it without asking first.
bool TFrmFixosReceitas::PostarItem()
{
    if (!editandoItem_)
        return true;
    // An empty code is accepted when the opener supplied the client's key.
    if (EditCliente->text().trimmed().isEmpty() && cliente_ <= 0) {
        MessageService::error(legenda(), QString::fromUtf8("Cliente não encontrado."));
        EditCliente->setFocus();
        return false;
    }
    const std::optional<FixedRevenues::Item> it = itemDigitado(true);
    if (!it)
        return false;
    int linha = itemEditado_;
    if (linha >= 0)
        entrada_.itens[linha] = *it;
    else {
        entrada_.itens << *it;
        linha = int(entrada_.itens.size()) - 1;
    }
    // Remembered for DtCadastroExit, which offers these dates and months again for the next item
    // with the same registration date.
    Ultimo u;
    u.cadastro = it->cadastro;
    u.inicio = it->inicio;
    u.termino = it->termino;
    u.mesBase = it->mesBase;
    u.meses = it->meses;
    u.vencimento = it->vencimento;
    ultimo_ = u;
    // Cleared before the grid is rebuilt and the row selected, because the row-change handler
    // ignores rows while an item is being edited and would not show the posted item.
    editandoItem_ = false;
    itemEditado_ = -1;
    mostrarItens();
    DBGrid1->selectRow(linha);
    habilitarItem(false);
    return true;
}

void TFrmFixosReceitas::ExcluirItem()
{
    const int linha = linhaAtual();
    // Deletion works on the list and so needs a loaded entry, no open item and a valid current
    // row.
    if (!carregado_ || editandoItem_ || linha < 0 || linha >= entrada_.itens.size())
        return;
    if (MessageService::question(legenda(), QString::fromUtf8("Confirma exclusão?")) != MessageButton::Yes)
        return;
    // Written by the next "Gravar".
    entrada_.itens.removeAt(linha);
    mostrarItens();
    limparItem();
}

// Saves retyping when several items share a schedule. After an item registered on 10/05/2024 that
// starts on 01/06/2024, a second one with the same registration date takes over that start, the
// end date, base month, due day and month boxes when the date field is left.
void TFrmFixosReceitas::DtCadastroExit()
{
    if (!editandoItem_ || !ultimo_ || dataDe(DtCadastro) != ultimo_->cadastro)
        return;
    // A date missing from the last item does not erase the one already typed.
    if (ultimo_->inicio.isValid())
        mostrarData(DtInicio, ultimo_->inicio);
    if (ultimo_->termino.isValid())
        mostrarData(DtTermino, ultimo_->termino);
    // The stored month counts from 1 and the combo from 0.
    CbMesBase->setCurrentIndex(ultimo_->mesBase - 1);
    for (int m = 0; m < 12; ++m)
        CkMeses[m]->setChecked(ultimo_->meses[m]);
    SpVencimento->setValue(ultimo_->vencimento);
}

void TFrmFixosReceitas::BtnSelecionarMesesClick()
{
    if (!editandoItem_)
        return;
    for (QCheckBox* c : CkMeses)
        c->setChecked(true);
}

void TFrmFixosReceitas::BtnDesmarcarMesesClick()
{
    if (!editandoItem_)
        return;
    for (QCheckBox* c : CkMeses)
        c->setChecked(false);
    // Clearing the months also takes the contract mark off. Selecting all months does not put it
    // back.
    CkContrato->setChecked(false);
}

// Resolves the typed service code to produto_, its name and, where the entry has none, its
// revenue. A blank field opens the search, and leaving that without a choice changes nothing.
void TFrmFixosReceitas::EditProdutoExit()
{
    if (!editandoItem_)
        return;
    if (EditProduto->text().trimmed().isEmpty()) {
        if (pesquisaServico) {
            const QString c = pesquisaServico();
            if (c.isEmpty())
                return;
            EditProduto->setText(c);
        } else
            return;
    }
    const int numero = numeroDe(EditProduto);
    if (!FixedRevenueLookups::servicoExiste(numero)) {
        MessageService::information(legenda(), QString::fromUtf8("Serviço não encontrado!"));
        LbProduto->clear();
        // The stale key goes together with the name, so a failed code leaves no earlier service
        // behind.
        produto_ = 0;
        EditProduto->setFocus();
        return;
    }
    EditProduto->setText(FixedRevenueLookups::codigoServico(numero));
    // The key is the product-registry company's; another company's code
    // passes the check and is kept with key 0.
    produto_ = FixedRevenueLookups::chaveDoServico(numero);
    const auto s = FixedRevenueLookups::servico(produto_);
    // With key 0 no service is found and the name stays blank, although the code has been
    // accepted.
    LbProduto->setText(s ? s->descricao : QString());
    // The service suggests a revenue just while the entry has none, so the first service with one
    // fills it and later services or a typed code are not overridden.
    if (s && s->receita > 0 && entrada_.receita <= 0) {
        entrada_.receita = s->receita;
        if (const auto re = FixedRevenueLookups::receitaPorChave(s->receita)) {
            MaskEdit1->setText(re->codigo);
            LbReceita->setText(re->descricao);
        }
    }
}

// The operation belongs to the entry and not to an item, so this needs a loaded entry but no open
// item. A blank field and an unknown code both leave the operation at 0, and the unknown code is
// also reported.
void TFrmFixosReceitas::MaNo_RegistroExit()
{
    if (!carregado_)
        return;
    if (MaNo_Registro->text().trimmed().isEmpty()) {
        entrada_.operacao = 0;
        LbOperacao->clear();
        return;
    }
    const auto op = FixedRevenueLookups::operacao(numeroDe(MaNo_Registro));
    entrada_.operacao = op ? op->chave : 0;
    LbOperacao->setText(op ? op->descricao : QString());
    if (op)
        MaNo_Registro->setText(FixedRevenueLookups::codigoOperacao(numeroDe(MaNo_Registro)));
    else {
        MessageService::information(legenda(), QString::fromUtf8("Registro não encontrado!"));
        MaNo_Registro->setFocus();
    }
}

void TFrmFixosReceitas::MaskEdit1Exit()
{
    if (!carregado_)
        return;
    // Reset first, so the early returns for a blank, incomplete or unknown code leave the entry
    // without a revenue.
    entrada_.receita = 0;
    LbReceita->clear();
    // QLineEdit leaves the mask's blanks out of text(), so "001.001" becomes "001001" here and an
    // empty mask, a lone dot, becomes an empty string.
    QString t = MaskEdit1->text();
    t.remove(QLatin1Char('.'));
    t = t.trimmed();
    if (t.isEmpty())
        return;
    static const QRegularExpression seis(QStringLiteral("^[0-9]{6}$"));
    if (!seis.match(t).hasMatch()) {
        // Rewritten as its two parts, not looked up.
        MaskEdit1->setText(FixedRevenueLookups::codigoReceita(t));
        return;
    }
    const auto re = FixedRevenueLookups::receita(t);
    if (!re) {
        MessageService::error(legenda(), QString::fromUtf8("Código de Receita inválido."));
        MaskEdit1->setFocus();
        return;
    }
    // A group is found by this lookup too, and its key is stored before the notice below.
    // BtnGravarClick tests for groups again and refuses to save one.
    entrada_.receita = re->chave;
    LbReceita->setText(re->descricao);
    if (re->grupo) {
        MessageService::error(legenda(), QString::fromUtf8("Este Código de Receita é um Grupo."));
        MaskEdit1->setFocus();
    }
}

// Shared by both sellers, with `chave` referring to the member that belongs to the field. A blank
// sets it to 0 and a match sets it to the seller's key. An unknown code leaves it untouched and
// returns false.
bool TFrmFixosReceitas::vendedorExit(QLineEdit* edit, QLabel* nome, int& chave)
{
    if (edit->text().trimmed().isEmpty()) {
        chave = 0;
        nome->clear();
        return true;
    }
    const auto v = FixedRevenueLookups::vendedor(numeroDe(edit));
    if (!v) {
        nome->clear();
        MessageService::information(legenda(), QString::fromUtf8("Registro não encontrado!"));
        edit->setFocus();
        return false;
    }
    chave = v->chave;
    nome->setText(v->descricao);
    return true;
}

void TFrmFixosReceitas::EditVendedor1Exit()
{
    // Outside an edit the fields just mirror the current item, so there is nothing to resolve.
    if (editandoItem_)
        vendedorExit(EditVendedor1, LbVendedor1, vendedor1_);
}

void TFrmFixosReceitas::EditVendedor2Exit()
{
    if (editandoItem_)
        vendedorExit(EditVendedor2, LbVendedor2, vendedor2_);
}

void TFrmFixosReceitas::EditMoedaExit()
{
    if (!editandoItem_)
        return;
    // Unlike a seller's, the index key is dropped before the lookup, so an unknown code leaves the
    // item without an index.
    indice_ = 0;
    LbMoeda->clear();
    if (EditMoeda->text().trimmed().isEmpty())
        return;
    const auto i = FixedRevenueLookups::indice(numeroDe(EditMoeda));
    if (!i) {
        MessageService::information(legenda(), QString::fromUtf8("Registro não encontrado!"));
        EditMoeda->setFocus();
        return;
    }
    indice_ = i->chave;
    LbMoeda->setText(i->descricao);
}

// Posts the open item, settles operation and revenue on a copy of the entry, saves that copy and
// may then generate forecast titles. The refusals and a failed save return before estadoOcioso, so
// the user stays on the loaded entry.
void TFrmFixosReceitas::BtnGravarClick()
{
    if (!carregado_)
        return;
    const bool nova = novaEntrada_;
    if (EditCliente->text().trimmed().isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Necessário informar o cliente."));
        EditCliente->setFocus();
        return;
    }
    // An item still being edited is posted first, so that it is part of what is saved. If it is
    // refused, nothing is saved.
    if (!PostarItem())
        return;
    if (entrada_.itens.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Necessário informar pelo menos um item."));
        NovoItem();
        return;
    }
    // With no current row linhaAtual gives -1, which is raised to 0. The list is known to hold an
    // item here, so the upper bound is at least 0.
    const int linha = qBound(0, linhaAtual(), int(entrada_.itens.size()) - 1);
    const FixedRevenues::Item atual = entrada_.itens[linha];
    // With both dates the current item follows the dated path: a blank
    // operation or revenue edit empties the entry's; otherwise they stay.
    const bool datado = atual.inicio.isValid() && atual.termino.isValid();
    // The codes are settled on a copy, so a refusal or a failed save leaves entrada_ as it was.
    FixedRevenues::Entrada gravar = entrada_;
    // The operation is read from the field again and not taken from entrada_. It has to be settled
    // before the revenue, which may be derived from it.
    if (!MaNo_Registro->text().trimmed().isEmpty()) {
        const auto op = FixedRevenueLookups::operacao(numeroDe(MaNo_Registro));
        gravar.operacao = op ? op->chave : 0;
    } else if (datado)
        gravar.operacao = 0;
    QString re = MaskEdit1->text();
    re.remove(QLatin1Char('.'));
    if (!re.trimmed().isEmpty()) {
        // A full code has six digits: "001.00" leaves "00100", which is five, and is refused
        // before a lookup.
        if (re.trimmed().size() < 6) {
            MessageService::error(legenda(), QString::fromUtf8("Código Inválido."));
            MaskEdit1->clear();
            LbReceita->clear();
            return;
        }
        const auto r = FixedRevenueLookups::receita(re.trimmed());
        if (r && r->grupo) {
            MessageService::error(legenda(), QString::fromUtf8("Este Código de Receita é um Grupo."));
            MaskEdit1->clear();
            return;
        }
        // A complete code that finds no record saves the entry without a revenue.
        gravar.receita = r ? r->chave : 0;
    } else if (datado) {
        // On the dated path a blank revenue field takes the revenue of the operation settled
        // above, or 0 when there is no operation.
        const auto op = gravar.operacao > 0 ? FixedRevenueLookups::operacaoPorChave(gravar.operacao) : std::nullopt;
        gravar.receita = op ? op->receita : 0;
    }
    try {
        FixedRevenues::gravar(gravar);
    } catch (const std::exception& e) {
        // Nothing was written: the entry and its items stay as typed, so the
        // user may retry or cancel.
        const QString servidor = dynamic_cast<const db::DatabaseError*>(&e)
                                     ? static_cast<const db::DatabaseError&>(e).message()
                                     : QString::fromUtf8(e.what());
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível gravar este registro no momento.\n") + servidor);
        return;
    }
    // Forecasts need a start and an end to run between, and are offered just when the entry is
    // first saved. The question comes last in the test, so other saves do not ask it.
    if (datado && nova &&
        MessageService::question(legenda(), QString::fromUtf8(" Deseja gerar títulos de previsão ?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::Yes) == MessageButton::Yes) {
        ForecastTitles::Pedido p;
        p.fixo = gravar.registro;
        p.cliente = gravar.cliente;
        p.razao = LbCliente->text();
        p.receita = gravar.receita;
        p.operacao = gravar.operacao;
        // The forecast covers the current item and not the entry's whole list.
        p.item = gravar.itens[linha];
        try {
            ForecastTitles::gerar(p);
        } catch (const RecurringRuleError& e) {
            // The entry is already saved at this point. A forecast that fails is reported and does
            // not undo it, and the screen goes idle as after any other save.
            MessageService::show({MessageKind::Warning, QString::fromUtf8("Atenção"), e.message(),
                                  {MessageButton::Ok}, MessageButton::Ok});
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), e.message());
        }
    }
    estadoOcioso();
}

void TFrmFixosReceitas::BtnCancelarClick()
{
    // Drops the entry held in memory together with all unsaved changes. A number reserved for a
    // new entry is not handed back here.
    estadoOcioso();
}

void TFrmFixosReceitas::BtnExcluirClick()
{
    if (!carregado_)
        return;
    // A new entry has no stored row yet, so confirming its deletion just clears the screen.
    if (MessageService::question(legenda(), QString::fromUtf8("Confirma exclusão?")) == MessageButton::Yes &&
        !novaEntrada_) {
        try {
            FixedRevenues::excluir(entrada_.registro);
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), QString::fromUtf8("Não foi possível excluir este registro no momento."));
        }
    }
    estadoOcioso();
}

}  // namespace kv::finance::recurring
