#pragma once

#include <QSqlQuery>
#include <QSqlResult>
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

    // The same for statements that return rows, kept apart from the writes
    // and only while a PreparedReads is alive.
    static QSqlQuery* findRead(const QString& connectionName, const QString& text);
    static void keepRead(const QString& connectionName, const QString& text, const QSqlQuery& query);

    // The generation of the connection's active transaction when `result` is
    // a select it keeps, else 0. A kept select lives until its transaction
    // ends, so within one generation the same result is the same prepared
    // statement, described as when it was first read.
    static unsigned keptReadGeneration(const QString& connectionName, const QSqlResult* result);
    // The generation of the connection's active transaction (0 when none):
    // a statement find() or findRead() gave is kept for that generation.
    static unsigned activeGeneration(const QString& connectionName);
};

// While alive, a select run inside a transaction is prepared once and run
// again with new values for the rest of that transaction, like a write: for
// a loop that asks the same few questions once a record (a bank return's
// title search and processed-record check). The statement stays on the
// loop's own connection and transaction, so it sees the loop's own writes.
// Only for callers that read a select's rows whole before running the same
// text again (as a DataSet inside a transaction does).
class PreparedReads {
public:
    PreparedReads();
    ~PreparedReads();
    PreparedReads(const PreparedReads&) = delete;
    PreparedReads& operator=(const PreparedReads&) = delete;

    static bool active();
};

}  // namespace kv::db
