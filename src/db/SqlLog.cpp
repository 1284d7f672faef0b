#include "db/SqlLog.h"

#include "platform/Win1252.h"

#include <QFile>
#include <QHash>
#include <QMutex>

namespace kv::db {

namespace {

QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QString>& logFiles()
{
    static QHash<QString, QString> files;
    return files;
}

}  // namespace

void SqlLog::enable(const QString& connectionName, const QString& filePath)
{
    QMutexLocker lock(&logMutex());
    logFiles().insert(connectionName, filePath);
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

void SqlLog::write(const QString& connectionName, const QString& sql)
{
    QMutexLocker lock(&logMutex());
    const auto it = logFiles().constFind(connectionName);
    if (it == logFiles().constEnd())
        return;
    // Opened and closed per statement, so the file is complete even if the
    // program stops abruptly, and another program may read it meanwhile.
    QFile file(*it);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString text = sql.trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\n', QLatin1String("\r\n"));
    file.write(win1252::encode(text + QLatin1String("\r\n")));
}

}  // namespace kv::db
