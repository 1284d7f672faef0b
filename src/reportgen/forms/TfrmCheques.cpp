/*
 * Edits a cheque layout: one row of AACHEQUE in two line edits and its items from AACHEQUEFIELD in
 * a grid. novoRegistro proposes the next code and appends the default items, which the tag of
 * QuCheque lets through; at other times afterInsert cancels an inserted row. antesDoPost gives a
 * new layout its key and writes the items under it in the same transaction, aposGravar confirms
 * them and the cancel button discards them.
 */
#include "reportgen/forms/TfrmCheques.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/AppPaths.h"
#include "ui/forms/EditableDataSetModel.h"
#include "reportgen/ReportDefinitionStore.h"
#include "reportgen/UPesqGerador.h"
#include "reportgen/forms/GeneratorSearches.h"
#include "reportgen/forms/RegistryItems.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace kv::reportgen {

namespace {

// Positions matter: ModeloItens leaves out index 3, CF_TITULO, when it passes its columns to the
// base class, and paints column 3 grey. Moving a name here means changing both, and the titulos
// list in the constructor as well.
const QStringList kColunasDoCheque{QStringLiteral("CF_LINHA"), QStringLiteral("CF_COLUNA"), QStringLiteral("CF_TAMANHO"),
                           QStringLiteral("CF_TITULO"), QStringLiteral("CF_EXTENSO")};

// Default for pesquisaCheque. The int comes from the record key of the layout picked, not from its
// code.
int buscarLayout()
{
    QString codigo, registro;
    PesquisarCheques(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

// The item names are the engine's: they are shown, never typed over.
class ModeloItens : public ui::EditableDataSetModel {
public:
    ModeloItens(db::DataSet* ds, QObject* parent)
        : ui::EditableDataSetModel(ds, {kColunasDoCheque[0], kColunasDoCheque[1], kColunasDoCheque[2], kColunasDoCheque[4]}, parent)
    {
    }
    // Column 3 is the caption in the order given to setColumns. Grey tells the user that it cannot
    // be edited; other columns and roles go to the base class.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && index.column() == 3)
            return QColor(Qt::lightGray);
        return ui::EditableDataSetModel::data(index, role);
    }
};

}  // namespace

TfrmCheques::TfrmCheques(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCheques"), parent), pesquisaCheque(&buscarLayout)
{
    setWindowTitle(QStringLiteral("Cheques"));
    PaCoPadrao->setTabText(0, QStringLiteral("Cadastro"));
    auto* g = new QGridLayout(TaShPadrao);
    DBEdCodigo = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCodigo");
    // Codes run from 0 to 999999. The validator is a child of the edit and is deleted with it.
    DBEdCodigo->setValidator(new QIntValidator(0, 999999, DBEdCodigo));
    DBEdCodigo->setMaximumWidth(80);
    ui::setUpperCase(DBEdCodigo);
    DBEdDescricao = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDescricao");
    DBEdDescricao->setMaxLength(30);
    g->addWidget(new QLabel(QStringLiteral("Código"), TaShPadrao), 0, 0);
    g->addWidget(DBEdCodigo, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), TaShPadrao), 0, 1);
    g->addWidget(DBEdDescricao, 1, 1);

    QuCheque = new db::DataSet(this);
    QuCheque->setSql(QStringLiteral("select * from AACHEQUE where C_REGISTRO = :Data1"));
    QuCheque->setInsertSql(QStringLiteral("insert into AACHEQUE (C_REGISTRO, C_CODIGO, C_DESCRICAO) values "
                                          "(:C_REGISTRO, :C_CODIGO, :C_DESCRICAO)"));
    QuCheque->setModifySql(QStringLiteral("update AACHEQUE set C_CODIGO = :C_CODIGO, C_DESCRICAO = :C_DESCRICAO "
                                          "where C_REGISTRO = :OLD_C_REGISTRO"));
    QuCheque->setDeleteSql(QStringLiteral("delete from AACHEQUE where C_REGISTRO = :OLD_C_REGISTRO"));
    QuCheque->setCachedUpdates(true);
    new db::FieldBinder(QuCheque, QStringLiteral("C_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuCheque, QStringLiteral("C_DESCRICAO"), DBEdDescricao);

    QuChequeField = new db::DataSet(this);
    QuChequeField->setSql(QStringLiteral("select * from AACHEQUEFIELD where C_REGISTRO = :Registro "
                                         "order by C_REGISTRO, CF_LINHA, CF_COLUNA"));
    QuChequeField->setInsertSql(
        QStringLiteral("insert into AACHEQUEFIELD (C_REGISTRO, CF_LINHA, CF_COLUNA, CF_TITULO, CF_TAMANHO, "
                       "CF_EXTENSO) values (:C_REGISTRO, :CF_LINHA, :CF_COLUNA, :CF_TITULO, :CF_TAMANHO, "
                       ":CF_EXTENSO)"));
    // CF_TITULO is inserted but not updated, in step with the grid: a caption is written once,
    // with its layout, and stays.
    QuChequeField->setModifySql(
        QStringLiteral("update AACHEQUEFIELD set C_REGISTRO = :C_REGISTRO, CF_LINHA = :CF_LINHA, CF_COLUNA = "
                       ":CF_COLUNA, CF_TAMANHO = :CF_TAMANHO, CF_EXTENSO = :CF_EXTENSO "
                       "where CF_REGISTRO = :OLD_CF_REGISTRO"));
    QuChequeField->setDeleteSql(QStringLiteral("delete from AACHEQUEFIELD where CF_REGISTRO = :OLD_CF_REGISTRO"));
    QuChequeField->setCachedUpdates(true);
    // Items come only with a new layout: a row the user inserts goes at once.
    QuChequeField->afterInsert = [this](db::DataSet& ds) {
        // A row stays only if QuCheque is being edited and its tag is 1, which novoRegistro sets
        // just while it appends the defaults. A row added from the grid meets tag 0 and is
        // cancelled, even when the layout itself is new.
        if (!QuCheque->isEditing() || QuCheque->tag() != 1)
            ds.cancel();
    };
    itens_ = std::make_unique<ItensDoCadastro>(*QuChequeField, QStringLiteral("C_REGISTRO"));

    DBGrItens = new ui::TKvDBGrid(TaShPadrao);
    DBGrItens->setObjectName(QStringLiteral("DBGrItens"));
    auto* modelo = new ModeloItens(QuChequeField, DBGrItens);
    modelo->setColumns(kColunasDoCheque);
    const QStringList titulos{QStringLiteral("Linha"), QStringLiteral("Coluna"), QStringLiteral("Tamanho"),
                              QStringLiteral("Titulo"), QStringLiteral("Extenso")};
    for (int i = 0; i < kColunasDoCheque.size(); ++i)
        modelo->setTitle(kColunasDoCheque.at(i), titulos.at(i));
    DBGrItens->setDataSetModel(modelo);
    g->addWidget(DBGrItens, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Para passar pelos campos do item, pressione TAB"), TaShPadrao), 3, 0, 1,
                 2);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);

    setLegendaFixa(QStringLiteral("Gerador"));
    setLegendaExcluir(QStringLiteral("Gerador"));
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro?"));
    setExcluirPadrao(MessageButton::No);
    setPrimeiroCampo(DBEdCodigo);
    setDataSet(QuCheque);
    // The items sit in a data set of their own, so cancelling the layout has to drop their changes
    // separately.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { itens_->descartar(); });
    setPrograma(moduleCode());
    resize(620, 420);
    abrirVazio();
}

// Placed where ItensDoCadastro is a complete type, as the unique_ptr needs to delete it.
TfrmCheques::~TfrmCheques() = default;

// Trimming and upper-casing make " kvfolha " match too. On a match every right set here is granted
// and setDireitosProprios is turned off. With another name nothing is touched, so a later call
// does not take back what an earlier one granted.
void TfrmCheques::setPrograma(const QString& programa)
{
    if (programa.trimmed().toUpper() == QLatin1String("KVFOLHA")) {
        users::Rights todos;
        todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
        todos.Visible = todos.Enable = true;
        setDireitos(todos);
        setDireitosProprios(false);
    }
}

// The layout is loaded first, then its items by the same key.
void TfrmCheques::LocalizarRegistro(const QVariant& chave)
{
    TKvRegistryForm::LocalizarRegistro(chave);
    itens_->abrir(chave);
}

int TfrmCheques::ProximoCodigo()
{
    return GravacaoDoGerador::proximoCodigoDoLayout();
}

// The order is binding. The items are opened under key 0, then the tag is raised before the first
// append, since afterInsert would otherwise cancel each default row.
void TfrmCheques::novoRegistro()
{
    QuCheque->setValue(QStringLiteral("C_CODIGO"), ProximoCodigo());
    itens_->abrir(0);
    QuCheque->setTag(1);  // the default items may go in
    for (const ItemPadraoDoCheque& i : itensPadraoDoCheque()) {
        QuChequeField->append();
        // The key stays 0 until antesDoPost has drawn the real one.
        QuChequeField->setValue(QStringLiteral("C_REGISTRO"), 0);
        QuChequeField->setValue(QStringLiteral("CF_LINHA"), i.linha);
        QuChequeField->setValue(QStringLiteral("CF_COLUNA"), i.coluna);
        QuChequeField->setValue(QStringLiteral("CF_TITULO"), QString::fromUtf8(i.titulo));
        QuChequeField->setValue(QStringLiteral("CF_TAMANHO"), i.tamanho);
        QuChequeField->setValue(QStringLiteral("CF_EXTENSO"), QString::fromUtf8(i.extenso));
        QuChequeField->post();
    }
    // Lowered as soon as the defaults are in, or rows the user adds in the grid would stay too.
    QuCheque->setTag(0);
    // The appends leave the cursor on the last item; editing should start at the top.
    QuChequeField->first();
}

// A new layout's key is drawn inside t and set on QuCheque before the items are written, as both
// need it. With 12 from the generator, the layout gets 12 and gravar receives 12 for items that
// held 0. An existing layout passes the key it has.
void TfrmCheques::antesDoPost(db::Transaction& t)
{
    QVariant chave = QuCheque->value(QStringLiteral("C_REGISTRO"));
    if (QuCheque->state() == db::DataSet::State::Insert) {
        chave = ui::RegistryRecord::chaveDoGerador(t, QStringLiteral("SP_GENERATOR_AACHEQUE"));
        QuCheque->setValue(QStringLiteral("C_REGISTRO"), chave);
    }
    itens_->gravar(t, chave);
}

// New and changed layouts are treated alike, so the flag has no name.
void TfrmCheques::aposGravar(bool)
{
    itens_->confirmar();
}

// Gives 0, meaning nothing chosen, when no search function is set.
QVariant TfrmCheques::pesquisar()
{
    return pesquisaCheque ? pesquisaCheque() : 0;
}

}  // namespace kv::reportgen
