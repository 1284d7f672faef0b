#pragma once

#include <QSqlQuery>
#include <QString>

namespace kv::db {

// The statements prepared inside the active transaction of a connection,
// kept by their text so that a statement run again in the same transaction
// (one per row of a save) is prepared once. The driver ties a prepared
// statement to the transaction it was prepared in, so the statements are
// dropped when that transaction ends.
class StatementCache {
public:
    // The statement prepared earlier with this exact text in the
    // connection's active transaction; nullptr when there is none, or no
    // transaction is active.
    static QSqlQuery* find(const QString& connectionName, const QString& text);
    // Keeps a prepared statement for the rest of the active transaction
    // (ignored when none is active, or when the transaction already keeps
    // as many as it may).
    static void keep(const QString& connectionName, const QString& text, const QSqlQuery& query);
};

}  // namespace kv::db
