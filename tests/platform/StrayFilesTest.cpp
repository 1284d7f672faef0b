#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Run only by the test below, in a child process: writes where tests must not.
TEST(StrayFilesProbe, WritesARelativeFolder)
{
    const QByteArray what = qgetenv("KV_STRAY_FILES_PROBE");
    if (what.isEmpty())
        GTEST_SKIP() << "run by StrayFiles.ATestThatLeavesAFileFailsItsProgram";
    if (what == "cwd")
        QDir().mkpath(QStringLiteral("FISCAL"));
}

// The test program fails a test that leaves a folder in its working folder,
// naming the test and what it left; one that leaves nothing passes. (The
// watch beside the program and in the source tree is the same check; it is
// not probed here, since sibling test processes share those folders.)
TEST(StrayFiles, ATestThatLeavesAFileFailsItsProgram)
{
    struct Case {
        const char* probe;
        int exitCode;
        const char* message;
    } cases[] = {
        {"cwd", 1, "stray files: StrayFilesProbe.WritesARelativeFolder wrote FISCAL into the working folder"},
        {"nothing", 0, nullptr},
    };
    for (const Case& c : cases) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_STRAY_FILES_PROBE"), QString::fromLatin1(c.probe));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=StrayFilesProbe.WritesARelativeFolder")});
        ASSERT_TRUE(child.waitForFinished(60000)) << c.probe;
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitCode(), c.exitCode) << c.probe << ": " << err.toStdString();
        if (c.message)
            EXPECT_TRUE(err.contains(QLatin1String(c.message))) << err.toStdString();
        else
            EXPECT_FALSE(err.contains(QLatin1String("stray files"))) << err.toStdString();
    }
}

}  // namespace
