#include "db/Connection.h"

#include "db/FirebirdEnvironment.h"

#include <QSqlError>

#include <ibase.h>

namespace kv::db {

namespace {

QString interpret(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty())
            text += '\n';
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

QByteArray quoted(const QString& value)
{
    QString v = value;
    v.replace('\'', "''");
    return "'" + v.toUtf8() + "'";
}

}  // namespace

bool openConnection(const QString& connectionName, const ConnectionSettings& settings, QString* error)
{
    prepareFirebirdEnvironment();
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase("QIBASE", connectionName);
    if (db.isOpen())
        db.close();
    db.setDatabaseName(settings.databaseName());
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

void closeConnection(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    db.close();
}

QSqlDatabase connection(const QString& connectionName)
{
    return QSqlDatabase::database(connectionName, false);
}

bool createDatabase(const ConnectionSettings& settings, QString* error)
{
    prepareFirebirdEnvironment();
    QByteArray sql = "CREATE DATABASE " + quoted(settings.databaseName()) + " USER " + quoted(settings.user);
    if (!settings.password.isEmpty())
        sql += " PASSWORD " + quoted(settings.password);
    sql += " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";

    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status, &handle, &transaction, 0, sql.constData(), SQL_DIALECT_V6,
                                   nullptr)) {
        if (error)
            *error = interpret(status);
        return false;
    }
    isc_detach_database(status, &handle);
    return true;
}

}  // namespace kv::db
