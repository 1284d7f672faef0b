/*
 * Manages one named Qt connection to an external ODBC data source. The connection lives in Qt's
 * global registry, so abrir, conexao and fechar share it by name; abrir must succeed before
 * conexao yields a usable handle.
 */
#include "registries/ExternalClientDatabase.h"

#include "db/Connection.h"
#include "platform/OdbcSources.h"

#include <QSqlError>

namespace kv::registries {

bool ExternalClientDatabase::HasOdbcSource(const QString& nome)
{
    return OdbcSources::registered(nome);
}

bool ExternalClientDatabase::abrir(QString* erro)
{
    // Checked first so that an unregistered source gives a message naming it instead of a driver
    // error.
    if (!HasOdbcSource(nomeFonte())) {
        if (erro)
            *erro = QStringLiteral("ODBC data source %1 is not registered").arg(nomeFonte());
        return false;
    }
    // Adding a name twice would replace the existing connection, so a registered one is reused.
    // The false stops Qt from opening it here, before the source name is set.
    QSqlDatabase db = QSqlDatabase::contains(nomeConexao())
                          ? QSqlDatabase::database(nomeConexao(), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeConexao());
    if (db.isOpen())
        return true;
    db.setDatabaseName(nomeFonte());
    if (db.open())
        return true;
    if (erro)
        *erro = db.lastError().text();
    return false;
}

void ExternalClientDatabase::fechar()
{
    // Qt expects no QSqlDatabase or QSqlQuery on this connection to be alive when it is removed,
    // so callers must drop what they got from conexao first.
    if (QSqlDatabase::contains(nomeConexao())) {
        {
            db::closeConnection(nomeConexao());
        }
        QSqlDatabase::removeDatabase(nomeConexao());
    }
}

QSqlDatabase ExternalClientDatabase::conexao()
{
    // Does not open the connection: the handle is closed or invalid if abrir has not succeeded.
    return QSqlDatabase::database(nomeConexao(), false);
}

}  // namespace kv::registries
