/*
 * Checks the product, average-cost, field-value and CEST lookups against rows inserted into a test
 * database. The fixture selects company 0001 and adds a product for it and another for company
 * 0002 under the same code, so a lookup that mixed up companies would find the wrong row. The
 * tests call the lookups directly and compare the results, including the empty or zero answers
 * when nothing matches. The last test fills a table of its own and checks where the search leaves
 * the data set's cursor.
 */
#include "common/ProductLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class ProductLookupsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoGlobal().codigo = "0001";
        exec(
            "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_CHAVE01, PR_CHAVE02, "
            "PR_CHAVE03, PR_TIPO, PR_BARRAS) VALUES (7, '0001', '000123', 'Parafuso', 'A1', 'B1', 'C1', 'P', "
            "'789')");
        // Shares code 000123 with product 7, so in a search by code the company alone tells the
        // two apart.
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (8, '0002', "
             "'000123', "
             "'Outro')");
    }
};

TEST_F(ProductLookupsTest, ProductDataByCodeColumns)
{
    EXPECT_EQ(CodigoProduto(7), "000123");
    EXPECT_EQ(CodigoProduto(8), "") << "another company's product";

    const TDadosProduto p = PegarDadosProduto("0001", "PR_BARRAS", "789");
    EXPECT_EQ(p.Registro, 7);
    EXPECT_EQ(p.Descricao, "Parafuso");
    EXPECT_EQ(p.Codigo, "000123");
    EXPECT_EQ(p.Chave01, "A1");
    EXPECT_EQ(p.Chave02, "B1");
    EXPECT_EQ(p.Chave03, "C1");
    EXPECT_EQ(p.Tipo, "P");
    // The company comes from the argument: 0001 is still the selected one, yet product 8 is found.
    EXPECT_EQ(PegarDadosProduto("0002", "PR_CODIGO", "000123").Registro, 8);
    // A number column compared as text.
    EXPECT_EQ(PegarDadosProduto("0001", "PR_REGISTRO", "7").Descricao, "Parafuso");
    EXPECT_EQ(PegarDadosProdutoNumerico("0001", "PR_REGISTRO", 7).Codigo, "000123");

    // The quotes must be compared as plain text. Pasted into the statement they would give
    // PR_CODIGO = '' or ''='', which is true for product 7 too, and Registro would not be 0.
    const TDadosProduto none = PegarDadosProduto("0001", "PR_CODIGO", "' or ''='");
    EXPECT_EQ(none.Registro, 0);
    EXPECT_TRUE(none.Descricao.isEmpty() && none.Codigo.isEmpty() && none.Tipo.isEmpty());
    // Product 8 exists but belongs to 0002, so the company filter must hold for a search by key as
    // well.
    EXPECT_EQ(PegarDadosProdutoNumerico("0001", "PR_REGISTRO", 8).Registro, 0);
}

TEST_F(ProductLookupsTest, NewestAverageCostAndFieldValues)
{
    exec("INSERT INTO CUSTO_MEDIO_PRODUTO (CP_REGISTRO, CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) "
         "VALUES (1, '0001', 7, '2024-01-10', 10.1234)");
    exec("INSERT INTO CUSTO_MEDIO_PRODUTO (CP_REGISTRO, CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) "
         "VALUES (2, '0001', 7, '2024-02-10', 12.5678)");
    // The latest date of the three rows. If the company were ignored, 0001 would get 99 instead of
    // 12.5678.
    exec("INSERT INTO CUSTO_MEDIO_PRODUTO (CP_REGISTRO, CECODEMP, PR_REGISTRO, CP_DATA, CP_CUSTOMEDIO) "
         "VALUES (3, '0002', 7, '2024-03-10', 99)");
    EXPECT_EQ(UltimoCustoMedio("0001", 7), Decimal::fromString("12.5678"));
    EXPECT_EQ(UltimoCustoMedio("0002", 7), Decimal(99));
    EXPECT_EQ(UltimoCustoMedio("0001", 8), Decimal()) << "no cost history";

    EXPECT_TRUE(ExisteValorCampo("PRODUTOS", "PR_BARRAS", "789"));
    EXPECT_TRUE(ExisteValorCampo("PRODUTOS", "PR_REGISTRO", "7"));
    EXPECT_FALSE(ExisteValorCampo("PRODUTOS", "PR_BARRAS", "780"));
    EXPECT_FALSE(ExisteValorCampo("PRODUTOS", "PR_BARRAS", "' or 1=1 or ''='"));
}

}  // namespace
}  // namespace kv::test

#include "db/DataSet.h"

namespace kv::test {
namespace {

TEST_F(ProductLookupsTest, CestOfFiscalClassesAndInvoiceItems)
{
    exec("INSERT INTO CLASSIFICACAO_FISCAL (CF_REGISTRO, CECODEMP, CF_CODIGO, CF_SAI_CEST) "
         "VALUES (1, '0001', '8471.30.12', '2105700')");
    // The cases below expect a CEST to be required for 060, whose SUBSTITUICAO is S, while 000 may
    // go without one.
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, SUBSTITUICAO) VALUES (1, '060', 'S')");
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, SUBSTITUICAO) VALUES (2, '000', 'N')");
    EXPECT_EQ(CestDaClassificacaoFiscal("8471.30.12"), "2105700");
    EXPECT_EQ(CestDaClassificacaoFiscal("0000.00.00"), "");

    exec("CREATE TABLE T_ITENS (N INTEGER, IT_RTICMS VARCHAR(3), IT_CEST VARCHAR(7))");
    // Refills the table for one case. N counts from 1 in list order, so with the query ordered by
    // N it equals the record number that stopsAt is compared with.
    const auto items = [this](const QStringList& rows) {
        exec("DELETE FROM T_ITENS");
        for (int i = 0; i < rows.size(); ++i)
            exec(QStringLiteral("INSERT INTO T_ITENS VALUES (%1, %2)").arg(i + 1).arg(rows[i]));
    };
    // In the first case record 1 passes as 000, record 2 has a CEST, and record 3 stops the search
    // because a blank CEST counts as missing. Record 4 is not reached.
    const struct {
        QStringList rows;
        bool expected;
        int stopsAt;  // record number left current, 0 for after the last
    } cases[] = {
        {{"'000', NULL", "'060', '2105700'", "'060', '  '", "'060', NULL"}, true, 3},
        {{"'000', NULL", "'060', '2105700'"}, false, 0},
        {{"'060', NULL"}, true, 1},
        {{}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(" | ").toStdString());
        items(c.rows);
        db::DataSet itens("select * from T_ITENS order by N");
        itens.open();
        // Starting at the end shows that the search goes back to the first record by itself; going
        // on from here, the first case would stop at 4, not 3.
        itens.last();
        EXPECT_EQ(ItemSemCest(itens), c.expected);
        if (c.stopsAt)
            EXPECT_EQ(itens.recNo(), c.stopsAt);
        else
            EXPECT_TRUE(itens.eof());
    }
}

}  // namespace
}  // namespace kv::test
