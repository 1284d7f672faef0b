/*
 * Checks how the program derives its path, module code and folders, and how each override changes
 * the answer. The executable path, the acting module and KORVANE_HOME are state of the whole
 * process, so the tests set them, ask again and leave the clean-up to the fixture.
 */
#include "platform/AppPaths.h"

#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class AppPathsTest : public kv::test::IsolatedTest {
protected:
    // An empty string takes each override back. Without this the next test would see this one's
    // path and module.
    void TearDown() override
    {
        kv::setExecutablePathForTesting(QString());
        kv::actForModule(QString());
        IsolatedTest::TearDown();
    }
};

TEST_F(AppPathsTest, TheExecutableIsTheRunningOneUnlessATestSetsAnother)
{
    EXPECT_EQ(kv::executablePath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(kv::executableFolder(), QCoreApplication::applicationDirPath() + "/");

    kv::setExecutablePathForTesting("/opt/korvane/bin/KvMarlo.exe");
    EXPECT_EQ(kv::executablePath(), "/opt/korvane/bin/KvMarlo.exe");
    EXPECT_EQ(kv::executableFolder(), "/opt/korvane/bin/");
}

TEST_F(AppPathsTest, TheModuleCodeIsTheUpperCasedNameBeforeAnyPoint)
{
    struct Case {
        const char* path;
        const char* code;
    };
    // The name is cut at its first point, and points in folders do not count:
    // /opt/kor.vane/kvm01.bin.exe gives KVM01.
    const Case cases[] = {
        {"/opt/korvane/usuarios", "USUARIOS"},
        {"/opt/korvane/KVMARLO.EXE", "KVMARLO"},
        {"/opt/korvane/KvMarlo.exe", "KVMARLO"},
        {"/opt/kor.vane/kvm01.bin.exe", "KVM01"},
    };
    for (const Case& c : cases) {
        kv::setExecutablePathForTesting(c.path);
        EXPECT_EQ(kv::moduleCode(), c.code) << c.path;
    }
}

TEST_F(AppPathsTest, AProgramActingForAModuleAnswersThatModuleWhateverItsName)
{
    kv::setExecutablePathForTesting("/opt/korvane/bin/korvane-form");
    EXPECT_EQ(kv::moduleCode(), "KORVANE-FORM");
    // The module name is trimmed and upper-cased, so " kvmarlo " answers KVMARLO.
    kv::actForModule(" kvmarlo ");
    EXPECT_EQ(kv::moduleCode(), "KVMARLO");
    // The INI files stay beside the program.
    qunsetenv("KORVANE_HOME");
    // With KORVANE_HOME removed the folder follows the executable, not the module acted for.
    // Unlike executableFolder() it has no closing slash.
    EXPECT_EQ(kv::iniFolder(), "/opt/korvane/bin");
    kv::actForModule({});
    EXPECT_EQ(kv::moduleCode(), "KORVANE-FORM");
}

TEST_F(AppPathsTest, IniFilesAndUserDataFollowKorvaneHome)
{
    // The fixture sets KORVANE_HOME.
    EXPECT_EQ(kv::iniFolder(), home());
    EXPECT_EQ(kv::homeFolder(), home());
    EXPECT_EQ(kv::iniFilePath("KVMARLO.INI"), home() + "/KVMARLO.INI");

    qunsetenv("KORVANE_HOME");
    kv::setExecutablePathForTesting("/opt/korvane/bin/usuarios");
    EXPECT_EQ(kv::iniFolder(), "/opt/korvane/bin");
    EXPECT_EQ(kv::iniFilePath("KVMARLO.INI"), "/opt/korvane/bin/KVMARLO.INI");
    EXPECT_TRUE(kv::homeFolder().endsWith("/korvane")) << kv::homeFolder().toStdString();
    // Without the variable, user data and INI files part ways.
    EXPECT_NE(kv::homeFolder(), "/opt/korvane/bin");
}

}  // namespace
