/*
 * Exercises the checks made before the program starts. A scrambling key outside 0 to 255, from the
 * settings file or the environment, and a registry that does not parse each give a problem text
 * naming the source, while good settings give an empty one. The last test covers the modes of the
 * created settings file and the warning when others can read it.
 */
#include "platform/PrivateFiles.h"
#include "platform/Secrets.h"
#include "platform/StartupCheck.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class StartupSettingsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // A key in the caller's environment is checked as well, so one left there could fail tests
        // that write just the file.
        qunsetenv("KORVANE_SCRAMBLING_KEY");
    }
    void writeSettings(const QByteArray& text)
    {
        // The file closes when f goes out of scope, so the text is written out before the reader
        // looks.
        QFile f(Secrets::settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

TEST_F(StartupSettingsTest, AScramblingKeyOutsideTheRangeStopsTheStartNamingFileAndKey)
{
    // Decimal digits only: C's prefixes would silently make "010" eight and
    // "0x10" sixteen.
    for (const char* key : {"256", "-1", "abc", "12x", "0x10", "0b11", "0x1F", "+5", "1e2", "1.0", "0255 0"}) {
        writeSettings(QByteArray("[security]\nscramblingKey=") + key + "\n");
        const QString problem = startupSettingsProblem();
        EXPECT_TRUE(problem.contains(Secrets::settingsFile())) << key << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains("scramblingKey")) << key;
    }
    const std::pair<const char*, int> valid[] = {{"0", 0}, {"255", 255}, {"010", 10}, {" 77 ", 77}, {"007", 7}};
    int round = 0;
    for (const auto& [key, value] : valid) {
        // A file of another size each time: a rewrite within the same second
        // and of the same size looks unchanged to the settings reader.
        writeSettings(QByteArray("[security]\nscramblingKey=") + key + "\n" + QByteArray(10 * ++round, ';') + "\n");
        EXPECT_EQ(startupSettingsProblem(), QString()) << key;
        EXPECT_EQ(Secrets::scramblingKey(), value) << key;
    }
    // The file still holds the valid 007, so the complaint can come only from the variable.
    qputenv("KORVANE_SCRAMBLING_KEY", "300");
    EXPECT_TRUE(startupSettingsProblem().contains("KORVANE_SCRAMBLING_KEY"));
    qunsetenv("KORVANE_SCRAMBLING_KEY");
}

TEST_F(StartupSettingsTest, ABrokenRegistryStopsTheStart)
{
    QFile f(registryFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"korvane-registry\": 1, \"keys\": [");
    f.close();
    EXPECT_TRUE(startupSettingsProblem().contains(registryFile()));
}

TEST_F(StartupSettingsTest, TheSettingsFileIsPrivateAndAReadableOneIsReportedOnce)
{
    qputenv("KORVANE_SETTINGS", home_->filePath("sub/korvane.conf").toLocal8Bit());
    // Under 022 a plain create gives 0644 and 0755, so the 0600 and 0700 expected below must be
    // set on purpose.
    const mode_t old = ::umask(022);
    ASSERT_TRUE(Secrets::ensureSettingsFile());
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Secrets::settingsFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(home_->filePath("sub")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The silent call on the private file must not use up the single report.
    EXPECT_FALSE(warnIfReadableByOthers(Secrets::settingsFile()));
    ::chmod(QFile::encodeName(Secrets::settingsFile()).constData(), 0644);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(warnIfReadableByOthers(Secrets::settingsFile()));
    EXPECT_FALSE(warnIfReadableByOthers(Secrets::settingsFile()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(Secrets::settingsFile().toStdString()), std::string::npos) << said;
}

}  // namespace
}  // namespace kv::test
