#include "registries/BoundStatement.h"

#include "db/Connection.h"
#include "db/Statement.h"

namespace kv::registries {

QSqlQuery executarComValores(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql,
                                [&valores](const QString& nome) -> std::optional<QVariant> {
                                    const auto it = valores.constFind(nome);
                                    if (it == valores.constEnd())
                                        return std::nullopt;
                                    return it.value();
                                });
}

}  // namespace kv::registries
