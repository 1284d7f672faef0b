/*
 * Sets up a registry form for a company's collection addresses, whose key is a generated number.
 * The constructor builds the page, loads the states, binds the text fields and configures the base
 * form, but leaves the data set closed. The state combo has no binder: EstadoChange() carries the
 * user's choice into the row, and atualizarRotulos() carries the row's value back to the combo.
 * The other overrides draw and test the key, stamp the company on new rows, run the search and
 * word the failures.
 */
#include "registries/forms/TfrmEndCobranca.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/forms/FieldBinder.h"
#include "registries/CompanyAddresses.h"
#include "registries/RegistriesGrids.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmEndCobranca.h"

#include <QSqlQuery>
#include <QTabWidget>

#include <exception>

namespace kv::registries {

TfrmEndCobranca::TfrmEndCobranca(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmEndCobranca"), parent),
      ui_(std::make_unique<Ui::TfrmEndCobrancaPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Endereco Cobrança de Empresa"));
    resize(520, 400);
    PaCoPadrao->setTabText(0, QString::fromUtf8("Endereço de Entrega"));
    setLegendaFixa(QStringLiteral("KvMarlo"));
    ui_->DBEdCodigo->setReadOnly(true);
    // Index 0 is a blank entry with null data. atualizarRotulos() falls back to it when the row
    // has no state, so it must stay first.
    ui_->DBCoBoEstado->addItem(QString(), QVariant());
    try {
        // Each item shows the abbreviation and carries UF_REGISTRO as its data, which is the value
        // stored in the address. The text is trimmed because fixed-width columns come back padded
        // with blanks.
        QSqlQuery q = db::executeStatement(
            db::connection(), QStringLiteral("select UF_REGISTRO, UF_UF from UF order by UF_UF"));
        while (db::nextRow(q))
            ui_->DBCoBoEstado->addItem(q.value(1).toString().trimmed(), q.value(0));
    } catch (const std::exception&) {
        // No states to choose.
    }
    for (QLineEdit* e :
         {ui_->DBEdApelido, ui_->DBEdEndereco, ui_->DBEdComplemento, ui_->DBEdBairro, ui_->DBEdCidade})
        ui::setUpperCase(e);
    // Created before the binders, masks and connections below, which all need it.
    QuEndCobranca = CompanyAddresses::criarQuCobranca(this);
    const std::pair<const char*, QLineEdit*> campos[] = {
        {"EC_REGISTRO", ui_->DBEdCodigo},         {"EC_APELIDO", ui_->DBEdApelido},
        {"EC_ENDERECO", ui_->DBEdEndereco},       {"EC_NUMERO", ui_->DBEdNumero},
        {"EC_COMPLEMENTO", ui_->DBEdComplemento}, {"EC_BAIRRO", ui_->DBEdBairro},
        {"EC_CIDADE", ui_->DBEdCidade},           {"EC_CEP", ui_->DBEdCep},
        {"EC_TELEFONE", ui_->DBEdTelefone},       {"EC_EMAIL", ui_->DBEdEmail}};
    for (const auto& [campo, edit] : campos)
        new db::FieldBinder(QuEndCobranca, QString::fromLatin1(campo), edit);
    QuEndCobranca->setEditMask(QStringLiteral("EC_CEP"), QStringLiteral("99999-999;0;_"));
    QuEndCobranca->setEditMask(QStringLiteral("EC_TELEFONE"), QStringLiteral("(9999)9999-9999;0;_"));
    // activated fires only on a choice by the user, unlike currentIndexChanged. When
    // atualizarRotulos() sets the index, nothing is written back to the row.
    connect(ui_->DBCoBoEstado, &QComboBox::activated, this, &TfrmEndCobranca::EstadoChange);
    // Moving to another row must refresh the combo by hand, as no binder does it.
    connect(QuEndCobranca, &db::DataSet::scrolled, this, &TfrmEndCobranca::atualizarRotulos);

    ui::RegistryStateRules::Policy politica;
    politica.incluir = politica.editar = politica.excluir = politica.localizar =
        ui::RegistryStateRules::Gate::Always;
    setPolitica(politica);
    // The key is generated, which is why its edit was made read-only above.
    setChave(Chave::Gerada, ui_->DBEdCodigo, QStringLiteral("EC_REGISTRO"));
    setPrimeiroCampo(ui_->DBEdApelido);
    setEmpresaRegistro(configuracaoEmpresa().CECODEMP);
    setChaveVazia(0);
    setDataSet(QuEndCobranca);
    // Closed until Incluir or Localizar; Incluir opens it on no row.
    QuEndCobranca->setParam(QStringLiteral("Data1"), configuracaoEmpresa().CECODEMP);
    // Zero is also the empty key set above, so the parameters start out naming no chosen address.
    QuEndCobranca->setParam(QStringLiteral("Data2"), 0);
}

// Defined here because deleting the Ui object needs its complete type, which the header only
// forward-declares.
TfrmEndCobranca::~TfrmEndCobranca() = default;

// Outside an edit the choice is not stored. Picking the blank entry passes its null data on, which
// leaves the address without a state.
void TfrmEndCobranca::EstadoChange()
{
    if (QuEndCobranca->isEditing())
        QuEndCobranca->setValue(QStringLiteral("UF_REGISTRO"), ui_->DBCoBoEstado->currentData());
}

QVariant TfrmEndCobranca::proporChave()
{
    return CompanyAddresses::proximaChaveCobranca();
}

// Unlike the delivery form, no company is named in the test, and a replacement key is requested
// through proporNovaChave instead of being set here.
bool TfrmEndCobranca::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("EMP_COBRANCA");
    teste.campo = QStringLiteral("EC_REGISTRO");
    teste.valor = QuEndCobranca->value(QStringLiteral("EC_REGISTRO"));
    teste.legenda = QStringLiteral("KvMarlo");
    teste.proporNovaChave = true;
    return testarDuplicidade(teste);
}

void TfrmEndCobranca::antesDoPost(db::Transaction&)
{
    // A new address belongs to the current company; an edited one keeps the
    // company it was made for.
    if (QuEndCobranca->state() == db::DataSet::State::Insert)
        QuEndCobranca->setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
}

// The bool is ignored: inserted and edited rows both report the key held in the row.
QVariant TfrmEndCobranca::chaveAposGravar(bool)
{
    return QuEndCobranca->value(QStringLiteral("EC_REGISTRO"));
}

QVariant TfrmEndCobranca::pesquisar()
{
    ui::TSearchQuery p;
    p.Empresa = configuracaoEmpresa().CECODEMP;
    p.Tabela = QStringLiteral("Emp_Cobranca");
    p.CampoChave = QStringLiteral("ec_registro");
    p.CampoRegistro = QStringLiteral("ec_registro");
    p.CodGrid = grids::kEnderecoCobrancaEmpresa.number;
    p.Titulo = QString::fromUtf8("Endereço de Cobrança");
    p.FormCadastro = QStringLiteral("TfrmEndCobranca");
    // The search lists on a data set of its own.
    QString codigo, registro;
    ui::executarPesquisa(p, codigo, registro);
    bool ok = false;
    // An empty or non-numeric code makes toInt() fail, and the form's empty key is returned. A
    // code of "12" comes back as the integer 12.
    const int chave = codigo.toInt(&ok);
    return ok ? QVariant(chave) : chaveVazia();
}

void TfrmEndCobranca::mostrarFalhaGravar(bool, const QString& erro)
{
    // Inserts and edits alike, with the server's reason on the next line.
    MessageService::error(legenda(),
                          QString::fromUtf8("Não foi possível Gravar este registro no momento.\r") + erro);
}

// The server's reason is dropped here, unlike in mostrarFalhaGravar().
void TfrmEndCobranca::mostrarFalhaExcluir(const QString&)
{
    MessageService::error(QStringLiteral("Vimbra"),
                          QString::fromUtf8("Não foi possível Excluir este registro no momento."));
}

void TfrmEndCobranca::atualizarRotulos()
{
    // A value is read only when there is a row: an open data set that has rows, or one whose first
    // row is still being inserted.
    const bool tem = QuEndCobranca->isOpen() && (!QuEndCobranca->isEmpty() || QuEndCobranca->isEditing());
    const QVariant uf = tem ? QuEndCobranca->value(QStringLiteral("UF_REGISTRO")) : QVariant();
    // findData() gives -1 for a state that is not in the list, for example when the states could
    // not be loaded. Both that and a null value end on the blank entry at index 0.
    const int i = uf.isNull() ? 0 : ui_->DBCoBoEstado->findData(uf.toInt());
    ui_->DBCoBoEstado->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace kv::registries
