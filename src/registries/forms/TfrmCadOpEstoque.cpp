/*
 * Sets up a registry form with two fields, a number and a description, and leaves editing and
 * saving to TKvRegistryForm. The constructor binds both fields and sets rights, messages and key
 * before it hands over the dataset and opens the form. The two overrides supply the number
 * proposed for a new record and the key of the one found by a search.
 */
#include "registries/forms/TfrmCadOpEstoque.h"

#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QTabWidget>

#include <exception>

namespace kv::registries {

TfrmCadOpEstoque::TfrmCadOpEstoque(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadOpEstoque"), parent)
{
    setWindowTitle(QString::fromUtf8("Operação de Estoque"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Operação de Estoque"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdit_Codigo = new QLineEdit(TaShPadrao);
    DBEdit_Codigo->setObjectName(QStringLiteral("DBEdit_Codigo"));
    DBEdit_Codigo->setMaxLength(6);
    // The upper bound matches the six characters allowed above.
    DBEdit_Codigo->setValidator(new QIntValidator(0, 999999, DBEdit_Codigo));
    DBEdDescricao = new QLineEdit(TaShPadrao);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(40);
    layout->addRow(QString::fromUtf8("Código"), DBEdit_Codigo);
    layout->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);

    QuOPestoque = criarQuOPestoque(this);
    new db::FieldBinder(QuOPestoque, QStringLiteral("OS_CODIGO"), DBEdit_Codigo);
    new db::FieldBinder(QuOPestoque, QStringLiteral("OS_DESCRICAO"), DBEdDescricao);

    // The operations change what stock movements mean: the tool bar follows
    // the user's rights on this form.
    setDireitosProprios(true);
    setMensagemGravarUnica(true);
    setChave(Chave::Gerada, nullptr, QStringLiteral("OS_CODIGO"));
    setPrimeiroCampo(DBEdit_Codigo);
    setDataSet(QuOPestoque);
    abrirVazio();
}

QVariant TfrmCadOpEstoque::proporChave()
{
    return ui::RegistryRecord::proximaChave(QStringLiteral("OpEstoque"), QStringLiteral("Os_Codigo"));
}

QVariant TfrmCadOpEstoque::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaOperacaoEstoque(QString(), codigo, registro);
    // The search returns both a number and a record key. Only the key is used, because several
    // operations may share a number such as 5 and it would not single out one of them.
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
