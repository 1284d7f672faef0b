#pragma once

#include "platform/ParadoxTable.h"

#include <functional>
#include <vector>

namespace kv::paradox {

// Changes to a set of tables held exclusive, kept in memory until flush():
// savepoints that a caller rolls back (every table as it was then), and one
// write of every changed table at the flush, which keeps the tables locked.
// The flush is one unit on the disk: each table's new files are written
// beside its own, synced, and all of them put in place only once every one
// is complete, under a journal that the next open of any of the tables
// (or recover()) finishes or discards when the program was stopped half-way
// (see ParadoxJournal); no table is ever truncated in place. Dropped without
// a flush, the set rolls every table back to where it began, so nothing of
// it reaches the files.
class ParadoxWriteSet {
public:
    ParadoxWriteSet() = default;
    ~ParadoxWriteSet();
    ParadoxWriteSet(const ParadoxWriteSet&) = delete;
    ParadoxWriteSet& operator=(const ParadoxWriteSet&) = delete;

    // A table open exclusive; throws ParadoxError for one that is not.
    void add(ParadoxTable& table);
    // A savepoint of every table; its number for rollbackTo().
    int savepoint();
    // Every table back as it was at the savepoint; later savepoints go.
    void rollbackTo(int savepoint);
    // Keeps what was done since the savepoint and forgets that savepoint and
    // the later ones, as a batch that is done.
    void release(int savepoint);
    // Writes each changed table once; the set then starts again from there.
    void flush();

    // Finishes or discards an interrupted flush whose journal lies in
    // `folder` (the nearest folder holding every table of that set).
    // Opening a table does this for the table's folder and the one above.
    static void recover(const QString& folder);
    // Called at each step of a flush ("stage <table>", "stage <table>
    // <file>", "commit", "put <table>", "put <table> <file>", "done"): a test
    // stops the program there.
    static std::function<void(const QString& step)>& stepHookForTesting();

private:
    // Each table keeps the set's savepoints itself: 0 is where the set began.
    std::vector<ParadoxTable*> members_;
    int savepoints_ = 0;
};

}  // namespace kv::paradox
