/*
 * Opens, closes, creates and tunes Firebird databases, partly through Qt's QIBASE driver under a
 * connection name and partly through the engine's own calls. Opening, creating and changing forced
 * writes first check that the engine is ready, and put the signal handlers back after the engine
 * was called. Kept selects are forgotten before their connection closes, and statement shapes at
 * each opening. Those three return false on failure, with the reason in the optional error
 * argument.
 */
#include "db/Connection.h"

#include "db/FirebirdEnvironment.h"
#include "db/FirebirdStatus.h"
#include "db/Reconnect.h"
#include "db/CommittedReads.h"
#include "db/StatementShapes.h"
#include "platform/PrivateFiles.h"
#include "platform/ShutdownSignals.h"

#include <QFile>
#include <QSqlError>

#include <ibase.h>

namespace kv::db {

namespace {

// Doubles single quotes so that the text stays one SQL literal: O'Hara becomes 'O''Hara'.
QByteArray quoted(const QString& value)
{
    QString v = value;
    v.replace('\'', "''");
    return "'" + v.toUtf8() + "'";
}

// An empty result counts as a failure only when a problem text came with it; an empty result alone
// lets the caller go on.
bool engineReady(QString* error)
{
    QString problem;
    if (prepareFirebirdEnvironment(&problem).isEmpty() && !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    return true;
}

}  // namespace

bool openConnection(const QString& connectionName, const ConnectionSettings& settings, QString* error)
{
    if (!engineReady(error))
        return false;
    if (settings.server.trimmed().isEmpty())
        warnIfReadableByOthers(settings.path);
    // A known name is reused, because addDatabase() would replace the existing connection; the
    // false keeps database() from opening it with its old settings.
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase("QIBASE", connectionName);
    // Must come before close(): the kept statements belong to the attachment that is about to end.
    CommittedReads::forget(connectionName);
    if (db.isOpen())
        db.close();
    db.setDatabaseName(settings.databaseName());
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // Text travels as UTF-8 whatever the database's own character set; the engine converts it.
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const bool opened = db.open();
    // The engine takes SIGTERM and SIGINT over at its first attach.
    ShutdownSignals::reinstall();
    // The name may now stand for another database, so shapes remembered under it are dropped even
    // when opening failed.
    StatementShapes::forget(connectionName);
    if (opened)
        clearConnectionLost(connectionName);
    if (!opened) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

// The connection stays registered with Qt after closing, so openConnection() can take it up again
// under the same name.
void closeConnection(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    CommittedReads::forget(connectionName);
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    db.close();
}

void rollBackAndCloseAll()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString& name : names) {
        CommittedReads::forget(name);
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.rollback();  // false when nothing was pending
    }
    // The engine ends its attachments itself (a detach one by one can wait
    // on the engine's shared monitoring memory while the program ends);
    // closing the connections afterwards only lets the driver forget them.
    fb_shutdown(5000, fb_shutrsn_app_stopped);
    for (const QString& name : names)
        QSqlDatabase::database(name, false).close();
}

QSqlDatabase connection(const QString& connectionName)
{
    return QSqlDatabase::database(connectionName, false);
}

bool createDatabase(const ConnectionSettings& settings, QString* error)
{
    if (!engineReady(error))
        return false;
    // The values are written into the statement as quoted literals, as it is run at once without
    // parameters.
    QByteArray sql = "CREATE DATABASE " + quoted(settings.databaseName()) + " USER " + quoted(settings.user);
    if (!settings.password.isEmpty())
        sql += " PASSWORD " + quoted(settings.password);
    sql += " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";

    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    const bool failed = isc_dsql_execute_immediate(status, &handle, &transaction, 0, sql.constData(),
                                                   SQL_DIALECT_V6, nullptr);
    ShutdownSignals::reinstall();
    if (failed) {
        if (error)
            *error = interpretStatus(status);
        return false;
    }
    // Creating leaves the database attached through this handle; it is detached so that
    // openConnection() can attach on its own.
    isc_detach_database(status, &handle);
    // The engine makes the file 0660 whatever the umask; it holds the
    // suite's users and data, so only its owner may read it.
    if (settings.server.trimmed().isEmpty())
        QFile::setPermissions(settings.path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The attach itself carries the new setting, so nothing else is run between attaching and
// detaching.
bool setForcedWrites(const ConnectionSettings& settings, bool on, QString* error)
{
    if (!engineReady(error))
        return false;
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    // An entry is a tag byte, a length byte and the value: the user "KV" gives the tag, 2, 'K',
    // 'V'. The single length byte limits a value to 255 bytes.
    const auto add = [&dpb](char tag, const QByteArray& value) {
        dpb.append(tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    add(isc_dpb_user_name, settings.user.toUtf8());
    if (!settings.password.isEmpty())
        add(isc_dpb_password, settings.password.toUtf8());
    add(isc_dpb_force_write, QByteArray(1, on ? 1 : 0));
    const QByteArray name = settings.databaseName().toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    const bool failed = isc_attach_database(status, 0, name.constData(), &handle,
                                            static_cast<short>(dpb.size()), dpb.constData());
    ShutdownSignals::reinstall();
    if (failed) {
        if (error)
            *error = interpretStatus(status);
        return false;
    }
    isc_detach_database(status, &handle);
    return true;
}

}  // namespace kv::db
