// What goods sold cost: an outgoing invoice's exit leaves the stock at the
// average cost in force when it leaves, not at its sale price, and follows
// that average when a back-dated entry changes it.

#include "../invoicing/CabecalhoFixture.h"
#include "../invoicing/QuietInvoiceSave.h"
#include "invoicing/GravacaoNota.h"
#include "stock/PlanilhaCustos.h"
#include "stock/TdmEstoque.h"

namespace kv::test {
namespace {

class ExitsLeaveAtTheAverageCostTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QStringLiteral("0"));
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_MOV_ESTOQUE) "
             "values (42, '0001', 'P', '000042', 'MOTOR', 'S')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 207, 'Saida')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
             "values (1, '0001', '0001', 7, 'N')");
    }
    // `qtde` motors in at `custo` each on `dia`, as the manual movement posts them.
    void entrar(const QDate& dia, const char* qtde, const char* custo)
    {
        stock::Movimento m;
        m.CECODEMP = QStringLiteral("0001");
        m.DV_REGISTRO = 1;
        m.PR_REGISTRO = 42;
        m.EMT_REGISTRO = 1;
        m.EMT_TIPO = QStringLiteral("E");
        m.EM_DATA = QDateTime(dia, QTime(0, 0));
        m.EM_QTDE = dec(qtde);
        m.EM_CUSTO = m.EM_UNITARIO = dec(custo);
        m.EM_CUSTO_TOTAL = dec(qtde) * dec(custo);
        m.NF_TIPO = QStringLiteral("A");
        m.ALTERA_CUSTO = QStringLiteral("S");
        stock::TdmEstoque().IncluirMovimento(m);
    }
    // An invoice of `qtde` motors at 25,00 each issued on `dia`, saved
    // through the invoice's save.
    void vender(const QDate& dia, double qtde)
    {
        const invoicing::InteracaoGravacao interacao = gravacaoSemPerguntas();
        novaNota();
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.LimitarLinhasCorpo = false;
        h().setValue("NF_DTAEMISSAO", QDateTime(dia, QTime(10, 0)));
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NO_REGISTRO", 2);
        h().setValue("NF_CONDICAO", dia.addDays(30).toString("dd/MM/yyyy"));
        const QByteArray total = QByteArray::number(25 * qtde);
        adicionarItem({"0", "0", "0", total.constData(), total.constData()}, [qtde](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 42);
            it.setValue("IT_PRODUTO", QStringLiteral("000042"));
            it.setValue("IT_QUANTIDADE", qtde);
            it.setValue("IT_VLRUNITARIO", Decimal(25));
        });
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, interacao).gravada) << textos().join(" | ").toStdString();
    }
    // "quantity unit cost total" of the invoice's exit.
    QString saida()
    {
        return scalar(
                   "select cast(EM_QTDE as varchar(20)) || ' ' || cast(EM_UNITARIO as varchar(20)) || ' ' || "
                   "cast(EM_CUSTO as varchar(20)) || ' ' || cast(EM_CUSTO_TOTAL as varchar(20)) "
                   "from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'S' and PR_REGISTRO = 42")
            .toString();
    }
};

TEST_F(ExitsLeaveAtTheAverageCostTest, ASaleLeavesAtTheAverageAndFollowsABackDatedEntry)
{
    const QDate d1(2024, 9, 2), d2(2024, 9, 3), d3(2024, 9, 10);
    entrar(d1, "10", "10.00");
    vender(d3, 4);
    // Sold at 25,00; the goods cost the average, 10 x 10,00 / 10 = 10,00:
    // 4 x 10,00 = 40,00.
    EXPECT_EQ(saida(), "4.0000 25.0000 10.0000 40.0000");

    // 10 @ 20,00 entered the day after the first: the average at the sale is
    // (10 x 10,00 + 10 x 20,00) / 20 = 15,00, and the 4 sold cost 60,00.
    entrar(d2, "10", "20.00");
    EXPECT_EQ(saida(), "4.0000 25.0000 15.0000 60.0000");

    // The cost sheet's exit line reads the same cost.
    stock::FiltroPlanilhaCustos filtro;
    filtro.empresa = QStringLiteral("0001");
    filtro.divisao = 1;
    filtro.produto = 42;
    filtro.dataInicial = d1;
    filtro.dataFinal = d3;
    const QList<stock::LinhaPlanilhaCustos> folha = stock::linhasPlanilhaCustos(filtro);
    ASSERT_EQ(folha.size(), 3);
    EXPECT_EQ(folha[2].QTDE_SAI.toString(2), "4.00");
    EXPECT_EQ(folha[2].CUSTO_SAI.toString(2), "15.00");
    EXPECT_EQ(folha[2].CUSTO_TOTAL_SAI.toString(2), "60.00");
    // 16 left at 15,00.
    EXPECT_EQ(folha[2].SALDO_ATU.toString(2), "16.00");
    EXPECT_EQ(folha[2].EM_CUSTO_MEDIO.toString(2), "15.00");
}

}  // namespace
}  // namespace kv::test
