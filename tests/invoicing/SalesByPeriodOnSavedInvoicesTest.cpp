#include "NotasSalvasFixture.h"

#include "sales/SalesByPeriodReport.h"
#include "support/PdfText.h"
#include "ui/ReportDocument.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::SalesByPeriodLine;
using sales::SalesByPeriodReport;
using sales::SalesByPeriodResult;
using sales::SalesByPeriodSettings;

// The sales-by-period report over March 2026's invoices as the invoice save
// wrote them with their stock exits: operation 11 moves stock under the
// sales operation 201, the services' operation 13 moves none. PARAFUSO (71)
// is bought at 30,00 (40,00 real), MONTAGEM (72), a service, at 10,00.
class SalesByPeriodOnSavedInvoicesTest : public NotasSalvasTest {
protected:
    void SetUp() override
    {
        NotasSalvasTest::SetUp();
        exec("update CODIGOS set CO_SERIEM1 = '1'");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (21, 201, 'VENDA')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OS_REGISTRO, NO_REGISTRO, "
             "NO_REGISTRO1, NO_REGISTRO2) values (11, '0001', '0005', 'VENDA', 21, 1, 2, 2)");
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2) values (13, '0001', '0007', 'SERVICOS', 1, 2, 2)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_VLRCOMPRA, "
             "PR_VLRCOMPRAREAL) values (71, '0001', '000100', 'PARAFUSO', 'P', 30, 40)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_VLRCOMPRA, "
             "PR_VLRCOMPRAREAL) values (72, '0001', '000200', 'MONTAGEM', 'S', 10, 10)");
    }
    QStringList paginas(const ui::ReportDocument& doc)
    {
        const QString pdf = home() + "/vendas.pdf";
        doc.savePdf(pdf);
        return pdfPages(pdf);
    }
};

// 3 PARAFUSO at 50,00 on the 3rd and 1 at 60,00 on the 4th; 2 hours of
// MONTAGEM at 30,00 on the 5th.
TEST_F(SalesByPeriodOnSavedInvoicesTest, InvoiceAndStockFiguresOfTheSavedSales)
{
    nota(701, "2026-03-03", "M", "1", {{71, 3, "150"}});
    nota(702, "2026-03-04", "M", "1", {{71, 1, "60"}});
    operacao = 13;
    nota(703, "2026-03-05", "S", "1", {{72, 2, "60"}});
    SalesByPeriodSettings s;
    s.inicio = QDate(2026, 3, 1);
    s.fim = QDate(2026, 3, 31);
    SalesByPeriodResult r = SalesByPeriodReport::calcular(s);
    ASSERT_EQ(r.linhas.size(), 2);
    const SalesByPeriodLine& p = r.linhas.at(0);
    EXPECT_EQ(p.codigo, "000100");
    // Per unit, from the invoices: 210,00 / 4 = 52,50 against 4 x 40,00 /
    // 4 = 40,00, a margin of (52,50 / 40,00 - 1) x 100 = 31,25 %.
    EXPECT_EQ(p.vendaUnitaria, dec("52.5"));
    EXPECT_EQ(p.custoUnitario, dec("40"));
    EXPECT_EQ(p.margemUnitaria, dec("31.25"));
    // In total, from the stock exits, which the older stock model keeps as
    // positive quantities under the exit code: 3 x 50,00 + 1 x 60,00 =
    // 210,00 against 4 x 30,00 = 120,00, (210 / 120 - 1) x 100 = 75 %.
    EXPECT_EQ(p.venda, dec("210"));
    EXPECT_EQ(p.quantidade, 4);
    EXPECT_EQ(p.custo, dec("120"));
    EXPECT_EQ(p.margem, dec("75"));
    const SalesByPeriodLine& sv = r.linhas.at(1);  // a service: no stock exit
    EXPECT_EQ(sv.quantidade, 0);
    EXPECT_EQ(sv.venda, Decimal());
    EXPECT_EQ(sv.vendaUnitaria, dec("30"));
    EXPECT_EQ(r.totalVenda, dec("480"));  // invoices 210 + 60, stock 210
    const QStringList pg = paginas(SalesByPeriodReport::relatorio(s, r, "ANA"));
    ASSERT_EQ(pg.size(), 1);
    EXPECT_TRUE(pg.at(0).contains("Relação de vendas por período"));
    EXPECT_TRUE(pg.at(0).contains("Real"));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression(
        "000100\\s+PARAFUSO\\s+4\\s+40,00\\s+31,25\\s+52,50\\s+120,00\\s+75,00\\s+210,00")))
        << pg.at(0).toStdString();
    // 2 x 10,00 / 2 = 10,00 a unit, (30,00 / 10,00 - 1) x 100 = 200 %.
    EXPECT_TRUE(pg.at(0).contains(
        QRegularExpression("000200\\s+MONTAGEM\\s+0\\s+10,00\\s+200,00\\s+30,00\\s+0,00\\s+0,00\\s+0,00")))
        << pg.at(0).toStdString();

    s.porDescricao = true;
    EXPECT_EQ(SalesByPeriodReport::calcular(s).linhas.at(0).codigo, "000200");
    s.converter = true;
    EXPECT_EQ(SalesByPeriodReport::verificar(s).value_or(""), "Selecione uma moeda.");
    exec("insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) values (1, 1, 'DOLAR')");
    exec("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (1, 1, "
         "'2026-03-01', 5)");
    exec("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (1, 2, "
         "'2026-03-02', 6)");
    EXPECT_EQ(SalesByPeriodReport::moedas(), QStringList{"DOLAR"});
    EXPECT_EQ(SalesByPeriodReport::valorDoIndice("DOLAR", QDate(2026, 3, 1)), dec("5"));
    EXPECT_EQ(SalesByPeriodReport::valorDoIndice("DOLAR", QDate(2026, 3, 9)), dec("6"));  // the last row
    s.moeda = "DOLAR";
    s.emissao = QDate(2026, 3, 1);
    EXPECT_FALSE(SalesByPeriodReport::verificar(s));
    r = SalesByPeriodReport::calcular(s);
    EXPECT_EQ(r.linhas.at(0).vendaUnitaria, dec("150"));  // 60 x 5 / 2
    EXPECT_EQ(SalesByPeriodReport::legendaMoeda(s), "Valores em DOLAR");
}

}  // namespace
}  // namespace kv::test
