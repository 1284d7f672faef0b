#include "platform/ParadoxWriteSet.h"

namespace kv::paradox {

ParadoxWriteSet::~ParadoxWriteSet()
{
    for (Member& m : members_) {
        try {
            if (m.table->active())
                m.table->rollbackTo(m.savepoints.first());
            m.table->setDeferredWrites(false);
        } catch (...) {
            // A table closed meanwhile has nothing left to undo.
        }
    }
}

void ParadoxWriteSet::add(ParadoxTable& table)
{
    if (!table.active() || !table.exclusive())
        throw ParadoxError("Table " + table.tableName() + " must be open exclusive in a write set.");
    table.flush();
    table.setDeferredWrites(true);
    Member m{&table, {}};
    for (int i = 0; i <= savepoints_; ++i)
        m.savepoints.append(table.savepoint());
    members_.push_back(std::move(m));
}

int ParadoxWriteSet::savepoint()
{
    ++savepoints_;
    for (Member& m : members_)
        m.savepoints.append(m.table->savepoint());
    return savepoints_;
}

void ParadoxWriteSet::rollbackTo(int savepoint)
{
    if (savepoint < 0 || savepoint > savepoints_)
        throw ParadoxError(QStringLiteral("No such savepoint."));
    for (Member& m : members_) {
        m.table->rollbackTo(m.savepoints.at(savepoint));
        while (m.savepoints.size() > savepoint + 1)
            m.savepoints.removeLast();
    }
    savepoints_ = savepoint;
}

void ParadoxWriteSet::release(int savepoint)
{
    if (savepoint < 1 || savepoint > savepoints_)
        throw ParadoxError(QStringLiteral("No such savepoint."));
    for (Member& m : members_)
        while (m.savepoints.size() > savepoint)
            m.savepoints.removeLast();
    savepoints_ = savepoint - 1;
}

void ParadoxWriteSet::flush()
{
    for (Member& m : members_)
        m.table->flush();
    savepoints_ = 0;
    for (Member& m : members_)
        m.savepoints = {m.table->savepoint()};
}

}  // namespace kv::paradox
