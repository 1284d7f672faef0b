/*
 * Saves outgoing invoices through the inherited fixture and checks which rows the billing reports
 * by kind and by product return, in which order, and what their pages say. SetUp adds a second
 * company, an operation for each company and five products; each test then writes its own invoices
 * with nota() before it runs a report. The by-kind tests alter a fresh filter from filtro() and
 * read it back through notas() for rows or texto() for rendered pages. The by-product tests read
 * the report's lines, a saved PDF, or the output of the report's form.
 */
#include "NotasSalvasFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "platform/MessageService.h"
#include "sales/BillingByKindReport.h"
#include "sales/BillingByProductReport.h"
#include "sales/OrderRow.h"
#include "sales/forms/TfrmRelFaturamentoProduto.h"
#include "support/PdfText.h"
#include "ui/BandedReport.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace kv::test {
namespace {

using sales::BillingByKindFilter;
using sales::BillingByKindReport;
using sales::BillingByProductFilter;
using sales::BillingByProductLine;
using sales::BillingByProductReport;

// The billing reports by invoice kind and by product over invoices of
// December 2026 saved by the invoice save (operation 11, code 0005, to
// client 1): goods PARAFUSO (71), ARRUELA (73), CHAPA (123) and TUBO (12),
// and the service MONTAGEM (72). A cancelled invoice is cancelled by the
// cancellation service.
class BillingReportsOnSavedInvoicesTest : public NotasSalvasTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the updates below have no where clause and change
        // the rows that already exist at that point.
        NotasSalvasTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1'");
        // Inserted after the update above, so company 0002 has to bring its own series '1'.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIEM1) values (2, '0002', '1')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 2)");
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA'");
        // Both companies get an operation with the code 0005, under register 11 for 0001 and 12
        // for 0002, so the code alone does not tell them apart.
        for (const char* empresa : {"0001", "0002"})
            exec(QStringLiteral(
                     "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, "
                     "NO_REGISTRO1, NO_REGISTRO2) values (%1, '%2', '0005', 'VENDA', 1, 2, 2)")
                     .arg(empresa == QLatin1String("0001") ? 11 : 12)
                     .arg(QLatin1String(empresa)));
        // The filters take registro while the printed page can show codigo: PARAFUSO is 71 in a
        // filter and 000100 on paper. MONTAGEM is the one row with type S, which makes it the
        // service.
        const struct {
            int registro;
            const char* codigo;
            const char* descricao;
            const char* tipo;
        } produtos[] = {{71, "000100", "PARAFUSO", "P"},
                        {72, "000200", "MONTAGEM", "S"},
                        {73, "000300", "ARRUELA", "P"},
                        {123, "000123", "CHAPA", "P"},
                        {12, "000012", "TUBO", "P"}};
        for (const auto& p : produtos)
            exec(QStringLiteral(
                     "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
                     "values (%1, '0001', '%2', '%3', '%4')")
                     .arg(p.registro)
                     .arg(QLatin1String(p.codigo), QLatin1String(p.descricao), QLatin1String(p.tipo)));
    }

    // Returns a new filter by value, so a change made for one check does not leak into the next.
    // Fields not set here keep the defaults of the filter, and some tests rely on them: with no
    // kind chosen the goods invoices are listed.
    static BillingByKindFilter filtro()
    {
        BillingByKindFilter f;
        f.dataInicial = QStringLiteral("01/12/2026");
        f.dataFinal = QStringLiteral("31/12/2026");
        f.agrupar = false;
        return f;
    }
    // Runs the report's query and returns one column of each row in the report's order, so
    // comparing the list checks the selection and the sorting together.
    static QStringList notas(const BillingByKindFilter& f, const char* coluna = "NF_NUMERO")
    {
        QStringList l;
        const QString c = QString::fromLatin1(coluna);
        // Columns that begin with NF_VLR are written without decimals, so an expected value reads
        // "20" whatever scale the database returns; other columns are compared as their plain
        // text.
        for (const QVariantMap& r : BillingByKindReport::linhas(f))
            l << (c.startsWith("NF_VLR") ? sales::decimalOf(r, c).toString(0) : r.value(c).toString());
        return l;
    }
    // Queries again with the same filter and joins the text of the rendered pages. The line break
    // after each page keeps a pattern such as [^\n]* from running on into the next page.
    static QString texto(const BillingByKindFilter& f)
    {
        const ui::ReportDocument d =
            BillingByKindReport::relatorio(f, BillingByKindReport::linhas(f), "ANA").render();
        QString t;
        for (int i = 0; i < d.pageCount(); ++i)
            t += d.pageText(i) + '\n';
        return t;
    }
};

// The fourth argument of nota() is the invoice status: "1" is an ordinary invoice and "4" a
// packing-list note. The third one separates goods (M) from services (S).
TEST_F(BillingReportsOnSavedInvoicesTest, ByKindProductsKindsAndPackingListNotesFilterTheInvoices)
{
    nota(1, "2026-12-02", "M", "1", {{123, 1, "100"}});
    nota(2, "2026-12-03", "M", "1", {{12, 1, "50"}});
    nota(3, "2026-12-04", "M", "1", {{71, 1, "70"}});
    nota(4, "2026-12-05", "M", "4", {{123, 1, "40"}});  // a goods packing-list note
    nota(5, "2026-12-06", "S", "4", {{72, 1, "30"}});   // a service packing-list note
    nota(6, "2026-12-07", "S", "1", {{72, 1, "20"}});
    BillingByKindFilter f = filtro();
    // Any of the listed products is enough to select an invoice. Invoice 4 also carries 123, but
    // it is a packing-list note and stays out.
    f.produtos = {123, 12};
    EXPECT_EQ(notas(f), QStringList({"1", "2"}));

    struct Caso {
        BillingByKindFilter::Faturamento tipo;
        bool romaneio;
        QStringList esperado;
    };
    // The packing-list flag changes the service list, where it adds invoice 5, but not the goods
    // list, where invoice 4 stays out even with the flag set. The consolidated kind with the flag
    // lists all six.
    const Caso casos[] = {
        {BillingByKindFilter::Faturamento::Mercantil, false, {"1", "2", "3"}},
        {BillingByKindFilter::Faturamento::Mercantil, true, {"1", "2", "3"}},
        {BillingByKindFilter::Faturamento::Servico, false, {"6"}},
        {BillingByKindFilter::Faturamento::Servico, true, {"5", "6"}},
        {BillingByKindFilter::Faturamento::Consolidada, true, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Caso& c : casos) {
        BillingByKindFilter g = filtro();
        g.faturamento = c.tipo;
        g.romaneio = c.romaneio;
        // The kind and the flag are streamed so that a failure names the case that broke.
        EXPECT_EQ(notas(g), c.esperado) << int(c.tipo) << c.romaneio;
    }
    // The service invoice's line is read with its value.
    BillingByKindFilter s = filtro();
    s.faturamento = BillingByKindFilter::Faturamento::Servico;
    EXPECT_EQ(notas(s, "NF_VLRTOTALNF"), QStringList({"20"}));
    // The direction narrows only a list of operations.
    BillingByKindFilter e = filtro();
    // Without operations the direction has no effect, so the three goods invoices remain although
    // they are outgoing. Once 0005 is listed, Entrada finds nothing and Saida finds the three
    // again.
    e.direcao = BillingByKindFilter::Direcao::Entrada;
    EXPECT_EQ(notas(e), QStringList({"1", "2", "3"}));
    e.operacoes = {QStringLiteral("0005")};
    EXPECT_TRUE(notas(e).isEmpty());
    e.direcao = BillingByKindFilter::Direcao::Saida;
    EXPECT_EQ(notas(e), QStringList({"1", "2", "3"}));
}

// Invoice 2 is cancelled (status "2") with a value of 60. The same invoice must read 0 beside the
// valid ones and 60 when cancelled invoices are asked for alone.
TEST_F(BillingReportsOnSavedInvoicesTest, ByKindSummaryListsCancelledInvoicesAtZeroOrOnlyThemAtTheirValues)
{
    nota(1, "2026-12-02", "M", "1", {{71, 1, "100"}});
    nota(2, "2026-12-03", "M", "2", {{71, 1, "60"}});
    BillingByKindFilter f = filtro();
    f.resumido = true;
    EXPECT_EQ(notas(f), QStringList({"1", "2"}));
    EXPECT_EQ(notas(f, "NF_VLRTOTALNF"), QStringList({"100", "0"}));
    const QString t = texto(f);
    EXPECT_TRUE(t.contains("Relação de Faturamento - Mercantil")) << t.toStdString();
    EXPECT_TRUE(t.contains("Período: 01/12/2026 à 31/12/2026"));
    // The same filter is reused, so the summary stays on and just the selection changes; the title
    // gains a suffix that tells the two lists apart.
    f.somenteCanceladas = true;
    EXPECT_EQ(notas(f), QStringList({"2"}));
    EXPECT_EQ(notas(f, "NF_VLRTOTALNF"), QStringList({"60"}));
    EXPECT_TRUE(texto(f).contains("Relação de Faturamento - Mercantil - Somente Notas Canceladas"));
}

// Invoice 1 has the lowest number and the lowest total but the latest date, so the expected order
// 3, 2, 1 can come neither from the number nor from the total alone: 30 and 90 on the 2nd, then 10
// on the 3rd.
TEST_F(BillingReportsOnSavedInvoicesTest, ByKindValueOrderIsByDateThenTotalAndCancelledItemsGroupAtZeroGross)
{
    nota(1, "2026-12-03", "M", "1", {{71, 1, "10"}});
    nota(2, "2026-12-02", "M", "1", {{71, 1, "90"}});
    nota(3, "2026-12-02", "M", "1", {{71, 1, "30"}});
    BillingByKindFilter f = filtro();
    f.ordem = BillingByKindFilter::Ordem::ABC;
    EXPECT_EQ(notas(f), QStringList({"3", "2", "1"}));
    // Grouping must keep the value order inside the operation, hence 30,00 is looked for ahead of
    // 90,00 in the text.
    f.agrupar = true;
    const QString t = texto(f);
    EXPECT_LT(t.indexOf("30,00"), t.indexOf("90,00"));
    EXPECT_TRUE(t.contains("Operação:"));
    // 10 + 90 + 30 over the report.
    EXPECT_TRUE(t.contains(QRegularExpression("Total:[^\\n]* 130,00"))) << t.toStdString();

    // Saved after the checks above, whose total of 130,00 is taken over the first three invoices.
    nota(4, "2026-12-04", "M", "2", {{71, 1, "55"}});
    BillingByKindFilter c = filtro();
    c.agrupar = true;
    c.somenteCanceladas = true;
    const QString cancelada = texto(c);
    // The item shows its value; its gross value and the totals of it are 0.
    EXPECT_TRUE(cancelada.contains("55,00")) << cancelada.toStdString();
    // One Total line has to hold both figures, 55,00 first and a zero after it; [^\n]* keeps the
    // match on that line.
    EXPECT_TRUE(cancelada.contains(QRegularExpression("Total:[^\\n]*55,00[^\\n]* 0,00")))
        << cancelada.toStdString();
}

// Invoice 3 falls one day before the period and invoice 4 belongs to company 0002, so neither 500
// nor 80 may show up. Product 73 is sold with quantity 0 and must still get a line.
TEST_F(BillingReportsOnSavedInvoicesTest, ByProductTotalsThePeriodBetweenItsBounds)
{
    nota(1, "2026-12-02", "M", "1", {{71, 2, "100"}, {73, 0, "0"}});
    nota(2, "2026-12-03", "M", "2", {{71, 1, "60"}});  // cancelled: counts
    nota(3, "2026-11-30", "M", "1", {{71, 5, "500"}});
    nota(4, "2026-12-04", "M", "1", {{12, 1, "80"}}, "0002");
    BillingByProductFilter f;
    f.dataInicial = QStringLiteral("01/12/2026");
    f.dataFinal = QStringLiteral("31/12/2026");
    // A bound counts when its flag is set, and its number is then taken literally: an upper bound
    // of 0 yields no lines instead of meaning "no limit". The average is empty for product 73, as
    // there is no quantity to divide by.
    struct Caso {
        bool comInicial, comFinal;
        int inicial, final;
        QStringList esperado;  // product: quantity value average
    };
    // 71: 2 + 1 units for 100,00 + 60,00; 160 / 3 = 53,33.
    const Caso casos[] = {
        {false, false, 0, 0, {"71: 3.00 160.00 53,33", "73: 0.00 0.00 "}},
        {true, false, 72, 0, {"73: 0.00 0.00 "}},
        {false, true, 0, 72, {"71: 3.00 160.00 53,33"}},
        {false, true, 0, 0, {}},
    };
    // The filter is shared by the cases, so each pass sets both flags and both bounds again.
    for (const Caso& c : casos) {
        f.comInicial = c.comInicial;
        f.comFinal = c.comFinal;
        f.produtoInicial = c.inicial;
        f.produtoFinal = c.final;
        QStringList l;
        for (const BillingByProductLine& x : BillingByProductReport::linhas(f))
            l << QStringLiteral("%1: %2 %3 %4")
                     .arg(x.produto)
                     .arg(x.quantidade.toString(2), x.valor.toString(2), x.precoMedio);
        EXPECT_EQ(l, c.esperado);
    }
    // The last case left an upper bound of 0 in force, which would give an empty report; its lower
    // bound is already off.
    f.comFinal = false;
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");  // products shown by their code
    QTemporaryDir dir;
    const QString pdf = dir.filePath("produto.pdf");
    auto paginas = std::make_shared<ui::ReportStream>(
        BillingByProductReport::relatorio(f, BillingByProductReport::linhas(f), QStringLiteral("ANA")));
    // A fatal check, since the text below is read from the first page. On that page the average
    // stands between quantity and value: 3,00, 53,33, 160,00.
    ASSERT_EQ(paginas->savePdf(pdf), 1);
    const QString page = pdfPages(pdf).value(0);
    EXPECT_TRUE(page.contains(QRegularExpression("000100\\s+PARAFUSO\\s+3,00\\s+53,33\\s+160,00")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression("Total -+>\\s+3,00\\s+160,00")));
}

// A key pressed while the by-product report goes to the printer aborts the
// job with "Impressão Cancelada"; without one the pages are printed.
TEST_F(BillingReportsOnSavedInvoicesTest, AKeyWhileTheByProductReportPrintsCancelsTheJob)
{
    nota(1, "2026-12-02", "M", "1", {{71, 2, "100"}});
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
    QStringList mensagens;
    // Records each message and answers with its default button, so no box waits for a user. The
    // lambda holds a reference to the local list, which is why the answerer is cleared at the end
    // of the test.
    MessageService::setAnswerer([&](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath("impresso.pdf");
    sales::TfrmRelFaturamentoProduto produto;
    produto.MaDataI->setText("01/12/2026");
    produto.MaDataF->setText("31/12/2026");
    // With the preview off the click goes straight to the printer, and the hook below turns that
    // printer into a PDF file the test can read.
    produto.impressora->CBPreview->setChecked(false);
    produto.impressora->prepararImpressora = [pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    produto.BitBtnImprimirClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(pdfPages(pdf).value(0).contains("PARAFUSO"));

    // Removes the output of the first run, so the second one does not start with a finished file
    // in place.
    QFile::remove(pdf);
    // The key is queued before the click because the click runs the whole job before it returns;
    // the event waits until the job lets Qt deliver it. Qt takes ownership of a posted event, so
    // it is not deleted here.
    QCoreApplication::postEvent(&produto, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    produto.BitBtnImprimirClick();
    // Exactly one message is expected, as the list was still empty after the first run.
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Impressão Cancelada")});
    MessageService::setAnswerer({});
}

}  // namespace
}  // namespace kv::test
