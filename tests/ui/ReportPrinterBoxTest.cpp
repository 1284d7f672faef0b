// The report forms' printer panel keeping the printer of each print per
// user, over a print server of the test's own.

#include "common/IniRoutines.h"
#include "platform/PrinterQueues.h"
#include "support/CupsTestServer.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

#include <memory>

namespace kv::ui {
namespace {

class ReportPrinterBoxTest : public kv::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        PrinterQueues::choose({});
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        laser = server.folder() + "/out/laser.prn";
        outra = server.folder() + "/out/outra.prn";
        ASSERT_TRUE(server.addRawQueue("Laser", laser)) << server.error().toStdString();
        ASSERT_TRUE(server.addRawQueue("Outra", outra)) << server.error().toStdString();
    }
    void TearDown() override
    {
        PrinterQueues::choose({});
        IsolatedTest::TearDown();
    }
    // A panel of the print "RelTeste" as a report form builds it, in a new
    // run of the program (the run's own choice forgotten).
    std::unique_ptr<ReportPrinterBox> painel(const QString& impressao = QStringLiteral("RelTeste"))
    {
        PrinterQueues::choose({});
        auto p = std::make_unique<ReportPrinterBox>(false);
        p->lembrarImpressora(impressao);
        return p;
    }
    static QString guardada(int usuario, const QString& impressao = QStringLiteral("RelTeste"))
    {
        return LerIni(impressao, QStringLiteral("Impressora_%1").arg(usuario), QStringLiteral("-"),
                      QStringLiteral("KVMARLO.INI"));
    }

    kv::test::CupsTestServer server;
    QString laser, outra;
};

TEST_F(ReportPrinterBoxTest, EachUserGetsBackThePrinterHeChoseForThatPrint)
{
    const QString padrao = PrinterQueues::systemDefault();
    {
        kv::test::LoggedUserSession ana(10);
        auto p = painel();
        EXPECT_EQ(p->CBprinter->currentText(), "Laser") << "nothing kept yet: the first printer";
        EXPECT_EQ(guardada(10), "-") << "opening writes nothing";
        p->CBprinter->setCurrentText("Outra");
        EXPECT_EQ(guardada(10), "Outra");
    }
    {
        kv::test::LoggedUserSession ana(10);
        EXPECT_EQ(painel()->CBprinter->currentText(), "Outra") << "kept across runs";
        EXPECT_EQ(painel("OutroRelatorio")->CBprinter->currentText(), "Laser") << "another print keeps its own";
    }
    {
        kv::test::LoggedUserSession bia(11);
        EXPECT_EQ(painel()->CBprinter->currentText(), "Laser") << "another user keeps his own";
        EXPECT_EQ(guardada(11), "-");
    }
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao) << "the system's default is never written";

    // A kept printer no longer installed leaves the panel on the run's.
    GravarIni("RelTeste", "Impressora_10", "Removida", "KVMARLO.INI");
    kv::test::LoggedUserSession ana(10);
    EXPECT_EQ(painel()->CBprinter->currentText(), "Laser");

    // A panel without a print keeps its choice for the run only.
    ReportPrinterBox solto(false);
    solto.CBprinter->setCurrentText("Outra");
    EXPECT_EQ(PrinterQueues::chosen(), "Outra");
    EXPECT_EQ(guardada(10), "Removida");
}

// The print goes to the printer its panel shows, even when another window
// chose another printer for the run since.
TEST_F(ReportPrinterBoxTest, ThePrintGoesToItsOwnPrinter)
{
    kv::test::LoggedUserSession ana(10);
    GravarIni("RelTeste", "Impressora_10", "Outra", "KVMARLO.INI");
    auto p = painel();
    ASSERT_EQ(p->CBprinter->currentText(), "Outra");
    ReportPrinterBox outraJanela(false);
    outraJanela.CBprinter->setCurrentText("Laser");
    ASSERT_EQ(PrinterQueues::chosen(), "Laser");

    ReportDocument documento;
    documento.title = QStringLiteral("Teste");
    documento.text(QPointF(100, 100), QStringLiteral("PAGINA"), QStringLiteral("Liberation Sans"), 10);
    p->CBPreview->setChecked(false);
    ASSERT_TRUE(p->entregar(documento));
    EXPECT_FALSE(server.waitForOutput(outra).isEmpty());
    EXPECT_FALSE(QFile::exists(laser));
}

}  // namespace
}  // namespace kv::ui
