#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

namespace kv::db {

// The writes of the layer inside a Transaction, prepared once per
// connection. Through the driver a statement belongs to the transaction it
// was prepared in, so a save run once a user action prepares each of its
// inserts and updates again in every action, and preparing costs the engine
// about as much as running. Here a write the usual way has run once on the
// connection (which described its result as the driver does) is prepared on
// the attachment and kept, and every later run inside any Transaction of
// that connection executes it in the driver's own transaction, whose handle
// the layer captures when it begins (DriverTransaction.h).
//
// Carried: INSERT, UPDATE and DELETE (RETURNING included), UPDATE OR INSERT,
// MERGE and EXECUTE PROCEDURE, with parameters of text, number, date and
// time types and output columns the driver's conversions cover (see
// CommittedResult). Anything else, a connection whose transaction handle is
// not known, or a run the engine refuses for a stale handle, goes the usual
// way.
class KeptWrites {
public:
    // Whether `text` is run here on the connection (it was learned, and the
    // active Transaction's handle is known).
    static bool carries(const QSqlDatabase& db, const QString& text);

    // Runs `text`, whose ? markers take `values`, on its kept statement.
    // `query` holds the executed statement (its output row, if any, and the
    // rows it changed), or, when `failed`, the engine's error as the driver
    // would report it, for the caller to raise; neither means the usual way.
    struct Run {
        std::optional<QSqlQuery> query;
        bool failed = false;
    };
    static Run execute(const QSqlDatabase& db, const QString& text, const QVariantList& values);

    // After the usual way ran the write `text` inside a Transaction: its
    // record as the driver gives it, so the later runs go here.
    static void learn(const QSqlDatabase& db, const QString& text, const QSqlQuery& executed);

    // Frees the connection's kept writes (before it is closed or opened
    // again, and before the schema changes: a prepared statement holds its
    // tables in use).
    static void forget(const QString& connectionName);
    static void forgetAll();

    // How many statements the connection has prepared here since it was
    // opened: the layer's own count, for its tests.
    static int preparedOn(const QString& connectionName);
};

}  // namespace kv::db
