#pragma once

#include "users/ParameterConnection.h"
#include "users/SecondConnection.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
class StoredProcedure;
}  // namespace kv::db

namespace kv::users {

// The program's main data module: the connections to the suite's database and
// the queries over users, groups, menus, rights and companies that the user
// manager shares between its forms. Created first by the program body and
// alive until the end.
//
// The fleet database is the ODBC data source FrotaDB, opened on creation when
// it is registered and the running program is the main module.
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

    // The same rows on the second connection.
    db::DataSet* cdsEmpresa = nullptr;
    // The company whose configuration row the company :cecodemp uses.
    db::DataSet* quConfiguracaoEmpresa = nullptr;
    db::DataSet* quDivisao = nullptr;
    // All states; opened by use count (AbrirUF).
    db::DataSet* QuUF = nullptr;
    // Municipalities above code 100, with the calculated state Estado; opened
    // by use count (AbrirCodMun).
    db::DataSet* QuCodMun = nullptr;
    // All cost centres (cached updates); opened by use count (AbrirDepartamentos).
    db::DataSet* QuDepto = nullptr;
    // All countries; opened by use count (AbrirPaises).
    db::DataSet* QuPaises = nullptr;
    // Holidays by municipality and date.
    db::DataSet* QuFeriados = nullptr;
    db::DataSet* QuTranspPesq = nullptr;
    db::DataSet* QuContas = nullptr;
    // Second connection: code, trade name and reduced code of the supplier :codigo.
    db::DataSet* qrProcuraFornecedor = nullptr;
    // Report definitions and the table and field captions of the report generator.
    db::DataSet* QuRelatorio = nullptr;
    db::DataSet* QuRelatorioField = nullptr;
    db::DataSet* QuTabelas = nullptr;
    db::DataSet* QuTabelasField = nullptr;
    db::DataSet* QuVW_AATABELASFIELD = nullptr;
    // The cheque layout :Registro and its fields (both cached updates).
    db::DataSet* QuCheque = nullptr;
    db::DataSet* QuChequeField = nullptr;
    // Second connection, cached: client-note classes and client notes; a new
    // row starts with the key 0, which the database replaces.
    db::DataSet* cdsClassObsCliente = nullptr;
    db::DataSet* cdsObsCliente = nullptr;
    // Second connection: the advance balance VLR_SALDO of a party
    // (:CECODEMP, :DES_CNPJ, :DES_TIPOCONTROLE).
    db::DataSet* cdsSP_CONSULTA_SALDO_CNPJ = nullptr;
    // The payroll events of the company :Empresa, with the texts Recibo,
    // MesAplicacao, Evento and Tipo.
    db::DataSet* QuEventosEmpresa = nullptr;
    // Workstation connections (with its update statements).
    db::DataSet* QuUsuariosCon = nullptr;
    // Second connection: the menu-use audit and the procedure that records it.
    db::DataSet* QuUsuarioAuditoriaMenu = nullptr;
    std::unique_ptr<db::StoredProcedure> AUDITORIA_MENU;

    // Use counts: mode 1 uses (the first use opens), mode 2 releases (the
    // last release closes), any other mode does nothing. Only a use whose open
    // succeeded counts and a release without a use changes nothing. False
    // after an error, which is shown in a box captioned "Atenção!"; the count
    // is then left as it was.
    bool AbrirEmpresas(int modo);
    bool AbrirUF(int modo);
    bool AbrirDepartamentos(int modo);
    bool AbrirCodMun(int modo);
    bool AbrirPaises(int modo);

    // Whether an ODBC data source named FROTADB is registered with the
    // workstation's ODBC manager.
    static bool HasOdbcSource();
    // Connects DBFrotaDB (the data source FrotaDB, no user, the fleet
    // password of the settings) when the data source is registered and
    // `programa` (the executable's file name) is the main module KVMARLO.EXE.
    // A failure shows "Erro ao ler o arquivo Access." and gives false.
    bool ConectarFrotaDB(const QString& programa);
    // The fleet database's connection (closed when it was not opened).
    QSqlDatabase DBFrotaDB() const;
    static constexpr const char* kFrotaConnection = "DBFrotaDB";

private:
    bool abrirPorUso(db::DataSet& dataSet, int modo, const QString& cabecalho);
    db::DataSet* secondConnectionDataSet(const QStringList& lines);
};

// The program's data module (null before the program body created it).
TDaMoGer* daMoGer();

}  // namespace kv::users
