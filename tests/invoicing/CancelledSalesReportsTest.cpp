/*
 * Checks that a cancelled invoice drops out of the commission report and of the sales-by-period
 * report, and that both print a note saying so. SetUp creates the seller, operation and product,
 * saves two invoices with gravarNota() and cancels the second, so each test starts from one valid
 * and one cancelled invoice. The tests compare the calculated figures first and then the printed
 * page, which texto() reads back from a PDF.
 */
#include "CabecalhoFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "sales/SalesByPeriodReport.h"
#include "sales/SellerCommissionReport.h"
#include "ui/ReportDocument.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::SalesByPeriodReport;
using sales::SalesByPeriodSettings;
using sales::SellerCommissionReport;
using sales::SellerCommissionSettings;

// Two invoices of seller CARLOS (5 %) for 10 units of product 10 each,
// 1.000,00 and 500,00, saved by the invoice save; the second one is then
// cancelled by the cancellation service.
class CancelledSalesReportsTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update CODIGOS set CO_IPICOMISSAO = 'S', CO_SERIEM1 = '1'");
        // The seller's own rate is 0 while the invoices carry 5 in NF_COMISSAO_VENDEDOR1, so the
        // commission expected below can come just from the invoice.
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values (21, "
             "'0001', 5, 'CARLOS', 0)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO) values (1, '0001', "
             "'0012', 'VENDA', 1)");
        // The purchase value 40 is the unit cost the sales report is expected to show.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_VLRCOMPRAREAL) values (10, "
             "'0001', '000010', 'PARAFUSO', 40)");
        gravarNota(1, "1000");
        gravarNota(2, "500");
        // The Yes has to be scripted before the cancellation is called, since the boxes are
        // answered while it runs.
        caixas().reply(MessageButton::Yes);
        invoicing::PedidoCancelamento p;
        p.empresa = QStringLiteral("0001");
        p.serie = QStringLiteral("1");
        p.numero = QStringLiteral("2");
        p.tipo = QStringLiteral("M");
        p.motivo = QStringLiteral("VENDA DESFEITA");
        ASSERT_TRUE(invoicing::CancelarNotaSaida(p).cancelada) << textos().join(" | ").toStdString();
        // Confirms the status in the table as well, because the tests mean nothing unless invoice
        // 2 is really stored as cancelled. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(scalar("select NF_STATUS from NOTASAIDA where NF_NUMERO = 2").toString(), "2");
    }
    // Saves an invoice with a single item of 10 units and no ICMS, so subtotal, total and base are
    // all equal to valor.
    void gravarNota(int numero, const char* valor)
    {
        // Both invoices go through the same dm, so it is moved to register 0 before novaNota()
        // starts the next header.
        dm->LocalizarRegistro(0);
        novaNota();
        h().setValue("NF_NUMERO", numero);
        h().setValue("OD_REGISTRO", 1);
        h().setValue("VE_REGISTRO", 21);
        h().setValue("NF_COMISSAO_VENDEDOR1", dec("5"));
        h().setValue("NO_REGISTRO", 2);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        Item i;
        i.cfop = 2;
        i.cfopCodigo = "6102";
        i.subtotal = i.total = i.base = valor;
        i.aliquota = "0";
        i.icms = "0";
        adicionarItem(i, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 10);
            it.setValue("IT_PRODUTO", "000010");
            it.setValue("IT_QUANTIDADE", 10);
            // The unit price follows from the total: 1000 / 10 = 100,00 for the first invoice and
            // 500 / 10 = 50,00 for the second.
            it.setValue("IT_VLRUNITARIO", dec(valor).divided(Decimal(10), 2));
        });
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    }
    // Reads the report as printed. The -layout option keeps the columns of a row on one line,
    // which the patterns in the tests depend on, and "-" sends the text to standard output. The
    // pdftotext program must be installed.
    QString texto(const ui::ReportDocument& doc, const char* nome)
    {
        const QString pdf = home() + QStringLiteral("/%1.pdf").arg(QLatin1String(nome));
        doc.savePdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The process has to finish before its input file is removed and its output is read.
        EXPECT_TRUE(p.waitForFinished());
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(CancelledSalesReportsTest, TheCommissionReportLeavesTheCancelledInvoiceOutAndSaysSo)
{
    // The cancelled invoice keeps its 500 in the table, so a sum of 1000 in the report shows that
    // the report itself leaves it out.
    ASSERT_EQ(Decimal::fromString(scalar("select sum(NF_VLRTOTALNF) from NOTASAIDA").toString()), dec("1500"));
    SellerCommissionSettings s;
    s.tipo = SellerCommissionSettings::Tipo::Faturamento;
    s.inicio = QDate(2024, 9, 1);
    s.fim = QDate(2024, 9, 30);
    const QList<sales::SellerCommissionGroup> g = SellerCommissionReport::grupos(s);
    // Fatal, because first() needs a group to exist. The group then holds one line: 5 % of 1000 is
    // 50.
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g.first().linhas.size(), 1);
    EXPECT_EQ(g.first().somaBase, dec("1000"));
    EXPECT_EQ(g.first().somaComissao, dec("50"));

    const auto doc = SellerCommissionReport::relatorio(s);
    // The result is a variant that may hold something other than a document, so the type is
    // checked before std::get.
    ASSERT_TRUE(std::holds_alternative<ui::ReportDocument>(doc));
    const QString t = texto(std::get<ui::ReportDocument>(doc), "comissoes");
    EXPECT_TRUE(t.contains("Notas fiscais canceladas não são consideradas.")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("5,00%\\s+50,00"))) << t.toStdString();
    // 25,00 would be the 5 % commission on the cancelled 500,00.
    EXPECT_FALSE(t.contains("25,00")) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression("00005\\s+CARLOS\\s+1.000,00\\s+50,00"))) << t.toStdString();
}

TEST_F(CancelledSalesReportsTest, SalesByPeriodLeavesTheCancelledInvoiceOutAndSaysSo)
{
    SalesByPeriodSettings s;
    s.inicio = QDate(2024, 9, 1);
    s.fim = QDate(2024, 9, 30);
    const sales::SalesByPeriodResult r = SalesByPeriodReport::calcular(s);
    // The two invoices sell the same product, so a single line is expected either way; the unit
    // price is what shows whether the cancelled one was counted.
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas.first().vendaUnitaria, dec("100"));  // 1.000,00 / 10, not 1.500,00 / 20
    EXPECT_EQ(r.linhas.first().custoUnitario, dec("40"));
    EXPECT_EQ(r.totalVenda, dec("1000"));
    const QString t = texto(SalesByPeriodReport::relatorio(s, r, QStringLiteral("ANA")), "vendas");
    EXPECT_TRUE(t.contains("Notas fiscais canceladas não são consideradas.")) << t.toStdString();
    // The 150,00 between cost and sale price matches the margin over cost in percent: (100 - 40) /
    // 40 = 1,5.
    EXPECT_TRUE(t.contains(QRegularExpression("000010\\s+PARAFUSO\\s+0\\s+40,00\\s+150,00\\s+100,00")))
        << t.toStdString();
}

}  // namespace
}  // namespace kv::test
