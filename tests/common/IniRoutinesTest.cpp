/*
 * Checks that LerIni and GravarIni send the exact name KVMARLO.INI to the isolated home folder and
 * take other names as ordinary paths. Values are written through one route and read through
 * another, so a wrong folder shows up as a wrong value.
 */
#include "common/IniRoutines.h"
#include "platform/IniFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace kv::test {
namespace {

class IniRoutinesTest : public IsolatedTest {};

TEST_F(IniRoutinesTest, SuiteFileLivesInTheIniFolder)
{
    EXPECT_TRUE(GravarIni("Pesquisa", "Largura", "640", "KVMARLO.INI"));
    EXPECT_TRUE(QFile::exists(home() + "/KVMARLO.INI"));
    // Section and key are found in another letter case than they were written in.
    EXPECT_EQ(IniFile(home() + "/KVMARLO.INI").readString("PESQUISA", "largura"), "640");
    EXPECT_EQ(LerIni("Pesquisa", "Largura", "0", "KVMARLO.INI"), "640");
    EXPECT_EQ(LerIni("Pesquisa", "Altura", "480", "KVMARLO.INI"), "480");
}

TEST_F(IniRoutinesTest, OtherNamesArePathsAsGiven)
{
    // Only the exact upper-case name is the suite's file: the lower-case one
    // is a file of that name in the working folder.
    const QString trabalho = home() + "/trabalho";
    ASSERT_TRUE(QDir().mkpath(trabalho));
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho));
    IniFile(trabalho + "/kvmarlo.ini").writeString("S", "K", "local");
    IniFile(home() + "/KVMARLO.INI").writeString("S", "K", "suite");
    const QString local = LerIni("S", "K", "", "kvmarlo.ini");
    const QString suite = LerIni("S", "K", "", "KVMARLO.INI");
    // The working folder belongs to the whole process, so it is put back before the results are
    // checked.
    QDir::setCurrent(anterior);
    EXPECT_EQ(local, "local");
    EXPECT_EQ(suite, "suite");

    EXPECT_TRUE(GravarIni("A", "B", "C", home() + "/outro.ini"));
    EXPECT_EQ(LerIni("a", "b", "", home() + "/outro.ini"), "C");
}

TEST_F(IniRoutinesTest, FailedWriteAnswersFalse)
{
    // The folder sem/pasta does not exist, and writing does not create it.
    EXPECT_FALSE(GravarIni("A", "B", "C", home() + "/sem/pasta/x.ini"));
}

}  // namespace
}  // namespace kv::test
