/*
 * Tests the screen log, a text file where each entry holds the time, the current screen and a
 * message. The fixture points the application folder at the test's home, and the tests write
 * entries and read the file back as lines. They cover the header, the choice of screen name and
 * the error for a path that cannot be written.
 */
#include "ui/forms/ScreenLog.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "platform/AppPaths.h"
#include "platform/Win1252.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <stdexcept>

namespace kv::test {
namespace {

class ScreenLogTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        anterior_ = configuracaoGlobal().aplicacao;
        // The trailing slash matters: lines() expects the file directly inside the home folder.
        configuracaoGlobal().aplicacao = home() + "/";
        InstalarNomeTelaLog();
    }
    void TearDown() override
    {
        configuracaoGlobal().aplicacao = anterior_;
        IsolatedTest::TearDown();
    }
    QStringList lines() const
    {
        QFile file(home() + "/telas.log");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is in Windows-1252, so accented text must be decoded before it is compared.
        // Splitting after the final CR LF leaves one empty item, which is checked and dropped.
        QStringList result = win1252::decode(file.readAll()).split("\r\n");
        EXPECT_EQ(result.last(), "");  // every line ends with CR LF
        result.removeLast();
        return result;
    }
    QString anterior_;
};

TEST_F(ScreenLogTest, CreatesTheFileWithHeaderThenAppends)
{
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    GravarLogTela("telas.log", QString::fromUtf8("Exportação iniciada"));
    GravarLogTela("telas.log", "Fim");
    const QStringList l = lines();
    // Header, rule and two entries: the second call adds no new header.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], PadR("Data", 19) + " | " + PadR("Tela", 50) + " | Ocorrencia");
    // The plus signs fall under the bars: 19 characters and a space make 20, and 50 with a space
    // on either side make 52.
    EXPECT_EQ(l[1], QString(20, '-') + "+" + QString(52, '-') + "+" + QString(51, '-'));
    // No active window: the screen is the executable's file name.
    const QString tela = PadR(QFileInfo(executablePath()).fileName(), 50);
    const QRegularExpression linha(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d \\| (.{50}) \\| (.*)$"));
    const auto m2 = linha.match(l[2]);
    ASSERT_TRUE(m2.hasMatch()) << l[2].toStdString();
    EXPECT_EQ(m2.captured(1), tela);
    EXPECT_EQ(m2.captured(2), QString::fromUtf8("Exportação iniciada"));
    EXPECT_EQ(linha.match(l[3]).captured(2), "Fim");
}

TEST_F(ScreenLogTest, ScreenIsTheActiveWindowsTitleOrName)
{
    QWidget janela;
    janela.setObjectName("FrmClientes");
    janela.setWindowTitle("Cadastro de Clientes");
    janela.show();
    QApplication::setActiveWindow(&janela);
    if (QApplication::activeWindow() != &janela)
        GTEST_SKIP() << "the platform gives no active window";
    GravarLogTela("telas.log", "a");
    // A title of blanks counts as no title, so the object name is logged.
    janela.setWindowTitle("   ");
    GravarLogTela("telas.log", "b");
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 4);
    // The screen column starts at 22, after 19 characters of date and time and 3 of separator.
    EXPECT_EQ(l[2].mid(22, 50), PadR("Cadastro de Clientes", 50));
    EXPECT_EQ(l[3].mid(22, 50), PadR("FrmClientes", 50));
}

TEST_F(ScreenLogTest, FileErrorsReachTheCaller)
{
    // The folders do not exist and are not created, so opening the file fails and the exception
    // must come through.
    EXPECT_THROW(GravarLogTela("sem/pasta/telas.log", "x"), std::runtime_error);
}

}  // namespace
}  // namespace kv::test
