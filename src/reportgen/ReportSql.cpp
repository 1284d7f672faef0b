#include "reportgen/ReportSql.h"

#include "db/Connection.h"
#include "db/Statement.h"

namespace kv::reportgen {

QSqlQuery consultar(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql, [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    });
}

}  // namespace kv::reportgen
