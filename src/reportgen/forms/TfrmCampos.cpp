/*
 * Lets the user edit one row of AATABELAS in five line edits and its rows of AATABELASFIELD in a
 * grid. The constructor wires both data sets, with cached updates, and hands the field rows to
 * itens_, which opens, writes and confirms them. LocalizarRegistro loads both by the same
 * T_REGISTRO. On saving, validar can refuse the table name, antesDoPost draws the key of a new
 * table and writes the field rows in the transaction it is given, and aposGravar confirms them.
 */
#include "reportgen/forms/TfrmCampos.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "reportgen/TabelaVedada.h"
#include "reportgen/forms/GeneratorSearches.h"
#include "reportgen/forms/RegistryItems.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/EditableDataSetModel.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::reportgen {

namespace {

// Goes both to the model's constructor and to setColumns, and is paired by index with titulos, so
// a name added here needs its title at the same position.
const QStringList kColunasDoDicionario{QStringLiteral("TF_CAMPO"),   QStringLiteral("TF_DESCRICAO"),
                           QStringLiteral("TF_TIPO"),    QStringLiteral("TF_SOMA"),
                           QStringLiteral("TF_TAMANHO"), QStringLiteral("TF_DECIMAL")};

// Default for pesquisaTabela. The search fills both strings, but only the record key becomes the
// int that pesquisar returns; the code is dropped.
int buscarTabela()
{
    QString codigo, registro;
    PesquisarTabelas(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace

TfrmCampos::TfrmCampos(QWidget* parent) : TKvRegistryForm(QStringLiteral("frmCampos"), parent), pesquisaTabela(&buscarTabela)
{
    setWindowTitle(QStringLiteral("Campos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Campos"));
    auto* g = new QGridLayout(TaShPadrao);
    const auto edit = [this](const char* nome, int tamanho) {
        auto* e = ui::namedWidget<QLineEdit>(TaShPadrao, nome);
        e->setMaxLength(tamanho);
        ui::setUpperCase(e);
        return e;
    };
    DBEdArquivo = edit("DBEdArquivo", 40);
    DBEdDescricao = edit("DBEdDescricao", 40);
    DBEdScript = edit("DBEdScript", 80);
    DBEdVersao = edit("DBEdVersao", 9);
    // The nine characters and this upper bound agree, and 999999999 still fits a 32-bit int.
    DBEdVersao->setValidator(new QIntValidator(0, 999999999, DBEdVersao));
    DBEdSistema = edit("DBEdSistema", 15);
    // Counts the columns as the label and edit pairs are placed. It ends at 5 and then gives the
    // grid and the hint below it their column span.
    int c = 0;
    for (const auto& [rotulo, e] : {std::pair{"Arquivo", DBEdArquivo}, std::pair{"Descrição", DBEdDescricao},
                                    std::pair{"Script", DBEdScript}, std::pair{"Versão", DBEdVersao},
                                    std::pair{"Sistema", DBEdSistema}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), TaShPadrao), 0, c);
        g->addWidget(e, 1, c++);
    }

    QuTabelas = new db::DataSet(this);
    QuTabelas->setSql(QStringLiteral("select * from AATABELAS where T_REGISTRO = :Data1"));
    QuTabelas->setInsertSql(QStringLiteral(
        "insert into AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO, T_SCRIPT, T_VERSAO, T_SISTEMA) values "
        "(:T_REGISTRO, :T_ARQUIVO, :T_DESCRICAO, :T_SCRIPT, :T_VERSAO, :T_SISTEMA)"));
    // T_REGISTRO is absent from the set list, so an update never moves a table to another key.
    QuTabelas->setModifySql(QStringLiteral(
        "update AATABELAS set T_ARQUIVO = :T_ARQUIVO, T_DESCRICAO = :T_DESCRICAO, T_SCRIPT = :T_SCRIPT, "
        "T_VERSAO = :T_VERSAO, T_SISTEMA = :T_SISTEMA where T_REGISTRO = :OLD_T_REGISTRO"));
    QuTabelas->setDeleteSql(QStringLiteral("delete from AATABELAS where T_REGISTRO = :OLD_T_REGISTRO"));
    QuTabelas->setCachedUpdates(true);
    for (const auto& [campo, e] : {std::pair{"T_ARQUIVO", DBEdArquivo}, std::pair{"T_DESCRICAO", DBEdDescricao},
                                   std::pair{"T_SCRIPT", DBEdScript}, std::pair{"T_VERSAO", DBEdVersao},
                                   std::pair{"T_SISTEMA", DBEdSistema}})
        new db::FieldBinder(QuTabelas, QLatin1String(campo), e);

    QuCampos = new db::DataSet(this);
    QuCampos->setSql(QStringLiteral("select * from AATABELASFIELD where T_REGISTRO = :Registro order by TF_REGISTRO"));
    QuCampos->setInsertSql(QStringLiteral(
        "insert into AATABELASFIELD (T_REGISTRO, TF_CAMPO, TF_DESCRICAO, TF_TIPO, TF_SOMA, TF_TAMANHO, TF_DECIMAL) "
        "values (:T_REGISTRO, :TF_CAMPO, :TF_DESCRICAO, :TF_TIPO, :TF_SOMA, :TF_TAMANHO, :TF_DECIMAL)"));
    QuCampos->setModifySql(QStringLiteral(
        "update AATABELASFIELD set T_REGISTRO = :T_REGISTRO, TF_CAMPO = :TF_CAMPO, TF_DESCRICAO = :TF_DESCRICAO, "
        "TF_TIPO = :TF_TIPO, TF_SOMA = :TF_SOMA, TF_TAMANHO = :TF_TAMANHO, TF_DECIMAL = :TF_DECIMAL "
        "where TF_REGISTRO = :OLD_TF_REGISTRO"));
    QuCampos->setDeleteSql(QStringLiteral("delete from AATABELASFIELD where TF_REGISTRO = :OLD_TF_REGISTRO"));
    QuCampos->setCachedUpdates(true);
    // A table still being inserted has no key until antesDoPost, so its field rows carry 0
    // meanwhile; rows added to a stored table take its T_REGISTRO at once.
    QuCampos->onNewRecord = [this](db::DataSet& ds) {
        const QVariant chave = QuTabelas->state() == db::DataSet::State::Insert
                                   ? QVariant(0)
                                   : QuTabelas->value(QStringLiteral("T_REGISTRO"));
        ds.setValue(QStringLiteral("T_REGISTRO"), chave);
        ds.setValue(QStringLiteral("TF_TIPO"), QStringLiteral("A"));
        ds.setValue(QStringLiteral("TF_SOMA"), QStringLiteral("N"));
    };
    // Built after QuCampos, which it is given by reference together with the column that ties
    // field rows to their table.
    itens_ = std::make_unique<ItensDoCadastro>(*QuCampos, QStringLiteral("T_REGISTRO"));

    DBGrCampos = new ui::TKvDBGrid(TaShPadrao);
    DBGrCampos->setObjectName(QStringLiteral("DBGrCampos"));
    DBGrCampos->InsertInsereReg = true;
    auto* modelo = new ui::EditableDataSetModel(QuCampos, kColunasDoDicionario, DBGrCampos);
    modelo->setColumns(kColunasDoDicionario);
    const QStringList titulos{QStringLiteral("Campo"), QStringLiteral("Descrição"), QStringLiteral("Tipo"),
                              QStringLiteral("Soma"),  QStringLiteral("Tamanho"),   QStringLiteral("Decimal")};
    for (int i = 0; i < kColunasDoDicionario.size(); ++i)
        modelo->setTitle(kColunasDoDicionario.at(i), titulos.at(i));
    DBGrCampos->setDataSetModel(modelo);
    g->addWidget(DBGrCampos, 2, 0, 1, c);
    g->addWidget(new QLabel(QStringLiteral("Para passar pelos campos do item, pressione TAB"), TaShPadrao), 3, 0, 1,
                 c);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);

    setLegendaFixa(QStringLiteral("Vimbra"));
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro?"));
    setExcluirPadrao(MessageButton::Yes);
    setPrimeiroCampo(DBEdArquivo);
    setDataSet(QuTabelas);
    resize(760, 420);
    abrirVazio();
}

// Defined here because the header only forward-declares ItensDoCadastro, and unique_ptr needs the
// complete type to delete it.
TfrmCampos::~TfrmCampos() = default;

// The base class loads the table first; the field rows follow under the same key, so edits and
// grid show one record.
void TfrmCampos::LocalizarRegistro(const QVariant& chave)
{
    TKvRegistryForm::LocalizarRegistro(chave);
    itens_->abrir(chave);
}

// TabelaVedadaRecusada is built only for its message and is not thrown; the refusal itself is the
// false returned, with the focus back on the table name.
bool TfrmCampos::validar()
{
    const QString arquivo = QuTabelas->value(QStringLiteral("T_ARQUIVO")).toString();
    if (tabelaVedada(arquivo)) {
        MessageService::error(legenda(), TabelaVedadaRecusada(arquivo).mensagem());
        DBEdArquivo->setFocus();
        return false;
    }
    return true;
}

// For a new table the key is drawn within t and set on the row before the items are written,
// because they need it too. If the generator gives 57, QuTabelas gets 57 and gravar receives 57
// for rows that held 0 until then. An existing table keeps its key.
void TfrmCampos::antesDoPost(db::Transaction& t)
{
    QVariant chave = QuTabelas->value(QStringLiteral("T_REGISTRO"));
    if (QuTabelas->state() == db::DataSet::State::Insert) {
        chave = ui::RegistryRecord::chaveDoGerador(t, QStringLiteral("SP_GENERATOR_AATABELAS"));
        QuTabelas->setValue(QStringLiteral("T_REGISTRO"), chave);
    }
    itens_->gravar(t, chave);
}

// The flag is ignored: items are confirmed alike after a new and a changed table.
void TfrmCampos::aposGravar(bool)
{
    itens_->confirmar();
}

// An empty pesquisaTabela counts as nothing chosen and gives 0.
QVariant TfrmCampos::pesquisar()
{
    return pesquisaTabela ? pesquisaTabela() : 0;
}

}  // namespace kv::reportgen
