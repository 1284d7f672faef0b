#pragma once

#include "db/Statement.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <ibase.h>

#include <memory>
#include <optional>
#include <vector>

class QSqlResult;

namespace kv::db {

struct ReadAttachment;

// The selects of the layer outside a transaction of the caller's: a lookup
// (the next code of a registry, the login's user, a user's rights on a menu
// item) is asked again and again and must see what every other workstation
// has committed. Through the driver each run prepares its statement again
// and starts and commits a transaction of its own, and starting a
// transaction writes the database's header page, which waits for the disk.
// Here each statement is prepared once per connection and every run goes in
// one read-only read-committed transaction kept open on the connection: it
// sees each commit of the others as soon as it is made and, being read only,
// holds back no record versions from the engine's clean-up.
//
// executeStatement sends every select here when no Transaction is active on
// the connection (and no SnapshotReads). The first run of a text goes the driver's way (which
// reports its errors and gives the driver's record of its columns, kept for
// the later runs); a statement whose parameters or columns the driver
// converts in ways not repeated here (blobs, arrays, booleans), one that is
// no select, and any run the engine refuses here go the usual way too (which
// then reports the error, reconnects after a lost server, and so on).
//
// Rows come back as the driver gives them: text as QString (CHAR padding
// kept), integers as int or qlonglong, scaled numbers as the driver's text,
// dates and times, a null as a null of the column's type.
class CommittedReads {
public:
    using Row = QVariantList;

    // Every row of a select, read whole.
    static std::vector<Row> select(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values);

    // What executeStatement gets for a select `text` whose ? markers take
    // `values`: the executed query on the kept statement; or the positions of
    // the texts longer than their parameters (to be sent cast to their own
    // length, a text of its own); or neither, to go the usual way.
    struct Run {
        std::optional<QSqlQuery> query;
        QList<int> overlong;
    };
    // With `inTransaction`, the driver's handle of the caller's transaction
    // (DriverTransaction.h), the kept statement runs in that transaction and
    // sees its writes; its rows are fetched as they are read, and a fetch the
    // engine refuses is reported then, as the driver reports it.
    static Run execute(const QSqlDatabase& db, const QString& text, const QVariantList& values,
                       isc_tr_handle inTransaction = 0);

    // After the usual way ran `text` as a select outside a transaction: its
    // record as the driver gives it, for the kept statement's later runs.
    static void learn(const QSqlDatabase& db, const QString& text, const QSqlQuery& executed);

    // The connection's read transaction, started when none is open, for a
    // reader of the layer that runs its own statements in it (a report's
    // ReadOnlyQuery): its statements then start no transaction of their own,
    // and starting one writes the header page. The transaction stays the
    // connection's: such a reader never ends it, and forget() does. Null
    // for a connection it does not serve (closed, lost, another driver).
    static std::shared_ptr<ReadAttachment> readTransaction(const QSqlDatabase& db);

    // Whether the query's result is a kept statement's (its columns are
    // described alike for as long as it is kept).
    static bool isKept(const QSqlResult* result);

    // Ends the connection's read transaction and frees its statements, and
    // the connection's kept writes (KeptWrites) with them: called
    // before the connection is closed or opened again (the engine refuses to
    // detach while a transaction is open) and before the schema changes (a
    // prepared statement holds its tables in use).
    static void forget(const QString& connectionName);
    static void forgetAll();

    // Moves on at every forget() and forgetAll(), in any thread: a reader
    // that keeps what it read of the catalogue (a table's columns) reads it
    // again once this changed, as the kept statements are prepared again.
    static quint64 forgettings();
};

// While alive, the selects of the layer go the driver's way: for a reader
// that keeps a select open while it goes on with other work, reading its
// rows over a long time (a report's cursor, a grid fetching as it scrolls),
// whose rows must come from one snapshot, as the statement began.
class SnapshotReads {
public:
    SnapshotReads();
    ~SnapshotReads();
    SnapshotReads(const SnapshotReads&) = delete;
    SnapshotReads& operator=(const SnapshotReads&) = delete;

    static bool active();
};

}  // namespace kv::db
