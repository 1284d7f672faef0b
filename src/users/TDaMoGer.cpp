/*
 * Builds the shared data sets with their SQL, filters, calculated fields and update statements,
 * and registers the module so that daMoGer() can return it. The constructor defines the data sets,
 * closes both connections, tries the optional fleet database and registers itself last. Data sets
 * made by secondConnectionDataSet() run on the second connection; the others keep the data set's
 * default. The Abrir methods pass one table and a mode to a use count and show a message when that
 * fails.
 */
#include "users/TDaMoGer.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/UseCount.h"
#include "platform/MessageService.h"
#include "platform/OdbcSources.h"
#include "platform/Secrets.h"
#include "users/EventosFolha.h"
#include "users/MunicipioEstado.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>

#include <exception>

namespace kv::users {

namespace {

// Returns a reference so that the constructor and destructor can assign the pointer. It is null
// until a module has been built, and again once the registered one is destroyed.
TDaMoGer*& instance()
{
    static TDaMoGer* module = nullptr;
    return module;
}

db::DataSet* makeDataSet(QObject* parent, const QStringList& lines)
{
    // The parent owns the data set through Qt's object tree, so nothing here deletes it.
    auto* dataSet = new db::DataSet(parent);
    dataSet->sql() = lines;
    return dataSet;
}

// Joins all six levels, keeping the empty ones: levels 1 and 2 followed by four blanks give
// "1.2....", not "1.2".
QString menuCodigo(const db::DataSet& ds)
{
    QStringList levels;
    for (int i = 1; i <= 6; ++i)
        levels << ds.value(QStringLiteral("ME_NIVEL%1").arg(i)).toString();
    return levels.join(QLatin1Char('.'));
}

}  // namespace

// sqqConexao is built from DaKorvane, so DaKorvane must be declared before it in the class:
// members are constructed in declaration order, whatever the order of this list.
TDaMoGer::TDaMoGer(QObject* parent)
    : QObject(parent), DaKorvane(QString::fromLatin1(db::kMainConnection)), sqqConexao(DaKorvane)
{
    QuUsuario = makeDataSet(this, {"select * from Usuarios", "order by US_NOME"});
    QuGrupo = makeDataSet(this, {"select * from GrupoUsuarios", "order by GU_Nome"});
    // This query and the next share their joins but start from opposite ends: here one user's
    // groups by priority, there one group's users by name. The joins are inner, so a link row
    // whose user or group is gone does not appear.
    QuGrupoUsuario = makeDataSet(this, {"select ug.*, u.*, g.* from usuariosgrupos ug",
                                        "join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)",
                                        "join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)",
                                        "where ug.us_registro = :Usuario", "order by g.GU_PRIORIDADE"});
    QuGrupoUsuarios = makeDataSet(this, {"select ug.*, u.*, g.* from usuariosgrupos ug",
                                         "join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)",
                                         "join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)",
                                         "where ug.GU_registro = :Grupo", "order by u.US_NOME"});

    QuMenus = makeDataSet(this, {"select * from menus"});
    QuMenus->setCachedUpdates(true);
    // None of the statements below names Codigo, so it is for display and is not written back.
    QuMenus->addCalculatedField(QStringLiteral("Codigo"),
                                [](const db::DataSet& ds) { return menuCodigo(ds); });
    // SQL pairs the column list with the values list by position, so both must keep the same
    // order. A new column has to be added here and in the modify statement to be stored.
    QuMenus->setInsertSql(
        "insert into MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_BOTAO, ME_TIPO, "
        "ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) "
        "values (:ME_REGISTRO, :ME_CODIGO, :ME_SISTEMA, :ME_DESCRICAO, :ME_NOME, :ME_BOTAO, :ME_TIPO, "
        ":ME_NIVEL1, :ME_NIVEL2, :ME_NIVEL3, :ME_NIVEL4, :ME_NIVEL5, :ME_NIVEL6, :ME_DISPONIVEL, "
        ":ME_NOME_FORM)");
    // The row is found by :OLD_ME_REGISTRO and ME_REGISTRO itself is not set, so a changed key
    // would not be written.
    QuMenus->setModifySql(
        "update MENUS set ME_CODIGO = :ME_CODIGO, ME_SISTEMA = :ME_SISTEMA, ME_DESCRICAO = :ME_DESCRICAO, "
        "ME_NOME = :ME_NOME, ME_BOTAO = :ME_BOTAO, ME_TIPO = :ME_TIPO, ME_NIVEL1 = :ME_NIVEL1, "
        "ME_NIVEL2 = :ME_NIVEL2, ME_NIVEL3 = :ME_NIVEL3, ME_NIVEL4 = :ME_NIVEL4, ME_NIVEL5 = :ME_NIVEL5, "
        "ME_NIVEL6 = :ME_NIVEL6, ME_DISPONIVEL = :ME_DISPONIVEL, ME_NOME_FORM = :ME_NOME_FORM "
        "where ME_REGISTRO = :OLD_ME_REGISTRO");
    QuMenus->setDeleteSql("delete from MENUS where ME_REGISTRO = :OLD_ME_REGISTRO");

    QuEmpresa = makeDataSet(this, {"select * from EMPRESAS", "order by CECODEMP"});
    // The comparison is on text: "0000" is hidden, while a code such as "0" or "0001" is shown.
    QuEmpresa->setFilter(
        [](const db::DataSet& ds) { return ds.value(QStringLiteral("CECODEMP")).toString() != "0000"; });

    // The same rule as QuEmpresa's filter, for the list read over the second connection. Change
    // both together, or the two lists will show different companies.
    const auto semEmpresaZero = [](const db::DataSet& ds) {
        return ds.value(QStringLiteral("CECODEMP")).toString() != "0000";
    };
    cdsEmpresa = secondConnectionDataSet({"select * from EMPRESAS", "order by CECODEMP"});
    cdsEmpresa->setFilter(semEmpresaZero);
    // Goes from a company code to its co_registro and back to the cecodemp stored in codigos under
    // that number, so the code returned may differ from the one asked for. The inner select must
    // find at most one row, since it is compared with "="; when it finds none, the result is
    // empty.
    quConfiguracaoEmpresa = makeDataSet(this, {"select cecodemp from codigos",
                                               "where co_registro = (select co_registro from empresas",
                                               "where cecodemp = :cecodemp)"});
    quDivisao = makeDataSet(this, {"select * from DIVISAO"});
    QuUF = makeDataSet(this, {"select * from UF"});
    // Code 100 itself is left out, and so is a null code, because a comparison with null is not
    // true in SQL. The Estado calculation therefore gets a number from 101 up.
    QuCodMun = makeDataSet(this, {"select * from CODMUN", "where MU_CODIGOMUNICIPIO > 100"});
    QuCodMun->addCalculatedField(QStringLiteral("Estado"), [](const db::DataSet& ds) {
        return estadoDoMunicipio(ds.value(QStringLiteral("MU_CODIGOMUNICIPIO")).toLongLong());
    });
    QuDepto = makeDataSet(this, {"select * from DEPARTAMENTOS"});
    QuDepto->setCachedUpdates(true);
    QuDepto->setInsertSql(
        "insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CODCENTROCUSTO, "
        "DE_COLABORADORES, CECODEMP_CC) values (:DE_REGISTRO, :CECODEMP, :DE_CODIGO, :DE_DESCRICAO, "
        ":CODCENTROCUSTO, :DE_COLABORADORES, :CECODEMP_CC)");
    // DE_REGISTRO only finds the row here; the company and the department code can both be changed
    // by an edit.
    QuDepto->setModifySql(
        "update DEPARTAMENTOS set CECODEMP = :CECODEMP, DE_CODIGO = :DE_CODIGO, DE_DESCRICAO = "
        ":DE_DESCRICAO, "
        "CODCENTROCUSTO = :CODCENTROCUSTO, DE_COLABORADORES = :DE_COLABORADORES, CECODEMP_CC = :CECODEMP_CC "
        "where DE_REGISTRO = :OLD_DE_REGISTRO");
    QuDepto->setDeleteSql("delete from DEPARTAMENTOS where DE_REGISTRO = :OLD_DE_REGISTRO");
    QuPaises = makeDataSet(this, {"select * from Tabela_Paises"});
    QuFeriados = makeDataSet(this, {"SELECT * FROM FERIADOS", "ORDER BY FE_CODIGOMUNICIPIO, FE_DATA"});
    QuTranspPesq = makeDataSet(this, {"select * from TRANSPORTADORA", "order by TR_CODIGO"});
    QuContas = makeDataSet(this, {"select * from CONTAS"});
    // Only the returned column is cast to an integer. The condition compares :codigo with CFCODIGO
    // as stored, so the parameter must be given in the stored form.
    qrProcuraFornecedor = secondConnectionDataSet(
        {"select cast(CFCODIGO as integer) as CODIGO, FO_FANTASIA, FO_REDUZIDO from FORNECEDORES",
         "where CFCODIGO = :codigo"});
    QuRelatorio = makeDataSet(this, {"select * from aaRelatorio"});
    QuRelatorioField = makeDataSet(this, {"select * from aaRelatoriofield"});
    QuTabelas = makeDataSet(this, {"select * from aaTabelas"});
    QuTabelasField = makeDataSet(this, {"select * from aatabelasfield"});
    QuVW_AATABELASFIELD = makeDataSet(this, {"select * from VW_AATABELASFIELD"});
    // :Registro here and in QuChequeField is the same C_REGISTRO. The two parameters must be set
    // alike for a cheque to be shown with its own fields.
    QuCheque = makeDataSet(this, {"select * from aaCheque", "where C_REGISTRO = :Registro"});
    QuCheque->setCachedUpdates(true);
    QuCheque->setInsertSql("insert into AACHEQUE (C_REGISTRO, C_CODIGO, C_DESCRICAO) "
                           "values (:C_REGISTRO, :C_CODIGO, :C_DESCRICAO)");
    QuCheque->setModifySql("update AACHEQUE set C_CODIGO = :C_CODIGO, C_DESCRICAO = :C_DESCRICAO "
                           "where C_REGISTRO = :OLD_C_REGISTRO");
    QuCheque->setDeleteSql("delete from AACHEQUE where C_REGISTRO = :OLD_C_REGISTRO");
    QuChequeField = makeDataSet(this, {"select * from aachequefield", "where C_REGISTRO = :Registro",
                                       "order by C_REGISTRO, CF_LINHA, CF_COLUNA"});
    QuChequeField->setCachedUpdates(true);
    QuChequeField->setInsertSql(
        "insert into AACHEQUEFIELD (CF_REGISTRO, C_REGISTRO, CF_LINHA, CF_COLUNA, CF_TITULO, CF_TAMANHO, "
        "CF_EXTENSO) values (:CF_REGISTRO, :C_REGISTRO, :CF_LINHA, :CF_COLUNA, :CF_TITULO, :CF_TAMANHO, "
        ":CF_EXTENSO)");
    // C_REGISTRO is among the columns set, so an edit can move a field to another cheque;
    // CF_REGISTRO alone identifies the row.
    QuChequeField->setModifySql(
        "update AACHEQUEFIELD set C_REGISTRO = :C_REGISTRO, CF_LINHA = :CF_LINHA, CF_COLUNA = :CF_COLUNA, "
        "CF_TITULO = :CF_TITULO, CF_TAMANHO = :CF_TAMANHO, CF_EXTENSO = :CF_EXTENSO "
        "where CF_REGISTRO = :OLD_CF_REGISTRO");
    QuChequeField->setDeleteSql("delete from AACHEQUEFIELD where CF_REGISTRO = :OLD_CF_REGISTRO");

    cdsClassObsCliente = secondConnectionDataSet({"SELECT * FROM CLASS_OBSCLIENTE"});
    cdsClassObsCliente->setCachedUpdates(true);
    cdsClassObsCliente->setInsertSql("insert into CLASS_OBSCLIENTE (CLASS_OBSCLIENTE_REGISTRO, DESCRICAO) "
                                     "values (:CLASS_OBSCLIENTE_REGISTRO, :DESCRICAO)");
    // Unlike the update statements above, this one also writes the key. The :OLD_ parameter finds
    // the row and the plain one gives the new value, so the two must not be merged.
    cdsClassObsCliente->setModifySql(
        "update CLASS_OBSCLIENTE set CLASS_OBSCLIENTE_REGISTRO = :CLASS_OBSCLIENTE_REGISTRO, "
        "DESCRICAO = :DESCRICAO where CLASS_OBSCLIENTE_REGISTRO = :OLD_CLASS_OBSCLIENTE_REGISTRO");
    cdsClassObsCliente->setDeleteSql(
        "delete from CLASS_OBSCLIENTE where CLASS_OBSCLIENTE_REGISTRO = :OLD_CLASS_OBSCLIENTE_REGISTRO");
    // A new row starts with 0 in its key instead of null, and the insert sends whatever the field
    // holds by then.
    cdsClassObsCliente->onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"), 0);
    };
    cdsObsCliente = secondConnectionDataSet({"SELECT * FROM OBSCLIENTE"});
    cdsObsCliente->setCachedUpdates(true);
    cdsObsCliente->setInsertSql("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, "
                                "CLASS_OBSCLIENTE_REGISTRO, HISTREDUZIDO, "
                                "OBSERVACAO, US_REGISTRO) values (:CFCODIGO, :OBS_REGISTRO, :DATA, :HORA, "
                                ":CLASS_OBSCLIENTE_REGISTRO, "
                                ":HISTREDUZIDO, :OBSERVACAO, :US_REGISTRO)");
    // The row is matched on both CFCODIGO and OBS_REGISTRO. Dropping either would widen the update
    // to every row that shares the other value; the delete below follows the same rule.
    cdsObsCliente->setModifySql(
        "update OBSCLIENTE set CFCODIGO = :CFCODIGO, OBS_REGISTRO = :OBS_REGISTRO, DATA = :DATA, HORA = "
        ":HORA, "
        "CLASS_OBSCLIENTE_REGISTRO = :CLASS_OBSCLIENTE_REGISTRO, HISTREDUZIDO = :HISTREDUZIDO, "
        "OBSERVACAO = :OBSERVACAO, US_REGISTRO = :US_REGISTRO "
        "where CFCODIGO = :OLD_CFCODIGO and OBS_REGISTRO = :OLD_OBS_REGISTRO");
    cdsObsCliente->setDeleteSql(
        "delete from OBSCLIENTE where CFCODIGO = :OLD_CFCODIGO and OBS_REGISTRO = :OLD_OBS_REGISTRO");
    // Only OBS_REGISTRO is preset. CFCODIGO, the other half of the key, is left to the code that
    // adds the row.
    cdsObsCliente->onNewRecord = [](db::DataSet& ds) { ds.setValue(QStringLiteral("OBS_REGISTRO"), 0); };
    // The procedure is read with a select, as a table would be. Its three arguments are matched by
    // position, so their order matters.
    cdsSP_CONSULTA_SALDO_CNPJ = secondConnectionDataSet(
        {"select VLR_SALDO from SP_CONSULTA_SALDO_CNPJ(:CECODEMP, :DES_CNPJ, :DES_TIPOCONTROLE)"});

    QuEventosEmpresa =
        makeDataSet(this, {"select * from EventosEmpr", "where CECODEMP = :Empresa", "order by PD_CODIGO"});
    // A null is shown as an empty text. Without the test, toInt() would turn it into 0 and the row
    // would show the text for code 0. MesAplicacao does the same.
    QuEventosEmpresa->addCalculatedField(QStringLiteral("Recibo"), [](const db::DataSet& ds) {
        const QVariant v = ds.value(QStringLiteral("EE_RECIBO"));
        return v.isNull() ? QString() : reciboTexto(v.toInt());
    });
    QuEventosEmpresa->addCalculatedField(QStringLiteral("MesAplicacao"), [](const db::DataSet& ds) {
        const QVariant v = ds.value(QStringLiteral("EE_MESAPLICACAO"));
        return v.isNull() ? QString() : mesAplicacaoTexto(v.toInt());
    });
    // Evento and Tipo make the same lookup and each keeps one of its two results, passing a null
    // pointer for the other. A change to the arguments belongs in both.
    QuEventosEmpresa->addCalculatedField(QStringLiteral("Evento"), [](const db::DataSet& ds) {
        QString texto;
        buscarEvento(ds.database(), ds.value(QStringLiteral("PD_CODIGO")).toInt(), 3, &texto, nullptr);
        return texto;
    });
    QuEventosEmpresa->addCalculatedField(QStringLiteral("Tipo"), [](const db::DataSet& ds) {
        QString tipo;
        buscarEvento(ds.database(), ds.value(QStringLiteral("PD_CODIGO")).toInt(), 3, nullptr, &tipo);
        return tipo;
    });

    QuUsuariosCon = makeDataSet(this, {"select * from USUARIOSCON"});
    QuUsuariosCon->setInsertSql("insert into USUARIOSCON (UC_SISTEMA, UC_COMPUTADOR, UC_DATA, US_REGISTRO) "
                                "values (:UC_SISTEMA, :UC_COMPUTADOR, :UC_DATA, :US_REGISTRO)");
    // A row is identified by program and computer, not by user: the condition matches it whichever
    // US_REGISTRO it holds, and the update can put another user there.
    QuUsuariosCon->setModifySql("update USUARIOSCON set UC_SISTEMA = :UC_SISTEMA, UC_COMPUTADOR = "
                                ":UC_COMPUTADOR, UC_DATA = :UC_DATA, "
                                "US_REGISTRO = :US_REGISTRO where UC_SISTEMA = :OLD_UC_SISTEMA and "
                                "UC_COMPUTADOR = :OLD_UC_COMPUTADOR");
    QuUsuariosCon->setDeleteSql(
        "delete from USUARIOSCON where UC_SISTEMA = :OLD_UC_SISTEMA and UC_COMPUTADOR = :OLD_UC_COMPUTADOR");
    QuUsuarioAuditoriaMenu = secondConnectionDataSet({"select * from USUARIO_AUDITORIA_MENU"});
    AUDITORIA_MENU = std::make_unique<db::StoredProcedure>(QStringLiteral("AUDITORIA_MENU"),
                                                           QString::fromLatin1(db::kSecondConnection));

    // DataModuleCreate: both connections start closed; the login opens the
    // main one. The fleet database opens for the main module only.
    DaKorvane.close();
    sqqConexao.close();
    // Only the file name is passed, because it is compared with a bare program name; a full path
    // would not match. The result is ignored, so a failure does not stop the construction.
    ConectarFrotaDB(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Registered only when the rest is built. Until then daMoGer() gives the earlier module or
    // null, even while ConectarFrotaDB shows its error.
    instance() = this;
}

TDaMoGer::~TDaMoGer()
{
    // A module built later may have taken the place; destroying the older one must not clear it.
    if (instance() == this)
        instance() = nullptr;
    // The connection exists only if ConectarFrotaDB got past its two checks, even when its opening
    // then failed. It is closed and removed by name, with no QSqlDatabase copy held here, because
    // Qt warns when a connection is removed while still in use.
    if (QSqlDatabase::contains(QString::fromLatin1(kFrotaConnection))) {
        db::closeConnection(QString::fromLatin1(kFrotaConnection));
        QSqlDatabase::removeDatabase(QString::fromLatin1(kFrotaConnection));
    }
}

bool TDaMoGer::AbrirEmpresas(int modo)
{
    return abrirPorUso(*QuEmpresa, modo, QStringLiteral("Problemas na Abertura - Empresas"));
}

bool TDaMoGer::AbrirUF(int modo)
{
    return abrirPorUso(*QuUF, modo, QStringLiteral("Problemas na Abertura - UF"));
}

bool TDaMoGer::AbrirDepartamentos(int modo)
{
    return abrirPorUso(*QuDepto, modo, QStringLiteral("Problemas na Abertura - Departamentos"));
}

bool TDaMoGer::AbrirCodMun(int modo)
{
    return abrirPorUso(*QuCodMun, modo, QStringLiteral("Problemas na Abertura - Código Municipio"));
}

bool TDaMoGer::AbrirPaises(int modo)
{
    return abrirPorUso(*QuPaises, modo, QStringLiteral("Problemas na Abertura - Código País"));
}

bool TDaMoGer::abrirPorUso(db::DataSet& dataSet, int modo, const QString& cabecalho)
{
    QString error;
    // A false result has already been shown to the user, as the heading, a line break and the
    // error text, so callers need no message of their own.
    if (db::applyUseCount(dataSet, modo, {}, &error))
        return true;
    MessageService::error(QStringLiteral("Atenção!"), cabecalho + QLatin1Char('\n') + error);
    return false;
}

db::DataSet* TDaMoGer::secondConnectionDataSet(const QStringList& lines)
{
    db::DataSet* dataSet = makeDataSet(this, lines);
    // The name must be set before the data set is first opened, or its query would run on the
    // default connection.
    dataSet->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    return dataSet;
}

bool TDaMoGer::HasOdbcSource()
{
    return OdbcSources::registered(QStringLiteral("FROTADB"));
}

// True means that the fleet connection is open. False covers another program, a missing data
// source and a failed opening, and only the last shows a message. It can be called again: an open
// connection is left as it is and a closed one is tried anew.
bool TDaMoGer::ConectarFrotaDB(const QString& programa)
{
    // The program's name first: asking for the data source opens the ODBC
    // driver manager, which only this program's fleet database needs.
    if (programa.toUpper() != QLatin1String("KVMARLO.EXE") || !HasOdbcSource())
        return false;
    // A connection already registered is reused, since adding the same name again would replace
    // it. The false argument keeps database() from opening it before the settings below are in
    // place.
    QSqlDatabase frota = QSqlDatabase::contains(QString::fromLatin1(kFrotaConnection))
                             ? QSqlDatabase::database(QString::fromLatin1(kFrotaConnection), false)
                             : QSqlDatabase::addDatabase(QStringLiteral("QODBC"),
                                                         QString::fromLatin1(kFrotaConnection));
    if (frota.isOpen())
        return true;
    frota.setDatabaseName(QStringLiteral("FrotaDB"));
    frota.setUserName(QString());
    frota.setPassword(Secrets::fleetPassword());
    if (frota.open())
        return true;
    // The fleet database is optional: the start goes on without it.
    MessageService::error(QStringLiteral("Atenção!"), QStringLiteral("Erro ao ler o arquivo Access."));
    return false;
}

QSqlDatabase TDaMoGer::DBFrotaDB() const
{
    // The false argument returns the connection without trying to open it. If it was never added,
    // Qt gives an invalid QSqlDatabase, so callers should test isOpen() before using it.
    return QSqlDatabase::database(QString::fromLatin1(kFrotaConnection), false);
}

TDaMoGer* daMoGer()
{
    return instance();
}

}  // namespace kv::users
