/*
 * Keeps a process-wide table from connection name to log file and size limit, and appends
 * statements to the file of their connection. One mutex guards both the table and the file work,
 * so statements from several threads are written one after another. A connection without an entry
 * writes nothing.
 */
#include "db/SqlLog.h"

#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace kv::db {

namespace {

QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

struct LogTarget {
    QString path;
    qint64 limit = 0;
};

QHash<QString, LogTarget>& logFiles()
{
    static QHash<QString, LogTarget> files;
    return files;
}

QString rotatedName(const QString& path)
{
    // Only the last suffix moves: "logs/sql.a.txt" becomes "logs/sql.a.old.txt", and a name
    // without a suffix just gains ".old".
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    return info.path() + '/' + info.completeBaseName() + ".old" + suffix;
}

}  // namespace

void SqlLog::enable(const QString& connectionName, const QString& filePath, qint64 limitBytes)
{
    QMutexLocker lock(&logMutex());
    logFiles().insert(connectionName, {filePath, limitBytes});
}

void SqlLog::disable(const QString& connectionName)
{
    QMutexLocker lock(&logMutex());
    logFiles().remove(connectionName);
}

bool SqlLog::isEnabled(const QString& connectionName)
{
    QMutexLocker lock(&logMutex());
    return logFiles().contains(connectionName);
}

SqlLog::Off::Off(const QString& connectionName) : connectionName_(connectionName)
{
    QMutexLocker lock(&logMutex());
    const auto it = logFiles().constFind(connectionName);
    if (it == logFiles().constEnd())
        return;
    wasEnabled_ = true;
    path_ = it->path;
    limit_ = it->limit;
    logFiles().remove(connectionName);
}

SqlLog::Off::~Off()
{
    // enable takes the mutex itself, and that mutex is not recursive, so no lock may be held here.
    if (wasEnabled_)
        enable(connectionName_, path_, limit_);
}

void SqlLog::write(const QString& connectionName, const QString& sql)
{
    QMutexLocker lock(&logMutex());
    const auto it = logFiles().constFind(connectionName);
    if (it == logFiles().constEnd())
        return;
    // Opened and closed per statement, so the file is complete even if the
    // program stops abruptly, and another program may read it meanwhile.
    if (it->limit > 0 && QFileInfo(it->path).size() >= it->limit) {
        const QString old = rotatedName(it->path);
        // QFile::rename does not overwrite, so the older copy must go first.
        QFile::remove(old);
        QFile::rename(it->path, old);
    }
    QFile file(it->path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString text = sql.trimmed();
    // Existing CRLF becomes LF first, or the second replace would turn it into CR CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\n', QLatin1String("\r\n"));
    file.write(win1252::encode(text + QLatin1String("\r\n")));
}

}  // namespace kv::db
