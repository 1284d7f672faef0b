#include "SalesFixture.h"

#include "sales/OrderPortfolio.h"

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

class OrderPortfolioTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (6, 3, "
             "'DIRETORIA', 'M')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) VALUES (8, 4, "
             "'ARQUIVO', 'F')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 3, 'S')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 4, 'N')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 5, 'S')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 8, 'S')");
        exec("UPDATE CLIENTES SET CL_FANTASIA = 'ACME' WHERE CFCODIGO = 1");
        //                         pv  num  nivel  emissao       aprovado cancelado total
        pedido(601, 1, 3, "2024-03-10", "", "", "100");   // pending at level 2
        pedido(602, 2, 3, "2024-02-15", "", "", "200");   // inactive at level 2
        pedido(603, 3, 6, "2024-03-11", "", "", "300");   // above level 2
        pedido(604, 4, 6, "2024-03-12", "S", "", "400");  // approved
        pedido(605, 5, 6, "2024-03-13", "S", "", "500");  // invoiced
        pedido(606, 6, 3, "2024-03-14", "", "S", "600");  // cancelled
        pedido(607, 7, 4, "2024-03-15", "", "", "700");   // pending at level 1
        pedido(608, 8, 5, "2024-03-16", "", "", "800", "OR");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, PV_REGISTRO, NF_STATUS, NF_TIPO, NF_DTAEMISSAO, "
             "NF_VLRTOTALNF) VALUES (1, '0001', 91, 605, '1', 'S', '2024-03-20 10:00:00', 500)");
        // A cancelled invoice does not make an order invoiced.
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, PV_REGISTRO, NF_STATUS, NF_TIPO, NF_DTAEMISSAO) "
             "VALUES (2, '0001', 92, 604, '2', 'S', '2024-03-21 10:00:00')");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_DIASINATIVO) VALUES (1, '0001', 30)");
    }
    void pedido(int pv, int numero, int nivel, const char* emissao, const char* aprovado, const char* cancelado,
                const char* total, const char* tipo = "PV", int vendedor = 21)
    {
        exec(QStringLiteral("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_TIPO, PV_NUMERO, CFCODIGO, VE_REGISTRO, "
                            "PV_DTAEMISSAO, NV_REGISTRO, VE_APROVADO, VE_CANCELADO, PV_VLRTOTALNF) VALUES (%1, '0001', "
                            "'%2', %3, 1, %4, '%5', %6, '%7', '%8', %9)")
                 .arg(pv)
                 .arg(QString::fromLatin1(tipo))
                 .arg(numero)
                 .arg(vendedor)
                 .arg(QString::fromLatin1(emissao))
                 .arg(nivel)
                 .arg(QString::fromLatin1(aprovado), QString::fromLatin1(cancelado), QString::fromLatin1(total)));
    }
    PortfolioFilter filtro(PortfolioFilter::Situacao s, int nivel = 2)
    {
        PortfolioFilter f;
        f.empresa = "0001";
        f.inicial = QDate(2024, 1, 1);
        f.final = QDate(2024, 3, 31);
        f.nivel = nivel;
        f.situacao = s;
        f.diasInativo = 30;
        f.usuario = 7;
        return f;
    }
    QString numeros(const PortfolioFilter& f)
    {
        QStringList l;
        for (const OrderRow& r : OrderPortfolio::listar(f))
            l << textOf(r, "PV_NUMERO");
        return l.join(' ');
    }
};

TEST_F(OrderPortfolioTest, LevelsOfferedAreTheUsersWithoutKindF)
{
    const QList<OfferedLevel> l = OrderPortfolio::niveisDoUsuario(7);
    QStringList s;
    for (const OfferedLevel& n : l)
        s << QStringLiteral("%1%2").arg(n.nivel.nivel).arg(n.aprovar ? "S" : "N");
    EXPECT_EQ(s.join(' '), "0S 1N 2S");
    EXPECT_TRUE(OrderPortfolio::niveisDoUsuario(8).isEmpty());
    EXPECT_EQ(OrderPortfolio::verificarBusca(false, false), QString("Usuário sem permissão de consulta..."));
    EXPECT_EQ(OrderPortfolio::verificarBusca(true, false), QString("Informe o tipo de consulta a ser feita..."));
    EXPECT_FALSE(OrderPortfolio::verificarBusca(true, true));
}

TEST_F(OrderPortfolioTest, SituationsAsSeenFromOneLevel)
{
    using S = PortfolioFilter::Situacao;
    const struct {
        S situacao;
        const char* pedidos;
    } casos[] = {
        {S::Pendentes, "1"},  {S::Aprovados, "3 4"}, {S::Concluidos, "5"},
        {S::Cancelados, "6"}, {S::Inativos, "2"},    {S::Todos, "2 1 3 4 5 6 7"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numeros(filtro(c.situacao)), c.pedidos) << int(c.situacao);
    // Level 0 lists the quotes.
    EXPECT_EQ(numeros(filtro(S::Todos, 0)), "8");
    // At level 1 the order standing at level 1 is the pending one.
    EXPECT_EQ(numeros(filtro(S::Pendentes, 1)), "7");
    // Without the dates and without a range the other conditions still hold.
    PortfolioFilter f = filtro(S::Aprovados);
    f.usarDatas = false;
    EXPECT_EQ(numeros(f), "3 4");
    f.inicialTexto = "4";
    EXPECT_EQ(numeros(f), "4");
    f.usarDatas = true;
    f.final = QDate(2024, 3, 11);
    f.inicialTexto.clear();
    EXPECT_EQ(numeros(f), "3");
}

TEST_F(OrderPortfolioTest, InvoicedDatesSkipKindIAndOtherFilters)
{
    using S = PortfolioFilter::Situacao;
    pedido(609, 9, 6, "2024-03-01", "S", "", "900");
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, PV_REGISTRO, NF_STATUS, NF_TIPO, NF_DTAEMISSAO) "
         "VALUES (3, '0001', 93, 609, '1', 'I', '2024-03-25 10:00:00')");
    PortfolioFilter f = filtro(S::Todos);
    f.data = PortfolioFilter::Data::Faturado;
    EXPECT_EQ(numeros(f), "5");
    f.data = PortfolioFilter::Data::Emissao;
    f.selecao = PortfolioFilter::Selecao::Valor;
    f.valorInicial = Decimal(250);
    f.valorFinal = Decimal(450);
    EXPECT_EQ(numeros(f), "3 4");
    f = filtro(S::Todos);
    f.cliente = "00099";
    EXPECT_EQ(numeros(f), "");
    f.cliente = "00012";
    f.vendedor = "6";
    EXPECT_EQ(numeros(f), "");
    f.vendedor = "5";
    EXPECT_EQ(numeros(f), "2 9 1 3 4 5 6 7");
    // The product range lists an order once for each matching item.
    exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO) VALUES (601, 1, 71)");
    exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO) VALUES (601, 2, 71)");
    exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO) VALUES (602, 1, 72)");
    f = filtro(S::Todos);
    f.selecao = PortfolioFilter::Selecao::Produto;
    f.inicialTexto = "000100";
    f.finalTexto = "000150";
    f.colunaProduto = "PR_CODIGO; delete from CLIENTES";
    EXPECT_EQ(numeros(f), "1 1");
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM CLIENTES").value(0), "1");
}

TEST_F(OrderPortfolioTest, AllowedSellersAreASubqueryPastFifteenHundred)
{
    pedido(610, 10, 3, "2024-03-10", "", "", "10", "PV", 23);
    pedido(611, 11, 3, "2024-03-10", "", "", "10", "PV", 0);
    const PortfolioFilter f = filtro(PortfolioFilter::Situacao::Pendentes);
    EXPECT_EQ(numeros(f), "1 10 11") << "no seller attached: every seller";
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1600) DO BEGIN "
         "INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (7, 1000 + :I); I = I + 1; END "
         "INSERT INTO USUARIOS_VEND (US_REGISTRO, VE_REGISTRO) VALUES (7, 21); END");
    EXPECT_EQ(numeros(f), "1 11");
}

TEST_F(OrderPortfolioTest, CountersAndTotals)
{
    const PortfolioFilter f = filtro(PortfolioFilter::Situacao::Todos);
    const int linhas = int(OrderPortfolio::listar(f).size());
    const PortfolioCounters c = OrderPortfolio::contar(f, linhas);
    EXPECT_EQ(c.aprovados, 1);
    EXPECT_EQ(c.naoAprovados, 4);  // 1, 2, 3 and 7
    EXPECT_EQ(c.faturados, 1);
    EXPECT_EQ(c.total, 7);
    const PortfolioTotals t = OrderPortfolio::totais(c);
    EXPECT_EQ(t.vlrAprovados, "400,00");
    EXPECT_EQ(t.vlrNaoAprovados, "1.300,00");
    EXPECT_EQ(t.vlrFaturados, "500,00");
    EXPECT_EQ(t.vlrTotal, "2.200,00");
    EXPECT_EQ(t.pctAprovados, "18,18 %");
    EXPECT_EQ(t.pctNaoAprovados, "59,09 %");
    EXPECT_EQ(t.pctFaturados, "22,73 %");
    EXPECT_EQ(t.pctTotal, "100,00 %");
    EXPECT_EQ(t.qtdTotal, "7");

    const PortfolioTotals zero = OrderPortfolio::totais(PortfolioCounters{});
    for (const QString& p : {zero.pctAprovados, zero.pctNaoAprovados, zero.pctFaturados, zero.pctTotal})
        EXPECT_EQ(p, "0,00 %");
    EXPECT_EQ(zero.vlrTotal, "0,00");
}

TEST_F(OrderPortfolioTest, RowColoursAndButtons)
{
    const PortfolioFilter f = filtro(PortfolioFilter::Situacao::Todos);
    const QDate limite = OrderPortfolio::limiteInativo(f);
    EXPECT_EQ(limite, QDate(2024, 3, 1));
    QMap<int, OrderRow> porNumero;
    for (const OrderRow& r : OrderPortfolio::listar(f))
        porNumero.insert(integerOf(r, "PV_NUMERO"), r);
    const struct {
        int numero;
        RowColours cor;
        bool aprovar, cancelar;
        const char* legenda;
    } casos[] = {
        {1, {0, kCorPendente}, true, true, "Aprovar"},
        {2, {0, kCorInativo}, true, true, "Aprovar"},
        {3, {0, kVerdeDinheiro}, true, true, "Cancelar Aprovação"},
        {4, {0, kVerdeDinheiro}, true, true, "Cancelar Aprovação"},
        {5, {0, kCorConcluido}, false, false, "Cancelar Aprovação"},
        {6, {kVermelho, kCorPendente}, false, false, "Aprovar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const OrderRow& r = porNumero.value(c.numero);
        EXPECT_EQ(OrderPortfolio::corDoPedido(r, 2, limite), c.cor);
        const PortfolioButtons b = OrderPortfolio::botoes(r, 2, true, true);
        EXPECT_EQ(b.aprovar, c.aprovar);
        EXPECT_EQ(b.cancelar, c.cancelar);
        EXPECT_EQ(b.imprimir, c.cancelar);
        EXPECT_EQ(b.legendaAprovar, c.legenda);
    }
    EXPECT_EQ(OrderPortfolio::corDoPedido(porNumero.value(1), 2, limite, true), (RowColours{0x0053D2FF, 0x00996633}));
    EXPECT_FALSE(OrderPortfolio::botoes(porNumero.value(1), 2, true, false).aprovar) << "without the right";
    EXPECT_FALSE(OrderPortfolio::botoes(porNumero.value(1), 2, false, true).aprovar) << "level without US_APROVAR";

    OrderRow item;
    item.insert("IT_QUANTIDADE", 2.0);
    EXPECT_EQ(OrderPortfolio::corDoItem(porNumero.value(3), item, 2).fundo, kVerdeDinheiro);
    EXPECT_EQ(OrderPortfolio::corDoItem(porNumero.value(1), item, 2).fundo, kCorPendente);
    EXPECT_EQ(OrderPortfolio::corDoItem(porNumero.value(5), item, 2).fundo, kCorConcluido);
    item.insert("IT_QUANTIDADE", 0.0);
    EXPECT_EQ(OrderPortfolio::corDoItem(porNumero.value(3), item, 2).fundo, kCorPendente);

    EXPECT_EQ(OrderPortfolio::dataDaAprovacao(porNumero.value(1), QDate(2024, 4, 2)), QDate(2024, 4, 2));
}

}  // namespace
}  // namespace kv::sales::test
