/*
 * Keeps a per-thread pointer to the unit that began the transaction, which later units on the same
 * connection join. The owner's commit ends the transaction, clears the pointer and then runs the
 * queued steps. checkWrite() reads the same pointer to decide where a write may go.
 */
#include "db/UnitOfWork.h"

#include "db/DatabaseError.h"

namespace kv::db {

namespace {

thread_local UnitOfWork* openUnit = nullptr;
// Nothing landed writes on another connection inside a unit, so the
// programs refuse that too; the strict guard waits until every service
// writes inside units.
Guard guardInForce = Guard::OtherConnections;

}  // namespace

UnitOfWork::UnitOfWork(const QString& connectionName)
{
    // A unit that has ended but still exists counts as none, so a new one can open as owner; the
    // destructor compares openUnit with this so the old object does not clear the new one's
    // pointer.
    UnitOfWork* open = openUnit && openUnit->isActive() ? openUnit : nullptr;
    if (open && open->connectionName() != connectionName)
        throw DatabaseError(
            QStringLiteral("A unit of work is already open on connection '%1'").arg(open->connectionName()));
    // Inside a bare transaction the unit would not know when its writes
    // are committed (or rolled back).
    if (!open && Transaction::isActiveOn(connectionName))
        throw DatabaseError(
            QStringLiteral("A unit of work cannot open inside a transaction begun without one"));
    transaction_ = std::make_unique<Transaction>(connectionName);
    if (open)
        outer_ = open;
    else
        openUnit = this;
}

UnitOfWork::~UnitOfWork()
{
    if (isActive())
        rollback();
    if (openUnit == this)
        openUnit = nullptr;
}

void UnitOfWork::commit()
{
    if (!isActive())
        throw DatabaseError(QStringLiteral("The unit of work is no longer open"));
    transaction_->commit();
    if (openUnit == this)
        openUnit = nullptr;
    if (!isOwner())
        return;
    // openUnit is already cleared here, so a step can open a unit of its own. The list is moved
    // out first, so a step that calls afterCommit() does not alter the vector being walked.
    const auto steps = std::move(afterCommit_);
    afterCommit_.clear();
    for (const auto& step : steps)
        step();
}

void UnitOfWork::afterCommit(std::function<void()> step)
{
    if (outer_)
        outer_->afterCommit(std::move(step));
    else
        afterCommit_.push_back(std::move(step));
}

void UnitOfWork::rollback()
{
    // In a joined unit this ends the shared transaction, while steps already handed outward stay
    // in the owner's list; they do not run, as the owner's commit() then throws at its isActive()
    // check.
    transaction_->rollback();
    if (openUnit == this)
        openUnit = nullptr;
    afterCommit_.clear();
}

bool UnitOfWork::isActive() const
{
    return transaction_->isActive();
}

QString UnitOfWork::connectionName() const
{
    return transaction_->connectionName();
}

QSqlDatabase UnitOfWork::database() const
{
    return transaction_->database();
}

UnitOfWork* UnitOfWork::current()
{
    return openUnit && openUnit->isActive() ? openUnit : nullptr;
}

void UnitOfWork::setGuard(Guard guard)
{
    guardInForce = guard;
}

Guard UnitOfWork::guard()
{
    return guardInForce;
}

void UnitOfWork::checkWrite(const QString& connectionName, const QString& sql)
{
    if (guardInForce == Guard::Off)
        return;
    const UnitOfWork* open = current();
    if (!open) {
        // With no unit open, Strict refuses writes on the main connection only; those on another
        // connection pass.
        if (guardInForce == Guard::Strict && connectionName == QLatin1String(kMainConnection))
            throw DatabaseError(QStringLiteral("A write outside any unit of work was refused"), sql);
        return;
    }
    if (open->connectionName() != connectionName)
        throw DatabaseError(
            QStringLiteral("A write on connection '%1' inside a unit of work on '%2' was refused")
                .arg(connectionName, open->connectionName()),
            sql);
}

}  // namespace kv::db
