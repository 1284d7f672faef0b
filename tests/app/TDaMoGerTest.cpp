/*
 * Runs the main data module against a test database: its two connections, the use-counted opening
 * of shared lookups, the queries of its data sets, the SQL log and the optional ODBC fleet source.
 * Tests write their rows through the fixture's own connection first and then call connectMain,
 * because creating the module ends that connection. The module's main connection stays closed
 * until then, and two tests use this to provoke a failed open. Message boxes are caught in boxes_,
 * where the tests read kind, caption and text.
 */
#include "LoginFixture.h"

#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "ui/TDaMoSig.h"
#include "users/LoginService.h"
#include "users/MunicipioEstado.h"
#include "users/SecondConnection.h"
#include "support/OdbcTestSources.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace kv::test {
namespace {

class TDaMoGerTest : public LoginFixture {
protected:
    // The main connection as the login leaves it.
    void connectMain()
    {
        // The parameters have to be in place before open(). ASSERT_TRUE returns from the function
        // it stands in, which is why this helper is void and why a failure here does not by itself
        // end the calling test.
        daMoGer().DaKorvane.Params = users::LoginService::parametros("", databaseFile_, "");
        ASSERT_TRUE(daMoGer().DaKorvane.open());
    }
};

TEST_F(TDaMoGerTest, CreationClosesBothConnectionsAndRegistersTheModule)
{
    EXPECT_TRUE(db().isOpen());
    users::TDaMoGer& module = daMoGer();
    EXPECT_FALSE(module.DaKorvane.connected());
    EXPECT_FALSE(module.sqqConexao.connected());
    EXPECT_EQ(users::daMoGer(), &module);
    // The global pointer follows the module's lifetime: if destruction did not clear it, later
    // callers would reach a dead object.
    daMoGer_.reset();
    EXPECT_EQ(users::daMoGer(), nullptr);
}

TEST_F(TDaMoGerTest, CompaniesOpenByUseCountAndHideCompanyZero)
{
    // Inserted in descending order, so that first() landing on 0001 shows the query's own sorting
    // and not the order of insertion.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'Segunda')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'Primeira')");
    connectMain();
    db::DataSet& empresas = *daMoGer().QuEmpresa;

    // Mode 1 opens and adds a user, mode 2 removes one and closes at zero. The tag holds the
    // count: 1, 2, then 1 with the set still open, unchanged by mode 7, then 0 and closed.
    EXPECT_TRUE(daMoGer().AbrirEmpresas(1));
    EXPECT_TRUE(daMoGer().AbrirEmpresas(1));
    EXPECT_TRUE(empresas.isOpen());
    EXPECT_EQ(empresas.tag(), 2);
    ASSERT_EQ(empresas.recordCount(), 2);
    empresas.first();
    EXPECT_EQ(empresas.value("CECODEMP").toString(), "0001");
    EXPECT_FALSE(empresas.locate("CECODEMP", "0000"));

    EXPECT_TRUE(daMoGer().AbrirEmpresas(2));
    EXPECT_TRUE(empresas.isOpen());
    EXPECT_TRUE(daMoGer().AbrirEmpresas(7));  // no effect
    EXPECT_EQ(empresas.tag(), 1);
    EXPECT_TRUE(daMoGer().AbrirEmpresas(2));
    EXPECT_FALSE(empresas.isOpen());
    EXPECT_EQ(empresas.tag(), 0);
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TDaMoGerTest, AFailedOpenIsReportedInABox)
{
    // The main connection is closed: the open fails.
    EXPECT_FALSE(daMoGer().AbrirEmpresas(1));
    // The failure reaches the caller as a false result plus one box, not as an exception. Just the
    // start of the text is compared; what follows the line break is left open.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "Atenção!");
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na Abertura - Empresas\n"));
}

TEST_F(TDaMoGerTest, UserGroupAndMenuQueries)
{
    addGroup(2, "Vendas");
    // ANA joins group 2 through the last argument and group 1 through the direct insert, so her
    // group query returns two rows. BETO is added to group 2 as well, which makes two members
    // there.
    const int ana = addUser("ANA", "x", "N", QVariant(), 2);
    exec(QString("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (%1, 1)").arg(ana));
    addUser("BETO", "x", "N", QVariant(), 2);
    exec("INSERT INTO MENUS (ME_SISTEMA, ME_NOME, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, "
         "ME_NIVEL6) "
         "VALUES ('KVMARLO', 'CLIENTES1', '001', '002', '000', '000', '000', '000')");
    connectMain();
    users::TDaMoGer& m = daMoGer();

    m.QuUsuario->open();
    EXPECT_EQ(m.QuUsuario->recordCount(), 2);
    m.QuGrupo->open();
    EXPECT_EQ(m.QuGrupo->value("GU_NOME").toString(), "Supervisores");

    m.QuGrupoUsuario->setParam("Usuario", ana);
    m.QuGrupoUsuario->open();
    ASSERT_EQ(m.QuGrupoUsuario->recordCount(), 2);
    EXPECT_EQ(m.QuGrupoUsuario->value("GU_PRIORIDADE").toInt(), 1);  // supervisors first

    m.QuGrupoUsuarios->setParam("Grupo", 2);
    m.QuGrupoUsuarios->open();
    ASSERT_EQ(m.QuGrupoUsuarios->recordCount(), 2);
    EXPECT_EQ(m.QuGrupoUsuarios->value("US_NOME").toString(), "ANA");

    m.QuMenus->open();
    EXPECT_TRUE(m.QuMenus->cachedUpdates());
    // Codigo is derived from the six level columns, joined with dots in the order of their
    // numbers.
    EXPECT_EQ(m.QuMenus->value("Codigo").toString(), "001.002.000.000.000.000");
}

TEST_F(TDaMoGerTest, SecondConnectionLogsOnlyWhenTheSettingSaysSoInTheUsersFolder)
{
    setAcesso("Path Servidor KvM", databaseFile_);
    connectMain();
    // The executable is placed in bin below the home folder, so a log written beside the program
    // can be told apart from one in the home folder itself.
    setExecutablePathForTesting(QDir(home()).filePath("bin/usuarios"));
    // Opening and closing inside the lambda makes the second run connect again, after the setting
    // has changed. The binder answers whatever parameter name it is given with the same marker
    // text, which must not turn up in the log.
    const auto runStatement = [&] {
        ASSERT_TRUE(daMoGer().sqqConexao.open());
        db::executeStatement(daMoGer().sqqConexao.database(),
                             "select count(*) from USUARIOS where US_NOME = :nome",
                             [](const QString&) { return std::optional<QVariant>("segredo-do-teste"); });
        daMoGer().sqqConexao.close();
    };

    runStatement();  // setting absent: nothing is written anywhere
    EXPECT_FALSE(QFile::exists(users::SecondConnection::logFile()));
    EXPECT_FALSE(QFile::exists(QDir(home()).filePath("bin/Log.txt")));

    Registry registry;
    registry.openKey("Software\\Korvane\\Global\\Configuracoes", true);
    registry.writeString("LogSQL", "True");
    runStatement();
    setExecutablePathForTesting({});

    EXPECT_EQ(users::SecondConnection::logFile(), QDir(home()).filePath("Log.txt"));
    QFile log(users::SecondConnection::logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The log keeps the statement with its placeholder while the bound value stays out, so
    // parameter contents do not reach this file.
    EXPECT_TRUE(text.contains("US_NOME = :nome"));
    EXPECT_FALSE(text.contains("segredo-do-teste"));
    db::SqlLog::disable(db::kSecondConnection);
}

TEST_F(TDaMoGerTest, SqlLogRotatesAtItsLimit)
{
    const QString file = QDir(home()).filePath("Log.txt");
    // The limit is 40 bytes. The first line takes 42 characters plus CR LF, 44 bytes, and is still
    // written whole. The next write finds the file past the limit, so the old content goes to
    // Log.old.txt and a new file starts. The third write adds to that one, which holds 10 bytes.
    db::SqlLog::enable("rotacao", file, 40);
    db::SqlLog::write("rotacao", "select * from PRIMEIRA_TABELA where X = :x");  // 44 bytes
    db::SqlLog::write("rotacao", "select 2");
    db::SqlLog::write("rotacao", "select 3");
    db::SqlLog::disable("rotacao");
    QFile old(QDir(home()).filePath("Log.old.txt"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("PRIMEIRA_TABELA"));
    QFile current(file);
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    EXPECT_EQ(current.readAll(), QByteArray("select 2\r\nselect 3\r\n"));
}

TEST_F(TDaMoGerTest, EveryDataSetOpensAndReadsItsRow)
{
    // Company 0001 refers to this row by CO_REGISTRO 5, while the row itself carries 0009.
    // quConfiguracaoEmpresa must return 0009 for company 0001, which shows that it follows the
    // reference and not the company code.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP) VALUES (5, '0009')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'PRIMEIRA', 5)");
    exec("INSERT INTO DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) VALUES ('0001', 1, 'MATRIZ')");
    exec("INSERT INTO UF (UF_UF, UF_EXTENSO) VALUES ('SP', 'SAO PAULO')");
    exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (3550308, 'SAO PAULO')");
    // The loop below requires exactly one row, so QuCodMun has to drop this municipality. Its code
    // is too short to carry a state prefix, whereas 3550308 starts with 35 and gives SP.
    exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (100, 'NAO LISTADO')");
    exec("INSERT INTO DEPARTAMENTOS (CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES ('0001', 1, 'VENDAS')");
    exec("INSERT INTO TABELA_PAISES (CODIGO, SIGLA, NOME) VALUES (1058, 'BRA', 'BRASIL')");
    exec(
        "INSERT INTO FERIADOS (FE_CODIGOMUNICIPIO, FE_DATA, FE_DESCRICAO) VALUES (0, '2026-12-25', 'NATAL')");
    exec("INSERT INTO TRANSPORTADORA (TR_CODIGO, TR_NOME) VALUES (1, 'RAPIDO')");
    exec("INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES ('0001', 10)");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_FANTASIA, FO_REDUZIDO) VALUES (7, '0001', 'FORN', "
         "'00007')");
    exec("INSERT INTO AARELATORIO (R_REGISTRO, R_DESCRICAO) VALUES (1, 'REL')");
    exec("INSERT INTO AARELATORIOFIELD (RF_REGISTRO, R_REGISTRO, RF_TITULO) VALUES (1, 1, 'CAMPO')");
    exec("INSERT INTO AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) VALUES (1, 'CLIENTES', 'Clientes')");
    exec("INSERT INTO AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) VALUES (1, 1, 'CL_RAZAO')");
    exec("INSERT INTO AACHEQUE (C_REGISTRO, C_DESCRICAO) VALUES (3, 'CHEQUE')");
    exec("INSERT INTO AACHEQUEFIELD (CF_REGISTRO, C_REGISTRO, CF_LINHA, CF_COLUNA, CF_TITULO) "
         "VALUES (1, 3, 1, 1, 'VALOR')");
    exec("INSERT INTO CLASS_OBSCLIENTE (CLASS_OBSCLIENTE_REGISTRO, DESCRICAO) VALUES (1, 'COBRANCA')");
    exec("INSERT INTO OBSCLIENTE (CFCODIGO, OBS_REGISTRO, HISTREDUZIDO) VALUES (7, 1, 'LIGOU')");
    // Two movements under one key must come out as a single balance row: 150.5 - 50.5 = 100.0.
    exec("INSERT INTO CONTROLE_SALDOS (CECODEMP, DES_CNPJ, DES_TIPOCONTROLE, VLR_MOVIMENTO) "
         "VALUES ('0001', '123', 'C', 150.5)");
    exec("INSERT INTO CONTROLE_SALDOS (CECODEMP, DES_CNPJ, DES_TIPOCONTROLE, VLR_MOVIMENTO) "
         "VALUES ('0001', '123', 'C', -50.5)");
    exec("INSERT INTO PROVDESC (PD_CODIGO, PD_DESCRICAO, PD_TIPO) VALUES (10, 'SALARIO', 'Provento')");
    exec("INSERT INTO EVENTOSEMPR (CECODEMP, PD_CODIGO, EE_RECIBO, EE_MESAPLICACAO) VALUES ('0001', 10, 1, "
         "3)");
    exec("INSERT INTO USUARIOSCON (UC_SISTEMA, UC_COMPUTADOR, US_REGISTRO) VALUES ('KVMARLO', 'PC1', 1)");
    connectMain();
    users::TDaMoGer& m = daMoGer();
    ASSERT_TRUE(m.sqqConexao.open());
    // Executing AUDITORIA_MENU stores the audit row that the QuUsuarioAuditoriaMenu case reads
    // back; none of the inserts above supplies it.
    m.AUDITORIA_MENU->setParam("US_REGISTRO", 1);
    m.AUDITORIA_MENU->setParam("ME_SISTEMA", "KVMARLO");
    m.AUDITORIA_MENU->setParam("ME_NOME", "CLIENTES1");
    m.AUDITORIA_MENU->setParam("COMPUTADOR", "PC1");
    m.AUDITORIA_MENU->execute();

    struct Case {
        const char* name;
        db::DataSet* dataSet;
        QVariantMap params;
        const char* field;
        QVariant expected;
        const char* connection = db::kMainConnection;
    };
    const char* second = db::kSecondConnection;
    const Case cases[] = {
        {"QuEmpresa", m.QuEmpresa, {}, "EM_RAZAO", "PRIMEIRA"},
        {"cdsEmpresa", m.cdsEmpresa, {}, "EM_RAZAO", "PRIMEIRA", second},
        {"quConfiguracaoEmpresa", m.quConfiguracaoEmpresa, {{"cecodemp", "0001"}}, "CECODEMP", "0009"},
        {"quDivisao", m.quDivisao, {}, "DV_DESCRICAO", "MATRIZ"},
        {"QuUF", m.QuUF, {}, "UF_UF", "SP"},
        {"QuCodMun", m.QuCodMun, {}, "Estado", "SP"},
        {"QuDepto", m.QuDepto, {}, "DE_DESCRICAO", "VENDAS"},
        {"QuPaises", m.QuPaises, {}, "SIGLA", "BRA"},
        {"QuFeriados", m.QuFeriados, {}, "FE_DESCRICAO", "NATAL"},
        {"QuTranspPesq", m.QuTranspPesq, {}, "TR_NOME", "RAPIDO"},
        {"QuContas", m.QuContas, {}, "CT_CODIGO", 10},
        {"qrProcuraFornecedor", m.qrProcuraFornecedor, {{"codigo", 7}}, "FO_FANTASIA", "FORN", second},
        {"QuRelatorio", m.QuRelatorio, {}, "R_DESCRICAO", "REL"},
        {"QuRelatorioField", m.QuRelatorioField, {}, "RF_TITULO", "CAMPO"},
        {"QuTabelas", m.QuTabelas, {}, "T_ARQUIVO", "CLIENTES"},
        {"QuTabelasField", m.QuTabelasField, {}, "TF_CAMPO", "CL_RAZAO"},
        {"QuVW_AATABELASFIELD", m.QuVW_AATABELASFIELD, {}, "T_ARQUIVO", "CLIENTES"},
        {"QuCheque", m.QuCheque, {{"Registro", 3}}, "C_DESCRICAO", "CHEQUE"},
        {"QuChequeField", m.QuChequeField, {{"Registro", 3}}, "CF_TITULO", "VALOR"},
        {"cdsClassObsCliente", m.cdsClassObsCliente, {}, "DESCRICAO", "COBRANCA", second},
        {"cdsObsCliente", m.cdsObsCliente, {}, "HISTREDUZIDO", "LIGOU", second},
        {"cdsSP_CONSULTA_SALDO_CNPJ",
         m.cdsSP_CONSULTA_SALDO_CNPJ,
         {{"CECODEMP", "0001"}, {"DES_CNPJ", "123"}, {"DES_TIPOCONTROLE", "C"}},
         "VLR_SALDO",
         100.0,
         second},
        {"QuEventosEmpresa", m.QuEventosEmpresa, {{"Empresa", "0001"}}, "Recibo", "Recibo Mensal"},
        {"QuUsuariosCon", m.QuUsuariosCon, {}, "UC_COMPUTADOR", "PC1"},
        {"QuUsuarioAuditoriaMenu", m.QuUsuarioAuditoriaMenu, {}, "ME_NOME", "CLIENTES1", second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.dataSet, nullptr);
        EXPECT_EQ(c.dataSet->connectionName(), QString(c.connection));
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            c.dataSet->setParam(it.key(), it.value());
        ASSERT_NO_THROW(c.dataSet->open());
        // The seed data is laid out for one row per data set, so a join that multiplies or loses
        // rows fails here. A new insert above must keep to this.
        ASSERT_EQ(c.dataSet->recordCount(), 1);
        const QVariant value = c.dataSet->value(c.field);
        // A text given to QVariant becomes a QString, so the type of the expected value picks the
        // comparison. Numbers go through double, which lets the integer 10 and the balance 100.0
        // share one branch.
        if (c.expected.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString(), c.expected.toString());
        else
            EXPECT_DOUBLE_EQ(value.toDouble(), c.expected.toDouble());
        c.dataSet->close();
    }

    // The loop closed this set, so it is bound and opened again to check its other fields: month 3
    // must read 'Marco', and event name and type come from the PROVDESC row with code 10.
    m.QuEventosEmpresa->setParam("Empresa", "0001");
    m.QuEventosEmpresa->open();
    EXPECT_EQ(m.QuEventosEmpresa->value("MesAplicacao").toString(), "Marco");
    EXPECT_EQ(m.QuEventosEmpresa->value("Evento").toString(), "SALARIO");
    EXPECT_EQ(m.QuEventosEmpresa->value("Tipo").toString(), "Provento");
    m.sqqConexao.close();
}

TEST_F(TDaMoGerTest, UseCountsNeverGoBelowZeroAndCountOnlyOpensThatSucceeded)
{
    users::TDaMoGer& m = daMoGer();
    db::DataSet& deptos = *m.QuDepto;

    // Main connection closed: the open fails, the box names the table and
    // the count stays at zero.
    EXPECT_FALSE(m.AbrirDepartamentos(1));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Atenção!");
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na Abertura - Departamentos\n"));
    // Had the failed open been counted, the first step below would end at 2 and not at 1.
    EXPECT_EQ(deptos.tag(), 0);

    connectMain();
    struct Step {
        int modo;
        int tag;
        bool open;
    };
    // Two opens reach 2, two closes reach 0, a further close stays at 0, the unknown mode 9
    // changes nothing, and a new open starts again from 1. Each row builds on the state left by
    // the one before, so the order is fixed.
    const Step steps[] = {{1, 1, true},  {1, 2, true},  {2, 1, true}, {2, 0, false},
                          {2, 0, false}, {9, 0, false}, {1, 1, true}};
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        EXPECT_TRUE(m.AbrirDepartamentos(s.modo));
        EXPECT_EQ(deptos.tag(), s.tag);
        EXPECT_EQ(deptos.isOpen(), s.open);
    }
    EXPECT_EQ(boxes_->count(), 1);

    // Pointers to members let one loop put three more open methods through an open and a close,
    // each paired with the data set it must act on.
    const struct {
        bool (users::TDaMoGer::*abrir)(int);
        db::DataSet* dataSet;
    } others[] = {{&users::TDaMoGer::AbrirUF, m.QuUF},
                  {&users::TDaMoGer::AbrirCodMun, m.QuCodMun},
                  {&users::TDaMoGer::AbrirPaises, m.QuPaises}};
    for (const auto& o : others) {
        EXPECT_TRUE((m.*o.abrir)(1));
        EXPECT_TRUE(o.dataSet->isOpen());
        EXPECT_TRUE((m.*o.abrir)(2));
        EXPECT_FALSE(o.dataSet->isOpen());
    }
}

TEST(MunicipioEstado, StateFromTheIbgePrefix)
{
    // The first two of the seven digits select the state: 3550308 gives 35, so SP. Prefix 34
    // belongs to no state and yields an empty text, as does 0.
    const struct {
        qint64 codigo;
        const char* estado;
    } cases[] = {{3550308, "SP"}, {5300108, "DF"}, {1100015, "RO"}, {3400000, ""}, {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(users::estadoDoMunicipio(c.codigo), QString(c.estado)) << c.codigo;
}

// FrotaDB is a data source of the workstation's ODBC manager: registered by
// the test in its own ODBC configuration, seen in any case, and opened for
// the main module only.
TEST_F(TDaMoGerTest, FleetDatabaseIsTheRegisteredOdbcSource)
{
    OdbcTestSources fontes;
    EXPECT_FALSE(users::TDaMoGer::HasOdbcSource());
    Registry registry;  // the registry does not register data sources
    registry.openKey("Software\\ODBC\\ODBC.INI\\ODBC Data Sources", true);
    registry.writeString("FrotaDB", "Microsoft Access Driver (*.mdb)");
    EXPECT_FALSE(users::TDaMoGer::HasOdbcSource());
    fontes.add("Outra");
    EXPECT_FALSE(users::TDaMoGer::HasOdbcSource());
    fontes.add("FrotaDb");
    EXPECT_TRUE(users::TDaMoGer::HasOdbcSource());

    users::TDaMoGer& m = daMoGer();
    // The source is registered by now, so it is the module name that refuses the connection. The
    // box count at the end of the test shows that this refusal is silent.
    EXPECT_FALSE(m.ConectarFrotaDB("usuarios"));
    EXPECT_FALSE(m.DBFrotaDB().isOpen());
    ASSERT_TRUE(m.ConectarFrotaDB("kvmarlo.exe"));
    ASSERT_TRUE(m.DBFrotaDB().isOpen());
    QSqlQuery q(m.DBFrotaDB());
    ASSERT_TRUE(q.exec("create table VEICULOS (PLACA varchar(8))"));
    ASSERT_TRUE(q.exec("insert into VEICULOS values ('ABC1234')"));
    ASSERT_TRUE(q.exec("select PLACA from VEICULOS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ABC1234");
    EXPECT_EQ(boxes_->count(), 0);
}

// unixODBC reads its configuration once per process, so a data source that
// cannot open is tested in a process of its own (a suite of its own).
class TDaMoGerBrokenFleetTest : public TDaMoGerTest {};

TEST_F(TDaMoGerBrokenFleetTest, FleetDatabaseThatCannotOpenIsReportedAndTheStartGoesOn)
{
    OdbcTestSources fontes;
    // The source is listed although it cannot be opened, so a true answer from HasOdbcSource does
    // not promise that connecting will succeed.
    fontes.addBroken("FROTADB");
    ASSERT_TRUE(users::TDaMoGer::HasOdbcSource());
    users::TDaMoGer& m = daMoGer();
    // The upper-case module name is accepted just as the lower-case one is in the test above. The
    // failure then comes from opening the source and ends in false plus one box.
    EXPECT_FALSE(m.ConectarFrotaDB("KVMARLO.EXE"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Atenção!"));
    EXPECT_EQ(boxes_->last().text, "Erro ao ler o arquivo Access.");
}

}  // namespace
}  // namespace kv::test
