/*
 * Checks how a login is decided: which programs are offered, which connection lines and passwords
 * are used, and for what reason a user is refused. Each test puts its input into the registry, the
 * settings, an INI file or the user tables through the fixture, then calls LoginService, either
 * one of its helpers or the whole login through entrar. All logins of a test run on the fixture's
 * one TDaMoGer, so DaKorvane shows the connected state and the Params of the latest call only, and
 * they must be read before the next login. Users can be added after a login, because addUser opens
 * the main connection again by itself.
 */
#include "LoginFixture.h"

#include "common/PasswordScrambler.h"
#include "platform/IniFile.h"
#include "users/LoginService.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QDir>

namespace kv::test {
namespace {

using users::LoginService;
using Foco = LoginService::Foco;

class LoginServiceTest : public LoginFixture {
protected:
    // The servers are read from the registry at each call, so a setAcesso between two logins
    // counts for the second one. The defaults are the main module and the stricter rule, which
    // admits supervisors only.
    LoginService::Resultado entrar(const QString& user, const QString& password,
                                   const QString& programa = "KVMARLO",
                                   LoginService::Admite admite = LoginService::Admite::Supervisores)
    {
        Registry registry;
        return LoginService::entrar(daMoGer().DaKorvane, programa, LoginService::servidores(registry), user,
                                    password, admite);
    }
};

TEST_F(LoginServiceTest, ProgramListFollowsTheModuleFlagsAndTheMainModulePath)
{
    struct Case {
        const char* temKvFolha;  // nullptr: value missing
        const char* temKvFrota;
        const char* pathKvM;
        QStringList expected;
    };
    // The order of the list is fixed: KVFOLHA, KVMARLO, KVFROTA. A flag counts only if it reads 1
    // once its blanks are trimmed, so " 1 " lists the program while "2" and "S" do not. KVMARLO
    // depends on its path alone, and a path of blanks counts as none.
    const Case cases[] = {
        {nullptr, nullptr, "", {}},
        {"1", "1", "d:\\base\\suite.gdb", {"KVFOLHA", "KVMARLO", "KVFROTA"}},
        {" 1 ", "0", "", {"KVFOLHA"}},
        {"0", "1", "   ", {"KVFROTA"}},
        {"0", "0", "x.gdb", {"KVMARLO"}},
        {"2", "S", "x.gdb", {"KVMARLO"}},
    };
    for (const Case& c : cases) {
        Registry registry;
        // The key is removed for each row. Otherwise the flags of the row before would stay, and a
        // nullptr would no longer stand for a missing value.
        registry.deleteKey("Software\\Korvane\\Global\\Acesso");
        registry.openKey("Software\\Korvane\\Global\\Acesso", true);
        registry.writeString("Path Servidor KvM", c.pathKvM);
        if (c.temKvFolha)
            registry.writeString("TemKvFolha", c.temKvFolha);
        if (c.temKvFrota)
            registry.writeString("TemKvFrota", c.temKvFrota);
        registry.closeKey();

        EXPECT_EQ(LoginService::programas(registry), c.expected) << c.pathKvM;

        // After the call a missing flag is stored as "0", while one that was there keeps its text
        // as written: " 1 " is still " 1 ", blanks included.
        registry.openKey("Software\\Korvane\\Global\\Acesso", false);
        EXPECT_EQ(registry.readString("TemKvFolha"), c.temKvFolha ? c.temKvFolha : "0");
        EXPECT_EQ(registry.readString("TemKvFrota"), c.temKvFrota ? c.temKvFrota : "0");
    }
}

TEST_F(LoginServiceTest, ParameterListHasTheSixteenLinesInOrder)
{
    setSecret("database/user", "OUTRO");
    // The password is the last line, index 15, which the test of the two passwords reads by that
    // index. The user name comes from the database/user setting.
    const QStringList lines = LoginService::parametros("srv", "d:\\base\\suite.gdb", "segredo");
    const QStringList expected{"SERVER NAME=srv:d:\\base\\suite.gdb",
                               "USER NAME=OUTRO",
                               "OPEN MODE=READ/WRITE",
                               "SCHEMA CACHE SIZE=8",
                               "LANGDRIVER=",
                               "SQLQRYMODE=",
                               "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
                               "SCHEMA CACHE TIME=-1",
                               "MAX ROWS=-1",
                               "BATCH COUNT=200",
                               "ENABLE SCHEMA CACHE=FALSE",
                               "SCHEMA CACHE DIR=",
                               "ENABLE BCD=FALSE",
                               "BLOBS TO CACHE=64",
                               "BLOB SIZE=32",
                               "PASSWORD=segredo"};
    EXPECT_EQ(lines, expected);
    // A server name of blanks counts as none, so the path stands alone, without a server and colon
    // before it.
    EXPECT_EQ(LoginService::parametros("  ", "d:\\base\\suite.gdb", "").first(),
              "SERVER NAME=d:\\base\\suite.gdb");
    // An invalid QVariant makes setSecret remove the key, and the built-in user name takes its
    // place.
    setSecret("database/user", QVariant());
    EXPECT_EQ(LoginService::parametros("", "x", "").at(1), "USER NAME=NGKTEB");
}

TEST_F(LoginServiceTest, IniPasswordIsTheStockPasswordOrAnUnscrambledValue)
{
    setSecret("database/adminPassword", "stock");
    setSecret("security/scramblingKey", 77);
    // The file is named after the program, so what is written here concerns KVMARLO and no other
    // program.
    IniFile ini(QDir(home()).filePath("KVMARLO.INI"));

    EXPECT_EQ(LoginService::senhaIni("KVMARLO"), "stock");  // key missing: the stock password
    ini.writeString("PROVIDER", "SNHBD", "stock");
    EXPECT_EQ(LoginService::senhaIni("KVMARLO"), "stock");  // not unscrambled
    ini.writeString("PROVIDER", "SNHBD", CodificarSenha("ab", 77));
    // Guards the next check: "ab" is four characters long once scrambled, so the file does not
    // hold the plain password and "ab" can only come back by unscrambling.
    ASSERT_EQ(CodificarSenha("ab", 77).size(), 4);
    EXPECT_EQ(LoginService::senhaIni("KVMARLO"), "ab");
    // Each program reads its own file.
    EXPECT_EQ(LoginService::senhaIni("KVFOLHA"), "stock");
}

TEST_F(LoginServiceTest, RememberedPasswordIsFilledOnlyWhenAsked)
{
    setSecret("security/scramblingKey", 31);
    Registry registry;
    registry.openKey("Software\\Korvane\\Global\\Acesso", true);
    registry.writeString("Usuario", "ADMIN");
    registry.writeString("Senha", CodificarSenha("s3nha", 31));

    // No "Lembrar Senha": the stored text as read.
    EXPECT_EQ(LoginService::proposto(registry).usuario, "ADMIN");
    // "Lembrar Senha" has three cases: missing gives the stored text still scrambled, true gives
    // the plain password, false gives an empty one.
    EXPECT_EQ(LoginService::proposto(registry).senha, CodificarSenha("s3nha", 31));

    // proposto works on this same Registry object, so the key is opened again before each write
    // instead of being taken as still open.
    registry.openKey("\\Software\\Korvane\\Global\\Acesso", false);
    registry.writeBool("Lembrar Senha", true);
    EXPECT_EQ(LoginService::proposto(registry).senha, "s3nha");

    registry.openKey("\\Software\\Korvane\\Global\\Acesso", false);
    registry.writeBool("Lembrar Senha", false);
    EXPECT_EQ(LoginService::proposto(registry).senha, "");

    // A value of the older form (not hexadecimal) is decoded the older way.
    registry.openKey("\\Software\\Korvane\\Global\\Acesso", false);
    registry.writeBool("Lembrar Senha", true);
    registry.writeString("Senha", "zzz@@@");
    // The expected text is worked out by the older decoder itself, so the check is about which
    // decoder is chosen, not about what it yields.
    EXPECT_EQ(LoginService::proposto(registry).senha, TEncrypitar().Descriptografar("zzz@@@"));

    registry.openKey("\\Software\\Korvane\\Global\\Acesso", false);
    registry.deleteValue("Senha");
    // "Lembrar Senha" is still true here: with no stored value there is nothing to decode, and the
    // result is empty.
    EXPECT_EQ(LoginService::proposto(registry).senha, "");
}

TEST_F(LoginServiceTest, UnknownUserIsRefusedAndTheConnectionClosed)
{
    // ADMIN has the very password typed below, so the refusal can come from the name alone.
    addUser("ADMIN", "segredo");
    const auto r = entrar("NINGUEM", "segredo");
    EXPECT_FALSE(r.admitido);
    EXPECT_EQ(r.mensagem, "Usuário Inválido");
    EXPECT_EQ(r.foco, Foco::Usuario);
    // No user was found, so the number stays 0. A refusal after the name was found keeps the
    // user's number instead.
    EXPECT_EQ(r.usuario, 0);
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
    // The typed name is not trimmed.
    EXPECT_EQ(entrar("ADMIN ", "segredo").mensagem, "Usuário Inválido");
}

TEST_F(LoginServiceTest, PasswordIsExactButTheNameIsNotCaseSensitive)
{
    const int id = addUser("Admin", "segredo");
    // The blank at the end makes this another password: it is compared untrimmed, and with its
    // case, as the next attempt shows.
    auto r = entrar("Admin", "segredo ");
    EXPECT_EQ(r.mensagem, "Senha inválida");
    EXPECT_EQ(r.foco, Foco::Senha);
    EXPECT_EQ(r.usuario, id);  // kept even though refused
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
    EXPECT_EQ(entrar("Admin", "SEGREDO").mensagem, "Senha inválida");

    r = entrar("aDMIN", "segredo");
    EXPECT_TRUE(r.admitido) << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.isEmpty());
    EXPECT_EQ(r.usuario, id);
    EXPECT_TRUE(daMoGer().DaKorvane.connected());
}

// The server finds the one user by name; accents fold as the program's own
// comparison folds them, and a name longer than the column finds nobody.
TEST_F(LoginServiceTest, TheNameIsFoundWhateverItsCaseAccentsIncluded)
{
    // A second user, so that a login finding just any row would return the wrong number.
    addUser("Ana", "a");
    const int jose = addUser("joão", "x");
    const auto r = entrar("JOÃO", "x");
    EXPECT_TRUE(r.admitido) << r.mensagem.toStdString();
    EXPECT_EQ(r.usuario, jose);
    // Case is folded but accents are not dropped: "JOÃO" finds "joão", "JOAO" does not.
    EXPECT_EQ(entrar("JOAO", "x").mensagem, "Usuário Inválido");
    EXPECT_EQ(entrar(QString(60, 'A'), "x").mensagem, "Usuário Inválido");
    // A letter outside the Portuguese alphabet ends as an unknown user too, not as a connection
    // problem.
    EXPECT_EQ(entrar(QString::fromUtf8("ΩMEGA"), "x").mensagem, "Usuário Inválido");
    EXPECT_TRUE(entrar("ana", "a").admitido);
}

TEST_F(LoginServiceTest, OnlyAnActiveAccountIsAdmitted)
{
    const QString desativada = "Esta conta está desativada, entre em contato com o Supervisor do Programa";
    // Only a capital "N" means active. "S", an empty text, a null and a small "n" are all refused
    // with the same message.
    addUser("ATIVO", "x", "N");
    addUser("INATIVO", "x", "S");
    addUser("VAZIO", "x", "");
    addUser("NULO", "x", QVariant());
    addUser("MINUSCULO", "x", "n");
    EXPECT_TRUE(entrar("ATIVO", "x").admitido);
    for (const char* name : {"INATIVO", "VAZIO", "NULO", "MINUSCULO"}) {
        const auto r = entrar(name, "x");
        EXPECT_EQ(r.mensagem, desativada) << name;
        EXPECT_EQ(r.foco, Foco::Usuario);
        EXPECT_FALSE(daMoGer().DaKorvane.connected());
    }
    // The password is checked first.
    EXPECT_EQ(entrar("INATIVO", "y").mensagem, "Senha inválida");
}

TEST_F(LoginServiceTest, AnAccountExpiringTodayIsRefusedTomorrowAdmitted)
{
    const QString expirou = "Esta conta expirou, entre em contato com o Supervisor do programa";
    const QDate today = QDate::currentDate();
    // The stored date is the first day without access: an account dated today is already refused,
    // one dated tomorrow still enters.
    addUser("HOJE", "x", "N", dateText(today));
    addUser("ONTEM", "x", "N", dateText(today.addDays(-1)));
    addUser("AMANHA", "x", "N", dateText(today.addDays(1)));
    // An empty date means no expiry, unlike a text that cannot be read as a date, which is refused
    // below.
    addUser("NUNCA", "x", "N", "");

    auto r = entrar("HOJE", "x");
    EXPECT_EQ(r.mensagem, expirou);
    EXPECT_EQ(r.foco, Foco::Usuario);
    EXPECT_EQ(entrar("ONTEM", "x").mensagem, expirou);
    EXPECT_TRUE(entrar("AMANHA", "x").admitido);
    EXPECT_TRUE(entrar("NUNCA", "x").admitido);

    // A stored value that is no date counts as expired, as in the main window.
    for (const char* ruim : {"31/02/2024", "99/99/9999", "12/03/"}) {
        // The slashes are taken out to make the user name, so "31/02/2024" gives RUIM31022024. The
        // login below builds the name the same way and must stay in step.
        addUser(QString("RUIM%1").arg(ruim).remove('/'), "x", "N", ruim);
        r = entrar(QString("RUIM%1").arg(ruim).remove('/'), "x");
        EXPECT_EQ(r.mensagem, expirou) << ruim;
        EXPECT_FALSE(daMoGer().DaKorvane.connected());
    }
}

TEST_F(LoginServiceTest, AMemberOfAnotherGroupIsRefused)
{
    addGroup(2, "Vendas");
    const int id = addUser("VENDEDOR", "x", "N", QVariant(), 2);
    // Group 0 makes addUser store no membership row at all, and a user without a group is refused
    // like a member of another one.
    addUser("SOZINHO", "x", "N", QVariant(), 0);
    auto r = entrar("VENDEDOR", "x");
    EXPECT_EQ(r.mensagem,
              "Somente usuários participantes do grupo 'Supervisores', possuem acesso ao módulo.");
    EXPECT_EQ(r.foco, Foco::Usuario);
    EXPECT_EQ(r.usuario, id);
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
    EXPECT_EQ(entrar("SOZINHO", "x").mensagem, r.mensagem);
    // addUser runs first and opens the main connection again after the refused logins; its default
    // group is the supervisors'.
    EXPECT_TRUE(LoginService::membroSupervisores(addUser("CHEFE", "x")));
}

// A business module admits every active, unexpired user with his password,
// supervisor or not; the checks before the supervisors' rule still hold.
TEST_F(LoginServiceTest, ABusinessModuleAdmitsEveryActiveUserOfTheModule)
{
    const auto modulo = LoginService::Admite::UsuariosDoModulo;
    addGroup(2, "Vendas");
    const int id = addUser("VENDEDOR", "x", "N", QVariant(), 2);
    addUser("SOZINHO", "x", "N", QVariant(), 0);
    addUser("PARADO", "x", "S", QVariant(), 2);
    addUser("VENCIDO", "x", "N", QDate::currentDate().toString("dd/MM/yyyy"), 2);
    // The name is typed in small letters: case is ignored under this rule as well.
    const auto r = entrar("vendedor", "x", "KVMARLO", modulo);
    EXPECT_TRUE(r.admitido) << r.mensagem.toStdString();
    EXPECT_EQ(r.usuario, id);
    EXPECT_TRUE(daMoGer().DaKorvane.connected());
    EXPECT_TRUE(entrar("SOZINHO", "x", "KVMARLO", modulo).admitido);
    EXPECT_EQ(entrar("VENDEDOR", "x ", "KVMARLO", modulo).mensagem, "Senha inválida");
    EXPECT_EQ(entrar("PARADO", "x", "KVMARLO", modulo).mensagem,
              "Esta conta está desativada, entre em contato com o Supervisor do Programa");
    EXPECT_EQ(entrar("VENCIDO", "x", "KVMARLO", modulo).mensagem,
              "Esta conta expirou, entre em contato com o Supervisor do programa");
    // Speaks for the last login, VENCIDO's: the connection opened for the admitted users does not
    // outlive a later refusal.
    EXPECT_FALSE(daMoGer().DaKorvane.connected());
}

TEST_F(LoginServiceTest, PayrollUsesItsOwnServerAndPath)
{
    addUser("ADMIN", "x");
    setAcesso("Servidor", "");
    setAcesso("Path Servidor", databaseFile_);
    // The main module's path now leads nowhere, so KVFOLHA can be admitted only through its own
    // "Servidor" and "Path Servidor".
    setAcesso("Path Servidor KvM", "/nao/existe/kvmarlo.fdb");
    EXPECT_TRUE(entrar("ADMIN", "x", "KVFOLHA").admitido);
    EXPECT_EQ(daMoGer().DaKorvane.Params.first(), "SERVER NAME=" + databaseFile_);

    // With no program at all, the main module's database is tried.
    const auto r = entrar("ADMIN", "x", "");
    EXPECT_FALSE(r.admitido);
    // Params keeps the lines of a failed attempt, which shows the path that was tried.
    EXPECT_EQ(daMoGer().DaKorvane.Params.first(), "SERVER NAME=/nao/existe/kvmarlo.fdb");
}

TEST_F(LoginServiceTest, PrimaryPasswordFirstThenTheIniPassword)
{
    addUser("ADMIN", "x");
    setSecret("database/password", "primaria");
    setSecret("database/adminPassword", "stock");
    setSecret("security/scramblingKey", 5);
    // Scrambled with the key set just above; with another key senhaIni would not get "antiga"
    // back.
    IniFile(QDir(home()).filePath("KVMARLO.INI"))
        .writeString("PROVIDER", "SNHBD", CodificarSenha("antiga", 5));

    // The first attempt connects: the primary password stays.
    ASSERT_TRUE(entrar("ADMIN", "x").admitido);
    EXPECT_EQ(daMoGer().DaKorvane.Params.size(), 16);
    EXPECT_EQ(daMoGer().DaKorvane.Params.at(15), "PASSWORD=primaria");

    // Both attempts fail: the second one's error is reported, with the INI password in line 16.
    setAcesso("Path Servidor KvM", QDir(home()).filePath("nenhum.fdb"));
    const auto r = entrar("ADMIN", "x");
    EXPECT_FALSE(r.admitido);
    EXPECT_TRUE(r.mensagem.startsWith("Problemas na conexão com o banco de dados.\n"))
        << r.mensagem.toStdString();
    // The fixed first line is followed by the text of the error, so the message must be longer
    // than that line.
    EXPECT_GT(r.mensagem.size(), QString("Problemas na conexão com o banco de dados.\n").size());
    // Neither the name nor the password is to blame, so no field is given the focus.
    EXPECT_EQ(r.foco, Foco::Nenhum);
    EXPECT_EQ(daMoGer().DaKorvane.Params.at(15), "PASSWORD=antiga");
    EXPECT_FALSE(daMoGer().DaKorvane.connected());

    // An INI value that cannot be unscrambled is reported the same way.
    IniFile(QDir(home()).filePath("KVMARLO.INI")).writeString("PROVIDER", "SNHBD", "XYZ!");
    EXPECT_TRUE(entrar("ADMIN", "x").mensagem.startsWith("Problemas na conexão com o banco de dados.\n"));
}

}  // namespace
}  // namespace kv::test
