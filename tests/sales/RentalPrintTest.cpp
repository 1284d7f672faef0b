/*
 * Checks the rental proposal at two levels: the small functions that build its texts and lines,
 * and the finished document. For the second, the order is inserted in the database, printed, saved
 * as PDF and turned back into text, one string per page. That path needs the pdftotext program to
 * be installed.
 */
#include "SalesFixture.h"
#include "sales/RentalPrint.h"

#include <QProcess>

namespace kv::sales {
namespace {

// The rental proposal: its lines, texts and pages read back from PDF.
class RentalPrintTest : public test::SalesFixture {
protected:
    QStringList paginas(const OrderPrintSettings& s)
    {
        const ui::ReportDocument doc = imprimirLocacao(s);
        const QString pdf = home() + "/locacao.pdf";
        doc.savePdf(pdf);
        // KV_SHOTS names a folder that receives a copy of the PDF, to be looked at by eye.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/locacao.pdf");
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished());
        // pdftotext ends each page with a form feed, so the empty piece after the last one is
        // skipped; otherwise the page count would be one too high.
        return QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }
};

TEST_F(RentalPrintTest, DiscountColumnClauseAndPlace)
{
    const Decimal zero;
    // A discount that is given wins over the price difference, 50,00 here. With a zero discount
    // the difference is shown, and no difference prints a bare 0 without decimals.
    EXPECT_EQ(descontoDaLocacao(Decimal::fromString("12.5"), Decimal::fromString("100"), Decimal::fromString("50")),
              "12,50");
    EXPECT_EQ(descontoDaLocacao(zero, Decimal::fromString("100"), Decimal::fromString("90")), "10,00");
    EXPECT_EQ(descontoDaLocacao(zero, Decimal::fromString("100"), Decimal::fromString("100")), "0");
    // The name is the trade name, else the first word of the company name, else LOCADORA; a blank
    // trade name counts as empty.
    EXPECT_TRUE(clausulaEquipamentos("", "MATRIZ LOCACOES LTDA").startsWith("• A MATRIZ reserva-se"));
    EXPECT_TRUE(clausulaEquipamentos("SOM E LUZ", "MATRIZ").startsWith("• A SOM E LUZ reserva-se"));
    EXPECT_TRUE(clausulaEquipamentos(" ", "").startsWith("• A LOCADORA reserva-se"));
    EXPECT_EQ(localDeEntrega("RUA A", "10", " ", "CENTRO", "LIMA", "MG"), "RUA A,10 - CENTRO - LIMA/MG");
    EXPECT_EQ(clausulasLocacao("X").size(), 12);
    EXPECT_EQ(clausulasLocacao("X").at(5), "X");
    OrderPrintSettings s;
    s.locacao = true;
    QList<OrderRow> itens;
    for (int i = 1; i <= 5; ++i)
        itens << produto(i, 1, "10.00");
    const QList<OrderPrintLine> l = linhasDoPedido(itens, s);
    // Five items are filled up with eight blank lines to the 13 of a full page.
    EXPECT_EQ(l.size(), 13);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const auto& x) { return x.tipo == OrderPrintLine::Tipo::Branco; }), 8);
}

TEST_F(RentalPrintTest, TheProposalReadsBackFromPdf)
{
    exec("UPDATE EMPRESAS SET EM_RAZAO = 'MATRIZ LOCACOES LTDA', EM_FANTASIA = NULL, EM_CIDADE = 'CAMPINAS'");
    exec("UPDATE CLIENTES SET CL_ENDERECO = 'RUA A', CL_NUMERO = '10', CL_CIDADE = 'LIMA', CL_CEP = '30100000' "
         "WHERE CFCODIGO = 1");
    exec("DELETE FROM CLI_EDENTREGA");
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, PV_TIPO, CFCODIGO, PV_DTAEMISSAO, PV_VLRSUBTOTAL, "
         "PV_VLRTOTALNF, PV_QTDE_DIARIAS, PV_DTHR_INICIO) VALUES (500, '0001', 9, 'OR', 1, '2024-03-05', 200, 180, 2, "
         "'2024-03-06 08:30:00')");
    for (int i = 1; i <= 14; ++i)
        exec(QString("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_QUANTIDADE, "
                     "IT_VLRUNITARIO, IT_VLRTOTAL) VALUES (500, %1, '000100', 'CAIXA DE SOM %1', 1, 10, 10)")
                 .arg(i));
    OrderPrintSettings s;
    // The first and last order are the same, so one proposal is printed.
    s.pedidoInicial = s.pedidoFinal = 9;
    s.empresa = "0001";
    s.imprimirTotais = true;
    const QStringList pg = paginas(s);
    ASSERT_EQ(pg.size(), 2);  // 14 lines at 13 a page
    EXPECT_TRUE(pg.at(0).contains("Orçamento Nº 000009"));
    EXPECT_TRUE(pg.at(0).contains("CAMPINAS, 5 de março de 2024"));
    // Items 13 and 14 stand on either side of the page break. A check for item 1 would prove
    // nothing, since its text is also the start of items 10 to 14.
    EXPECT_TRUE(pg.at(0).contains("CAIXA DE SOM 13"));
    EXPECT_FALSE(pg.at(0).contains("CAIXA DE SOM 14"));
    EXPECT_TRUE(pg.at(1).contains("CAIXA DE SOM 14"));
    // The totals come from the order's header, not its items, which add up to 140: 200 less 180
    // gives the discount of 20,00.
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Valor Total:\\s+20,00\\s+200,00")));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Valor com Desconto:\\s+180,00")));
    EXPECT_TRUE(pg.at(0).contains("Local de entrega / Retirada: RUA A,10 - LIMA/MG"));
    EXPECT_TRUE(pg.at(0).contains("06/03/2024 08:30"));
    // The trade name was set to null above, so the clause takes the first word of the company
    // name.
    EXPECT_TRUE(pg.at(0).contains("• A MATRIZ reserva-se"));
    EXPECT_FALSE(pg.at(0).contains("30100000 -"));
}

}  // namespace
}  // namespace kv::sales
