/*
 * Checks a lookup that builds a select from a table name and up to two pairs of field and value,
 * runs it on the data set it was given and tells whether a row was found. The caller fills the
 * public fields, calls Achar() and then reads the row from the shared query. A completed call
 * empties the keys, found or not, so they are set again for each search; a date that does not
 * convert keeps them.
 */
#include "common/TAchaRegistro.h"
#include "LookupFixture.h"
#include "platform/ConversionError.h"
#include "db/DataSet.h"

namespace kv::test {
namespace {

class TAchaRegistroTest : public LookupFixture {
protected:
    db::DataSet query;
    TAchaRegistro finder;
    void SetUp() override
    {
        LookupFixture::SetUp();
        // The finder works through this pointer. query is declared before finder, so it is
        // destroyed after it.
        finder.Query = &query;
    }
};

TEST_F(TAchaRegistroTest, FindsByKeysAsBoundValues)
{
    struct Case {
        const char* tabela;
        const char* campo1;
        const char* valor1;
        const char* campo2;
        const char* valor2;
        bool found;
        int rows;
    };
    // Seller code 6 gives one row together with company 0001 and two without a company, which
    // shows that both keys narrow the search.
    const Case cases[] = {
        {"EMPRESAS", "CECODEMP", "0001", "", "", true, 1},
        {"EMPRESAS", "CECODEMP", "9999", "", "", false, 0},
        {"EMPRESAS", "EM_RAZAO", "D'Avila & Cia", "", "", true, 1},  // quote inside the value
        {"EMPRESAS", "CECODEMP", "0' OR '1'='1", "", "", false, 0},  // not SQL, just a value
        {"VENDEDORES", "CECODEMP", "0001", "VE_CODIGO", "6", true, 1},
        {"VENDEDORES", "", "", "VE_CODIGO", "6", true, 2},
        {"VENDEDORES", "", "", "", "", true, 3},                // no key: every row
        {"TABELA_QUE_NAO_EXISTE", "X", "1", "", "", false, 0},  // open error gives false
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.valor1 + " " + c.valor2);
        finder.Tabela = c.tabela;
        finder.Campo1 = c.campo1;
        finder.Valor1 = c.valor1;
        finder.Campo2 = c.campo2;
        finder.Valor2 = c.valor2;
        EXPECT_EQ(finder.Achar(), c.found);
        if (c.found)
            EXPECT_EQ(query.recordCount(), c.rows);
        // The keys are emptied after a miss and after an open error too, so none leaks into the
        // next search.
        EXPECT_TRUE(finder.Campo1.isEmpty() && finder.Valor1.isEmpty() && finder.Campo2.isEmpty() &&
                    finder.Valor2.isEmpty());
    }
}

TEST_F(TAchaRegistroTest, StatementShapeWithOnlySecondKey)
{
    finder.Tabela = "VENDEDORES";
    finder.Campo2 = "VE_CODIGO";
    finder.Valor2 = "5";
    ASSERT_TRUE(finder.Achar());
    // With the first key blank the clause still opens with Where, and the parameter keeps the name
    // Data2 of its position.
    EXPECT_EQ(query.sql(), QStringList({"Select * from VENDEDORES ", "Where VE_CODIGO = :Data2"}));
    EXPECT_EQ(query.paramNames(), QStringList{"Data2"});
    EXPECT_EQ(query.field("VE_DESCRICAO").asString(), "Ana Vendas");  // left open on the row found
}

TEST_F(TAchaRegistroTest, DateKeyIsBoundAsDateAndKindResets)
{
    exec("CREATE TABLE T_DATAS (ID INTEGER, DIA DATE)");
    exec("INSERT INTO T_DATAS VALUES (1, '2023-12-31')");
    finder.Tabela = "T_DATAS";
    finder.Campo1 = "DIA";
    finder.Valor1 = "31/12/2023";
    finder.Tipo1 = "D";
    EXPECT_TRUE(finder.Achar());
    // The kind falls back to "S" after the call, so a later key is not taken for a date by
    // mistake.
    EXPECT_EQ(finder.Tipo1, "S");
    EXPECT_TRUE(finder.Campo1.isEmpty());

    finder.Campo1 = "DIA";
    // 31 February does not exist, so the conversion throws. The kind is reset even then.
    finder.Valor1 = "31/02/2023";
    finder.Tipo1 = "D";
    EXPECT_THROW(finder.Achar(), ConversionError);
    EXPECT_EQ(finder.Tipo1, "S");
    EXPECT_EQ(finder.Campo1, "DIA");  // keys kept after a conversion error
}

}  // namespace
}  // namespace kv::test
