/*
 * Lets the user count stock: it lists products with their current balance and cost, takes the new
 * figures typed into the grid and posts them as one inventory. The order of use is fixed: a query
 * fills cdsProduto, remembers the last movement in ultimoMovimento_ and enables the post, which
 * then sends the rows together with that marker. Typed cells travel from the grid through
 * ModeloInventario to digitarContagem, which alone parses and stores them in the dataset, while
 * EnterNasContagens moves the cursor from one count to the next. After a successful post the list
 * is read again and posting stays disabled until another query. The header codes and the sort
 * order are restored at opening and saved on closing.
 */
#include "stock/forms/TfrmEstoqueInventario.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "registries/TCampo.h"
#include "stock/CadastrosMovimentacao.h"
#include "stock/CodigosEstoque.h"
#include "stock/Inventario.h"
#include "stock/StockGrids.h"
#include "stock/TdmEstoque.h"
#include "stock/forms/FormatosEstoque.h"
#include "stock/forms/TfrmInventIndividual.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Object name and INI section in one; values already saved are found only while it stays the same.
const QString kSecaoInventario = QStringLiteral("TfrmEstoqueInventario");

// Field name, title and display format per column. QTDE and CUSTO_MEDIO are the current figures,
// each followed by the column where its new value is typed. Costs show four decimals, quantities
// three.
const FormatoColuna kColunasInventario[] = {
    {"CODIGO", "Código", nullptr},
    {"PR_DESCRICAO", "Descrição", nullptr},
    {"PR_UNDCOMPRA", "Unid.", nullptr},
    {"QTDE", "Saldo Atual", "#,##0.000"},
    {"SALDO_NOVO", "Novo Saldo", "#,##0.000"},
    {"CUSTO_MEDIO", "Custo Médio", "#,##0.0000"},
    {"CUSTO_NOVO", "Novo Custo", "#,##0.0000"},
};

// The one rule for which columns accept typing. The model asks it for the flags, the background
// and the editor text, and digitarContagem asks it again before storing, so a further count column
// has to be added here.
bool editavel(const QString& campo)
{
    return campo == QLatin1String("SALDO_NOVO") || campo == QLatin1String("CUSTO_NOVO");
}

// The list with its two count columns typed in place, on a white background.
class ModeloInventario : public db::DataSetModel {
public:
    // The form is both the parent, which deletes the model, and the target of setData, so form_
    // stays valid as long as the model is in use.
    ModeloInventario(db::DataSet* dados, TfrmEstoqueInventario* form)
        : db::DataSetModel(dados, form), form_(form)
    {
    }

    // Adds the editable flag to the two count columns only; a Qt view opens no editor on a cell
    // without it, whatever its edit triggers are.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = db::DataSetModel::flags(index);
        if (editavel(fieldNameAt(index.column())))
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && editavel(fieldNameAt(index.column())))
            return QColor(Qt::white);
        // The editor starts from the whole value written as it is typed
        // ("8,0000"), so that leaving it unchanged changes nothing.
        if (role == Qt::EditRole && editavel(fieldNameAt(index.column())))
            return db::DataSetModel::data(index, role).toString().replace(QLatin1Char('.'), QLatin1Char(','));
        return db::DataSetModel::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only text from an editor is stored. A false result tells the view that the value was not
        // taken.
        if (role != Qt::EditRole)
            return false;
        // The model does not touch the dataset itself: the form checks and converts the text, and
        // its answer becomes the answer to the view. The row is passed on counted from 0.
        return form_->digitarContagem(index.row(), fieldNameAt(index.column()), value.toString());
    }

private:
    TfrmEstoqueInventario* form_;
};

// Enter in the list walks the counts: any column before "Novo Saldo" lands on
// it, "Novo Saldo" and "Custo Médio" on "Novo Custo", "Novo Custo" on the next
// product's "Novo Saldo".
class EnterNasContagens : public QObject {
public:
    // As a child of the grid the filter is deleted with it, and it installs itself, so creating it
    // is all the caller has to do.
    EnterNasContagens(ui::TKvDBGrid* grade) : QObject(grade), grade_(grade)
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the event go on to the grid as usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // Covers the main Enter key and the one on the keypad. With no model or no rows there is
        // no cell to go to, so the key is left to the grid.
        if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !grade_->model() ||
            grade_->model()->rowCount() == 0)
            return false;
        const QModelIndex atual = grade_->currentIndex();
        // Without a current cell row() is -1; the walk then starts at the first row.
        int linha = std::max(atual.row(), 0);
        // The model index holds the logical column, while fieldNameAt of the grid is given the
        // visual position. Converting here, and back again below, keeps the walk right after the
        // user has dragged columns to other places.
        const QString campo =
            atual.isValid() ? grade_->fieldNameAt(grade_->horizontalHeader()->visualIndex(atual.column()))
                            : QString();
        // With 10 rows, Enter on QTDE in row 4 goes to SALDO_NOVO in row 4, from there to
        // CUSTO_NOVO, and then to SALDO_NOVO in row 5. On CUSTO_NOVO in the last row, 9, min(10,
        // 9) keeps row 9, so the cursor returns to the "Novo Saldo" of the same product.
        QString destino = QStringLiteral("SALDO_NOVO");
        if (campo == QLatin1String("SALDO_NOVO") || campo == QLatin1String("CUSTO_MEDIO"))
            destino = QStringLiteral("CUSTO_NOVO");
        else if (campo == QLatin1String("CUSTO_NOVO"))
            linha = std::min(linha + 1, grade_->model()->rowCount() - 1);
        grade_->setCurrentIndex(grade_->model()->index(
            linha, grade_->horizontalHeader()->logicalIndex(grade_->indexOfField(destino))));
        // The key is used up here; otherwise the grid's own handling of Enter would act on the
        // same press and move the cursor a second time.
        return true;
    }

private:
    ui::TKvDBGrid* grade_;
};

}  // namespace

TfrmEstoqueInventario::TfrmEstoqueInventario(QWidget* parent) : QDialog(parent)
{
    setObjectName(kSecaoInventario);
    setWindowTitle(QStringLiteral("Estoque - Inventário"));
    resize(980, 640);
    // Read once and then shared by the product lookup, the query and the title of the CODIGO
    // column, with PR_CODIGO when no name is given.
    campoProduto_ = registries::TCampo().NomeCampo();
    if (campoProduto_.isEmpty())
        campoProduto_ = QStringLiteral("PR_CODIGO");

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* g = new QGridLayout;
    // The search lambdas run on a click, when the edit members below are already assigned. Each
    // calls the exit handler itself, because setText does not emit editingFinished and the name
    // would otherwise not follow the code.
    empresa_ = novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("edtCodEmp"), 4, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), c, r);
        edtCodEmp->setText(c.trimmed());
        edtCodEmpExit();
    });
    divisao_ =
        novoCampoCodigo(this, g, 1, QStringLiteral("Divisão"), QStringLiteral("edtCodDivisao"), 10, [this] {
            QString c, r;
            ui::PesquisaDivisao(QString(), c, r);
            edtCodDivisao->setText(c.trimmed());
            edtCodDivisaoExit();
        });
    produto_ =
        novoCampoCodigo(this, g, 2, QStringLiteral("Produto"), QStringLiteral("edtCodProduto"), 10, [this] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            edtCodProduto->setText(c.trimmed());
            edtCodProdutoExit();
        });
    grupo_ =
        novoCampoCodigo(this, g, 3, QStringLiteral("Grupo"), QStringLiteral("MaGr_Registro_ini"), 20, [this] {
            QString c, r;
            // The group search uses the company typed in the header, whereas the product search
            // above uses the one in the global configuration.
            ui::PesquisaGrupoProduto(QStringLiteral("TfrmCadGrupoProdutos"), c, edtCodEmp->text().trimmed(),
                                     r);
            MaGr_Registro_ini->setText(c.trimmed());
            MaGr_Registro_iniExit();
        });
    inventario_ =
        novoCampoCodigo(this, g, 4, QStringLiteral("Inventário"), QStringLiteral("edtCodInvent"), 10, [this] {
            QString c, r;
            ui::PesquisaTipoMovimentoInventario(QStringLiteral("TfrmEstoque_Mov_Tipo"), c, r);
            edtCodInvent->setText(c.trimmed());
            edtCodInventExit();
        });
    edtCodEmp = empresa_.edit;
    edtCodDivisao = divisao_.edit;
    edtCodProduto = produto_.edit;
    MaGr_Registro_ini = grupo_.edit;
    edtCodInvent = inventario_.edit;
    ui::setUpperCase(edtCodProduto);
    ui::setUpperCase(edtCodInvent);
    auto* datas = new QHBoxLayout;
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    MaDataM = novoCampoData(this, QStringLiteral("MaDataM"));
    // Never typed: MaDataIExit works it out from the inventory date.
    MaDataM->setEnabled(false);
    datas->addWidget(MaDataI);
    datas->addWidget(new QLabel(QStringLiteral("Data de Gravação do Movimento de Inventário"), this));
    datas->addWidget(MaDataM);
    datas->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Data do Inventário"), this), 5, 0);
    g->addLayout(datas, 5, 1, 1, 2);
    g->setColumnStretch(2, 1);
    topo->addLayout(g, 1);

    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto* lo = new QVBoxLayout(ordem);
    rgOrdem = new QButtonGroup(this);
    rgOrdem->setObjectName(QStringLiteral("rgOrdem"));
    // The ids follow the order of the list, 0 for Código and 1 for Descrição. They are saved in
    // the INI and btnConsultarClick compares with 1, so changing the order of the captions changes
    // the meaning of saved values.
    int id = 0;
    for (const QString& t : {QStringLiteral("Código"), QStringLiteral("Descrição")}) {
        auto* r = new QRadioButton(t, ordem);
        rgOrdem->addButton(r, id++);
        lo->addWidget(r);
    }
    rgOrdem->button(0)->setChecked(true);
    topo->addWidget(ordem, 0, Qt::AlignTop);
    auto* botoes = new QVBoxLayout;
    // Creates a button with its object name and adds it to the column. Auto-default is turned off
    // so that Enter in a header field does not press a button, which matters here because one of
    // them posts.
    const auto botao = [&](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnConsultar = botao(QStringLiteral("&Consultar"), "btnConsultar");
    btnLimpar = botao(QStringLiteral("&Limpar"), "btnLimpar");
    btnInventariar = botao(QStringLiteral("&Inventariar"), "btnInventariar");
    btnIndividual = botao(QStringLiteral("&Individual"), "btnIndividual");
    BtnSair = botao(QStringLiteral("&Sair"), "BtnSair");
    // Stays disabled until a query succeeds, since a post needs both the list and the marker taken
    // with it.
    btnInventariar->setEnabled(false);
    botoes->addStretch();
    topo->addLayout(botoes);
    raiz->addLayout(topo);

    cdsProduto = new db::DataSet(this);
    cdsProduto->setObjectName(QStringLiteral("cdsProduto"));
    cdsProduto->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    dbGridMovimento = new ui::TKvDBGrid(this);
    dbGridMovimento->setObjectName(QStringLiteral("dbGridMovimento"));
    dbGridMovimento->verticalHeader()->hide();
    dbGridMovimento->EnterAvanca = true;
    // The pointer is not kept: the filter attaches itself to the grid and belongs to it.
    new EnterNasContagens(dbGridMovimento);
    auto* modelo = new ModeloInventario(cdsProduto, this);
    // Given to the grid first: the grid puts in its own formats.
    dbGridMovimento->setDataSetModel(modelo);
    configurarColunas(*modelo, kColunasInventario);
    // Has to follow configurarColunas, whose table sets a fixed title for the same field.
    modelo->setTitle(QStringLiteral("CODIGO"), tituloCodigoProduto(campoProduto_));
    // AnyKeyPressed lets the user type a figure straight onto a cell reached with Enter, without
    // opening the editor first. The columns other than the two counts stay closed through the
    // flags of the model.
    dbGridMovimento->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    auto* menu = new QMenu(dbGridMovimento);
    QAction* exportar = menu->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    exportar->setObjectName(QStringLiteral("N1"));
    connect(exportar, &QAction::triggered, this, [this] { N1Click(); });
    dbGridMovimento->setPopupMenu(menu);
    dbGridMovimento->setCodGrid(grids::kInventario.number);
    dbGridMovimento->setCodUsu(users::loggedUser().id());
    raiz->addWidget(dbGridMovimento, 1);
    auto* rodape = new QHBoxLayout;
    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setValue(0);
    rodape->addWidget(progresso, 1);
    lblRegistros = new QLabel(QStringLiteral("0 registro(s)"), this);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    rodape->addWidget(lblRegistros);
    raiz->addLayout(rodape);

    connect(edtCodEmp, &QLineEdit::editingFinished, this, &TfrmEstoqueInventario::edtCodEmpExit);
    connect(edtCodDivisao, &QLineEdit::editingFinished, this, &TfrmEstoqueInventario::edtCodDivisaoExit);
    connect(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmEstoqueInventario::edtCodProdutoExit);
    connect(MaGr_Registro_ini, &QLineEdit::editingFinished, this,
            &TfrmEstoqueInventario::MaGr_Registro_iniExit);
    connect(edtCodInvent, &QLineEdit::editingFinished, this, &TfrmEstoqueInventario::edtCodInventExit);
    connect(MaDataI, &QLineEdit::editingFinished, this, &TfrmEstoqueInventario::MaDataIExit);
    connect(btnConsultar, &QPushButton::clicked, this, &TfrmEstoqueInventario::btnConsultarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmEstoqueInventario::btnLimparClick);
    connect(btnInventariar, &QPushButton::clicked, this, &TfrmEstoqueInventario::btnInventariarClick);
    connect(btnIndividual, &QPushButton::clicked, this, &TfrmEstoqueInventario::btnIndividualClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);

    // Last, because it fills widgets created above and the lookups need campoProduto_.
    restaurar();
}

TfrmEstoqueInventario::~TfrmEstoqueInventario()
{
    // Child widgets are deleted only in the base class destructor, when the members of this form
    // no longer exist, so their signals must be cut off before that.
    ui::detachChildSignals(this);
}

// Brings back the codes and the sort order, but no date: the inventory date has to be given at
// each opening before a query is accepted.
void TfrmEstoqueInventario::restaurar()
{
    const auto ler = [](const char* elemento) {
        return lerIniEmpresa(kSecaoInventario, QString::fromLatin1(elemento));
    };
    // button() returns null for an id that no radio button has, so a saved "7" leaves the default,
    // Código, checked. Text that is not a number becomes 0, which is Código as well.
    if (QAbstractButton* b = rgOrdem->button(
            lerIniEmpresa(kSecaoInventario, QStringLiteral("rgOrdem"), QStringLiteral("0")).toInt()))
        b->setChecked(true);
    edtCodEmp->setText(ler("edtCodEmp"));
    edtCodDivisao->setText(ler("edtCodDivisao"));
    edtCodProduto->setText(ler("edtCodProduto"));
    edtCodInvent->setText(ler("edtCodInvent"));
    MaGr_Registro_ini->setText(ler("MaGr_Registro_ini"));
    // One protected run for the four lookups: a failure in one skips those after it, giving a
    // single message instead of one for each field.
    protegido([this] {
        sairEmpresa(empresa_);
        sairDivisao(divisao_);
        sairProduto(produto_, campoProduto_);
        sairGrupo(grupo_);
    });
    // Kept out of the block above because the handler has its own protected run, so it is tried
    // even when the other lookups failed.
    if (!edtCodInvent->text().trimmed().isEmpty())
        edtCodInventExit();
}

void TfrmEstoqueInventario::gravar()
{
    if (gravado_)
        return;
    // Set before writing, so that further close events on the same form object write nothing.
    gravado_ = true;
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("rgOrdem"), QString::number(rgOrdem->checkedId()));
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("edtCodEmp"), edtCodEmp->text().trimmed());
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("edtCodDivisao"), edtCodDivisao->text().trimmed());
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("edtCodProduto"), edtCodProduto->text().trimmed());
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("edtCodInvent"), edtCodInvent->text().trimmed());
    gravarIniEmpresa(kSecaoInventario, QStringLiteral("MaGr_Registro_ini"),
                     MaGr_Registro_ini->text().trimmed());
}

void TfrmEstoqueInventario::closeEvent(QCloseEvent* event)
{
    gravar();
    QDialog::closeEvent(event);
}

void TfrmEstoqueInventario::edtCodEmpExit()
{
    protegido([this] { sairEmpresa(empresa_); });
}

void TfrmEstoqueInventario::edtCodDivisaoExit()
{
    protegido([this] { sairDivisao(divisao_); });
}

void TfrmEstoqueInventario::edtCodProdutoExit()
{
    protegido([this] { sairProduto(produto_, campoProduto_); });
}

void TfrmEstoqueInventario::MaGr_Registro_iniExit()
{
    protegido([this] { sairGrupo(grupo_); });
}

void TfrmEstoqueInventario::edtCodInventExit()
{
    // An empty type is allowed while filling in the header and only removes the old name. Posting
    // is what demands one.
    if (edtCodInvent->text().trimmed().isEmpty()) {
        inventario_.nome->clear();
        return;
    }
    protegido([this] {
        const auto tipo = LerTipoMovimento(edtCodInvent->text());
        // The type must exist and be of kind "I"; any other movement type is refused even though
        // its code is valid elsewhere.
        if (!tipo || tipo->EMT_TIPO != QLatin1String("I")) {
            // Cleared before the message opens. The message box takes the focus from the field,
            // which can make it emit editingFinished again; the handler then finds it empty and
            // returns instead of showing the message twice.
            edtCodInvent->clear();
            inventario_.nome->clear();
            MessageService::information(PegarNomeModulo(), QStringLiteral("Tipo de movimentação inválida!"));
            edtCodInvent->setFocus();
            return;
        }
        if (tipo->EMT_DESCRICAO.isEmpty()) {
            MessageService::information(PegarNomeModulo(), QStringLiteral("Código não encontrado!"));
            return;
        }
        inventario_.nome->setText(tipo->EMT_DESCRICAO);
    });
}

void TfrmEstoqueInventario::MaDataIExit()
{
    // Keeps the recording date in step with the inventory date. An invalid date passes a null
    // QDate on, so no recording date from an earlier entry remains on display.
    const QDate data = dataDigitada(MaDataI);
    mostrarData(MaDataM, data.isValid() ? DataGravacaoInventario(data) : QDate());
}

bool TfrmEstoqueInventario::btnConsultarClick()
{
    if (!dataDigitada(MaDataI).isValid())
        return exigir(MaDataI, QStringLiteral("Favor informar a data!"), true);
    if (!exigir(edtCodEmp, QStringLiteral("Favor selecionar empresa!")) ||
        !exigir(edtCodDivisao, QStringLiteral("Favor selecionar divisão!")))
        return false;
    // Called directly because the date may have been set without the field being left, for
    // instance by setText, and MaDataM would then show an older result.
    MaDataIExit();
    // Disabled for the length of the query and enabled again below whether it succeeded or not.
    btnConsultar->setEnabled(false);
    progresso->setValue(0);
    lblRegistros->setText(QStringLiteral("0 registro(s)"));
    ConsultaInventario c;
    c.empresa = edtCodEmp->text().trimmed();
    c.divisao = edtCodDivisao->text().trimmed().toInt();
    c.dataInventario = dataDigitada(MaDataI);
    c.campoCodigo = campoProduto_;
    c.produto = edtCodProduto->text().trimmed();
    c.grupo = CodigoGrupoDigitado(MaGr_Registro_ini->text());
    c.empresaAtual = configuracaoGlobal().codigo;
    // Id 1 is the Descrição radio button; otherwise the list comes in code order.
    c.porDescricao = rgOrdem->checkedId() == 1;
    const bool lido = protegido([&] {
        WaitCursor espera;
        // Taken before the list is read and for the recording date, not the inventory date. In the
        // opposite order, a movement recorded between the two reads would be covered by the marker
        // although the list does not show it.
        ultimoMovimento_ = TdmEstoque::UltimoMovimentoAte(DataGravacaoInventario(c.dataInventario));
        AbrirInventario(*cdsProduto, c);
        // A QProgressBar whose minimum and maximum are both 0 turns into a busy animation, so an
        // empty list uses 1.
        progresso->setMaximum(std::max(1, cdsProduto->recordCount()));
        lblRegistros->setText(QStringLiteral("%1 registro(s)").arg(cdsProduto->recordCount()));
    });
    btnConsultar->setEnabled(true);
    progresso->setValue(0);
    // A failed query also disables the post, even if an earlier one had enabled it, so that
    // ultimoMovimento_ and the rows sent come from the same successful query.
    btnInventariar->setEnabled(lido && cdsProduto->isOpen());
    if (lido) {
        // indexOfField gives the visual position and the model needs the logical column. The
        // cursor lands on the first "Novo Saldo", ready for typing.
        const int coluna = dbGridMovimento->horizontalHeader()->logicalIndex(
            dbGridMovimento->indexOfField(QStringLiteral("SALDO_NOVO")));
        dbGridMovimento->setFocus();
        dbGridMovimento->setCurrentIndex(dbGridMovimento->model()->index(0, coluna));
    }
    return lido;
}

// Stores one typed figure in the list; ModeloInventario::setData sends the editor's text here.
// False means that nothing was stored: another column, a closed list, a row out of range, text
// that is not a number or a failure in the dataset.
bool TfrmEstoqueInventario::digitarContagem(int linha, const QString& campo, const QString& texto)
{
    if (!editavel(campo) || !cdsProduto->isOpen() || linha < 0 || linha >= cdsProduto->recordCount())
        return false;
    Decimal valor;
    // The text is converted before the dataset is put in edit mode, so a bad value leaves no
    // record half edited.
    try {
        valor = TextoParaValor(texto.trimmed());
    } catch (const ConversionError&) {
        MessageService::information(PegarNomeModulo(), QStringLiteral("Valor Inválido."));
        return false;
    }
    return protegido([&] {
        // Grid rows count from 0 and records from 1: row 4 is record 5. The record has to be the
        // current one before edit, because setValue and post act on that one.
        cdsProduto->setRecNo(linha + 1);
        cdsProduto->edit();
        cdsProduto->setValue(campo, valor);
        cdsProduto->post();
    });
}

// Posts the counts of the loaded list. True only when the inventory was posted; the list has then
// been read again.
bool TfrmEstoqueInventario::btnInventariarClick()
{
    // The list must come from a query, as the rows to post are read from it.
    if (!cdsProduto->isOpen())
        return false;
    progresso->setMaximum(std::max(1, cdsProduto->recordCount()));
    progresso->setValue(0);
    if (edtCodInvent->text().trimmed().isEmpty()) {
        MessageService::warning(PegarNomeModulo(), QStringLiteral("Favor selecionar tipo de inventário."));
        edtCodInvent->setFocus();
        return false;
    }
    PedidoInventario p;
    p.empresa = edtCodEmp->text().trimmed();
    p.divisao = edtCodDivisao->text().trimmed().toInt();
    p.tipo = edtCodInvent->text().trimmed().toInt();
    p.dataInventario = dataDigitada(MaDataI);
    p.usuario = users::loggedUser().id();
    // The marker taken when the list was read, not a fresh one, so that the request tells which
    // state of the stock the counts were made against.
    p.ultimoMovimento = ultimoMovimento_;
    Inventariado r;
    // If reading the rows or posting throws, r keeps its initial value and the result checks below
    // decide what happens.
    protegido([&] {
        p.linhas = LinhasDoInventario(*cdsProduto);
        r = Inventariar(p);
    });
    // A refused date puts the cursor where it can be corrected; the check that follows then ends
    // the method.
    if (r.resultado == ResultadoInventario::DataRecusada)
        MaDataI->setFocus();
    // Without a post the list is not read again, so the typed counts remain and the button stays
    // enabled for another try.
    if (r.resultado != ResultadoInventario::Postado)
        return false;
    // The list read again shows the counts as the current figures; a further
    // post waits for the next query.
    btnConsultarClick();
    // Must follow the query, which enables the button again when it succeeds.
    btnInventariar->setEnabled(false);
    return true;
}

void TfrmEstoqueInventario::btnIndividualClick()
{
    // exec blocks until the dialog closes, so it can live on the stack. The list of this form
    // stays as it was last read.
    TfrmInventIndividual individual(this);
    individual.exec();
}

void TfrmEstoqueInventario::btnLimparClick()
{
    // Clears only these four codes and their names. The inventory type, the dates, the order and
    // the loaded list with its typed counts are kept. Pointers are used so that the loop works on
    // the members themselves and not on copies.
    for (const CampoCodigo* c : {&empresa_, &divisao_, &produto_, &grupo_}) {
        c->edit->clear();
        c->nome->clear();
    }
}

QStringList TfrmEstoqueInventario::cabecalhoExportacao() const
{
    // Shows the header as it stands at export time, which may differ from the last query if a
    // field was changed since. The empty entries leave a blank line under the title and another
    // before the list.
    return {QStringLiteral("Inventário"),
            QString(),
            linhaFiltro(QStringLiteral("Empresa: "), edtCodEmp->text(), QStringLiteral("-"),
                        empresa_.nome->text()),
            linhaFiltro(QStringLiteral("Divisão: "), edtCodDivisao->text(), QStringLiteral(" - "),
                        divisao_.nome->text()),
            linhaFiltro(QStringLiteral("Grupo..: "), MaGr_Registro_ini->text(), QStringLiteral(" - "),
                        grupo_.nome->text()),
            QStringLiteral("Data...: ") + MaDataI->text(),
            QString()};
}

bool TfrmEstoqueInventario::N1Click(const QString& arquivo)
{
    // Exports the grid itself, so counts already stored in the list go out with it, posted or not.
    return exportarLista(this, *dbGridMovimento, cabecalhoExportacao(), arquivo);
}

}  // namespace kv::stock
