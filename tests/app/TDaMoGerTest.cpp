#include "LoginFixture.h"

#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "db/Statement.h"
#include "platform/AppPaths.h"
#include "ui/TDaMoSig.h"
#include "users/LoginService.h"

#include <QDir>
#include <QFile>

namespace kv::test {
namespace {

class TDaMoGerTest : public LoginFixture {
protected:
    // The main connection as the login leaves it.
    void connectMain()
    {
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
    daMoGer_.reset();
    EXPECT_EQ(users::daMoGer(), nullptr);
}

TEST_F(TDaMoGerTest, CompaniesOpenByUseCountAndHideCompanyZero)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'Segunda')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'Primeira')");
    connectMain();
    db::DataSet& empresas = *daMoGer().QuEmpresa;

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
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "Atenção!");
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na Abertura - Empresas\n"));
}

TEST_F(TDaMoGerTest, UserGroupAndMenuQueries)
{
    addGroup(2, "Vendas");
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
    EXPECT_EQ(m.QuMenus->value("Codigo").toString(), "001.002.000.000.000.000");
}

TEST_F(TDaMoGerTest, SecondConnectionLogsStatementsWithoutValues)
{
    setAcesso("Path Servidor KvM", databaseFile_);
    connectMain();
    const QString exe = QDir(home()).filePath("usuarios");
    setExecutablePathForTesting(exe);
    QFile::remove(QDir(home()).filePath("Log.txt"));

    ui::TDaMoSig daMoSig(daMoGer());
    EXPECT_EQ(daMoSig.connectionName(), QString(db::kSecondConnection));
    ASSERT_TRUE(daMoGer().sqqConexao.open());
    EXPECT_EQ(daMoGer().sqqConexao.settings().path, databaseFile_);
    db::executeStatement(daMoGer().sqqConexao.database(),
                         "select count(*) from USUARIOS where US_NOME = :nome",
                         [](const QString&) { return std::optional<QVariant>("segredo-do-teste"); });
    setExecutablePathForTesting({});

    QFile log(QDir(home()).filePath("Log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("US_NOME = :nome"));
    EXPECT_FALSE(text.contains("segredo-do-teste"));
    daMoGer().sqqConexao.close();
    db::SqlLog::disable(db::kSecondConnection);
}

TEST_F(TDaMoGerTest, OdbcSourceIsFoundByNameWithoutRegardToCase)
{
    EXPECT_FALSE(users::TDaMoGer::HasOdbcSource());
    Registry registry;
    registry.openKey("Software\\ODBC\\ODBC.INI\\ODBC Data Sources", true);
    registry.writeString("Outra", "Microsoft Access Driver (*.mdb)");
    EXPECT_FALSE(users::TDaMoGer::HasOdbcSource());
    registry.writeString("FrotaDb", "Microsoft Access Driver (*.mdb)");
    EXPECT_TRUE(users::TDaMoGer::HasOdbcSource());
}

}  // namespace
}  // namespace kv::test
