/*
 * Binds named values to a statement for the data layer to run, and cuts fixed-width text to its
 * column width.
 */
#include "users/UsersSql.h"

#include "db/Statement.h"

namespace kv::users {

QSqlQuery runSql(const QSqlDatabase& db, const QString& sql, const SqlValues& values)
{
    return db::executeStatement(db, sql, [&values](const QString& name) -> std::optional<QVariant> {
        // The first matching name wins; a parameter with no entry yields nullopt, not a null
        // value.
        for (const auto& [key, value] : values)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return std::nullopt;
    });
}

QString charValue(const QVariant& value, int width)
{
    // With width 3, "ABC  " becomes "ABC"; shorter text is returned unchanged.
    return value.toString().left(width);
}

}  // namespace kv::users
