#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The journal of a write that replaces the files of several tables as one:
// every new file is written beside the old one under a name of the write
// (never a table's own), the journal lists them as they are made, and once
// all of them are complete and on the disk the journal is committed with
// the moves that put them in place and the old files that go. A write
// stopped before its commit is discarded by the next open (its new files
// removed, the tables as they were); one stopped after it is finished (the
// remaining moves made). The writer holds a lock on its journal while it
// works, so an open never touches a write that is still going on.
namespace kv::paradox {

class ParadoxJournal {
public:
    // Starts a write whose files lie in `folder` or below it.
    explicit ParadoxJournal(const QString& folder);
    // A journal neither committed nor finished is discarded: its files go.
    ~ParadoxJournal();
    ParadoxJournal(const ParadoxJournal&) = delete;
    ParadoxJournal& operator=(const ParadoxJournal&) = delete;

    // The name beside `target` under which this write makes its new file,
    // listed in the journal before the file is created.
    QString stagedName(const QString& target);
    // The commit point: every new file listed synced to the disk, then the
    // moves (new file -> table's file) and the files to remove written
    // after the list, synced, the journal marked done.
    void commit(const QList<QPair<QString, QString>>& moves, const QStringList& removals);
    // The files are in place: the journal goes.
    void finish();

    // Finishes or discards every journal of `folder` whose writer is gone.
    static void recover(const QString& folder);

    // Syncs a file's or a folder's data to the disk.
    static void syncPath(const QString& path, bool folder = false);

    // Called before every write, sync, rename and removal the Paradox
    // layer makes ("write", "fsync", "rename", "unlink", with the file's
    // path; a rename's target): a test stops the program at any of them.
    static std::function<void(const char* step, const QString& path)>& fileStepHookForTesting();
    // Tells the hook, when one is set, of the step about to be made.
    static void fileStep(const char* step, const QString& path);
    // Whether the syncs wait for the disk (true unless a test says
    // otherwise): a test of what a killed program leaves looks at what the
    // files hold, which a sync does not change, and need not wait for it.
    static bool& syncToDiskForTesting();

private:
    void append(const QString& line, bool sync);
    void syncStaged();

    QString folder_;
    QString path_;
    QString tag_;
    int fd_ = -1;
    bool committed_ = false;
    QStringList staged_;
};

}  // namespace kv::paradox
