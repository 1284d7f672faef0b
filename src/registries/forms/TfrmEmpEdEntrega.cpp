/*
 * Sets up a registry form for one company's delivery addresses and supplies the steps the base
 * form leaves open. The constructor builds the page, creates the data set, binds the fields to it
 * and then hands key, rules and data set to the base class. The overrides propose a code, test it
 * for duplicates, stamp the company on new rows, report the saved key and run the search. They
 * share QuEndEntrega, and the company is read afresh from configuracaoEmpresa() wherever it is
 * needed.
 */
#include "registries/forms/TfrmEmpEdEntrega.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/forms/FieldBinder.h"
#include "registries/CompanyAddresses.h"
#include "registries/RegistriesGrids.h"
#include "registries/RegistryQueries.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmEmpEdEntrega.h"

#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

#include <exception>

namespace kv::registries {

TfrmEmpEdEntrega::TfrmEmpEdEntrega(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmEmpEdEntrega"), parent),
      ui_(std::make_unique<Ui::TfrmEmpEdEntregaPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Endereco Entrega de Empresa"));
    resize(520, 420);
    PaCoPadrao->setTabText(0, QString::fromUtf8("Endereço de Entrega"));
    // Editable, so a state that is not among the listed abbreviations can still be shown or typed.
    ui_->DBCoBoEstado->setEditable(true);
    ui_->DBCoBoEstado->addItems(siglasEstados());
    for (QLineEdit* e :
         {ui_->DBEdApelido, ui_->DBEdEndereco, ui_->DBEdComplemento, ui_->DBEdBairro, ui_->DBEdCidade})
        ui::setUpperCase(e);
    // The data set has to exist before the binders, the masks and setDataSet() below, which all
    // take it.
    QuEndEntrega = CompanyAddresses::criarQuEntrega(this);
    // Pairs each column with its edit. The state is bound separately after the loop because its
    // control is a combo box, not a QLineEdit.
    const std::pair<const char*, QLineEdit*> campos[] = {{"EG_CODIGO", ui_->DBEdCodigo},
                                                         {"EG_APELIDO", ui_->DBEdApelido},
                                                         {"EG_ENDERECO", ui_->DBEdEndereco},
                                                         {"EG_NUMERO", ui_->DBEdNumero},
                                                         {"EG_COMPLEMENTO", ui_->DBEdComplemento},
                                                         {"EG_BAIRRO", ui_->DBEdBairro},
                                                         {"EG_CIDADE", ui_->DBEdCidade},
                                                         {"EG_CEP", ui_->DBEdCep},
                                                         {"EG_TELEFONE", ui_->DBEdTelefone},
                                                         {"EG_EMAIL", ui_->DBEdEmail},
                                                         {"EG_INSC", ui_->DBEdInsc}};
    for (const auto& [campo, edit] : campos)
        new db::FieldBinder(QuEndEntrega, QString::fromLatin1(campo), edit);
    new db::FieldBinder(QuEndEntrega, QStringLiteral("EG_ESTADO"), ui_->DBCoBoEstado);
    QuEndEntrega->setEditMask(QStringLiteral("EG_CEP"), QStringLiteral("99999-999;0;_"));
    QuEndEntrega->setEditMask(QStringLiteral("EG_TELEFONE"), QStringLiteral("(9999)9999-9999;0;_"));

    ui::RegistryStateRules::Policy politica;
    // All four commands get the same gate, so none of them is held back by a rule of this form.
    politica.incluir = politica.editar = politica.excluir = politica.localizar =
        ui::RegistryStateRules::Gate::Always;
    setPolitica(politica);
    // The key is text, not a generated number: the user may type it, which is why chaveLivre() has
    // to test it.
    setChave(Chave::Texto, ui_->DBEdCodigo, QStringLiteral("EG_CODIGO"), 6);
    setPrimeiroCampo(ui_->DBEdApelido);
    setEmpresaRegistro(configuracaoEmpresa().CECODEMP);
    setChaveVazia(configuracaoEmpresa().CECODEMP);
    setDataSet(QuEndEntrega);
    // Comes last: it works on the data set just handed over, with the key and the company already
    // set.
    abrirVazio();
}

// Defined here, where the generated Ui class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
TfrmEmpEdEntrega::~TfrmEmpEdEntrega() = default;

// This first proposal takes no company, while the replacement in chaveLivre() is asked for the
// current company. The proposal can be typed over, so it is not yet known to be free.
QVariant TfrmEmpEdEntrega::proporChave()
{
    return CompanyAddresses::proximoCodigoEntrega();
}

// The zero timer moves the focus once control is back in the event loop, after the steps still
// running for the new record. The edit is also the timer's context object, so nothing runs if it
// has been destroyed by then.
void TfrmEmpEdEntrega::novoRegistro()
{
    // The proposed code is usually kept: typing starts on the nickname.
    QTimer::singleShot(0, ui_->DBEdApelido, [e = ui_->DBEdApelido] { e->setFocus(); });
}

// True means the code may be saved. The test is limited to the current company, so two companies
// can use the same code. On a clash the form receives a new code and the answer is still false, so
// the user sees the changed code before saving again.
bool TfrmEmpEdEntrega::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("EMP_EDENTREGA");
    teste.campo = QStringLiteral("EG_CODIGO");
    teste.valor = QuEndEntrega->value(QStringLiteral("EG_CODIGO"));
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = configuracaoEmpresa().CECODEMP;
    if (testarDuplicidade(teste))
        return true;
    // A taken code: the next one within the company is proposed.
    const QString proximo = CompanyAddresses::proximoCodigoEntregaEmpresa(configuracaoEmpresa().CECODEMP);
    // The new code goes into both the data set and the edit, so the row and the screen agree on
    // it.
    QuEndEntrega->setValue(QStringLiteral("EG_CODIGO"), proximo);
    ui_->DBEdCodigo->setText(proximo);
    return false;
}

// Only an inserted row is stamped with the company; an edited row keeps the one it has.
void TfrmEmpEdEntrega::antesDoPost(db::Transaction&)
{
    if (QuEndEntrega->state() == db::DataSet::State::Insert)
        QuEndEntrega->setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
}

// The key is read back from the row, since the code may have been typed by the user or replaced by
// chaveLivre().
QVariant TfrmEmpEdEntrega::chaveAposGravar(bool)
{
    return QuEndEntrega->value(QStringLiteral("EG_CODIGO"));
}

QVariant TfrmEmpEdEntrega::pesquisar()
{
    ui::TSearchQuery p;
    p.Empresa = configuracaoEmpresa().CECODEMP;
    p.Tabela = QStringLiteral("Emp_EdEntrega");
    p.CampoChave = QStringLiteral("eg_Codigo");
    p.CampoRegistro = QStringLiteral("eg_registro");
    p.CodGrid = grids::kEnderecoEntregaEmpresa.number;
    p.Titulo = QString::fromUtf8("Endereço de Entrega");
    p.FormCadastro = QStringLiteral("TfrmEmpEdEntrega");
    // The search lists on a data set of its own.
    QString codigo, registro;
    ui::executarPesquisa(p, codigo, registro);
    // An empty code means nothing was chosen, and the form's empty key is returned instead. The
    // registro filled in by the search is not used.
    return codigo.isEmpty() ? chaveVazia() : QVariant(codigo);
}

// For an edit only the fixed text is shown and erro is left out.
void TfrmEmpEdEntrega::mostrarFalhaGravar(bool inclusao, const QString& erro)
{
    // A new address is refused with the server's reason on the next line.
    MessageService::error(legenda(), inclusao ? QString::fromUtf8("Não foi possível Gravar este registro no "
                                                                  "momento.\r") +
                                                    erro
                                              : QString::fromUtf8("Não foi possível alterar este registro no "
                                                                  "momento."));
}

void TfrmEmpEdEntrega::atualizarRotulos()
{
    // The code is typed only for a new address.
    ui_->DBEdCodigo->setEnabled(QuEndEntrega->state() != db::DataSet::State::Edit);
}

}  // namespace kv::registries
