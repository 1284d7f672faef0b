#include "CreatedDatabase.h"
#include "ToolRun.h"
#include "support/TestEnvironment.h"

#include "db/Connection.h"
#include "platform/Registry.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

namespace kv::test {
namespace {

// The windows as a clerk reads them, through the real tool on a database
// with one company the supervisor may work in and every right.
class KorvaneFormReadingTest : public IsolatedTest {
protected:
    using Result = ToolResult;
    void SetUp() override
    {
        IsolatedTest::SetUp();
        banco_ = home() + "/suite.fdb";
        ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco_, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
        ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco_}).exitCode, 0);
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-leitura", embeddedSettings(banco_), &error))
            << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-form-leitura"));
            for (const char* sql :
                 {"insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')",
                  "insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) select US_REGISTRO, '0001' from USUARIOS",
                  "insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, "
                  "GI_ENABLE, "
                  "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) select 200000 + "
                  "ME_REGISTRO, 1, "
                  "ME_REGISTRO, 'S', 'S', 'S', 'S', 'S', 'S', 'S' from MENUS"})
                EXPECT_TRUE(q.exec(QString::fromLatin1(sql)))
                    << sql << ": " << q.lastError().text().toStdString();
        }
        db::closeConnection("kv-form-leitura");
        QSqlDatabase::removeDatabase("kv-form-leitura");
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
    }
    // The offscreen screen of a workstation (or a smaller one), so that each
    // window opens at its own size.
    QProcessEnvironment ambiente(int largura = 1366, int altura = 768) const
    {
        const QString tela = home() + QStringLiteral("/tela-%1x%2.json").arg(largura).arg(altura);
        QFile f(tela);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"screens\":[{\"name\":\"tela\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                               "\"logicalDpi\":96}]}")
                    .arg(largura)
                    .arg(altura)
                    .toLatin1());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + tela);
        env.insert("KORVANE_SUPERVISOR_PASSWORD", "Inicial9");
        env.insert("KORVANE_FORM_USER", "admin");
        env.insert("KORVANE_FORM_PASSWORD", "Inicial9");
        return env;
    }
    Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
               int waitMs = 120000) const
    {
        return runTool(program, args, env.isEmpty() ? ambiente() : env, waitMs);
    }
    QString banco_;
};

// Every built window at its own size on a workstation's screen: no label,
// check box, column title or cell in view cut short.
TEST_F(KorvaneFormReadingTest, NoWindowCutsATextShortAtItsOwnSize)
{
    const Result r = run(KV_KORVANE_FORM, {"--sweep", "elided"}, ambiente(), 600000);
    QStringList faults;
    for (const QString& line : r.out.split('\n')) {
        if (line.startsWith("fault\t"))
            faults << line;
        if (line.startsWith("not swept\t") || line.startsWith("covered "))
            std::printf("%s\n", qPrintable(line));
    }
    ASSERT_TRUE(r.out.contains("covered ")) << r.exitCode << " " << r.out.right(4000).toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " windows:\n" << faults.join('\n').toStdString();
    EXPECT_EQ(r.exitCode, 0);
}

// The sweep tells what it finds: on a screen narrower than the account
// statement, its window is squeezed and the texts it cuts are named.
TEST_F(KorvaneFormReadingTest, TheSweepNamesTheTextsAWindowTooSmallCutsShort)
{
    const Result r = run(KV_KORVANE_FORM, {"--sweep", "elided", "TfrmConsultaMovi"}, ambiente(640, 480));
    EXPECT_EQ(r.exitCode, 5) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("fault\tTfrmConsultaMovi\t")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("\"Código da Conta\" needs "))) << r.out.toStdString();
}

// A business window's boxes carry the name of the module the tool acts
// for, never the tool's file name, whichever module that is.
TEST_F(KorvaneFormReadingTest, ABusinessWindowsBoxesCarryTheModulesName)
{
    struct Caso {
        const char* modulo;
        const char* legenda;
    };
    for (const Caso& c : {Caso{"KVMARLO", "KvMarlo"}, Caso{"KVFOLHA", "KvFolha"}}) {
        const Result r = run(KV_KORVANE_FORM, {"--check", "--module", c.modulo, "--do", "click:BtnProcessar",
                                               "TFrmIntegracaoContabil"});
        EXPECT_TRUE(r.out.contains(QStringLiteral("box: %1: Confirma o processamento?").arg(c.legenda)))
            << c.modulo << "\n"
            << r.out.toStdString();
        EXPECT_FALSE(r.out.contains("box: korvane-form")) << r.out.toStdString();
    }
}

}  // namespace
}  // namespace kv::test
