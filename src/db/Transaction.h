#pragma once

#include "db/Connection.h"

#include <QSqlDatabase>
#include <QString>

namespace kv::db {

// A transaction on a named connection, begun by the constructor and rolled
// back by the destructor unless commit() was called. While it is active,
// every statement of the layer on that connection runs inside it, so several
// data sets can apply their updates together:
//
//     Transaction t;                    // main connection
//     header.applyUpdates(t);
//     items.applyUpdates(t);
//     t.commit();
//     header.commitUpdates();
//     items.commitUpdates();
//
// A Transaction begun while another one is active on the same connection
// joins it: its commit() does nothing (the outer one decides), and its
// rollback (explicit or by destruction) rolls back the whole transaction.
// Throws DatabaseError when the server refuses to begin or commit.
class Transaction {
public:
    explicit Transaction(const QString& connectionName = kMainConnection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

    // Not yet committed or rolled back (by this object or a joined one).
    bool isActive() const;
    QString connectionName() const { return connectionName_; }
    QSqlDatabase database() const;

    // Whether a Transaction is active on the connection.
    static bool isActiveOn(const QString& connectionName);

    // Rolls back every active transaction, whoever began it: a user action
    // that failed leaves nothing pending for the next one to commit. The
    // objects that began them see them ended (isActive() false).
    static void rollBackAll();

private:
    QString connectionName_;
    bool owner_ = false;
    bool done_ = false;
    unsigned generation_ = 0;
};

}  // namespace kv::db
