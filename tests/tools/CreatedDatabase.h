#pragma once

#include "ToolRun.h"

#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <map>

namespace kv::test {

// A database as `korvane-db create FILE OPTIONS` makes it in `env`, for tests
// of the windows on an installed database rather than of the create itself.
// The tool runs once per test process for each set of options and supervisor
// password; every later caller gets a copy of that file, with forced writes
// off like the suite's other scratch databases (a form's every read commits,
// and with forced writes each commit would wait on the disk). The copy is the
// database the tool would make again: nothing the create writes depends on
// the file's name, and its dates are the day's.
inline ToolResult createdDatabase(const QString& korvaneDb, const QString& file, const QStringList& options,
                                  const QProcessEnvironment& env)
{
    static std::map<QString, QString> made;
    const QString key = options.join('\n') + '\n' + env.value("KORVANE_SUPERVISOR_PASSWORD");
    auto it = made.find(key);
    if (it == made.end()) {
        const QString first = testScratchFolder() + QString("/created-%1.fdb").arg(made.size() + 1);
        QFile::remove(first);
        const ToolResult created = runTool(korvaneDb, QStringList{"create", first} + options, env);
        if (created.exitCode != 0)
            return created;
        QString error;
        if (!db::setForcedWrites(embeddedSettings(first), false, &error))
            return {1, "cannot turn forced writes off: " + error};
        it = made.emplace(key, first).first;
    }
    QFile::remove(file);
    if (!QFile::copy(it->second, file))
        return {1, "cannot copy " + it->second + " to " + file};
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return {0, QString()};
}

}  // namespace kv::test
