/*
 * Drives a group of tables through shared savepoints and writes their changes as one journalled
 * unit. The set holds only the number of the newest savepoint; each member keeps the saved states,
 * so the numbers agree as long as every operation reaches all members. add() brings a table to the
 * set's current number, and flush() stages, commits and places the changed tables, then starts all
 * of them again at savepoint 0.
 */
#include "platform/ParadoxWriteSet.h"

#include "platform/ParadoxJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kv::paradox {

ParadoxWriteSet::~ParadoxWriteSet()
{
    for (ParadoxTable* t : members_) {
        try {
            // Savepoint 0 is the state at add() or after the last flush, so going back to it
            // undoes just what was never written.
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
    // The new table gets savepoints_ + 1 savepoints, all of its present state: with savepoints_ at
    // 2 it gets 0, 1 and 2, so a later rollbackTo(1) finds its number here too.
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
    // Savepoint 0 cannot be released, since the destructor rolls back to it.
    if (savepoint < 1 || savepoint > savepoints_)
        throw ParadoxError(QStringLiteral("No such savepoint."));
    for (ParadoxTable* t : members_)
        t->releaseSavepoint(savepoint);
    savepoints_ = savepoint - 1;
}

std::function<void(const QString&)>& ParadoxWriteSet::stepHookForTesting()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

void ParadoxWriteSet::recover(const QString& folder)
{
    ParadoxJournal::recover(folder);
}

namespace {

// The nearest folder holding every one of them.
QString commonFolder(const QStringList& folders)
{
    // The list must not be empty. "/data/a/x" and "/data/a/y" share the parts "", "data" and "a",
    // which give "/data/a".
    QStringList common = QDir::cleanPath(folders.first()).split('/');
    for (const QString& f : folders) {
        const QStringList parts = QDir::cleanPath(f).split('/');
        int n = 0;
        while (n < common.size() && n < parts.size() && common[n] == parts[n])
            ++n;
        common = common.mid(0, n);
    }
    // Folders that share only the root leave one empty part, which joins to an empty string.
    const QString joined = common.join('/');
    return joined.isEmpty() ? QStringLiteral("/") : joined;
}

void step(const QString& what)
{
    if (ParadoxWriteSet::stepHookForTesting())
        ParadoxWriteSet::stepHookForTesting()(what);
}

}  // namespace

void ParadoxWriteSet::flush()
{
    std::vector<ParadoxTable*> changed;
    QStringList folders;
    for (ParadoxTable* t : members_)
        if (t->hasUnwrittenChanges()) {
            changed.push_back(t);
            folders << QFileInfo(t->filePath()).absolutePath();
        }
    if (!changed.empty()) {
        ParadoxJournal journal(commonFolder(folders));
        std::vector<StagedTable> staged;
        QList<QPair<QString, QString>> moves;
        QStringList removals;
        for (ParadoxTable* t : changed) {
            const QString name = t->tableName();
            step("stage " + name);
            staged.push_back(t->stageWrite(journal, [&](const QString& file) { step("stage " + name + " " + file); }));
            moves += staged.back().moves;
            removals += staged.back().removals;
        }
        // Every table is staged by now; an exception before this point leaves the tables' own
        // files unreplaced.
        step("commit");
        journal.commit(moves, removals);
        for (std::size_t i = 0; i < changed.size(); ++i) {
            const QString name = changed[i]->tableName();
            step("put " + name);
            changed[i]->putStagedInPlace(staged[i], [&](const QString& file) { step("put " + name + " " + file); });
        }
        // Tables often share a folder, so each folder is synced once, and before finish() closes
        // the journal: the renames must be on disk first.
        QSet<QString> synced;
        for (const QString& f : std::as_const(folders))
            if (!synced.contains(f)) {
                synced.insert(f);
                ParadoxJournal::syncPath(f, true);
            }
        journal.finish();
        step("done");
    }
    savepoints_ = 0;
    for (ParadoxTable* t : members_) {
        t->dropSavepoints();
        t->savepoint();
    }
}

}  // namespace kv::paradox
