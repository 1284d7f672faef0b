// korvane-db: creates, upgrades, registers and backs up the suite's database.
//
//   korvane-db create PATH [--supervisor NAME]
//   korvane-db upgrade PATH
//   korvane-db register PATH          (the login's server and path in the registry)
//   korvane-db add-supervisor PATH NAME
//   korvane-db backup PATH FILE       (through the engine's backup service)
//   korvane-db restore FILE PATH
//   korvane-db environment            (FIREBIRD and FIREBIRD_LOCK for the stock tools)
//   korvane-db create-cep PATH        (the postal-code database)
//
// `--verbose` names each schema script as it is applied; without it create
// and upgrade say in one line what they did.
//
// PATH is a file for the embedded engine, or host:path for a server. A
// supervisor's password comes from KORVANE_SUPERVISOR_PASSWORD or, when that is
// not set, from the terminal; there is no built-in one.

#include "CepCommand.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "common/UserPassword.h"
#include "db/BackupService.h"
#include "db/Connection.h"
#include "db/FirebirdEnvironment.h"
#include "db/SchemaUpgrader.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"
#include "platform/StartupCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <iostream>
#include <string>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

int fail(const QString& message)
{
    std::cerr << "korvane-db: " << message.toStdString() << std::endl;
    return 1;
}

int usage()
{
    std::cerr << "usage: korvane-db [--verbose] create PATH [--supervisor NAME]\n"
                 "       korvane-db [--verbose] upgrade PATH\n"
                 "       korvane-db register PATH\n"
                 "       korvane-db add-supervisor PATH NAME\n"
                 "       korvane-db backup PATH FILE\n"
                 "       korvane-db restore FILE PATH\n"
                 "       korvane-db environment\n";
    return 2;
}

QString readHidden(const char* prompt)
{
    std::cerr << prompt << std::flush;
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::cerr << std::endl;
    }
    return QString::fromStdString(line);
}

// Empty when the password may be stored, else why not.
QString passwordProblem(const QString& password)
{
    if (password.isEmpty())
        return "A senha não pode ficar em branco.";
    return kv::UserPassword::lengthProblem(password);
}

QString supervisorPassword()
{
    if (qEnvironmentVariableIsSet("KORVANE_SUPERVISOR_PASSWORD"))
        return qEnvironmentVariable("KORVANE_SUPERVISOR_PASSWORD");
    for (;;) {
        const QString first = readHidden("Senha do supervisor: ");
        const QString problem = passwordProblem(first);
        if (!problem.isEmpty()) {
            std::cerr << problem.toStdString() << std::endl;
            if (!isatty(STDIN_FILENO))
                return {};
            continue;
        }
        const QString second = readHidden("Confirme a senha: ");
        if (first == second)
            return first;
        std::cerr << "As senhas não conferem." << std::endl;
        if (!isatty(STDIN_FILENO))
            return {};
    }
}

kv::db::ConnectionSettings settingsFor(const QString& path)
{
    kv::db::ConnectionSettings s = kv::db::ConnectionSettings::fromDatabaseName(path);
    s.user = kv::Secrets::databaseUser();
    s.password = kv::Secrets::databasePassword();
    return s;
}

// The commands that take a database the engine can no longer upgrade in
// place through a backup into a new file, which the restore builds afresh.
QString wayOutThroughARestore(const QString& path)
{
    QString base = path;
    if (base.endsWith(".fdb", Qt::CaseInsensitive))
        base.chop(4);
    const QString backupFile = base + "-copia.fbk";
    const QString restored = base + "-restaurado.fdb";
    return QString("Para continuar, atualize uma cópia restaurada do banco:\n"
                   "  korvane-db backup %1 %2\n"
                   "  korvane-db restore %2 %3\n"
                   "  korvane-db upgrade %3\n"
                   "e passe a usar %3 no lugar de %1.")
        .arg(path, backupFile, restored);
}

bool verbose = false;

// `path`: the database as the user named it, for the way out of a failure.
// `appliedNow`: where a caller that reports for itself takes the scripts
// applied, which are then not reported here.
bool upgrade(QSqlDatabase db, const QString& path = QString(), QStringList* appliedNow = nullptr)
{
    kv::db::SchemaUpgrader upgrader(db);
    if (verbose)
        upgrader.onApplied([](const QString& name) { std::cout << "applied " << name.toStdString() << std::endl; });
    QStringList applied;
    QString error;
    const bool ok = upgrader.upgrade(&applied, &error);
    if (!ok) {
        if (upgrader.leftoversOfAKilledRun() && !path.isEmpty())
            error += "\n" + wayOutThroughARestore(path);
        fail(error);
        return false;
    }
    if (appliedNow)
        *appliedNow = applied;
    else if (applied.isEmpty())
        std::cout << "nothing to apply" << std::endl;
    else
        std::cout << "applied " << applied.size() << " schema scripts, " << applied.first().toStdString()
                  << " to " << applied.last().toStdString() << std::endl;
    return true;
}

// The longest user name the USUARIOS table holds.
constexpr int kMaxUserName = 20;

QString nameProblem(const QString& name)
{
    if (name.isEmpty())
        return "the supervisor's name is empty";
    if (name.size() > kMaxUserName)
        return QString("the supervisor's name has more than %1 characters").arg(kMaxUserName);
    return {};
}

// The name and password of a new supervisor, both checked before anything
// is written; false (with the message printed) when either is refused.
bool askSupervisor(const QString& rawName, QString* name, QString* password)
{
    *name = rawName.trimmed();
    if (const QString problem = nameProblem(*name); !problem.isEmpty())
        return fail(problem), false;
    *password = supervisorPassword();
    if (const QString problem = passwordProblem(*password); !problem.isEmpty())
        return fail("no usable password for the supervisor: " + problem), false;
    return true;
}

// Reads the next row; a fetch the engine failed is false too, and the
// query's lastError() says why (never taken for "no row").
bool fetched(QSqlQuery& q)
{
    try {
        return kv::db::nextRow(q);
    } catch (const kv::db::DatabaseError&) {
        return false;
    }
}

int addSupervisor(QSqlDatabase db, const QString& name, const QString& password, bool report = true)
{
    QSqlQuery dup(db);
    dup.prepare("SELECT COUNT(*) FROM USUARIOS WHERE UPPER(US_NOME) = UPPER(:nome)");
    dup.bindValue(":nome", name);
    if (!dup.exec() || !fetched(dup))
        return fail(dup.lastError().text());
    if (dup.value(0).toInt() > 0)
        return fail("a user named " + name + " already exists");

    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery user(db);
    user.prepare(
        "INSERT INTO USUARIOS (US_NOME, US_NOMECOMPLETO, US_TROCARSENHA, US_DATAEXPIRAR, US_DESATIVADA, "
        "US_ATIVAEMAIL, US_CONTAFORNECEDOR) VALUES (:nome, :completo, 'S', '', 'N', 'N', 'N') "
        "RETURNING US_REGISTRO");
    user.bindValue(":nome", name);
    user.bindValue(":completo", name);
    if (!user.exec() || !fetched(user)) {
        db.rollback();
        return fail(user.lastError().text());
    }
    const int id = user.value(0).toInt();
    QSqlQuery member(db);
    member.prepare("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (:usuario, 1)");
    member.bindValue(":usuario", id);
    QString error;
    if (!member.exec()) {
        db.rollback();
        return fail(member.lastError().text());
    }
    if (!kv::UserPassword::store(db, id, password, &error)) {
        db.rollback();
        return fail(error);
    }
    if (!db.commit())
        return fail(db.lastError().text());
    if (report)
        std::cout << "supervisor " << name.toStdString() << " added" << std::endl;
    return 0;
}

bool isLocal(const kv::db::ConnectionSettings& s)
{
    return s.server.trimmed().isEmpty();
}

// A file of this process beside `target`, named so that a killed run's
// leftover is recognisable and never taken for a database.
QString partialBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QString(".%1.partial-%2-%3")
                                           .arg(info.fileName())
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0')));
}

// Removes what creates and restores that were stopped half-way left beside
// `target`: their partial files (13 MB each for a new database) whose run is
// gone. The run's process id is in the name; a file whose process is alive,
// or that a process holds locked, stays, and so does `target` itself (an
// upgrade may be finishing a partial file on purpose).
void removeStalePartials(const QString& target)
{
    const QFileInfo info(target);
    const QDir dir = info.absoluteDir();
    if (!dir.exists())
        return;
    const QRegularExpression name(QStringLiteral("^\\..+\\.partial-(\\d+)-[0-9a-f]{8}$"));
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = name.match(entry);
        if (!m.hasMatch())
            continue;
        const QString path = dir.filePath(entry);
        if (QFileInfo(path).absoluteFilePath() == info.absoluteFilePath())
            continue;
        bool ok = false;
        const pid_t pid = pid_t(m.captured(1).toLong(&ok));
        if (!ok || pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM)
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        if (free && QFile::remove(path))
            std::cerr << "korvane-db: removed " << path.toStdString() << ", left by a stopped run"
                      << std::endl;
    }
}

// Writes what the system still holds of the file (or folder) to the disk.
bool syncToDisk(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok)
        *error = QString("cannot write %1 to the disk: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Moves the finished file into place; never over an existing one. The file
// is on the disk before its name appears, and the name before this returns.
bool moveIntoPlace(const QString& partial, const QString& target, QString* error)
{
    if (!syncToDisk(partial, error))
        return false;
    // link() fails when the target exists, where rename() would replace it.
    if (::link(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QString("cannot move the new database to %1: %2")
                     .arg(target, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ::unlink(QFile::encodeName(partial).constData());
    return syncToDisk(QFileInfo(target).absolutePath(), error);
}

// Builds a complete database at `work` (schema and optional supervisor).
// `aside`: the file is built where nobody uses it and moved into place when
// complete, so it is built without forced writes (a commit per schema
// statement would otherwise wait on the disk each time) and has them turned
// on at the end, before the move.
int build(const kv::db::ConnectionSettings& work, const QString& supervisor, const QString& password,
          bool aside, QStringList* applied)
{
    const char* connectionName = "korvane-db";
    QString error;
    if (!kv::db::createDatabase(work, &error))
        return fail(error);
    if (aside && !kv::db::setForcedWrites(work, false, &error))
        return fail(error);
    if (!kv::db::openConnection(connectionName, work, &error))
        return fail(error);
    int result = upgrade(kv::db::connection(connectionName), QString(), applied) ? 0 : 1;
    if (result == 0 && !supervisor.isEmpty())
        result = addSupervisor(kv::db::connection(connectionName), supervisor, password, false);
    kv::db::closeConnection(connectionName);
    if (result == 0 && aside && !kv::db::setForcedWrites(work, true, &error))
        result = fail(error);
    return result;
}

int create(const kv::db::ConnectionSettings& settings, const QString& rawSupervisor)
{
    QString supervisor;
    QString password;
    if (!rawSupervisor.isNull() && !askSupervisor(rawSupervisor, &supervisor, &password))
        return 1;
    QStringList applied;
    const auto made = [&](int result) {
        if (result == 0)
            std::cout << "created " << settings.databaseName().toStdString() << ": " << applied.size()
                      << " schema scripts"
                      << (supervisor.isEmpty() ? std::string() : ", supervisor " + supervisor.toStdString())
                      << std::endl;
        return result;
    };
    if (!isLocal(settings))
        return made(build(settings, supervisor, password, false, &applied));  // a server builds in place
    if (QFileInfo::exists(settings.path) || QFileInfo(settings.path).isSymLink())
        return fail(settings.path + " already exists");
    // Built aside and moved into place only when complete, so a run that is
    // stopped half-way never leaves a database that looks finished.
    kv::db::ConnectionSettings work = settings;
    work.path = partialBeside(settings.path);
    int result = build(work, supervisor, password, true, &applied);
    QString error;
    if (result == 0 && !moveIntoPlace(work.path, settings.path, &error))
        result = fail(error);
    QFile::remove(work.path);
    return made(result);
}

int restore(const QString& backupFile, const kv::db::ConnectionSettings& settings)
{
    QString error;
    if (!isLocal(settings)) {
        if (!kv::db::restoreDatabase(backupFile, settings, &error))
            return fail(error);
    } else {
        if (QFileInfo::exists(settings.path) || QFileInfo(settings.path).isSymLink())
            return fail(settings.path + " already exists");
        kv::db::ConnectionSettings work = settings;
        work.path = partialBeside(settings.path);
        const bool ok = kv::db::restoreDatabase(QFileInfo(backupFile).absoluteFilePath(), work, &error) &&
                        QFile::setPermissions(work.path, QFile::ReadOwner | QFile::WriteOwner) &&
                        moveIntoPlace(work.path, settings.path, &error);
        QFile::remove(work.path);
        if (!ok)
            return fail(error);
    }
    std::cout << "restored " << backupFile.toStdString() << " to " << settings.databaseName().toStdString()
              << std::endl;
    return 0;
}

int backup(const kv::db::ConnectionSettings& settings, const QString& backupFile)
{
    QString error;
    const bool local = isLocal(settings);
    const QString target = local ? QFileInfo(backupFile).absoluteFilePath() : backupFile;
    if (local && (QFileInfo::exists(target) || QFileInfo(target).isSymLink()))
        return fail(target + " already exists");
    if (local) {
        // Made first, for the owner alone: the backup holds every user and company.
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return fail("cannot create " + target + ": " + QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
    }
    if (!kv::db::backupDatabase(settings, target, &error)) {
        if (local)
            QFile::remove(target);
        return fail(error);
    }
    std::cout << "backed up " << settings.databaseName().toStdString() << " to " << target.toStdString()
              << std::endl;
    return 0;
}

int environment()
{
    QString error;
    const QString root = kv::db::prepareFirebirdEnvironment(&error);
    if (root.isEmpty())
        return fail(error);
    const QString lock = qEnvironmentVariable("FIREBIRD_LOCK");
    std::cout << "export FIREBIRD='" << root.toStdString() << "'" << std::endl;
    if (!lock.isEmpty())
        std::cout << "export FIREBIRD_LOCK='" << lock.toStdString() << "'" << std::endl;
    return 0;
}

int registerPath(const QString& path)
{
    const kv::db::ConnectionSettings s = kv::db::ConnectionSettings::fromDatabaseName(path);
    try {
        kv::Registry registry;
        if (!registry.openKey("Software\\Korvane\\Global\\Acesso", true))
            return fail("cannot open the registry");
        registry.writeString("Servidor KvM", s.server);
        registry.writeString("Path Servidor KvM", s.path);
        registry.closeKey();
    } catch (const kv::RegistryError& e) {
        return fail(QString::fromStdString(e.what()));
    }
    std::cout << "registered " << path.toStdString() << std::endl;
    return 0;
}

}  // namespace

static int run(const QStringList& args)
{
    if (args.size() == 1 && args[0] == "environment")
        return environment();
    if (args.size() < 2)
        return usage();
    const QString command = args[0];
    const QString path = args[1];

    QString error;
    if (!kv::Secrets::ensureSettingsFile(&error))
        return fail("cannot write the settings file " + kv::Secrets::settingsFile() + ": " + error);
    if (const QString problem = kv::startupSettingsProblem(); !problem.isEmpty())
        return fail(problem);

    // Every start clears what stopped runs left beside the database it names.
    for (const QString& named : {path, command == "restore" && args.size() == 3 ? args[2] : QString()})
        if (!named.isEmpty() && isLocal(kv::db::ConnectionSettings::fromDatabaseName(named)))
            removeStalePartials(kv::db::ConnectionSettings::fromDatabaseName(named).path);

    if (command == "create-cep")
        return args.size() == 2 ? createCepCommand(path) : usage();
    if (command == "register")
        return args.size() == 2 ? registerPath(path) : usage();
    if (command == "create") {
        if (args.size() == 4 && args[2] == "--supervisor")
            return create(settingsFor(path), args[3]);
        return args.size() == 2 ? create(settingsFor(path), QString()) : usage();
    }
    if (command == "backup")
        return args.size() == 3 ? backup(settingsFor(path), args[2]) : usage();
    if (command == "restore")
        return args.size() == 3 ? restore(path, settingsFor(args[2])) : usage();

    const auto settings = settingsFor(path);
    const char* connectionName = "korvane-db";
    int result = 0;
    if (command == "upgrade") {
        if (args.size() != 2)
            return usage();
        if (!kv::db::openConnection(connectionName, settings, &error))
            return fail(error);
        result = upgrade(kv::db::connection(connectionName), path) ? 0 : 1;
    } else if (command == "add-supervisor") {
        if (args.size() != 3)
            return usage();
        QString name;
        QString password;
        if (!askSupervisor(args[2], &name, &password))
            return 1;
        if (!kv::db::openConnection(connectionName, settings, &error))
            return fail(error);
        result = addSupervisor(kv::db::connection(connectionName), name, password);
    } else {
        return usage();
    }
    kv::db::closeConnection(connectionName);
    return result;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    const int result = run(args);
    // The embedded engine's threads must end before the program's statics go:
    // a backup or restore that succeeded could otherwise crash on the way out.
    kv::db::rollBackAndCloseAll();
    return result;
}
