/*
 * Builds the product group form and supplies the steps its base form leaves open: proposing a
 * code, checking the record, testing for duplicates, filling keys at the save and searching. The
 * edits are bound to fields of QuGrupoProduto, so the checks read the record and not the widgets.
 * Code proposal, duplicate test and stored company all use empresaRegistro(), which the
 * constructor sets from EM_PRODUTOCOD.
 */
#include "registries/forms/TfrmCadGrupoProdutos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MessageBoxes.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

#include <exception>

namespace kv::registries {

TfrmCadGrupoProdutos::TfrmCadGrupoProdutos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadGrupoProdutos"), parent)
{
    setWindowTitle(QStringLiteral("Grupo de Produtos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Grupos de Produtos"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdCodigo = new QLineEdit(TaShPadrao);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    DBEdCodigo->setMaxLength(6);
    // Six characters and the range 0 to 999999 describe the same limit, so a change to one needs
    // the other changed too.
    DBEdCodigo->setValidator(new QIntValidator(0, 999999, DBEdCodigo));
    DBEdDescricao = new QLineEdit(TaShPadrao);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(40);
    DBEdCodGrupo = new QLineEdit(TaShPadrao);
    DBEdCodGrupo->setObjectName(QStringLiteral("DBEdCodGrupo"));
    DBEdCodGrupo->setMaxLength(4);
    layout->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    layout->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    layout->addRow(QStringLiteral("Grupo"), DBEdCodGrupo);

    // The data set has to exist before the binders, which take it as their source.
    QuGrupoProduto = criarQuGrupoProduto(this);
    new db::FieldBinder(QuGrupoProduto, QStringLiteral("GR_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuGrupoProduto, QStringLiteral("GR_DESCRICAO"), DBEdDescricao);
    new db::FieldBinder(QuGrupoProduto, QStringLiteral("GR_CODGRUPO"), DBEdCodGrupo);

    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_PRODUTOCOD));
    setChave(Chave::Inteira, DBEdCodigo, QStringLiteral("GR_CODIGO"));
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuGrupoProduto);
    // Comes last: company, key, first field and data set are all set by the time the empty record
    // set is opened.
    abrirVazio();
}

QVariant TfrmCadGrupoProdutos::proporChave()
{
    try {
        return ProximoCodigoEmpresa(QStringLiteral("GrupoProduto"), QStringLiteral("Gr_Codigo"),
                                    empresaRegistro());
    } catch (const std::exception&) {
        // When the next code can't be read, the proposal falls back to 1 and the user can still
        // type another code.
        return 1;
    }
}

bool TfrmCadGrupoProdutos::validar()
{
    // The text is trimmed first, so a description of blanks only counts as empty.
    if (QuGrupoProduto->value(QStringLiteral("GR_DESCRICAO")).toString().trimmed().isEmpty()) {
        Aviso(QStringLiteral("A Descrição do Grupo deve ser informada!!!"));
        DBEdDescricao->setFocus();
        return false;
    }
    // Only a null code is refused here; 0 passes.
    if (QuGrupoProduto->value(QStringLiteral("GR_CODIGO")).isNull()) {
        Aviso(QStringLiteral("O Código do Grupo deve ser informada!!!"));
        DBEdCodigo->setFocus();
        return false;
    }
    return true;
}

bool TfrmCadGrupoProdutos::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("GRUPOPRODUTO");
    teste.campo = QStringLiteral("GR_CODIGO");
    teste.valor = QuGrupoProduto->value(QStringLiteral("GR_CODIGO"));
    // The test is limited to the registry company, so code 12 may exist once in each of two
    // companies.
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresaRegistro();
    teste.legenda = QStringLiteral("Supervisor");
    teste.proporNovaChave = true;
    return testarDuplicidade(teste);
}

void TfrmCadGrupoProdutos::antesDoPost(db::Transaction& transaction)
{
    // GR_REGISTRO is drawn from the generator only for an insert, within the transaction of the
    // save; an edited group keeps the one it has.
    if (QuGrupoProduto->state() == db::DataSet::State::Insert) {
        QuGrupoProduto->setValue(
            QStringLiteral("GR_REGISTRO"),
            ui::RegistryRecord::chaveDoGerador(transaction, QStringLiteral("SP_GENERATOR_GRUPOPRODUTO")));
    }
    // Written on every post, edits included, so the row always carries the registry company.
    QuGrupoProduto->setValue(QStringLiteral("CECODEMP"), empresaRegistro());
}

QVariant TfrmCadGrupoProdutos::pesquisar()
{
    // The search fills both the visible code and the registro; only the registro is returned, as
    // an integer key.
    QString codigo, registro;
    ui::PesquisaGrupoProduto(QString(), codigo, QString(), registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
