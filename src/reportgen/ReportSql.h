#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace kv::db {
class UnitOfWork;
}

namespace kv::reportgen {

// Runs a read of the report engine on the main connection, its :NAME
// parameters bound from the map by upper-case name. Throws db::DatabaseError.
QSqlQuery consultar(const QString& sql, const QVariantMap& valores = {});

// Runs a statement in `work`'s transaction, bound the same way.
QSqlQuery executar(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores = {});

// The next key of a generator procedure (output REGISTRO), in `work`.
int proximaChave(db::UnitOfWork& work, const QString& procedimento);

}  // namespace kv::reportgen
