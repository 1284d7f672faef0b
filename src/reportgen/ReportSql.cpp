/*
 * Runs the report engine's statements with named parameters: consultar on the main connection,
 * executar and proximaChave within a unit of work whose commit is left to the caller.
 */
#include "reportgen/ReportSql.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"

namespace kv::reportgen {

namespace {

db::ParameterLookup porNome(const QVariantMap& valores)
{
    // The lookup holds the map by reference, so it must not outlive it. Only the statement's name
    // is upper-cased, so the map's keys must already be.
    return [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

}  // namespace

QSqlQuery consultar(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql, porNome(valores));
}

QSqlQuery executar(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(work.database(), sql, porNome(valores));
}

int proximaChave(db::UnitOfWork& work, const QString& procedimento)
{
    db::StoredProcedure sp(procedimento, work.connectionName());
    sp.execute();
    return int(sp.output(QStringLiteral("REGISTRO")).asInteger());
}

}  // namespace kv::reportgen
