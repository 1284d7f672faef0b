#pragma once

#include "db/Connection.h"
#include "db/Transaction.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kv::db {

// One user action's writes: every statement it runs on its connection (the
// main one unless told otherwise) goes into one transaction, committed or
// rolled back as a whole by whoever opened it.
//
//     db::UnitOfWork work;              // the form's save
//     users::saveUser(work, request);   // services take the unit of work ...
//     work.commit();                    // ... and leave the ending to its owner
//
// A UnitOfWork made while another is open on the thread joins it: its
// commit() does nothing (the outer one decides) and its rollback, explicit or
// by destruction without commit, rolls back the whole unit, as a service that
// fails must not leave half its writes for the caller to commit.
//
// Guards: a statement that
// writes is refused with DatabaseError, before it reaches the server, when it
// would run outside the open unit of work:
// - Guard::OtherConnections: on any other connection while a unit is open
//   (the second connection is not part of the unit's transaction, so its
//   writes would survive the unit's rollback);
// - Guard::Strict: that, and on the unit's connection while none is open.
// The programs and the tests run with OtherConnections; the tests of code
// that writes only inside units run Strict.
enum class Guard { Off, OtherConnections, Strict };

class UnitOfWork {
public:
    explicit UnitOfWork(const QString& connectionName = kMainConnection);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    // The owner commits the transaction; a joined unit only marks itself done.
    // Throws DatabaseError when the unit was already ended or the server
    // refuses the commit (the unit is then still open and rolls back when
    // destroyed).
    void commit();
    void rollback();

    bool isActive() const;
    // Whether this object opened the unit (false when it joined one).
    bool isOwner() const { return outer_ == nullptr; }
    QString connectionName() const;
    QSqlDatabase database() const;
    Transaction& transaction() { return *transaction_; }

    // Runs `step` once the unit's transaction has committed (in the order
    // given), never when it rolls back: a service marks its data sets'
    // cached changes as stored this way, as only the owner knows when they
    // are. A joined unit hands the step to the unit it joined.
    void afterCommit(std::function<void()> step);

    // The open unit of work of this thread (the outermost), or null.
    static UnitOfWork* current();

    // The guard in force, see above. OtherConnections by default.
    static void setGuard(Guard guard);
    static Guard guard();

    // A guard for the object's life, then the one before.
    class GuardScope {
    public:
        explicit GuardScope(Guard guard) : previous_(UnitOfWork::guard()) { setGuard(guard); }
        ~GuardScope() { setGuard(previous_); }
        GuardScope(const GuardScope&) = delete;
        GuardScope& operator=(const GuardScope&) = delete;

    private:
        Guard previous_;
    };

    // Throws DatabaseError when the guard refuses a write of `sql` on the
    // connection. The statement layer calls it for every statement that writes.
    static void checkWrite(const QString& connectionName, const QString& sql);

private:
    std::unique_ptr<Transaction> transaction_;
    UnitOfWork* outer_ = nullptr;  // the unit this one joined
    std::vector<std::function<void()>> afterCommit_;
};

}  // namespace kv::db
