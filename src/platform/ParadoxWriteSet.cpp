#include "platform/ParadoxWriteSet.h"

namespace kv::paradox {

ParadoxWriteSet::~ParadoxWriteSet()
{
    for (ParadoxTable* t : members_) {
        try {
            if (t->active() && t->savepointCount() > 0)
                t->rollbackTo(0);
            t->dropSavepoints();
            t->setDeferredWrites(false);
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
    table.dropSavepoints();
    for (int i = 0; i <= savepoints_; ++i)
        table.savepoint();
    members_.push_back(&table);
}

int ParadoxWriteSet::savepoint()
{
    ++savepoints_;
    for (ParadoxTable* t : members_)
        t->savepoint();
    return savepoints_;
}

void ParadoxWriteSet::rollbackTo(int savepoint)
{
    if (savepoint < 0 || savepoint > savepoints_)
        throw ParadoxError(QStringLiteral("No such savepoint."));
    for (ParadoxTable* t : members_)
        t->rollbackTo(savepoint);
    savepoints_ = savepoint;
}

void ParadoxWriteSet::release(int savepoint)
{
    if (savepoint < 1 || savepoint > savepoints_)
        throw ParadoxError(QStringLiteral("No such savepoint."));
    for (ParadoxTable* t : members_)
        t->releaseSavepoint(savepoint);
    savepoints_ = savepoint - 1;
}

void ParadoxWriteSet::flush()
{
    for (ParadoxTable* t : members_)
        t->flush();
    savepoints_ = 0;
    for (ParadoxTable* t : members_) {
        t->dropSavepoints();
        t->savepoint();
    }
}

}  // namespace kv::paradox
