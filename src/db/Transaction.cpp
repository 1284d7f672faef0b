#include "db/Transaction.h"

#include "db/DatabaseError.h"

#include <QHash>
#include <QSqlError>

namespace kv::db {

namespace {

// Per connection, the generation number of its active transaction (absent
// when none). A joined Transaction remembers the generation it joined, so it
// notices when the outer one has ended.
QHash<QString, unsigned>& activeTransactions()
{
    static QHash<QString, unsigned> active;
    return active;
}

unsigned nextGeneration()
{
    static unsigned counter = 0;
    return ++counter;
}

QString errorText(const QSqlDatabase& db)
{
    const QSqlError error = db.lastError();
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

}  // namespace

Transaction::Transaction(const QString& connectionName) : connectionName_(connectionName)
{
    auto& active = activeTransactions();
    if (const auto it = active.constFind(connectionName); it != active.constEnd()) {
        generation_ = *it;
        return;
    }
    QSqlDatabase db = database();
    if (!db.isOpen())
        throw DatabaseError(QStringLiteral("Connection '%1' is not open").arg(connectionName));
    if (!db.transaction())
        throw DatabaseError(errorText(db));
    owner_ = true;
    generation_ = nextGeneration();
    active.insert(connectionName, generation_);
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
    return it != active.constEnd() && *it == generation_;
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
        throw DatabaseError(errorText(db));  // still active: the destructor rolls back
    done_ = true;
    activeTransactions().remove(connectionName_);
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

}  // namespace kv::db
