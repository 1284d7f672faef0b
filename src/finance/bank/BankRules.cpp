#include "finance/bank/BankRules.h"

#include "common/Pictures.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "registries/BoundStatement.h"
#include "registries/RegistryQueries.h"

namespace kv::finance::bank {

db::DataSet* BankRules::criarQuBancos(QObject* parent)
{
    auto* q = registries::criarConsultaCadastro(
        parent, QStringLiteral("Select * From Bancos\nwhere Bc_Codigo = :Data1"), QStringLiteral("BANCOS"),
        {QStringLiteral("BC_CODIGO"), QStringLiteral("BC_DESCRICAO"), QStringLiteral("BC_NUMEROARQUIVO"),
         QStringLiteral("BC_IMAGEM")},
        QStringLiteral("BC_CODIGO"));
    q->setObjectName(QStringLiteral("QuBancos"));
    return q;
}

std::optional<int> BankRules::codigo(const QString& digitado)
{
    bool ok = false;
    const int n = digitado.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool BankRules::existe(int codigo)
{
    QSqlQuery q = registries::executarComValores(QStringLiteral("select count(*) from bancos where bc_codigo = :Codigo"),
                                                 {{QStringLiteral("Codigo"), codigo}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

std::optional<QByteArray> BankRules::logo(const QByteArray& arquivo)
{
    if (arquivo.isEmpty())
        return std::nullopt;
    if (TestarFormatoImagem(arquivo, kFormatoBitmap) || TestarFormatoImagem(arquivo, kFormatoJpeg))
        return arquivo;
    return std::nullopt;
}

}  // namespace kv::finance::bank
