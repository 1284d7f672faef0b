#include "registries/ExternalClientDatabase.h"

#include <QSqlError>

#include <sql.h>
#include <sqlext.h>

namespace kv::registries {

bool ExternalClientDatabase::HasOdbcSource(const QString& nome)
{
    SQLHENV ambiente = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ambiente)))
        return false;
    SQLSetEnvAttr(ambiente, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool achou = false;
    SQLCHAR fonte[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR descricao[512];
    SQLSMALLINT tamanhoFonte = 0;
    SQLSMALLINT tamanhoDescricao = 0;
    SQLUSMALLINT direcao = SQL_FETCH_FIRST;
    while (!achou && SQL_SUCCEEDED(SQLDataSources(ambiente, direcao, fonte, sizeof fonte, &tamanhoFonte,
                                                  descricao, sizeof descricao, &tamanhoDescricao))) {
        achou =
            QString::fromLocal8Bit(reinterpret_cast<const char*>(fonte)).compare(nome, Qt::CaseInsensitive) ==
            0;
        direcao = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, ambiente);
    return achou;
}

bool ExternalClientDatabase::abrir(QString* erro)
{
    if (!HasOdbcSource(nomeFonte())) {
        if (erro)
            *erro = QStringLiteral("ODBC data source %1 is not registered").arg(nomeFonte());
        return false;
    }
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
    if (QSqlDatabase::contains(nomeConexao())) {
        {
            QSqlDatabase db = QSqlDatabase::database(nomeConexao(), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nomeConexao());
    }
}

QSqlDatabase ExternalClientDatabase::conexao()
{
    return QSqlDatabase::database(nomeConexao(), false);
}

}  // namespace kv::registries
