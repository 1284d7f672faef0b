#pragma once

#include "db/Statement.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <vector>

namespace kv::db {

// Selects run very often that must see what every other workstation has
// committed: a user's rights on a menu item are looked up each time a form
// or a button asks. Through the driver each run prepares its statement again
// and starts and commits a transaction of its own, and starting a
// transaction writes the database's header page, which waits for the disk.
// Here each statement is prepared once per connection and every run goes in
// one read-only read-committed transaction kept open on the connection: it
// sees each commit of the others as soon as it is made and, being read only,
// holds back no record versions from the engine's clean-up.
//
// Inside a Transaction of the caller's own on that connection the read must
// see that transaction's writes, so it goes the usual way
// (executeStatement); so does a statement whose parameters or columns are not
// plain text or integers, and any run the engine refuses here (the usual way
// then reports the error, reconnects after a lost server, and so on).
//
// Rows come back as the driver gives them: text as QString (CHAR padding
// kept), integers as int or qlonglong, a null as a null of the column's type.
class CommittedReads {
public:
    using Row = QVariantList;

    static std::vector<Row> select(const QSqlDatabase& db, const QString& sql, const ParameterLookup& values);

    // Ends the connection's read transaction and frees its statements: called
    // before the connection is closed or opened again (the engine refuses to
    // detach while a transaction is open).
    static void forget(const QString& connectionName);
};

}  // namespace kv::db
