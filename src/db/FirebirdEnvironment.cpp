#include "db/FirebirdEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include <unistd.h>

namespace kv::db {

namespace {

QString systemRoot()
{
    const QString fromEnv = qEnvironmentVariable("KORVANE_FIREBIRD_SYSTEM_ROOT");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QStringList candidates{"/usr/lib/x86_64-linux-gnu/firebird/3.0",
                                 "/usr/lib/aarch64-linux-gnu/firebird/3.0", "/usr/lib/firebird/3.0",
                                 "/opt/firebird"};
    for (const QString& c : candidates) {
        if (QFileInfo::exists(c + "/plugins"))
            return c;
    }
    return {};
}

bool linkInto(const QString& target, const QString& link)
{
    if (QFileInfo(link).exists() || QFileInfo(link).isSymLink())
        return true;
    return QFile::link(target, link);
}

}  // namespace

QString prepareFirebirdEnvironment()
{
    const QString already = qEnvironmentVariable("FIREBIRD");
    if (!already.isEmpty())
        return already;

    const QString sys = systemRoot();
    if (sys.isEmpty())
        return {};

    // One root per user: the configuration is the same for every process.
    const QString root = QDir::tempPath() + QString("/korvane-firebird-%1").arg(getuid());
    QDir().mkpath(root);
    const QString conf = root + "/firebird.conf";
    const QByteArray wanted = "# Written by Korvane: let several processes share one embedded database.\n"
                              "ServerMode = SuperClassic\n";
    QFile f(conf);
    bool needsWrite = true;
    if (f.open(QIODevice::ReadOnly)) {
        needsWrite = f.readAll() != wanted;
        f.close();
    }
    if (needsWrite) {
        QSaveFile out(conf);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(wanted);
            out.commit();
        }
    }
    QFile databases(root + "/databases.conf");
    if (!databases.exists() && databases.open(QIODevice::WriteOnly))
        databases.close();
    // The character-set module is refused when it is reached through a link,
    // so the intl folder holds real copies.
    QDir().mkpath(root + "/intl");
    for (const char* name : {"libfbintl.so", "fbintl.conf"}) {
        const QString source = sys + "/intl/" + name;
        const QString copy = root + "/intl/" + name;
        if (QFileInfo(copy).size() != QFileInfo(source).size()) {
            // Copied aside and renamed, so a process starting meanwhile never
            // loads half a file.
            const QString partial = copy + QString(".%1").arg(getpid());
            QFile::remove(partial);
            if (QFile::copy(source, partial))
                ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(copy).constData());
        }
    }
    for (const char* name : {"plugins", "plugins.conf", "firebird.msg", "lib", "UDF"}) {
        const QString target = sys + "/" + name;
        if (QFileInfo::exists(target))
            linkInto(target, root + "/" + name);
    }
    qputenv("FIREBIRD", root.toLocal8Bit());
    return root;
}

}  // namespace kv::db
