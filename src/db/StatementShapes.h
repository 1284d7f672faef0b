#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::db {

// What the server says of a statement's shape, read once per connection:
// the columns of a select (the driver asks the catalogue again, in a
// transaction of its own per column, each time a result's record is read:
// kept while the prepared statement describes its columns the same way) and
// the parameters of a stored procedure (a schema is upgraded before the
// program connects: kept until the connection is opened again).
class StatementShapes {
public:
    struct Signature {
        QStringList inputs;
        QStringList outputs;
    };

    // The record of `query` (executed from `sql` on `connectionName`), as
    // first read for that text on that connection while its columns are
    // described alike.
    static QSqlRecord columns(const QSqlQuery& query, const QString& connectionName, const QString& sql);

    // The columns of `query` as its statement describes them, without the
    // catalogue: names, the driver's types, lengths (bytes; a scaled number's
    // storage, not its precision), scales and nullability as described. For
    // a reader that only reads the rows: the driver's own record asks the
    // catalogue for the precision and NOT NULL of every scaled column, each
    // in a transaction of its own. Empty when the description cannot be read.
    static QSqlRecord describedColumns(const QSqlQuery& query);

    static std::optional<Signature> signature(const QString& connectionName, const QString& procedure);
    static void rememberSignature(const QString& connectionName, const QString& procedure,
                                  const Signature& signature);

    // Forgets every shape read on a connection (it was opened again,
    // perhaps on another database).
    static void forget(const QString& connectionName);
};

}  // namespace kv::db
