/*
 * Drives the payables report form through its own widgets, against titles stored by the shared
 * fixture, and checks what the form enables, reports and prints. SetUp stores two titles and
 * installs a driver that answers every modal dialog with Rejected, so a run goes from one preview
 * to the next without a user. Tests judge a run by the preview titles in previews_, the message
 * boxes kept in boxes_ and read through textos(), and the line counts in ultimoResultado(). Edit
 * handlers that normally follow a focus change are called by hand after setText(). The printing
 * tests start a CUPS test server and must clear the chosen queue at their end, as that choice
 * outlives the form.
 */
#include "support/FormPictures.h"
#include "PayablesReportsFixture.h"

#include "finance/payables/PayablesSummaryReport.h"
#include "finance/payables/forms/TfrmRelCPagar.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/CupsTestServer.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"

#include <QProcess>
#include <QTest>
#include <QKeyEvent>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::finance::payables::test {
namespace {

using kv::test::fotografar;

// Adds to the shared payables fixture two titles, a recording dialog driver and a launcher form
// with a fixed clock. Tests that clear previews_ or boxes_ between runs do so because both keep
// growing for the whole test.
class PayablesReportFormTest : public PayablesReportsFixture {
protected:
    void SetUp() override
    {
        PayablesReportsFixture::SetUp();
        // Two titles for two suppliers: a compact run without a supplier filter gives 2 lines and
        // a run for supplier 2 gives 1. The second title has two items, 20 and 5, yet still counts
        // as one line.
        titulo({.registro = 1, .fornecedor = 1}, {{"10"}});
        titulo({.registro = 2, .fornecedor = 2}, {{"20"}, {"5", 12, "FRETE", "002001"}});
        // Every dialog is turned down at once, otherwise a modal preview would block the test.
        // Rejecting a preview does not stop the run, which the test with three previews relies on.
        ModalRunner::setDriver([this](QDialog& d) {
            if (auto* p = qobject_cast<ui::TFrmQckrptPreview*>(&d)) {
                previews_ << p->windowTitle();
                // Only the first preview since the list was last cleared is photographed, so a run
                // of several reports does not take a picture for each.
                if (previews_.size() == 1)
                    fotografar(*p, "payables-report-preview");
            }
            return int(QDialog::Rejected);
        });
    }
    TfrmRelCPagar& launcher()
    {
        // The form is handed to forms_ before it is used, which keeps it alive after this method
        // returns the reference. It is shown because isVisible() is false for any child of a
        // hidden window, and the tests check which edits are visible.
        auto* form = new TfrmRelCPagar;
        forms_.emplace_back(form);
        form->show();
        auto& f = *form;
        // The form takes the current time from this function, so results that depend on today stay
        // the same whatever day the tests run.
        f.agora = [] { return QDateTime(QDate(2026, 3, 20), QTime(12, 0)); };
        return f;
    }
    // Fills in the whole of March 2026, the month the stored titles fall in. setText() does not
    // run the exit handlers, so the final date has to be set here as well.
    static void periodo(TfrmRelCPagar& f)
    {
        f.MaskEditDtaIni->setText(QStringLiteral("01/03/2026"));
        f.MaskEditDtaFin->setText(QStringLiteral("31/03/2026"));
    }
    QStringList previews_;
};

TEST_F(PayablesReportFormTest, EnablingRules)
{
    TfrmRelCPagar& f = launcher();
    fotografar(f, "payables-report-launcher");
    // Compact by default: the type and the register ordering are there.
    EXPECT_TRUE(f.RadioButtonCompacto->isChecked());
    EXPECT_TRUE(f.lblTipo->isEnabled());
    EXPECT_TRUE(f.EditTipo->isEnabled());
    EXPECT_TRUE(f.RadioButtonDocumento->isEnabled());
    // A value is typed first so that the switch to the simplified report can be seen to erase it
    // and not merely to disable the edit; a type left behind would be invisible to the user.
    f.EditTipo->setText(QStringLiteral("0001"));
    f.RadioButtonSimplificado->click();
    EXPECT_FALSE(f.lblTipo->isEnabled());
    EXPECT_FALSE(f.EditTipo->isEnabled());
    EXPECT_TRUE(f.EditTipo->text().isEmpty());
    EXPECT_FALSE(f.RadioButtonDocumento->isEnabled());
    EXPECT_TRUE(f.CheckBoxDetalhado->isEnabled());
    f.RadioButtonCompleto->click();
    EXPECT_FALSE(f.CheckBoxDetalhado->isEnabled());

    // "Data de Pagamento" forces paid titles, "Data de Emissão" clears them,
    // "Data de Vencimento" leaves them.
    f.RadioButtonPagamento->click();
    EXPECT_TRUE(f.CheckBoxPagos->isChecked());
    // click() toggles an enabled box and does nothing on a disabled one, so this check holds
    // whichever way the form keeps the paid titles ticked.
    f.CheckBoxPagos->click();
    EXPECT_TRUE(f.CheckBoxPagos->isChecked());
    f.RadioButtonVencimento->click();
    EXPECT_TRUE(f.CheckBoxPagos->isChecked());
    f.RadioButtonEmissao->click();
    EXPECT_FALSE(f.CheckBoxPagos->isChecked());

    // The register range only with the compact report.
    f.RadioButtonCompacto->click();
    // Ticked beforehand so that choosing the register ordering has something to clear.
    f.CheckBoxAtrasados->setChecked(true);
    f.RadioButtonDocumento->click();
    EXPECT_TRUE(f.maDocInicial->isVisible());
    EXPECT_FALSE(f.MaskEditDtaIni->isVisible());
    EXPECT_EQ(f.LabelInicial->text(), QStringLiteral("Reg. Inicial:"));
    EXPECT_FALSE(f.CheckBoxAtrasados->isEnabled());
    EXPECT_FALSE(f.CheckBoxAtrasados->isChecked());
    f.maDocInicial->setText(QStringLiteral("12"));
    // Leaving the initial register copies it into the empty final one, so 12 alone means the range
    // 12 to 12. The handler is called directly because no focus moves here.
    f.maDocInicialExit();
    EXPECT_EQ(f.maDocFinal->text(), QStringLiteral("12"));
    // The register ordering exists only for the compact report. Leaving that report while the
    // ordering is selected must therefore drop it and bring the date edits and their label back,
    // or the form would keep a range that the report cannot use.
    f.RadioButtonSimplificado->click();
    EXPECT_FALSE(f.RadioButtonDocumento->isChecked());
    EXPECT_TRUE(f.MaskEditDtaIni->isVisible());
    EXPECT_EQ(f.LabelInicial->text(), QStringLiteral("Data Inicial:"));
    f.MaskEditDtaIni->setText(QStringLiteral("05/03/2026"));
    f.MaskEditDtaIniExit();
    EXPECT_EQ(f.MaskEditDtaFin->text(), QStringLiteral("05/03/2026"));
}

// Each click stops at the first field that fails, so four clicks leave exactly four messages, and
// filling one field at a time moves the check on to the next.
TEST_F(PayablesReportFormTest, ChecksBeforePrinting)
{
    TfrmRelCPagar& f = launcher();
    f.RadioButtonDocumento->click();
    f.BtnImprimir->click();
    // The exit handler is deliberately not called: it would copy 1 into the final register and the
    // second message would never appear. The initial date below is set in the same way.
    f.maDocInicial->setText(QStringLiteral("1"));
    f.BtnImprimir->click();
    f.RadioButtonVencimento->click();
    f.BtnImprimir->click();
    f.MaskEditDtaIni->setText(QStringLiteral("01/03/2026"));
    f.BtnImprimir->click();
    EXPECT_EQ(textos(), (QStringList{"Registro inicial inválido.", "Registro final inválido.",
                                     "Data Inicial inválida.", "Data Final inválida."}));
    EXPECT_TRUE(previews_.isEmpty());
}

TEST_F(PayablesReportFormTest, ATypedAndASearchedSupplierFilterAlike)
{
    TfrmRelCPagar& f = launcher();
    periodo(f);
    f.RadioButtonFornecedor->click();
    f.EditFornecedor->setText(QStringLiteral("2"));
    f.EditFornecedorExit();
    EXPECT_EQ(f.StaticTextFornecedor->text(), QStringLiteral("GRAFICA"));
    const auto digitado = f.montarFiltro();
    ASSERT_TRUE(digitado);
    EXPECT_EQ(digitado->fornecedor, 2);

    // Emptied so that the code seen afterwards can only have come from the search button.
    f.EditFornecedor->clear();
    // The search function returns the text for the edit and the supplier's number as a pair, so no
    // search window opens.
    f.pesquisaFornecedor = [] { return std::pair<QString, int>{QStringLiteral("00002"), 2}; };
    f.SpFornecedor->click();
    EXPECT_EQ(f.EditFornecedor->text(), QStringLiteral("00002"));
    const auto pesquisado = f.montarFiltro();
    ASSERT_TRUE(pesquisado);
    EXPECT_EQ(pesquisado->fornecedor, 2);

    // With a summary ticked the run has two outputs: index 0 is the report and index 1 the
    // supplier summary. Both have one line, as the filter leaves only the title of supplier 2.
    f.CheckBoxResFornecedor->setChecked(true);
    f.BtnImprimir->click();
    ASSERT_EQ(f.ultimoResultado().saidas.size(), 2);
    EXPECT_EQ(f.ultimoResultado().saidas[0].linhas, 1);
    EXPECT_EQ(f.ultimoResultado().saidas[1].linhas, 1);

    // An unknown supplier is reported and the report runs without it.
    f.EditFornecedor->setText(QStringLiteral("99"));
    f.EditFornecedorExit();
    // Cleared after the exit handler, so that the list compared below holds only what the print
    // run itself says about supplier 99.
    boxes_->clear();
    f.BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList{"Fornecedor não encontrado."});
    // Both titles are back, which shows that the unknown code was dropped from the filter and did
    // not select an empty set.
    EXPECT_EQ(f.ultimoResultado().saidas[0].linhas, 2);
}

TEST_F(PayablesReportFormTest, PrintPreviewsTheReportsOneAfterAnother)
{
    TfrmRelCPagar& f = launcher();
    periodo(f);
    f.RadioButtonSimplificado->click();
    f.CheckBoxResTipo->setChecked(true);
    f.CheckBoxResContas->setChecked(true);
    f.BtnImprimir->click();
    // One preview for the simplified report and one for each of the two ticked summaries.
    EXPECT_EQ(previews_.size(), 3);
    EXPECT_TRUE(textos().isEmpty());

    // Nothing in April: each report says so and nothing is previewed.
    previews_.clear();
    f.MaskEditDtaIni->setText(QStringLiteral("01/04/2026"));
    f.MaskEditDtaFin->setText(QStringLiteral("30/04/2026"));
    f.BtnImprimir->click();
    EXPECT_TRUE(previews_.isEmpty());
    EXPECT_EQ(textos(), (QStringList{"Títulos a pagar sem movimento.", "Tipos de pagamento sem movimento.",
                                     "Contas corrente sem movimento."}));

    // "Somente resumo" without a summary: nothing at all.
    boxes_->clear();
    f.CheckBoxResTipo->setChecked(false);
    f.CheckBoxResContas->setChecked(false);
    // This box leaves out the main report. With both summaries unticked no report remains to run,
    // so there is not even a message about missing movement.
    f.CheckBoxResumo->setChecked(true);
    f.BtnImprimir->click();
    EXPECT_TRUE(previews_.isEmpty());
    EXPECT_TRUE(textos().isEmpty());
}

// A summary whose query the server cannot run (its sum overflows) shows
// its own messages; the type (and cost-centre) summaries then stop the run
// silently, the account and supplier summaries go on to the server's
// message; nothing is previewed.
TEST_F(PayablesReportFormTest, ASummaryThatCannotOpenItsQueryShowsItsOwnMessages)
{
    // Each item of 500000000000000 can be stored, but the two add up to 1000000000000000, and it
    // is that sum which makes the summary query fail.
    titulo({.registro = 9, .fornecedor = 1}, {{"500000000000000"}, {"500000000000000"}});
    TfrmRelCPagar& f = launcher();
    periodo(f);
    f.CheckBoxResumo->setChecked(true);
    // Each case names the one summary to tick and the boxes expected, in order. The type summary
    // ends after the warning, while accounts and suppliers go on to an error box.
    const struct {
        QCheckBox* resumo;
        QList<std::pair<MessageKind, const char*>> esperado;  // the box of the server's message: "*"
    } casos[] = {
        {f.CheckBoxResTipo, {{MessageKind::Warning, "Erro na abertura do arquivo."}}},
        {f.CheckBoxResContas, {{MessageKind::Warning, "Erro na abertura do arquivo."}, {MessageKind::Error, "*"}}},
        {f.CheckBoxResFornecedor,
         {{MessageKind::Warning, "Erro na abertura do arquivo."}, {MessageKind::Error, "*"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resumo->text().toStdString());
        // Unticks the box of the previous case as well, so that each run contains a single
        // summary.
        for (QCheckBox* b : {f.CheckBoxResTipo, f.CheckBoxResCusto, f.CheckBoxResContas, f.CheckBoxResFornecedor})
            b->setChecked(b == c.resumo);
        boxes_->clear();
        previews_.clear();
        f.BtnImprimir->click();
        const QList<MessageRequest> vistas = boxes_->shown();
        // A fatal check, because the loop below uses the same index for both lists.
        ASSERT_EQ(vistas.size(), c.esperado.size()) << textos().join(" | ").toStdString();
        for (int i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i].kind, c.esperado[i].first) << i;
            EXPECT_EQ(vistas[i].caption, "KvMarlo");
            const QString esperado = QString::fromUtf8(c.esperado[i].second);
            // The server's wording is not fixed here. For "*" the prefix is empty and matches
            // anything, so the size check does the work: the text must be longer than one
            // character.
            if (esperado.endsWith(QLatin1Char('*'))) {
                EXPECT_TRUE(vistas[i].text.startsWith(esperado.chopped(1))) << vistas[i].text.toStdString();
                EXPECT_GT(vistas[i].text.size(), esperado.size()) << "the server's message is shown";
            } else {
                EXPECT_EQ(vistas[i].text, esperado);
            }
        }
        EXPECT_TRUE(previews_.isEmpty());
    }
    // The cost-centre summary tells the server's message first, then stops as the type summary does.
    const PayablesSummaryReport::ErroAbertura custo =
        PayablesSummaryReport::erroAbertura(PayablesSummaryReport::Kind::Custo, "sem tabela");
    EXPECT_TRUE(custo.calado);
    // The order matters as well as the count: the information box with the server's text comes
    // before the general warning.
    ASSERT_EQ(custo.mensagens.size(), 2);
    EXPECT_EQ(custo.mensagens[0].kind, MessageKind::Information);
    EXPECT_EQ(custo.mensagens[0].text, QString::fromUtf8("Erro ao abrir o relatório: sem tabela"));
    EXPECT_EQ(custo.mensagens[1].kind, MessageKind::Warning);
    EXPECT_EQ(custo.mensagens[1].text, "Erro na abertura do arquivo.");
}

TEST_F(PayablesReportFormTest, CompaniesOfTheFrameAndTheType)
{
    titulo({.registro = 3, .empresa = "0002", .tipo = 12}, {{"40"}});
    TfrmRelCPagar& f = launcher();
    periodo(f);
    // Items of the company list are written as code, dash and name; the filter below keeps only
    // the code, "0002".
    f.frmEmpresa->lbItens->addItem(QStringLiteral("0002-FILIAL"));
    // On exit the typed 2 is padded to four digits and its name is looked up. The filter does not
    // carry this code but the register of the type, 12, which is the number stored with the title.
    f.EditTipo->setText(QStringLiteral("2"));
    f.EditTipoExit();
    EXPECT_EQ(f.EditTipo->text(), QStringLiteral("0002"));
    EXPECT_EQ(f.StaticTextTipo->text(), QStringLiteral("CARTEIRA"));
    const auto filtro = f.montarFiltro();
    ASSERT_TRUE(filtro);
    EXPECT_EQ(filtro->empresas, QStringList{"0002"});
    EXPECT_EQ(filtro->tipoRegistro, 12);
    f.BtnImprimir->click();
    // No summary is ticked, so the compact report, the form's default, is the only output.
    ASSERT_EQ(f.ultimoResultado().saidas.size(), 1);
    EXPECT_EQ(f.ultimoResultado().saidas[0].nome, QStringLiteral("TFRMRelCPagarCompactado"));
    // Three titles are stored, but only register 3 passes both the company and the type filter.
    EXPECT_EQ(f.ultimoResultado().saidas[0].linhas, 1);
}

// The queues of the print system are listed; the one chosen is the
// program's printer for the run, and the system's default stays as it was.
TEST_F(PayablesReportFormTest, ThePrinterChosenIsTheProgramsOwnForTheRun)
{
    // The server and its queues must be up before launcher() is called, since the form is expected
    // to list them as soon as it opens.
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString laser = server.folder() + "/out/laser.prn";
    const QString outra = server.folder() + "/out/outra.prn";
    ASSERT_TRUE(server.addRawQueue("Laser", laser)) << server.error().toStdString();
    ASSERT_TRUE(server.addRawQueue("Outra", outra)) << server.error().toStdString();
    // Read before the form can choose anything, to be compared after the choice.
    const QString padrao = PrinterQueues::systemDefault();
    TfrmRelCPagar& f = launcher();
    QStringList filas;
    for (int i = 0; i < f.CBprinter->count(); ++i)
        filas << f.CBprinter->itemText(i);
    EXPECT_EQ(filas, (QStringList{"Laser", "Outra"}));
    f.CBprinter->setCurrentText(QStringLiteral("Outra"));
    EXPECT_EQ(PrinterQueues::chosen(), QStringLiteral("Outra"));
    EXPECT_EQ(PrinterQueues::systemDefault(), padrao);
    EXPECT_EQ(f.LbTipo->text(), QStringLiteral(" Outra"));

    // Without the preview the report goes straight to the chosen queue.
    periodo(f);
    f.CBPreview->setChecked(false);
    f.BtnImprimir->click();
    EXPECT_TRUE(previews_.isEmpty());
    // Printing finishes after click() returns, so the test waits for the output file of the chosen
    // queue. Only then does the absence of the other file mean anything.
    EXPECT_FALSE(server.waitForOutput(outra).isEmpty());
    EXPECT_FALSE(QFile::exists(laser));
    // The choice belongs to the whole program and not to the form. Left in place, it would point
    // later tests at a queue of a server that has ended.
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::finance::payables::test

namespace kv::finance::payables::test {
namespace {

// Escape typed while the run prints straight to the printer stops it before
// the next report and says so; the queue holds its jobs to be counted.
TEST_F(PayablesReportFormTest, EscapeWhilePrintingStopsTheRunBeforeTheNextReport)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    ASSERT_TRUE(server.addRawQueue("Outra", server.folder() + "/out/outra.prn")) << server.error().toStdString();
    // A stopped queue still accepts jobs but does not send them on, so they stay pending and can
    // be counted.
    ASSERT_TRUE(server.stopQueue("Outra", "parada para contar"));
    // Counts the pending jobs of the queue from lpstat, which prints one line for each. Empty
    // parts are skipped because the last line break would otherwise count as a job.
    const auto trabalhos = [] {
        QProcess p;
        p.start("lpstat", {"-o", "Outra"});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size();
    };
    TfrmRelCPagar& f = launcher();
    f.CBprinter->setCurrentText(QStringLiteral("Outra"));
    periodo(f);
    f.RadioButtonSimplificado->click();
    f.CheckBoxResTipo->setChecked(true);
    f.CheckBoxResContas->setChecked(true);
    f.CBPreview->setChecked(false);
    // Qt gives keyboard focus only inside the active window, so the window is activated before the
    // button is focused.
    QApplication::setActiveWindow(&f);
    f.BtnImprimir->setFocus();
    // The key waits in the queue of events, as one typed while the first report prints.
    QCoreApplication::postEvent(f.BtnImprimir, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // click() returns only when the run is over, so the posted key can only be handled if the run
    // itself processes events while it prints.
    f.BtnImprimir->click();
    ASSERT_EQ(textos(), QStringList{QString::fromUtf8("Impressão Cancelada")});
    EXPECT_EQ(boxes_->shown().last().kind, MessageKind::Information);
    EXPECT_EQ(boxes_->shown().last().caption, "KvMarlo");
    EXPECT_EQ(trabalhos(), 1) << "the summaries were not printed";

    // Without Escape the three reports go; Escape outside a print does nothing.
    boxes_->clear();
    // Sent at once, with no run in progress. The full run that follows shows that this key is not
    // remembered as a cancellation.
    QTest::keyClick(f.BtnImprimir, Qt::Key_Escape);
    f.BtnImprimir->click();
    EXPECT_TRUE(textos().isEmpty());
    // The job held from the cancelled run plus the three of this one.
    EXPECT_EQ(trabalhos(), 4);

    // "Proprie&dades" opens the printer set-up on the queue in use, which is still shown.
    QString setup;
    // Replaces the fixture's driver. The printer name is copied while the dialog is still alive,
    // and the rejection must leave the chosen queue as it was.
    ModalRunner::setDriver([&setup](QDialog& d) {
        if (auto* p = qobject_cast<QPrintDialog*>(&d))
            setup = p->printer()->printerName();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(f.BitBtnSetup->text(), "Proprie&dades");
    f.BitBtnSetup->click();
    EXPECT_EQ(setup, "Outra");
    EXPECT_EQ(f.LbTipo->text(), QStringLiteral(" Outra"));
    // Focus and active window are state of the application, which goes on after this test, so both
    // are given back.
    f.clearFocus();
    QApplication::setActiveWindow(nullptr);
    PrinterQueues::choose({});
}

}  // namespace
}  // namespace kv::finance::payables::test
