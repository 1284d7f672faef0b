/*
 * Replaces the files of several tables together by means of a small text journal. The constructor
 * creates and locks the journal, stagedName() lists a new file in it before the caller creates
 * that file, commit() syncs the staged files and appends the moves, the removals and a closing
 * mark, and finish() unlinks the journal once the caller has made the moves. recover() reads the
 * journals left in a folder and, by whether the mark is the last line, either makes the moves
 * again or removes the staged files.
 */
#include "platform/ParadoxJournal.h"

#include "platform/FolderFiles.h"
#include "platform/ParadoxTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <vector>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv::paradox {

namespace {

// Every name of a write starts so: no table's file name does, so no search
// for a table's files ever meets them.
const QString kPrefixo = QStringLiteral("~kvj");
// Ends a journal's own name. A staged file has the same prefix but ends like its table's file, so
// recover() takes ~kvj812_1~.jnl for a journal and passes over ~kvj812_1~BOOKS.db.
const QString kFim = QStringLiteral(".jnl");
const QString kCommit = QStringLiteral("COMMIT");

QByteArray nativo(const QString& path)
{
    return QFile::encodeName(path);
}

// The system's rename() replaces an existing target in one step, where QFile::rename() would
// refuse it.
void renomear(const QString& de, const QString& para)
{
    ParadoxJournal::fileStep("rename", para);
    if (::rename(nativo(de).constData(), nativo(para).constData()) != 0)
        throw ParadoxError("Cannot put " + para + " in place.");
}

// A file that is already gone is no error, so recover() can go through the same journal again
// after being stopped in the middle.
void remover(const QString& path)
{
    ParadoxJournal::fileStep("unlink", path);
    QFile::remove(path);
}

}  // namespace

std::function<void(const char*, const QString&)>& ParadoxJournal::fileStepHookForTesting()
{
    static std::function<void(const char*, const QString&)> hook;
    return hook;
}

bool& ParadoxJournal::syncToDiskForTesting()
{
    static bool sync = true;
    return sync;
}

namespace {

// With syncing switched off the result is 0, which callers read as success.
int sincronizar(int fd)
{
    return ParadoxJournal::syncToDiskForTesting() ? ::fsync(fd) : 0;
}

}  // namespace

void ParadoxJournal::fileStep(const char* step, const QString& path)
{
    if (const auto& hook = fileStepHookForTesting())
        hook(step, path);
}

void ParadoxJournal::syncPath(const QString& path, bool folder)
{
    // A folder is synced for the names in it: syncing a renamed file does not by itself put its
    // new name on the disk.
    const int fd = ::open(nativo(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return;
    fileStep("fsync", path);
    sincronizar(fd);
    ::close(fd);
}

ParadoxJournal::ParadoxJournal(const QString& folder) : folder_(QDir::cleanPath(folder))
{
    static std::atomic<int> contador{0};
    // The process id sets programs apart and the counter the journals of one program: the second
    // journal of process 812 has the tag ~kvj812_2~.
    tag_ = kPrefixo + QString::number(::getpid()) + "_" + QString::number(++contador) + "~";
    path_ = QDir(folder_).filePath(tag_ + kFim);
    fileStep("write", path_);
    // O_EXCL refuses a name that exists, so no journal is ever shared. The lock belongs to this
    // descriptor and goes with the process, which is how recover() knows that a writer is gone.
    fd_ = ::open(nativo(path_).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw ParadoxError("Cannot start the write of the tables in " + folder_ + ".");
    ::flock(fd_, LOCK_EX);
}

ParadoxJournal::~ParadoxJournal()
{
    if (fd_ < 0)
        return;
    if (!committed_) {
        // Nothing was put in place: the new files go, the tables stay.
        for (const QString& s : std::as_const(staged_))
            remover(s);
        // The journal goes last: stopped among the removals above, the program still leaves the
        // list of what remains to be removed.
        remover(path_);
    }
    // Committed but not finished (a move failed): the next open finishes it.
    ::close(fd_);
}

void ParadoxJournal::append(const QString& line, bool sync)
{
    const QByteArray bytes = (line + '\n').toUtf8();
    qsizetype feito = 0;
    // write() may take fewer bytes than it is given, so the rest is offered again until the line
    // is whole.
    while (feito < bytes.size()) {
        fileStep("write", path_);
        const ssize_t n = ::write(fd_, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n <= 0)
            throw ParadoxError("Cannot write the journal " + path_ + ".");
        feito += n;
    }
    if (sync) {
        fileStep("fsync", path_);
        sincronizar(fd_);
    }
}

QString ParadoxJournal::stagedName(const QString& target)
{
    const QFileInfo info(target);
    // The new file lies in the target's own folder, so that the later rename stays within one file
    // system.
    const QString staged = QDir(info.absolutePath()).filePath(tag_ + info.fileName());
    append("S\t" + QDir(folder_).relativeFilePath(staged), false);
    staged_ << staged;
    return staged;
}

void ParadoxJournal::syncStaged()
{
    // Every file's write-back is started before the first wait, so that the
    // file system puts them all on the disk together rather than one commit
    // of its own journal a file.
    std::vector<int> fds;
    bool ok = true;
    for (const QString& s : std::as_const(staged_)) {
        const int fd = ::open(nativo(s).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // The files opened so far are still synced and closed below before the error is
            // thrown.
            ok = false;
            break;
        }
        if (syncToDiskForTesting())
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        fds.push_back(fd);
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
        const int fd = fds[i];
        fileStep("fsync", staged_[qsizetype(i)]);
        // The sync stands to the left of &&, so that it is made for each opened file even after
        // one has failed.
        ok = sincronizar(fd) == 0 && ok;
        ::close(fd);
    }
    if (!ok)
        throw ParadoxError("Cannot put the new files of the tables in " + folder_ + " on the disk.");
}

void ParadoxJournal::commit(const QList<QPair<QString, QString>>& moves, const QStringList& removals)
{
    // The new files must be on the disk before the mark is, or a recovery could move an incomplete
    // file over a good one.
    syncStaged();
    // The moves, the removals and the mark in one write: a journal cut
    // anywhere in it ends without its mark and is discarded.
    const QDir base(folder_);
    QStringList linhas;
    for (const auto& [de, para] : moves)
        linhas << "M\t" + base.relativeFilePath(de) + "\t" + base.relativeFilePath(para);
    for (const QString& r : removals)
        linhas << "X\t" + base.relativeFilePath(r);
    linhas << kCommit;
    append(linhas.join('\n'), true);
    // From here on the destructor leaves the staged files and the journal alone, since recover()
    // needs them to finish the moves.
    committed_ = true;
}

void ParadoxJournal::finish()
{
    remover(path_);
    syncPath(folder_, true);
    ::close(fd_);
    fd_ = -1;
}

void ParadoxJournal::recover(const QString& folder)
{
    const QDir dir(folder);
    // Every table's open looks here: the folder's names are read without a
    // stat each.
    QStringList journals;
    for (const QString& nome : folderFileNames(folder))
        if (nome.size() >= kPrefixo.size() + kFim.size() && nome.startsWith(kPrefixo, Qt::CaseInsensitive) &&
            nome.endsWith(kFim, Qt::CaseInsensitive))
            journals << nome;
    for (const QString& nome : journals) {
        const QString path = dir.filePath(nome);
        const int fd = ::open(nativo(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A writer still at work holds its journal.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QFile f;
        QList<QStringList> linhas;
        // DontCloseHandle keeps the descriptor, and with it the lock, past f.close(), so that no
        // other open works on the same journal meanwhile.
        if (f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.isEmpty())
                    linhas << QString::fromUtf8(l).split('\t');
        f.close();
        const bool feito = !linhas.isEmpty() && linhas.last().value(0) == kCommit;
        QSet<QString> pastas;
        for (const QStringList& l : std::as_const(linhas)) {
            if (feito && l.value(0) == "M" && l.size() == 3) {
                const QString de = dir.filePath(l[1]), para = dir.filePath(l[2]);
                // A staged file that is missing was moved by an earlier pass. Its folder is noted
                // all the same, as that pass may have stopped before the sync.
                if (QFileInfo::exists(de))
                    renomear(de, para);
                pastas << QFileInfo(para).absolutePath();
            } else if (feito && l.value(0) == "X" && l.size() == 2) {
                remover(dir.filePath(l[1]));
            } else if (!feito && l.value(0) == "S" && l.size() == 2) {
                remover(dir.filePath(l[1]));
            }
        }
        for (const QString& p : std::as_const(pastas))
            syncPath(p, true);
        // Removed only after the folders are synced: until then a lost rename can still be made
        // again from the journal.
        remover(path);
        ::close(fd);
    }
}

}  // namespace kv::paradox
