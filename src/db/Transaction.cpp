#include "db/Transaction.h"

#include "db/DatabaseError.h"
#include "db/DriverTransaction.h"
#include "db/Reconnect.h"
#include "db/ServerFailureError.h"
#include "db/StatementCache.h"

#include <QHash>
#include <QSqlError>

namespace kv::db {

namespace {

// Per connection, its active transaction (absent when none): the generation
// number, and the statements prepared in it. A joined Transaction remembers
// the generation it joined, so it notices when the outer one has ended.
struct ActiveTransaction {
    unsigned generation = 0;
    isc_tr_handle engineHandle = 0;  // the driver's, when the capture saw it
    QHash<QString, QSqlQuery> statements;
    QHash<QString, QSqlQuery> reads;
};

// Enough for the statements of a save over several tables with their audit.
constexpr int kMaxKeptStatements = 64;

QHash<QString, ActiveTransaction>& activeTransactions()
{
    static QHash<QString, ActiveTransaction> active;
    return active;
}

unsigned nextGeneration()
{
    static unsigned counter = 0;
    return ++counter;
}

// The error of a refused begin or commit, in the data layer's words when
// the connection was lost (marked to be reopened) or another workstation
// got in the way.
[[noreturn]] void refuse(const QSqlDatabase& db)
{
    const QString text = engineText(db.lastError());
    const ServerFailure kind = classifyServerText(text);
    if (kind == ServerFailure::ConnectionLost)
        markConnectionLost(db.connectionName());
    throwRefusal(text, {}, kind);
}

}  // namespace

Transaction::Transaction(const QString& connectionName) : connectionName_(connectionName)
{
    auto& active = activeTransactions();
    if (const auto it = active.constFind(connectionName); it != active.constEnd()) {
        generation_ = it->generation;
        return;
    }
    if (connectionMarkedLost(connectionName) && !reconnectIfLost(connectionName))
        throw ServerFailureError(ServerFailure::ConnectionLost);
    QSqlDatabase db = database();
    if (!db.isOpen())
        throw DatabaseError(QStringLiteral("Connection '%1' is not open").arg(connectionName));
    DriverTransactionCapture capture;
    if (!db.transaction())
        refuse(db);
    owner_ = true;
    generation_ = nextGeneration();
    active.insert(connectionName, ActiveTransaction{generation_, capture.handle(), {}, {}});
}

Transaction::~Transaction()
{
    if (isActive())
        rollback();
}

bool Transaction::isActive() const
{
    if (done_)
        return false;
    const auto& active = activeTransactions();
    const auto it = active.constFind(connectionName_);
    return it != active.constEnd() && it->generation == generation_;
}

void Transaction::commit()
{
    if (!isActive())
        throw DatabaseError(QStringLiteral("The transaction is no longer active"));
    if (!owner_) {
        done_ = true;
        return;
    }
    QSqlDatabase db = database();
    if (!db.commit())
        refuse(db);  // still active: the destructor rolls back
    done_ = true;
    activeTransactions().remove(connectionName_);  // with its prepared statements
}

void Transaction::rollback()
{
    if (!isActive())
        return;
    done_ = true;
    database().rollback();
    activeTransactions().remove(connectionName_);
}

QSqlDatabase Transaction::database() const
{
    return connection(connectionName_);
}

bool Transaction::isActiveOn(const QString& connectionName)
{
    return activeTransactions().contains(connectionName);
}

isc_tr_handle activeDriverTransaction(const QString& connectionName)
{
    const auto& active = activeTransactions();
    const auto it = active.constFind(connectionName);
    return it == active.constEnd() ? 0 : it->engineHandle;
}

void Transaction::rollBackAll()
{
    const QStringList names = activeTransactions().keys();
    for (const QString& name : names) {
        QSqlDatabase db = connection(name);
        if (db.isOpen())
            db.rollback();
        activeTransactions().remove(name);
    }
}

namespace {

using KeptStatements = QHash<QString, QSqlQuery> ActiveTransaction::*;

QSqlQuery* findKept(const QString& connectionName, const QString& text, KeptStatements kept)
{
    auto& active = activeTransactions();
    const auto it = active.find(connectionName);
    if (it == active.end())
        return nullptr;
    QHash<QString, QSqlQuery>& statements = (*it).*kept;
    const auto statement = statements.find(text);
    return statement == statements.end() ? nullptr : &*statement;
}

void keepStatement(const QString& connectionName, const QString& text, const QSqlQuery& query,
                   KeptStatements kept)
{
    auto& active = activeTransactions();
    const auto it = active.find(connectionName);
    if (it == active.end() || ((*it).*kept).size() >= kMaxKeptStatements)
        return;
    ((*it).*kept).insert(text, query);
}

}  // namespace

QSqlQuery* StatementCache::find(const QString& connectionName, const QString& text)
{
    return findKept(connectionName, text, &ActiveTransaction::statements);
}

void StatementCache::keep(const QString& connectionName, const QString& text, const QSqlQuery& query)
{
    keepStatement(connectionName, text, query, &ActiveTransaction::statements);
}

QSqlQuery* StatementCache::findRead(const QString& connectionName, const QString& text)
{
    return findKept(connectionName, text, &ActiveTransaction::reads);
}

void StatementCache::keepRead(const QString& connectionName, const QString& text, const QSqlQuery& query)
{
    keepStatement(connectionName, text, query, &ActiveTransaction::reads);
}

unsigned StatementCache::activeGeneration(const QString& connectionName)
{
    const auto& active = activeTransactions();
    const auto it = active.constFind(connectionName);
    return it == active.constEnd() ? 0 : it->generation;
}

unsigned StatementCache::keptReadGeneration(const QString& connectionName, const QSqlResult* result)
{
    if (!result)
        return 0;
    const auto& active = activeTransactions();
    const auto it = active.constFind(connectionName);
    if (it == active.constEnd())
        return 0;
    for (const QSqlQuery& kept : it->reads)
        if (kept.result() == result)
            return it->generation;
    return 0;
}

namespace {

thread_local int preparedReadScopes = 0;

}  // namespace

PreparedReads::PreparedReads()
{
    ++preparedReadScopes;
}

PreparedReads::~PreparedReads()
{
    --preparedReadScopes;
}

bool PreparedReads::active()
{
    return preparedReadScopes > 0;
}

}  // namespace kv::db
