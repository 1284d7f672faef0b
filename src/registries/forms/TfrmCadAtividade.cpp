/*
 * Maintains activity records on top of the shared registry form. The constructor builds the page,
 * binds its three fields to one dataset and hands that dataset and the key rules to the base
 * class. The overrides then answer the base: which key to propose, whether a typed key is free and
 * which key a search found.
 */
#include "registries/forms/TfrmCadAtividade.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::registries {

TfrmCadAtividade::TfrmCadAtividade(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadAtividade"), parent)
{
    setWindowTitle(QStringLiteral("Atividades"));
    PaCoPadrao->setTabText(0, QStringLiteral("Atividades"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdCodigo = new QLineEdit(TaShPadrao);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    // This length goes with the width 4 given to setChave and proximaChaveTexto and with the empty
    // key \"0000\"; change them together.
    DBEdCodigo->setMaxLength(4);
    DBEdDescricao = new QLineEdit(TaShPadrao);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(40);
    DBCkConcessionaria = new QCheckBox(
        QStringLiteral("Atividade de concessão pública (luz, telefone, agua, etc)"), TaShPadrao);
    DBCkConcessionaria->setObjectName(QStringLiteral("DBCkConcessionaria"));
    layout->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    layout->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    layout->addRow(DBCkConcessionaria);

    QuAtividades = criarQuAtividades(this);
    new db::FieldBinder(QuAtividades, QStringLiteral("AT_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuAtividades, QStringLiteral("AT_DESCRICAO"), DBEdDescricao);
    new db::FieldBinder(QuAtividades, QStringLiteral("AT_CONCESSIONARIA"), DBCkConcessionaria);

    // \"0000\" stands for no record, and pesquisar returns it when nothing is chosen. The key
    // rules are set before the dataset is handed over and abrirVazio runs.
    setChaveVazia(QStringLiteral("0000"));
    setChave(Chave::Texto, DBEdCodigo, QStringLiteral("AT_CODIGO"), 4);
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuAtividades);
    abrirVazio();
}

QVariant TfrmCadAtividade::proporChave()
{
    return ui::RegistryRecord::proximaChaveTexto(QStringLiteral("Atividade"), QStringLiteral("At_Codigo"), 4);
}

// Looks for the code in ATIVIDADE on the second connection. The value comes from the dataset, not
// from the edit, and a duplicate is reported as information rather than as an error.
bool TfrmCadAtividade::chaveLivre()
{
    Duplicidade teste;
    teste.conexao = QString::fromLatin1(db::kSecondConnection);
    teste.tabela = QStringLiteral("ATIVIDADE");
    teste.campo = QStringLiteral("AT_CODIGO");
    teste.valor = QuAtividades->value(QStringLiteral("AT_CODIGO"));
    teste.mensagem = QString::fromUtf8("CÓDIGO já cadastrado.");
    teste.tipo = MessageKind::Information;
    return testarDuplicidade(teste);
}

QVariant TfrmCadAtividade::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaAtividade(QString(), codigo, registro);
    // The search fills both strings, but the key of this registry is the code, so registro is not
    // used.
    return codigo.isEmpty() ? chaveVazia() : QVariant(codigo);
}

}  // namespace kv::registries
