/*
 * Builds a per-user Firebird root folder and points the process environment at it.
 * prepareFirebirdEnvironment() takes the base from firebirdRootBase(), and
 * prepareFirebirdRootWith() fills the root: private folders first, then the configuration files,
 * copies of the intl files and links into the installed engine. Files and links that already match
 * are left alone, so a repeated run rewrites only what differs. A failure travels up as a false or
 * empty result, and the environment variables are set only after the whole root succeeded.
 */
#include "db/FirebirdEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::db {

namespace {

const QByteArray kConfiguration = "# Written by Korvane: let several processes share one embedded database.\n"
                                  "ServerMode = SuperClassic\n";

// The override is returned without looking for a plugins folder in it. The candidates are tried in
// order and the first that has one wins; an empty text means none did.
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

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The result is false in every case, so a bool function can return the call directly; those
// returning a QString ignore it and return an empty text. A null `error` drops the message.
bool refuse(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The folder exists (made 0700 when missing), is a real folder of this user
// and is closed to everybody else.
bool privateFolder(const QString& path, QString* error)
{
    const QByteArray name = encoded(path);
    // EEXIST is accepted whatever kind of entry holds the name; the checks below decide whether it
    // will do.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(error, QString("A pasta %1 não pode ser criada: %2").arg(path, systemError()));
    struct stat st {};
    // lstat examines the entry itself. stat would follow a link and report the type and owner of
    // its target, so the link test below could never match.
    if (::lstat(name.constData(), &st) != 0)
        return refuse(error, QString("A pasta %1 não pode ser examinada: %2").arg(path, systemError()));
    if (S_ISLNK(st.st_mode))
        return refuse(error, QString("%1 é um link, não uma pasta.").arg(path));
    if (!S_ISDIR(st.st_mode))
        return refuse(error, QString("%1 não é uma pasta.").arg(path));
    if (st.st_uid != ::getuid())
        return refuse(error,
                      QString("A pasta %1 pertence a outro usuário (uid %2).").arg(path).arg(st.st_uid));
    // 077 covers the group and other bits: 0755 & 077 leaves 055 and is refused, 0700 leaves 0 and
    // passes. A folder that is too open is refused, not tightened.
    if ((st.st_mode & 077) != 0)
        return refuse(error,
                      QString("A pasta %1 está aberta a outros usuários (modo %2); deve ter modo 0700.")
                          .arg(path, QString::number(st.st_mode & 07777, 8)));
    return true;
}

// Writes `bytes` to a new file beside `path`, created exclusively, and renames
// it into place, so no reader ever sees half a file.
bool writeExclusive(const QString& path, const QByteArray& bytes, QString* error)
{
    // The process id keeps two processes from writing the same partial file, and staying in the
    // folder of `path` lets the rename replace the target in one step. The unlink removes a
    // leftover of the same name, on which O_EXCL would fail.
    const QByteArray partial = encoded(path + QString(".%1.partial").arg(::getpid()));
    ::unlink(partial.constData());
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return refuse(error, QString("O arquivo %1 não pode ser criado: %2").arg(path, systemError()));
    qsizetype written = 0;
    // write may take fewer bytes than offered, so each pass continues after those already written.
    // Empty `bytes` skip the loop and give an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            ::unlink(partial.constData());
            return refuse(error, QString("O arquivo %1 não pode ser gravado: %2").arg(path, systemError()));
        }
        written += n;
    }
    // close can still report a write error, so the rename happens only once it has succeeded.
    if (::close(fd) != 0 || ::rename(partial.constData(), encoded(path).constData()) != 0) {
        ::unlink(partial.constData());
        return refuse(error, QString("O arquivo %1 não pode ser gravado: %2").arg(path, systemError()));
    }
    return true;
}

// The file as it stands when it is a regular file (no link), else nothing.
std::optional<QByteArray> regularFileBytes(const QString& path)
{
    struct stat st {};
    if (::lstat(encoded(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// A missing, linked or unreadable file counts as different and is written anew. The rename then
// replaces a link itself and leaves its target untouched.
bool ensureContent(const QString& path, const QByteArray& wanted, QString* error)
{
    const auto current = regularFileBytes(path);
    if (current && *current == wanted)
        return true;
    return writeExclusive(path, wanted, error);
}

bool ensureLink(const QString& target, const QString& link, QString* error)
{
    const QByteArray name = encoded(link);
    char buffer[4096];
    // readlink adds no terminator, so n bounds the text. It fails for a missing entry and for one
    // that is no link; both go on to the unlink and symlink below.
    const ssize_t n = ::readlink(name.constData(), buffer, sizeof buffer - 1);
    if (n >= 0 && QFile::decodeName(QByteArray(buffer, int(n))) == target)
        return true;
    ::unlink(name.constData());
    if (::symlink(encoded(target).constData(), name.constData()) != 0)
        return refuse(error, QString("O link %1 não pode ser criado: %2").arg(link, systemError()));
    return true;
}

}  // namespace

QString firebirdRootBase()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        struct stat st {};
        // The tests match those of privateFolder(), but failing one here reports nothing and only
        // moves the choice on to the cache folder.
        if (::lstat(encoded(runtime).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
            st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
            return QDir::cleanPath(runtime);
    }
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

QString prepareFirebirdRoot(const QString& base, QString* error)
{
    return prepareFirebirdRootWith(base, kConfiguration, error);
}

QString prepareFirebirdRootWith(const QString& base, const QByteArray& configuration, QString* error)
{
    const QString sys = systemRoot();
    if (sys.isEmpty()) {
        refuse(error, QStringLiteral("O Firebird 3 não está instalado (pasta plugins não encontrada)."));
        return {};
    }
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        refuse(error, QStringLiteral("Não há pasta de cache do usuário para o banco de dados embutido."));
        return {};
    }
    // The base itself may be shared (a cache folder made 0755 by the desktop);
    // only the folders of the suite must be private.
    if (!QDir().mkpath(base)) {
        refuse(error, QString("A pasta %1 não pode ser criada.").arg(base));
        return {};
    }
    const QString root = QDir(base).filePath(QStringLiteral("korvane-firebird"));
    // The root comes first: mkdir makes one level only, and nothing should be created inside the
    // root before it has passed the checks.
    if (!privateFolder(root, error) || !privateFolder(root + "/intl", error) ||
        !privateFolder(root + "/lock", error))
        return {};
    if (!ensureContent(root + "/firebird.conf", configuration, error) ||
        !ensureContent(root + "/databases.conf", QByteArray(), error))
        return {};
    // The character-set module is refused when it is reached through a link,
    // so the intl folder holds real copies.
    for (const char* name : {"libfbintl.so", "fbintl.conf"}) {
        QFile source(sys + "/intl/" + name);
        if (!source.open(QIODevice::ReadOnly)) {
            refuse(error, QString("%1 não pode ser lido: %2").arg(source.fileName(), source.errorString()));
            return {};
        }
        if (!ensureContent(root + "/intl/" + name, source.readAll(), error))
            return {};
    }
    for (const char* name : {"plugins", "plugins.conf", "firebird.msg", "lib", "UDF"}) {
        const QString target = sys + "/" + name;
        // Entries the installation lacks are skipped without an error.
        if (QFileInfo::exists(target) && !ensureLink(target, root + "/" + name, error))
            return {};
    }
    return root;
}

QString prepareFirebirdEnvironment(QString* error)
{
    const QString already = qEnvironmentVariable("FIREBIRD");
    if (!already.isEmpty())
        return already;
    const QString root = prepareFirebirdRoot(firebirdRootBase(), error);
    if (root.isEmpty())
        return {};
    qputenv("FIREBIRD", encoded(root));
    // A lock folder already named in the environment is kept.
    if (qEnvironmentVariable("FIREBIRD_LOCK").isEmpty())
        qputenv("FIREBIRD_LOCK", encoded(root + "/lock"));
    return root;
}

}  // namespace kv::db
