#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kv::registries {

// The optional external database of clients, addresses, contracts and
// vehicles: an ODBC data source named FrotaDB, reached through Qt's ODBC
// driver over the unixODBC driver manager. The data source is whatever the
// workstation registers under that name: an Access file through the MDB Tools
// driver (read only), or any other ODBC database with the tables
// TBF_CLIENTE and tbf_EndCliente.
class ExternalClientDatabase {
public:
    static QString nomeFonte() { return QStringLiteral("FrotaDB"); }
    static QString nomeConexao() { return QStringLiteral("FrotaDB"); }

    // Whether the driver manager lists a data source of that name (user or
    // system), compared without regard to case.
    static bool HasOdbcSource(const QString& nome);

    // Opens the connection to FrotaDB; false (with the driver's message in
    // `erro`) when the source is not registered or does not open.
    static bool abrir(QString* erro = nullptr);
    static void fechar();
    static QSqlDatabase conexao();
};

}  // namespace kv::registries
