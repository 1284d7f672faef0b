#include "finance/bank/RegistryUses.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

namespace kv::finance::bank {

int RegistryUses::contar(const QString& tabela, int registro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select TOTAL from SP_VERIFICA_INTEGRIDADE(:TABELA, :REGISTRO)"),
        {{QStringLiteral("TABELA"), tabela}, {QStringLiteral("REGISTRO"), registro}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

}  // namespace kv::finance::bank
