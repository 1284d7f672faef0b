// korvane-db: creates, upgrades and registers the suite's database.
//
//   korvane-db create PATH [--supervisor NAME]
//   korvane-db upgrade PATH
//   korvane-db register PATH        (the login's server and path in the registry)
//   korvane-db create-cep PATH      (the postal-code database)
//
// PATH is a file for the embedded engine, or host:path for a server. The first
// supervisor's password comes from KORVANE_SUPERVISOR_PASSWORD or, when that is
// not set, from the terminal; there is no built-in one.

#include "CepCommand.h"
#include "common/UserPassword.h"
#include "db/Connection.h"
#include "db/SchemaUpgrader.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <iostream>
#include <string>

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
    std::cerr << "usage: korvane-db create PATH [--supervisor NAME]\n"
                 "       korvane-db upgrade PATH\n"
                 "       korvane-db register PATH\n";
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

QString supervisorPassword()
{
    if (qEnvironmentVariableIsSet("KORVANE_SUPERVISOR_PASSWORD"))
        return qEnvironmentVariable("KORVANE_SUPERVISOR_PASSWORD");
    for (;;) {
        const QString first = readHidden("Senha do supervisor: ");
        if (first.trimmed().isEmpty()) {
            std::cerr << "A senha não pode ficar em branco." << std::endl;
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

bool upgrade(QSqlDatabase db)
{
    kv::db::SchemaUpgrader upgrader(db);
    QStringList applied;
    QString error;
    const bool ok = upgrader.upgrade(&applied, &error);
    for (const QString& name : applied)
        std::cout << "applied " << name.toStdString() << std::endl;
    if (!ok) {
        fail(error);
        return false;
    }
    if (applied.isEmpty())
        std::cout << "nothing to apply" << std::endl;
    return true;
}

int addSupervisor(QSqlDatabase db, const QString& rawName)
{
    const QString name = rawName.trimmed();
    if (name.isEmpty())
        return fail("the supervisor's name is empty");
    QSqlQuery dup(db);
    dup.prepare("SELECT COUNT(*) FROM USUARIOS WHERE UPPER(US_NOME) = UPPER(:nome)");
    dup.bindValue(":nome", name);
    if (!dup.exec() || !dup.next())
        return fail(dup.lastError().text());
    if (dup.value(0).toInt() > 0)
        return fail("a user named " + name + " already exists");

    const QString password = supervisorPassword();
    if (password.trimmed().isEmpty())
        return fail("no password for the supervisor");

    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery user(db);
    user.prepare(
        "INSERT INTO USUARIOS (US_NOME, US_NOMECOMPLETO, US_TROCARSENHA, US_DATAEXPIRAR, US_DESATIVADA, "
        "US_ATIVAEMAIL, US_CONTAFORNECEDOR) VALUES (:nome, :completo, 'S', '', 'N', 'N', 'N') "
        "RETURNING US_REGISTRO");
    user.bindValue(":nome", name);
    user.bindValue(":completo", name);
    if (!user.exec() || !user.next()) {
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
    std::cout << "supervisor " << name.toStdString() << " added" << std::endl;
    return 0;
}

int registerPath(const QString& path)
{
    const kv::db::ConnectionSettings s = kv::db::ConnectionSettings::fromDatabaseName(path);
    kv::Registry registry;
    if (!registry.openKey("Software\\Korvane\\Global\\Acesso", true))
        return fail("cannot open the registry");
    registry.writeString("Servidor KvM", s.server);
    registry.writeString("Path Servidor KvM", s.path);
    registry.closeKey();
    std::cout << "registered " << path.toStdString() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString command = args[0];
    const QString path = args[1];

    QString error;
    if (!kv::Secrets::ensureSettingsFile(&error))
        return fail("cannot write the settings file " + kv::Secrets::settingsFile() + ": " + error);

    if (command == "create-cep")
        return args.size() == 2 ? createCepCommand(path) : usage();
    if (command == "register")
        return args.size() == 2 ? registerPath(path) : usage();

    const auto settings = settingsFor(path);
    const char* connectionName = "korvane-db";
    int result = 0;
    if (command == "create") {
        QString supervisor;
        if (args.size() == 4 && args[2] == "--supervisor")
            supervisor = args[3];
        else if (args.size() != 2)
            return usage();
        if (!kv::db::createDatabase(settings, &error))
            return fail(error);
        if (!kv::db::openConnection(connectionName, settings, &error))
            return fail(error);
        if (!upgrade(kv::db::connection(connectionName)))
            result = 1;
        else if (!supervisor.isEmpty())
            result = addSupervisor(kv::db::connection(connectionName), supervisor);
    } else if (command == "upgrade") {
        if (args.size() != 2)
            return usage();
        if (!kv::db::openConnection(connectionName, settings, &error))
            return fail(error);
        result = upgrade(kv::db::connection(connectionName)) ? 0 : 1;
    } else {
        return usage();
    }
    kv::db::closeConnection(connectionName);
    return result;
}
