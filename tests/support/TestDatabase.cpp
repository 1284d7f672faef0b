#include "support/TestDatabase.h"

#include "db/Connection.h"
#include "db/SchemaUpgrader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace kv::test {

namespace {

QTemporaryDir& scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + "/korvane-test-XXXXXX");
    return dir;
}

std::atomic<int> fileCounter{0};

// The reference rows the schema ships (states, capitals, countries, the
// interstate ICMS rates, the registry windows' menu items) taken out again,
// so that a test owns the rows of those tables it needs.
void removeReferenceData(const QSqlDatabase& db)
{
    const char* const statements[] = {
        "DELETE FROM GRUPOUSUARIOSITENS WHERE ME_REGISTRO IN (SELECT ME_REGISTRO FROM MENUS "
        "WHERE ME_SISTEMA = 'KVMARLO' AND ME_NIVEL1 = '999')",
        "DELETE FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND ME_NIVEL1 = '999'",
        "DELETE FROM ALQICMS",
        "DELETE FROM CODMUN",
        "DELETE FROM TABELA_PAISES",
        "DELETE FROM UF",
        "SET GENERATOR GEN_MENUS TO 0",
        "SET GENERATOR GEN_MENUS_CODIGO TO 0",
        "SET GENERATOR GEN_UF TO 0",
        "SET GENERATOR GEN_ALQICMS TO 0",
    };
    for (const char* sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(QString::fromLatin1(sql)))
            throw std::runtime_error(("cannot clear the reference data: " + q.lastError().text()).toStdString());
    }
}

QString buildDatabaseAt(const QString& file, const QList<db::SchemaScript>& scripts, bool referenceData = true)
{
    const db::ConnectionSettings settings = embeddedSettings(file);
    QString error;
    if (!db::createDatabase(settings, &error))
        throw std::runtime_error(("cannot create the database: " + error).toStdString());
    // The copies are scratch files that nothing needs after a crash of the
    // machine: without forced writes a commit does not wait on the disk.
    if (!db::setForcedWrites(settings, false, &error))
        throw std::runtime_error(("cannot turn forced writes off: " + error).toStdString());
    const QString name = "kv-test-build";
    if (!db::openConnection(name, settings, &error))
        throw std::runtime_error(("cannot open the database: " + error).toStdString());
    {
        db::SchemaUpgrader upgrader(db::connection(name), scripts);
        if (!upgrader.upgrade(nullptr, &error))
            throw std::runtime_error(("cannot apply the schema: " + error).toStdString());
    }
    if (!referenceData)
        removeReferenceData(db::connection(name));
    db::closeConnection(name);
    QSqlDatabase::removeDatabase(name);
    return file;
}

// The template is shared by every test process of one schema: it is built
// once, under a name that carries a digest of the scripts, and renamed into
// place so a process never copies half a file.
QString buildTemplate(bool referenceData)
{
    const QString kind = referenceData ? QStringLiteral("-ref") : QStringLiteral("-bare");
    const QString shared =
        QDir::tempPath() + "/korvane-test-template-async-" + db::bundledSchemaDigest() + kind + ".fdb";
    if (QFileInfo::exists(shared))
        return shared;
    const QString own =
        buildDatabaseAt(scratch().filePath("template" + kind + ".fdb"), db::bundledSchemaScripts(), referenceData);
    const QString partial = shared + QString(".%1").arg(QCoreApplication::applicationPid());
    if (QFile::copy(own, partial))
        ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(shared).constData());
    QFile::remove(partial);
    return QFileInfo::exists(shared) ? shared : own;
}

}  // namespace

QString testScratchFolder()
{
    return scratch().path();
}

db::ConnectionSettings embeddedSettings(const QString& file)
{
    db::ConnectionSettings s;
    s.path = file;
    s.user = kTestDatabaseUser;
    return s;
}

QString databaseFileWithScripts(const std::function<bool(const QString& scriptName)>& keep)
{
    QList<db::SchemaScript> scripts;
    for (const db::SchemaScript& script : db::bundledSchemaScripts()) {
        if (keep(script.name))
            scripts << script;
    }
    const QString file = scratch().filePath(QString("older-%1.fdb").arg(++fileCounter));
    QFile::remove(file);
    return buildDatabaseAt(file, scripts);
}

QString freshDatabaseFile()
{
    static const QString templateFile = buildTemplate(false);
    return copyOfTemplate(templateFile);
}

QString freshDatabaseFileWithReferenceData()
{
    static const QString templateFile = buildTemplate(true);
    return copyOfTemplate(templateFile);
}

QString copyOfTemplate(const QString& templateFile)
{
    const QString file = scratch().filePath(QString("db-%1.fdb").arg(++fileCounter));
    QFile::remove(file);
    if (!QFile::copy(templateFile, file))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return file;
}

}  // namespace kv::test
