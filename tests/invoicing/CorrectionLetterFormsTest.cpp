#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/forms/TFFAcarta.h"
#include "invoicing/forms/TFFIcarta.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/CupsTestServer.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace kv::invoicing {
namespace {

class CorrectionLetterFormsTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = "0001";
        configuracaoEmpresa().caption = "KvMarlo";
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        TFFIcarta::setPreview({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
};

TEST_F(CorrectionLetterFormsTest, ThirteenthParticularRefusedAndCodesFollowTheMarks)
{
    kv::test::ScriptedAnswerer answers;
    TFFAcarta f;
    for (int i = 0; i < 12; ++i)
        f.lista->item(35 - i)->setCheckState(Qt::Checked);
    f.lista->item(0)->setCheckState(Qt::Checked);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().text, "Só podem ser selecionadas no Máximo 12(Doze) Ocorrências !!!");
    EXPECT_EQ(f.lista->item(0)->checkState(), Qt::Unchecked);
    f.paginas->setCurrentIndex(1);
    EXPECT_EQ(f.edCodigos[0]->text(), "25");
    EXPECT_EQ(f.edCodigos[11]->text(), "36");
    f.paginas->setCurrentIndex(0);
    f.lista->item(30)->setCheckState(Qt::Unchecked);
    f.lista->item(0)->setCheckState(Qt::Checked);
    f.paginas->setCurrentIndex(1);
    EXPECT_EQ(f.edCodigos[0]->text(), "01");
    EXPECT_EQ(f.edCodigos[6]->text(), "30");
    EXPECT_EQ(f.edCodigos[7]->text(), "32");
    // Free texts are kept only for the marked particulars.
    f.edTextos[0]->setText("Placa");
    f.edTextos[1]->setText("ignorado");
    f.lista->item(32)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.carta().textosLivres[0], "Placa");
    EXPECT_TRUE(f.carta().textosLivres[1].isEmpty());
}

TEST_F(CorrectionLetterFormsTest, NoPrinterClosesTheDialog)
{
    kv::test::CupsTestServer cups;  // a print system with no queues
    if (!cups.start())
        GTEST_SKIP() << cups.error().toStdString();
    kv::test::ScriptedAnswerer answers;
    TFFIcarta d;
    ASSERT_GE(answers.count(), 1);
    EXPECT_TRUE(answers.last().text.startsWith("Detectado Problemas em sua Impressora."));
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(CorrectionLetterFormsTest, PrintsOnTheChosenQueueLeavingTheDefault)
{
    kv::test::CupsTestServer cups;
    if (!cups.start())
        GTEST_SKIP() << cups.error().toStdString();
    const QString saida = cups.folder() + "/out/carta.prn";
    ASSERT_TRUE(cups.addRawQueue("primeira", cups.folder() + "/out/primeira.prn"));
    ASSERT_TRUE(cups.addRawQueue("carta", saida));
    const QString padrao = PrinterQueues::systemDefault();
    kv::test::ScriptedAnswerer answers;
    TFFIcarta d;
    d.cbImpressora->setCurrentIndex(d.cbImpressora->findText("carta"));
    emit d.cbImpressora->activated(d.cbImpressora->currentIndex());
    EXPECT_EQ(PrinterQueues::chosen(), "carta");
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao);
    d.cbVisualizar->setChecked(false);
    d.carta.dataEmissao = "05/03/2026";
    d.ImprimirCarta();
    EXPECT_EQ(answers.count(), 0) << (answers.count() ? answers.last().text.toStdString() : "");
    EXPECT_TRUE(cups.waitForOutput(saida).startsWith("%PDF"));
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::invoicing
