#include "LoginFixture.h"

#include "common/PasswordScrambler.h"
#include "db/Connection.h"
#include "platform/Registry.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <csignal>

namespace kv::test {
namespace {

// The built program on a private X display, logged in by key presses as a
// user would, then ended by a signal.
class ProgramSignalTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        qputenv("KORVANE_SCRAMBLING_KEY", "77");
        addUser("ADMIN", "segredo");
        Registry registry;
        ASSERT_TRUE(registry.openKey("\\Software\\Korvane\\Global\\Acesso", true));
        registry.writeString("Usuario", "ADMIN");
        registry.writeString("Senha", CodificarSenha("segredo", 77));
        registry.writeBool("Lembrar Senha", true);
        db::closeConnection(db::kMainConnection);
        // The program is stopped under load here, as it is in use: on a file
        // written through at each commit.
        QString error;
        ASSERT_TRUE(db::setForcedWrites(embeddedSettings(databaseFile_), true, &error)) << error.toStdString();

        xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        ASSERT_TRUE(xvfb_.waitForStarted());
        QByteArray display;
        while (!display.contains('\n') && xvfb_.waitForReadyRead(20000))
            display += xvfb_.readAllStandardOutput();
        ASSERT_FALSE(display.trimmed().isEmpty());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
        env_.insert("QT_QPA_PLATFORM", "xcb");
    }

    void TearDown() override
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        xvfb_.terminate();
        xvfb_.waitForFinished();
        qunsetenv("KORVANE_SCRAMBLING_KEY");
        LoginFixture::TearDown();
    }

    // xdotool's answer (its first line), or empty when it failed.
    QString xdotool(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start("xdotool", args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return p.exitCode() == 0 ? QString::fromLocal8Bit(p.readAllStandardOutput()).section('\n', 0, 0)
                                 : QString();
    }

    // The visible window whose caption matches, asked every 200 ms.
    // A search is asked again rather than once with --sync: xdotool gives up
    // with an X error when a window it is enumerating closes under it, as
    // the login window does while the main window opens.
    QString waitForWindow(const QString& captionPattern, int attempts = 300)
    {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const QString id = xdotool({"search", "--onlyvisible", "--name", captionPattern});
            if (!id.isEmpty())
                return id;
            if (program_.state() == QProcess::NotRunning)
                return {};
            QThread::msleep(200);
        }
        return {};
    }

    // Starts the program and logs in with the remembered user and password.
    void startLoggedIn()
    {
        program_.setProcessEnvironment(env_);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(KV_USUARIOS, {});
        ASSERT_TRUE(program_.waitForStarted());
        const QString login = waitForWindow("^Korvane$");
        ASSERT_FALSE(login.isEmpty()) << program_.readAll().toStdString();
        // A key pressed while the window is still being mapped is lost, so
        // Return is pressed again for as long as the login window stays up.
        QString main;
        for (int attempt = 0; attempt < 20 && main.isEmpty(); ++attempt) {
            if (!xdotool({"search", "--onlyvisible", "--name", "^Korvane$"}).isEmpty()) {
                xdotool({"windowfocus", "--sync", login});
                xdotool({"key", "Return"});
            }
            // The main window's caption is exactly its own.
            main = waitForWindow(QString::fromUtf8("^Gerenciador de Usuários$"), 15);
        }
        ASSERT_FALSE(main.isEmpty()) << program_.readAll().toStdString();
    }

    void expectValidDatabase()
    {
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start("gfix", {"-v", "-full", "-user", kTestDatabaseUser, databaseFile_});
        ASSERT_TRUE(gfix.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(gfix.readAll());
        EXPECT_EQ(gfix.exitCode(), 0) << out.toStdString();
        EXPECT_FALSE(out.contains("error", Qt::CaseInsensitive)) << out.toStdString();
    }

    QProcess xvfb_;
    QProcess program_;
    QProcessEnvironment env_;
};

TEST_F(ProgramSignalTest, TermAndIntEndTheConnectedProgramWithStatusZero)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        startLoggedIn();
        if (HasFatalFailure())
            return;
        ::kill(program_.processId(), signal);
        ASSERT_TRUE(program_.waitForFinished(60000)) << "signal " << signal;
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program_.exitCode(), 0) << signal << ": " << program_.readAll().toStdString();
        expectValidDatabase();
    }
}

TEST_F(ProgramSignalTest, ABackupOfTheDatabaseTheProgramHoldsOpenRestoresEveryRow)
{
    startLoggedIn();
    if (HasFatalFailure())
        return;
    const QString backupFile = home() + "/copia.fbk";
    const QString restored = home() + "/restaurada.fdb";
    for (const QStringList& args :
         {QStringList{"backup", databaseFile_, backupFile}, QStringList{"restore", backupFile, restored}}) {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(KV_KORVANE_DB, args);
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << args.join(' ').toStdString() << ": " << tool.readAll().toStdString();
    }
    QString error;
    ASSERT_TRUE(db::openConnection("original", embeddedSettings(databaseFile_), &error))
        << error.toStdString();
    ASSERT_TRUE(db::openConnection("restored", embeddedSettings(restored), &error)) << error.toStdString();
    QSqlQuery tables(db::connection("original"));
    ASSERT_TRUE(tables.exec("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                            "AND RDB$VIEW_BLR IS NULL"));
    int checked = 0;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery a(db::connection("original"));
        QSqlQuery b(db::connection("restored"));
        ASSERT_TRUE(a.exec("SELECT COUNT(*) FROM " + table) && a.next()) << table.toStdString();
        ASSERT_TRUE(b.exec("SELECT COUNT(*) FROM " + table) && b.next()) << table.toStdString();
        EXPECT_EQ(a.value(0).toInt(), b.value(0).toInt()) << table.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 5);
    db::closeConnection("original");
    db::closeConnection("restored");
    ::kill(program_.processId(), SIGTERM);
    EXPECT_TRUE(program_.waitForFinished(60000));
}

}  // namespace
}  // namespace kv::test
