/*
 * Drives the two correction letter dialogs the way a user does: marking particulars and changing
 * pages, searching for the addressee, and printing through a CUPS server started for the test. The
 * fixture sets the company before each test and afterwards clears the modal driver, the preview
 * hook and the company settings, which live outside the forms and would reach the next test. A
 * ScriptedAnswerer is created before the form it serves, so that messages raised in a constructor
 * are recorded too.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/forms/TFFAcarta.h"
#include "invoicing/forms/TFFIcarta.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/CupsTestServer.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "support/SearchDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfgaCalcu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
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
    // Marks rows 35 down to 24, twelve in all. A code is the row plus one, so 25 to 36 are
    // expected, and going bottom up shows that the codes follow the list and not the order of
    // marking.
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
    // Row 30 carries code 31. With it gone and row 0 marked, the codes run 01, 25 to 30, 32 to 36,
    // which puts 30 at index 6 and 32 at index 7.
    f.lista->item(30)->setCheckState(Qt::Unchecked);
    f.lista->item(0)->setCheckState(Qt::Checked);
    f.paginas->setCurrentIndex(1);
    EXPECT_EQ(f.edCodigos[0]->text(), "01");
    EXPECT_EQ(f.edCodigos[6]->text(), "30");
    EXPECT_EQ(f.edCodigos[7]->text(), "32");
    // Free texts are kept only for the marked particulars.
    f.edTextos[0]->setText("Placa");
    f.edTextos[1]->setText("ignorado");
    // The free texts belong to rows 31 and 32. Row 31 stays marked and keeps "Placa", while the
    // second text is dropped from the letter with its mark.
    f.lista->item(32)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.carta().textosLivres[0], "Placa");
    EXPECT_TRUE(f.carta().textosLivres[1].isEmpty());
}

// The addressee comes from the search of its kind (button or F2); leaving
// the code fills the name. F3 opens the calculator on the focused field and
// F12 asks before printing the window.
TEST_F(CorrectionLetterFormsTest, AddresseeSearchCalculatorAndWindowPrint)
{
    kv::test::ScriptedAnswerer answers;
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (1, '0001', '00012', 'ACME "
         "LTDA')");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', '00077', "
         "'FORJA SA')");
    configuracaoEmpresa().EM_CLIENTECOD = "0001";
    configuracaoEmpresa().EM_FORNECEDORCOD = "0001";
    TFFAcarta f;
    QStringList tabelas;
    kv::test::escolherNaPesquisa("CFCODIGO", 1, &tabelas);
    kv::test::pressKey(f.edCodigo, Qt::Key_F2);
    EXPECT_EQ(f.edCodigo->text(), "00012");
    // Setting a line edit's text from code does not emit editingFinished, so the signal that looks
    // up the name is emitted by hand.
    emit f.edCodigo->editingFinished();
    EXPECT_EQ(f.edNome->text(), "ACME LTDA");
    // Changing the kind empties the name, since it belonged to a client and the code must now be
    // searched among suppliers.
    f.rbFornecedor->setChecked(true);
    EXPECT_TRUE(f.edNome->text().isEmpty());
    kv::test::escolherNaPesquisa("CFCODIGO", 2, &tabelas);
    f.findChild<QAction*>("SpBtCodigo")->trigger();
    emit f.edCodigo->editingFinished();
    EXPECT_EQ(f.edNome->text(), "FORJA SA");
    EXPECT_EQ(tabelas, (QStringList{"Clientes", "VW_PESQFORNECEDORES"}));

    f.edNumero->setFocus();
    kv::test::pressKey(&f, Qt::Key_F3);
    ASSERT_TRUE(ui::TfgaCalcu::aberta());
    EXPECT_EQ(ui::TfgaCalcu::aberta()->alvo(), f.edNumero);
    delete ui::TfgaCalcu::aberta();

    answers.reply(MessageButton::No);
    kv::test::pressKey(&f, Qt::Key_F12);
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().text, "Deseja Realmente Imprimir a Tela Atual...");
}

TEST_F(CorrectionLetterFormsTest, NoPrinterClosesTheDialog)
{
    kv::test::CupsTestServer cups;  // a print system with no queues
    if (!cups.start())
        GTEST_SKIP() << cups.error().toStdString();
    kv::test::ScriptedAnswerer answers;
    TFFIcarta d;
    // The warning is expected straight after construction, before the dialog is shown.
    ASSERT_GE(answers.count(), 1);
    EXPECT_TRUE(answers.last().text.startsWith("Detectado Problemas em sua Impressora."));
    d.show();
    // Lets a close that was queued during show() take effect before visibility is checked.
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
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it.
    emit d.cbImpressora->activated(d.cbImpressora->currentIndex());
    EXPECT_EQ(PrinterQueues::chosen(), "carta");
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao);
    d.cbVisualizar->setChecked(false);
    d.carta.dataEmissao = "05/03/2026";
    d.ImprimirCarta();
    EXPECT_EQ(answers.count(), 0) << (answers.count() ? answers.last().text.toStdString() : "");
    EXPECT_TRUE(cups.waitForOutput(saida).startsWith("%PDF"));
    // The chosen queue is held statically by PrinterQueues and would otherwise carry over into
    // later tests.
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::invoicing
