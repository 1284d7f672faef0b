/*
 * Checks the report viewer from a stored definition to its output. A test imports a definition,
 * opens it in TFVisuRelXML by its code, and clicks the form's own buttons, then reads the labels,
 * the last message box or the printed file. Text definitions go to the file or port in the
 * viewer's text settings, printer definitions to its QPrinter, and each has its own way to ask for
 * the current page alone.
 */
#include "XmlDefinitions.h"

#include "common/TextPrinter.h"
#include "reportgen/XmlReportImport.h"
#include "reportgen/forms/TFConfPrn.h"
#include "reportgen/forms/TFVisuRelXML.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using test::campoXml;
using test::DefinicaoXml;

// Definitions brought in by the program's own import; clients written
// before.
class XmlReportViewerTest : public test::DatabaseTest {
protected:
    // The base class prepares the database, so it has to run before the inserts.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral("insert into CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) values (%1, '0001', "
                                "'CLIENTE %1')")
                     .arg(i));
    }
    // Replaces the components with the client's name alone, so a page's text shows which client it
    // belongs to. The code is looked up by NomRel, so names must differ within a test and hold no
    // quote.
    int importar(DefinicaoXml d)
    {
        d.componentes = {campoXml("RAZAO", "CL_RAZAO", "M", "CLIENTES", 1, 1, 20, "CORPO")};
        EXPECT_EQ(ImportacaoDeRelatorio::importar(d.texto().toUtf8(), "E"),
                  ImportacaoDeRelatorio::Resultado::Importado);
        return scalar(QStringLiteral("select RL_CODIGO from AARELXML where RL_NOME = '%1'")
                          .arg(d.configuracao["NomRel"]))
            .toInt();
    }
    // No columns or rows are given, so a page holds one label and three clients make three pages.
    static DefinicaoXml umaPaginaPorCliente(const char* nome)
    {
        DefinicaoXml d;
        d.configuracao["NomRel"] = QString::fromLatin1(nome);
        d.configuracao["Altura"] = "3";
        d.configuracao["Largura"] = "30";
        return d;
    }
};

TEST_F(XmlReportViewerTest, OpensAStoredDefinitionAndWalksItsPages)
{
    const int codigo = importar(umaPaginaPorCliente("ETIQUETA UNICA"));
    TFVisuRelXML v;
    // An unknown code returns false and leaves the viewer usable: the same form opens the stored
    // report next.
    EXPECT_FALSE(v.AbrirRelatorio(codigo + 1000, {}));
    ASSERT_TRUE(v.AbrirRelatorio(codigo, "m.CFCODIGO = :C", {{"C", 2}}));
    EXPECT_EQ(v.windowTitle(), "ETIQUETA UNICA");
    EXPECT_EQ(v.LbPaginas->text(), "Pagina 1 de 1");
    EXPECT_EQ(v.LbRegistros->text(), "Total de Registros : 1");
    EXPECT_FALSE(v.BtPrimeira->isEnabled());
    EXPECT_FALSE(v.BtAnterior->isEnabled());
    // The only page is also the last, so the click moves nowhere. It still turns off next and last
    // and turns on first and previous: the buttons follow the attempt to move, not the page
    // number.
    v.BtProxima->click();
    EXPECT_EQ(v.LbPaginas->text(), "Pagina 1 de 1");
    EXPECT_FALSE(v.BtProxima->isEnabled());
    EXPECT_FALSE(v.BtUltima->isEnabled());
    EXPECT_TRUE(v.BtPrimeira->isEnabled());
    EXPECT_TRUE(v.BtAnterior->isEnabled());
    v.show();
    test::takeShot(v, "h119-visualizador");

    TFVisuRelXML todos;
    ASSERT_TRUE(todos.AbrirRelatorio(codigo, {}));
    EXPECT_EQ(todos.LbPaginas->text(), "Pagina 1 de 3");
    // Going to the last page and back one shows that the label follows moves in both directions.
    todos.BtUltima->click();
    EXPECT_EQ(todos.LbPaginas->text(), "Pagina 3 de 3");
    todos.BtAnterior->click();
    EXPECT_EQ(todos.LbPaginas->text(), "Pagina 2 de 3");
    EXPECT_TRUE(todos.BtPrimeira->isEnabled());
}

TEST_F(XmlReportViewerTest, TextDefinitionsPrintToTheChosenFileOrPort)
{
    const int codigo = importar(umaPaginaPorCliente("TEXTO"));
    TFVisuRelXML v;
    ASSERT_TRUE(v.AbrirRelatorio(codigo, {}));
    // Unconfigured, every page goes to the first printer port.
    EXPECT_EQ(v.configuracaoTexto().destino(), "LPT1");
    EXPECT_FALSE(v.configuracaoTexto().paginaAtual());
    test::takeShot(v.configuracaoTexto(), "h119-configuracao-impressora");

    // With the path empty the click must end in the error box, before any output is tried.
    v.configuracaoTexto().EdCaminho->clear();
    v.BtImprime->click();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi definido nenhum caminho de arquivo ou impressora !"));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);

    const QString arquivo = home() + "/saida.txt";
    v.configuracaoTexto().EdCaminho->setText(arquivo);
    // The page is turned before printing, so that printing the current page can be told from
    // printing the first.
    v.BtProxima->click();
    v.configuracaoTexto().RbAtual->setChecked(true);
    v.BtImprime->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Impressão terminada !"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line is padded to the width of 30, blank ones too, and ends in CR LF: 3 * 32 = 96 bytes
    // for the page, with nothing from clients 1 and 3.
    EXPECT_EQ(f.readAll(), QByteArray("CLIENTE 2                     \r\n") + QByteArray(30, ' ') + "\r\n" +
                               QByteArray(30, ' ') + "\r\n");
    // Printing does not move the page on show.
    EXPECT_EQ(v.LbPaginas->text(), "Pagina 2 de 3");
}

TEST_F(XmlReportViewerTest, PrinterDefinitionsPrintEveryPageUnlessTheSelection)
{
    DefinicaoXml d = umaPaginaPorCliente("IMPRESSORA");
    d.configuracao["TipImp"] = "1";
    d.configuracao["UnPadrao"] = "0";
    d.configuracao["Largura"] = "10";
    d.configuracao["Altura"] = "5";
    const int codigo = importar(d);
    TFVisuRelXML v;
    ASSERT_TRUE(v.AbrirRelatorio(codigo, {}));
    const QString pdf = home() + "/impressora.pdf";
    // Sending the printer to a PDF file lets the test read back what was painted.
    v.impressora().setOutputFormat(QPrinter::PdfFormat);
    v.impressora().setOutputFileName(pdf);
    v.BtImprime->click();
    const QStringList paginas = test::pdfPages(pdf);
    ASSERT_GE(paginas.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paginas[i].simplified(), QStringLiteral("CLIENTE %1").arg(i + 1));
    // All three pages were painted, yet the viewer still shows the first one.
    EXPECT_EQ(v.LbPaginas->text(), "Pagina 1 de 3");

    v.BtProxima->click();
    // Selection stands for the page on show, here the second. The same file name is used again, so
    // the new output takes the place of the three pages.
    v.impressora().setPrintRange(QPrinter::Selection);
    v.BtImprime->click();
    const QStringList atual = test::pdfPages(pdf);
    EXPECT_EQ(atual.first().simplified(), "CLIENTE 2");
    // The joined text shows that no other client follows on a later page, which the first entry
    // alone would not.
    EXPECT_EQ(atual.join("").simplified(), "CLIENTE 2");
}

// A printer definition with no printer, or with one that cannot begin, is
// refused in one sentence: nothing printed, no "Impressão terminada !".
TEST_F(XmlReportViewerTest, APrinterThatIsNotThereOrCannotBeginIsSaidAndNothingPrints)
{
    DefinicaoXml d = umaPaginaPorCliente("SEM IMPRESSORA");
    d.configuracao["TipImp"] = "1";
    const int codigo = importar(d);
    const QString semPasta = home() + "/nao/existe/etiquetas.pdf";
    const struct {
        QString arquivo, mensagem;
    } casos[] = {{QString(), MensagemSemImpressora()},
                 {semPasta, "A impressora " + semPasta + " não pôde começar a impressão."}};
    for (const auto& c : casos) {
        // A new viewer for each case keeps one case's printer settings out of the next.
        TFVisuRelXML v;
        ASSERT_TRUE(v.AbrirRelatorio(codigo, {}));
        v.impressora().setPrinterName(QString());
        if (!c.arquivo.isEmpty()) {
            v.impressora().setOutputFormat(QPrinter::PdfFormat);
            v.impressora().setOutputFileName(c.arquivo);
        }
        const int antes = boxes_->count();
        v.BtImprime->click();
        // Exactly one more box: the refusal is said once and no closing message follows it.
        ASSERT_EQ(boxes_->count(), antes + 1) << c.mensagem.toStdString();
        EXPECT_EQ(boxes_->last().text, c.mensagem);
        // The missing folder is not created for the sake of the output.
        EXPECT_FALSE(QFile::exists(semPasta));
    }
}

}  // namespace
}  // namespace kv::reportgen
