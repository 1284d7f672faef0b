// A graphic print that cannot reach a printer says so in one sentence and
// writes nothing: the shared check, the text preview's rich-text print and
// the report panel's print.

#include "ui/forms/PrinterStart.h"
#include "common/TextPrinter.h"
#include "platform/PrinterQueues.h"
#include "support/PdfText.h"
#include "support/TestEnvironment.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfgaShowP.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

namespace kv::ui {
namespace {

class PrinterStartTest : public kv::test::IsolatedTest {
protected:
    QString semPasta() const { return home() + "/nao/existe/saida.pdf"; }
    static QString naoComecou(const QString& onde)
    {
        return QStringLiteral("A impressora %1 não pôde começar a impressão.").arg(onde);
    }
    // Where a test print goes: a file, or (empty) no queue and no file.
    static void destino(QPrinter& p, const QString& arquivo)
    {
        p.setPrinterName({});
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo);
    }
};

TEST_F(PrinterStartTest, APrinterThatCannotBeginIsNamedAndOneThatCanBegins)
{
    struct Caso {
        const char* nome;
        QString arquivo;
        QString motivoAntes;  // before beginning
        QString motivoAoComecar;
    };
    const QList<Caso> casos = {
        {"no queue and no file", QString(), MensagemSemImpressora(), MensagemSemImpressora()},
        {"a file in a missing folder", semPasta(), naoComecou(semPasta()), naoComecou(semPasta())},
        // The folder is there, but the name is a folder: only beginning tells.
        {"a file that is a folder", home(), QString(), naoComecou(home())},
        {"a file in a folder that is there", home() + "/saida.pdf", QString(), QString()},
    };
    for (const Caso& c : casos) {
        QPrinter printer;
        destino(printer, c.arquivo);
        EXPECT_EQ(motivoSemImpressao(printer), c.motivoAntes) << c.nome;
        QPainter painter;
        EXPECT_EQ(tentarComecarImpressao(painter, printer), c.motivoAoComecar) << c.nome;
        EXPECT_EQ(painter.isActive(), c.motivoAoComecar.isEmpty()) << c.nome;
        if (painter.isActive())
            painter.end();
    }
    EXPECT_TRUE(QFile::exists(home() + "/saida.pdf"));
    EXPECT_FALSE(QDir(home() + "/nao").exists());
}

// The preview's "Imprimir" of a rich-text letter: refused with the sentence
// when it cannot print, printed to the chosen file when it can.
TEST_F(PrinterStartTest, TheRichTextPrintOfThePreviewReportsAPrinterThatCannotBegin)
{
    const QString rtf = home() + "/carta.rtf";
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Prezado cliente\\par}");
    f.close();
    TfgaShowP form(QString(), 0);
    ASSERT_TRUE(form.carregarRtf(rtf));
    struct Caso {
        const char* nome;
        QString arquivo;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"no printer", QString(), MensagemSemImpressora()},
        {"a missing folder", semPasta(), naoComecou(semPasta())},
        {"a file that is a folder", home(), naoComecou(home())},
        {"a file that can be written", home() + "/carta.pdf", QString()},
    };
    for (const Caso& c : casos) {
        boxes_->clear();
        form.prepararImpressora = [&](QPrinter& p) { destino(p, c.arquivo); };
        form.imprimir();
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(boxes_->count(), 0) << c.nome;
        } else {
            ASSERT_EQ(boxes_->count(), 1) << c.nome;
            EXPECT_EQ(boxes_->last().text, c.mensagem) << c.nome;
        }
    }
    const QStringList paginas = kv::test::pdfPages(home() + "/carta.pdf");
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("Prezado cliente")) << paginas[0].toStdString();
    EXPECT_FALSE(QDir(home() + "/nao").exists());
}

// The report panel's print does not count as delivered when its printer
// cannot begin.
TEST_F(PrinterStartTest, TheReportPanelDeliversNothingToAPrinterThatCannotBegin)
{
    ReportPrinterBox painel(false);
    painel.CBPreview->setChecked(false);
    painel.prepararImpressora = [&](QPrinter& p) { destino(p, semPasta()); };
    ReportDocument documento;
    documento.title = QStringLiteral("Clientes");
    EXPECT_FALSE(painel.entregar(documento));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, naoComecou(semPasta()));
    EXPECT_FALSE(QDir(home() + "/nao").exists());
}

// The report preview's "Imprimir" with no printer installed or chosen says
// so instead of printing nowhere.
TEST_F(PrinterStartTest, TheReportPreviewWithNoPrinterSaysSo)
{
    PrinterQueues::choose({});
    if (!QPrinter().printerName().isEmpty())
        GTEST_SKIP() << "this machine has a default printer";
    ReportDocument documento;
    documento.title = QStringLiteral("Clientes");
    documento.newPage();
    TFrmQckrptPreview preview(documento);
    preview.imprimir();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, MensagemSemImpressora());
}

}  // namespace
}  // namespace kv::ui
