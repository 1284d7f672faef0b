#include "SalesFixture.h"
#include "sales/OrderPrintLayout.h"

#include <QProcess>

namespace kv::sales {
namespace {

using Tipo = OrderPrintLine::Tipo;

// The graphic order layouts: their item lines, and the pages read back
// from PDF.
class OrderPrintLayoutTest : public test::SalesFixture {
protected:
    static OrderRow linha(const QString& complemento = {}, double qtde = 1)
    {
        OrderRow i = produto(1, qtde, "10.00");
        i.insert("IT_UNIDADE", "UN");
        i.insert("IT_COMPL_DESCR", complemento);
        setDecimal(i, "IT_VLRTOTAL", Decimal::fromString("10"));
        return i;
    }
    static QList<OrderRow> itens(int n, const QString& complemento = {})
    {
        QList<OrderRow> l;
        for (int i = 0; i < n; ++i)
            l << linha(complemento);
        return l;
    }
    static int quantos(const QList<OrderPrintLine>& l, Tipo tipo)
    {
        return int(std::count_if(l.begin(), l.end(), [tipo](const OrderPrintLine& x) { return x.tipo == tipo; }));
    }
    void pedido(int itens, const char* tipo = "PV")
    {
        exec(QString("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, PV_TIPO, CFCODIGO, PV_DTAEMISSAO, "
                     "PV_VLRTOTALNF, PV_VLRFRETE, PV_FRETE) VALUES (400, '0001', 7, '%1', 1, '2007-03-05', 100, 5, 'N')")
                 .arg(tipo));
        for (int i = 1; i <= itens; ++i)
            exec(QString("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, "
                         "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL) VALUES (400, %1, '000100', 'PARAFUSO %1', 'UN', "
                         "1.5, 12.5, 18.75)")
                     .arg(i));
    }
    QStringList paginas(const OrderPrintSettings& s)
    {
        const ui::ReportDocument doc = imprimirPedidoGrafico(s);
        const QString pdf = home() + "/pedido.pdf";
        doc.savePdf(pdf);
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/pedido.pdf");
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished());
        return QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }
    static OrderPrintSettings settings()
    {
        OrderPrintSettings s;
        s.pedidoInicial = s.pedidoFinal = 7;
        s.empresa = "0001";
        s.logo = true;
        return s;
    }
};

TEST_F(OrderPrintLayoutTest, BlankLinesFillWholePages)
{
    OrderPrintSettings s;
    QList<OrderPrintLine> l = linhasDoPedido(itens(3), s);
    EXPECT_EQ(l.size(), 44);
    EXPECT_EQ(quantos(l, Tipo::Item), 3);
    EXPECT_EQ(quantos(l, Tipo::Branco), 41);
    EXPECT_EQ(linhasDoPedido(itens(45), s).size(), 88);
    EXPECT_TRUE(linhasDoPedido({}, s).isEmpty());
    EXPECT_EQ(linhasDoPedido(itens(44), s).size(), 44);
}

TEST_F(OrderPrintLayoutTest, ComplementLinesAreCutAt39AndStopNearThePageEnd)
{
    OrderPrintSettings s;
    s.comComplemento = true;
    const QString setenta = QString("A").repeated(39) + QString("B").repeated(31);
    QList<OrderPrintLine> l = linhasDoPedido({linha(setenta)}, s);
    ASSERT_EQ(l.size(), 44);
    EXPECT_EQ(l.at(1).tipo, Tipo::Complemento);
    EXPECT_EQ(l.at(1).descricao, " " + QString("A").repeated(39));
    EXPECT_EQ(l.at(2).descricao, " " + QString("B").repeated(31));
    EXPECT_EQ(quantos(l, Tipo::Branco), 41);  // the item counted 3 lines
    // A short complement prints as it is, on one line; the plain layout never prints one.
    EXPECT_EQ(linhasDoPedido({linha("CINZA")}, s).at(1).descricao, "CINZA");
    OrderPrintSettings simples;
    EXPECT_EQ(quantos(linhasDoPedido({linha(setenta)}, simples), Tipo::Complemento), 0);

    // 42 lines printed make 630 units: the 43rd item's complement is left out, the next page prints it again.
    QList<OrderRow> v = itens(42);
    v << linha(setenta) << linha(setenta);
    l = linhasDoPedido(v, s);
    EXPECT_EQ(l.at(42).tipo, Tipo::Item);
    EXPECT_EQ(l.at(43).tipo, Tipo::Item);
    EXPECT_EQ(l.at(44).tipo, Tipo::Complemento);
    EXPECT_EQ(quantos(l, Tipo::Complemento), 2);
    // Counted as 48 lines whatever was printed: blank lines up to 88.
    EXPECT_EQ(l.size(), 46 + 88 - 48);
}

TEST_F(OrderPrintLayoutTest, QuantityTotalRoundsHalvesToEvenAndTitlesFollowTheKind)
{
    EXPECT_EQ(quantidadeTotal({linha({}, 1.5), linha({}, 2.5)}), 4.0);
    EXPECT_EQ(quantidadeTotal({linha({}, 0.4), linha({}, 3.5)}), 4.0);
    OrderPrintSettings s;
    EXPECT_EQ(tituloDoPedido("OR", s), "Orçamento de Venda");
    EXPECT_EQ(tituloDoPedido("PV", s), "Pedido de Venda");
    s.tituloOrcamento = "PROPOSTA";
    EXPECT_EQ(tituloDoPedido("OR", s), "PROPOSTA");
    EXPECT_EQ(tituloDoPedido("PV", s), "Pedido de Venda");
}

TEST_F(OrderPrintLayoutTest, ThePagesReadBackFromPdf)
{
    pedido(3);
    OrderPrintSettings s = settings();
    QStringList pg = paginas(s);
    ASSERT_EQ(pg.size(), 1);
    EXPECT_TRUE(pg.at(0).contains("Pedido de Venda"));
    EXPECT_TRUE(pg.at(0).contains("Nº 000007"));
    EXPECT_TRUE(pg.at(0).contains("MATRIZ - SP, 5 de março de 2007") || pg.at(0).contains("5 de março de 2007"));
    EXPECT_TRUE(pg.at(0).contains("PARAFUSO 3"));
    EXPECT_TRUE(pg.at(0).contains("Qtd. Total: 6,00"));  // 1,5 rounds to 2, three times
    EXPECT_FALSE(pg.at(0).contains("18,75"));           // totals off
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Valor Total R\\$\\s+105,00")));
    s.imprimirTotais = true;
    s.imprimirUnitario = true;
    pg = paginas(s);
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("12,50\\s+0,00\\s+18,75")));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Sub Total R\\$\\s+100,00")));

    exec("DELETE FROM PEDIDOVENDASITENS");
    exec("DELETE FROM PEDIDOVENDAS");
    pedido(45, "OR");
    pg = paginas(settings());
    ASSERT_EQ(pg.size(), 2);
    EXPECT_TRUE(pg.at(0).contains("Orçamento de Venda"));
    EXPECT_TRUE(pg.at(0).contains("PARAFUSO 44"));
    EXPECT_TRUE(pg.at(1).contains("PARAFUSO 45"));
    EXPECT_TRUE(pg.at(1).contains("Orçamento de Venda"));
}

}  // namespace
}  // namespace kv::sales
