#pragma once

#include "users/ParameterConnection.h"
#include "users/SecondConnection.h"

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The program's main data module: the connections to the suite's database and
// the queries over users, groups, menus, rights and companies that the user
// manager shares between its forms. Created first by the program body and
// alive until the end.
//
// The fleet database (an Access file reached over ODBC) is not available on
// this platform: the module never opens it; HasOdbcSource() still answers
// whether the data source is registered.
class TDaMoGer : public QObject {
    Q_OBJECT
public:
    explicit TDaMoGer(QObject* parent = nullptr);
    ~TDaMoGer() override;

    // The main connection "Korvane"; the login rebuilds its parameter list.
    ParameterConnection DaKorvane;
    // The second connection, with its SQL log.
    SecondConnection sqqConexao;

    // All users, ordered by name.
    db::DataSet* QuUsuario = nullptr;
    // All groups, ordered by name.
    db::DataSet* QuGrupo = nullptr;
    // The groups of the user :Usuario, by priority.
    db::DataSet* QuGrupoUsuario = nullptr;
    // The members of the group :Grupo, by name.
    db::DataSet* QuGrupoUsuarios = nullptr;
    // The whole menu catalogue (cached updates), with the calculated Codigo
    // "001.002.000.000.000.000".
    db::DataSet* QuMenus = nullptr;
    // All companies but "0000", by code; opened by use count (AbrirEmpresas).
    db::DataSet* QuEmpresa = nullptr;

    // Use count of QuEmpresa: mode 1 uses (the first use opens), mode 2
    // releases (the last release closes), any other mode does nothing. False
    // after an error, which is shown in a box captioned "Atenção!".
    bool AbrirEmpresas(int modo);

    // Whether an ODBC data source named FROTADB is registered for the current user.
    static bool HasOdbcSource();

private:
    bool abrirPorUso(db::DataSet& dataSet, int modo, const QString& cabecalho);
};

// The program's data module (null before the program body created it).
TDaMoGer* daMoGer();

}  // namespace kv::users
