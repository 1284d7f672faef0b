// The Enter, screen and print sweeps over every built window, and the steps
// of a check that reach what a clerk reaches (a file dialog, a window no
// step answers).
#include "CreatedDatabase.h"
#include "ToolRun.h"
#include "support/TestEnvironment.h"

#include "db/Connection.h"
#include "platform/Registry.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace kv::test {
namespace {

class KorvaneFormWalkTest : public IsolatedTest {
protected:
    using Result = ToolResult;
    static Result run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                      int waitMs = 120000)
    {
        return runTool(program, args, env, waitMs);
    }
    // A database with company 0001 for every user and the workstation, every
    // right to the supervisors, and no printer configured anywhere: no
    // printer settings in the registry, no print system to ask.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        banco_ = home() + "/suite.fdb";
        ASSERT_EQ(createdDatabase(KV_KORVANE_DB, banco_, {"--supervisor", "admin"}, ambiente()).exitCode, 0);
        ASSERT_EQ(run(KV_KORVANE_DB, {"register", banco_}, ambiente()).exitCode, 0);
        QString error;
        ASSERT_TRUE(db::openConnection("kv-form-walk", embeddedSettings(banco_), &error))
            << error.toStdString();
        {
            QSqlQuery q(db::connection("kv-form-walk"));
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
        db::closeConnection("kv-form-walk");
        QSqlDatabase::removeDatabase("kv-form-walk");
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Empresa", true));
        registry.writeString("Codigo", "0001");
    }
    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KORVANE_SUPERVISOR_PASSWORD", "Inicial9");
        env.insert("KORVANE_FORM_USER", "admin");
        env.insert("KORVANE_FORM_PASSWORD", "Inicial9");
        env.insert("CUPS_SERVER", home() + "/no-such-print-server");
        return env;
    }
    // Runs the sweep, prints its coverage and faults, and gives the faults.
    QStringList sweep(const QString& kind, const QProcessEnvironment& env)
    {
        const Result r = run(KV_KORVANE_FORM, {"--sweep", kind}, env, 1200000);
        QStringList faults;
        for (const QString& line : r.out.split('\n')) {
            if (line.startsWith("fault\t"))
                faults << line;
            if (line.startsWith("not swept\t") || line.startsWith("covered ") || line.startsWith("fault\t"))
                std::printf("%s\n", qPrintable(line));
        }
        EXPECT_TRUE(r.out.contains("covered ")) << r.exitCode << " " << r.out.right(4000).toStdString();
        EXPECT_EQ(r.exitCode, faults.isEmpty() ? 0 : 5) << r.out.right(4000).toStdString();
        return faults;
    }
    QString banco_;
};

// From each window's first editable field, Enter goes to the next field of
// its tab order: never stays, never stops on a "..." or tool button, never
// opens a window.
TEST_F(KorvaneFormWalkTest, EveryWindowWalksByEnterAlongItsTabOrder)
{
    const QStringList faults = sweep("enter", ambiente());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " windows:\n" << faults.join('\n').toStdString();
}

// On a 1366x768 screen every window, and every dialog its search, print and
// setting buttons open, fits, with every button inside the screen.
TEST_F(KorvaneFormWalkTest, EveryWindowAndItsDialogsFitTheSmallestScreen)
{
    QFile tela(home() + "/tela.json");
    ASSERT_TRUE(tela.open(QIODevice::WriteOnly));
    tela.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    tela.close();
    QProcessEnvironment env = ambiente();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + tela.fileName());
    const QStringList faults = sweep("screen", env);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " windows:\n" << faults.join('\n').toStdString();
}

// With no printer configured, every print, preview and report button says
// why it cannot print or shows where it printed; nothing lands under /dev.
TEST_F(KorvaneFormWalkTest, EveryPrintWithNoPrinterIsRefusedOrShownAndNothingGoesUnderDev)
{
    const bool portaAntes = QFile::exists("/dev/lp0");
    const QStringList faults = sweep("print", ambiente());
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " windows:\n" << faults.join('\n').toStdString();
    if (!portaAntes)
        EXPECT_FALSE(QFile::exists("/dev/lp0"));
    Registry registry(registryFile());
    EXPECT_FALSE(registry.openKey("\\Software\\Korvane\\Global\\Impressora", false) &&
                 registry.valueExists("Tipo"))
        << "reading the printer settings wrote a printer back";
}

// The invoice import opens its file dialog as it opens: a "file:" step
// answers it, and with no such step the check ends with a message instead of
// waiting for a clerk.
TEST_F(KorvaneFormWalkTest, AFileDialogTakesAFileStepAndAWindowNoStepAnswersEndsTheCheck)
{
    QFile arquivo(home() + "/notas.txt");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const Result semPasso = run(KV_KORVANE_FORM, {"--check", "TFrm_ImportacaoNF"}, ambiente(), 60000);
    EXPECT_EQ(semPasso.exitCode, 4) << semPasso.out.toStdString();
    EXPECT_TRUE(semPasso.out.contains("a window the tool cannot answer opened: QFileDialog"))
        << semPasso.out.toStdString();
    const Result comPasso = run(KV_KORVANE_FORM,
                                {"--check", "--do", "file:" + arquivo.fileName(), "--do",
                                 "see:Edt_Arquivo=" + arquivo.fileName(), "TFrm_ImportacaoNF"},
                                ambiente(), 60000);
    EXPECT_TRUE(comPasso.out.contains("file: " + arquivo.fileName())) << comPasso.out.toStdString();
    EXPECT_FALSE(comPasso.out.contains("cannot answer")) << comPasso.out.toStdString();
}

}  // namespace
}  // namespace kv::test
