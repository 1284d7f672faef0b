/*
 * Prints orders as fixed-width text and compares the output character by character, control codes
 * included. Orders are inserted by SQL through pedido, printed to a file by imprimir and cut into
 * lines by linhas, so the tests do not depend on the order store. The last two tests take other
 * routes to the same printing: the configured printer and a print queue. Keys are predictable, 100
 * plus the order number, and several tests write them out as 102 or 107.
 */
#include "SalesFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/TextPrintStream.h"
#include "sales/OrderTextPrint.h"
#include "support/CupsTestServer.h"

#include <QFile>

namespace kv::sales {
namespace {

// The order print dialog's text print, read back byte for byte.
class OrderTextPrintTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        out = home() + "/pedidos.prn";
        // House number and complement are longer than their columns, so the header must cut them
        // to "12345" and "SALA 1001". CNPJ and CPF are both filled, leaving the client type to
        // choose which one prints.
        exec("UPDATE CLIENTES SET CL_TIPO = '1', CL_CNPJ = '12345678000195', CL_CPF = '11122233344', "
             "CL_FANTASIA = 'ACME', CL_INSC = '110042', CL_ENDERECO = 'RUA DAS FLORES', CL_NUMERO = '123456', "
             "CL_COMPLEMENTO = 'SALA 1001 BLOCO B', CL_CIDADE = 'BELO HORIZONTE' WHERE CFCODIGO = 1");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL')");
    }
    // An order of `itens` items of 2 x 50,00 (item i described "ITEM nn").
    int pedido(int numero, int itens, const QString& empresa = "0001", const QString& dia = "2026-12-01")
    {
        // The extra 50 keeps keys apart when two companies use the same number: order 2 is 102 in
        // company 0001 and 152 in 0002.
        const int pv = 100 + numero + (empresa == "0002" ? 50 : 0);
        exec(QString("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, PV_DTAEMISSAO, "
                     "PV_DTASAIDA, DESCRICAO_FORMAPAGTO, PV_VLRFRETE, PV_VLRTOTALNF, PV_OBSERVACAO) VALUES "
                     "(%1, '%2', %3, 1, '%4', '%4', '30 DIAS', 15, %5, 'ENTREGAR CEDO')")
                 .arg(pv)
                 .arg(empresa)
                 .arg(numero)
                 .arg(dia)
                 .arg(15 + itens * 100));
        // The first item gets status E, the second C and the rest X, which print as ENTREG, COBRAR
        // and blank. Each item is worth 100, and with 15 of freight three items total 315.
        for (int i = 1; i <= itens; ++i)
            exec(QString("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_QUANTIDADE, "
                         "IT_UNIDADE, IT_DESCRICAO, IT_STATUS, IT_VLRUNITARIO, IT_VLRTOTAL) VALUES "
                         "(%1, %2, '000100', 2, 'UN', 'ITEM %3', '%4', 50, 100)")
                     .arg(pv)
                     .arg(i)
                     .arg(i, 2, 10, QChar('0'))
                     .arg(i == 1 ? "E" : i == 2 ? "C" : "X"));
        return pv;
    }
    QByteArray imprimir(const QList<int>& pedidos, int vias = 1, int linhas = 60)
    {
        TextPrintStream s;
        s.open(out);
        imprimirPedidosTexto(s, pedidos, vias, linhas);
        // Closed before reading, so that no output is still held in a buffer.
        s.close();
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Latin-1 turns each byte into exactly one character, so columns and control codes can be
    // compared by position.
    static QStringList linhas(const QByteArray& bytes) { return QString::fromLatin1(bytes).split("\r\n"); }
    static QString tracos() { return QString(78, '-'); }
    QString out;
};

TEST_F(OrderTextPrintTest, HeaderItemsAndFooter)
{
    const QStringList l = linhas(imprimir({pedido(7, 3)}));
    // 12 header lines, 3 items, 7 footer lines and the piece after the last line break. The test
    // stops on another count, since the lines are then read by index.
    ASSERT_EQ(l.size(), 12 + 3 + 7 + 1);
    const QStringList esperado{
        QChar(18) + tracos(),
        "MATRIZ" + QString(34, ' ') + QString(13, ' ') + " Pag: 0001",
        tracos(),
        "Pedido - 000007      Emissao: 01/12/2026  Previsao: 01/12/2026",
        tracos(),
        "Fantasia:   ACME" + QString(36, ' ') + "  CGC: 12345678000195      ",
        "Cliente:    ACME LTDA" + QString(31, ' ') + "  Ins.Est: 110042              ",
        "Endereco:   RUA DAS FLORES" + QString(26, ' ') + " 12345 SALA 1001",
        "Municipio:  BELO HORIZONTE                  Est.: MG  Prazo..:30 DIAS             ",
        tracos(),
        "Cod    |  Qtde|Und|Descricao                     |Status|      Unit|  SubTotal",
        tracos(),
        "000100 |  2,00|UN |ITEM 01                       |ENTREG|     50,00|    100,00",
        "000100 |  2,00|UN |ITEM 02                       |COBRAR|     50,00|    100,00",
        "000100 |  2,00|UN |ITEM 03                       |      |     50,00|    100,00",
        tracos(),
        QString(46, ' ') + "Frete       " + QString(10, ' ') + "     15,00",
        "Qtde      6,00" + QString(32, ' ') + "Total       " + QString(10, ' ') + "    315,00",
        tracos(),
        "Obs: ENTREGAR CEDO",
        "Assinatura:",
        tracos() + QChar(18),
    };
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(l.at(i), esperado.at(i)) << "line " << i + 1;
    // The form feed has no line break after it, so it stands alone as the last piece.
    EXPECT_EQ(l.last(), QString(QChar(12)));

    // Any other client type prints the CPF.
    exec("UPDATE CLIENTES SET CL_TIPO = '2' WHERE CFCODIGO = 1");
    EXPECT_TRUE(linhas(imprimir({107})).at(5).endsWith("  CPF: 11122233344         "));
}

TEST_F(OrderTextPrintTest, PagesBreakOnTheLineCounterAcrossOrders)
{
    // 12 header lines and 44 items make 56 > 55: the 45th item starts page 0002.
    QByteArray bytes = imprimir({pedido(1, 45)}, 1, 55);
    // Splitting at the form feed gives one piece per page plus an empty one, because the output
    // also ends with a form feed.
    QList<QByteArray> paginas = bytes.split(char(12));
    ASSERT_EQ(paginas.size(), 3);  // the break, then the last form feed
    // Only item lines match "|UN |"; the column heading has "|Und|".
    EXPECT_EQ(linhas(paginas.at(0)).filter("|UN |").size(), 44);
    EXPECT_TRUE(linhas(paginas.at(1)).at(1).endsWith(" Pag: 0002"));
    EXPECT_EQ(linhas(paginas.at(1)).filter("|UN |").size(), 1);
    EXPECT_TRUE(paginas.at(2).isEmpty());

    // Two short orders share a page, each with its own header at page 0001.
    bytes = imprimir({pedido(2, 1), pedido(3, 2)});
    paginas = bytes.split(char(12));
    // The orders take 12 + 1 + 7 = 20 and 12 + 2 + 7 = 21 lines, well under 60, so the only form
    // feed is the last one.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(linhas(paginas.at(0)).filter(" Pag: 0001").size(), 2);
    // Two copies print the range twice, the counter starting again for each.
    EXPECT_EQ(linhas(imprimir({102}, 2)).filter("Pedido - 000002").size(), 2);
}

TEST_F(OrderTextPrintTest, AWideQuantityShiftsItsLine)
{
    const int pv = pedido(4, 1);
    exec("UPDATE PEDIDOVENDASITENS SET IT_QUANTIDADE = 1000 WHERE PV_REGISTRO = " + QString::number(pv));
    const QStringList l = linhas(imprimir({pv}));
    // "1.000,00" has 8 characters for a column of 6. A number is not cut as the address is; it
    // pushes the rest of the line two places right.
    EXPECT_EQ(l.at(12), "000100 |1.000,00|UN |ITEM 01                       |ENTREG|     50,00|    100,00");
    EXPECT_EQ(l.filter("Qtde    1.000,00").size(), 1);
}

TEST_F(OrderTextPrintTest, TheRangeIsOfTheCurrentCompanyAndChecked)
{
    pedido(1, 1);
    pedido(2, 1, "0001", "2026-12-05");
    pedido(3, 1, "0001", "2026-12-09");
    // Has the same number as an order inside the range below, so a missing company filter would
    // add key 152 to the result.
    pedido(2, 1, "0002");
    OrderPrintRange r;
    r.empresa = "0001";
    r.numeroInicial = "2";
    r.numeroFinal = "3";
    EXPECT_FALSE(erroDoIntervalo(r));
    EXPECT_EQ(pedidosDoIntervalo(r), (QList<int>{102, 103}));
    r.ordem = OrderPrintRange::Ordem::Emissao;
    r.dataInicial = "01/12/2026";
    r.dataFinal = "05/12/2026";
    // Both end dates are included: orders 1 and 2 lie exactly on them, and order 3 is four days
    // later.
    EXPECT_EQ(pedidosDoIntervalo(r), (QList<int>{101, 102}));
    // The helper stores one day as both issue and expected date, so 9 December selects order 3 in
    // this mode.
    r.ordem = OrderPrintRange::Ordem::Previsao;
    r.dataInicial = "09/12/2026";
    r.dataFinal = "09/12/2026";
    EXPECT_EQ(pedidosDoIntervalo(r), (QList<int>{103}));
    EXPECT_EQ(ultimoNumeroPedido("0001"), 3);
    EXPECT_EQ(ultimoNumeroPedido("0003"), 0);

    // Has the right shape but is no real date, so checking the pattern alone would not refuse it.
    r.dataFinal = "31/02/2026";
    EXPECT_TRUE(erroDoIntervalo(r));
    r.ordem = OrderPrintRange::Ordem::Numero;
    r.numeroFinal = "3 or 1=1";
    EXPECT_TRUE(erroDoIntervalo(r));
}

TEST_F(OrderTextPrintTest, AnEmptyRangeWritesTheStartCodesAndOneFormFeed)
{
    // The settings must be stored by Gravar before AbrirImpressora and LinhasPorPagina are called,
    // as neither receives them as an argument.
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Compactada = true;
    c.Linhas = 55;
    c.Porta = "1";
    c.PathImpressora = out;
    c.Gravar();
    TextPrintStream s;
    QString destino;
    ASSERT_TRUE(AbrirImpressora(s, destino, 1, 1));
    imprimirPedidosTexto(s, {}, 1, LinhasPorPagina());
    s.close();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first byte comes from opening the configured printer, as a stream opened directly in
    // imprimir does not start with it. The second is the closing form feed, written even without
    // orders.
    EXPECT_EQ(f.readAll(), QByteArray("\x0f\x0c"));
}

TEST_F(OrderTextPrintTest, ARawQueueGetsThePreviewsBytes)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString printed = server.folder() + "/out/pedidos.prn";
    ASSERT_TRUE(server.addRawQueue("Matricial", printed)) << server.error().toStdString();
    const int pv = pedido(5, 2);
    // Printed to a file first, to serve as the expected bytes for the queue.
    const QByteArray preview = imprimir({pv});
    TextPrintStream s;
    // The "cups:" prefix names a print queue instead of a file path.
    s.open("cups:Matricial");
    imprimirPedidosTexto(s, {pv}, 1, 60);
    s.close();
    // The print server works on its own time, so the test waits for the output file instead of
    // reading it at once.
    EXPECT_EQ(server.waitForOutput(printed), preview);
}

}  // namespace
}  // namespace kv::sales
