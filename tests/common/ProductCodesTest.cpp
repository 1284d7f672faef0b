#include "common/ProductCodes.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConversionError.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

TEST(ProductCodesTest, CheckDigitIsModuloElevenWithAscendingWeights)
{
    const std::pair<const char*, const char*> cases[] = {
        {"000000", "0"},  {"000001", "6"}, {"100000", "1"},
        {"123456", "3"},  {"000009", "0"},  // sum 54, remainder 10
        {"111111", "0"},                    // sum 21, remainder 10
        {"1234567", "3"},                   // only the first six count
    };
    for (const auto& [code, digit] : cases)
        EXPECT_EQ(CalcularDigito(code), digit) << code;
    for (const char* bad : {"", "12345", "12A456", " 23456"})
        EXPECT_THROW(CalcularDigito(bad), ConversionError) << bad;
}

TEST(ProductCodesTest, TypedCodesAreNormalisedByTheKind)
{
    struct Case {
        const char* tipo;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"0", "123", "000123"},      {"0", "000123", "000123"}, {"0", "12A", ""},
        {"0", " 12345 ", "012345"},  {"1", "1237", "0001237"},  {"1", "457", "0000457"},
        {"1", "1234567", "1234567"}, {"1", "1A7", ""},          {"2", " abc ", " abc "},
        {"5", "789", "789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatarCodigoProduto(c.typed, c.tipo), c.expected) << c.tipo << "/" << c.typed;
}

class ProductLookupTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().EM_PRODUTOCOD = "0001";
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_TIPO) VALUES (1, '0001', "
             "'000123', '6', 'P')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_TIPO) VALUES (2, '0001', "
             "'000200', '4', 'S')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_TIPO) VALUES (3, '0002', "
             "'000300', '2', 'P')");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
};

TEST_F(ProductLookupTest, LookupsByKindCompanyAndServices)
{
    db::DataSet ds;
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "0");
    EXPECT_TRUE(ExisteProduto("123", ds));
    EXPECT_EQ(ds.field("PR_REGISTRO").asInteger(), 1);
    EXPECT_FALSE(ExisteServico("123", ds));  // a product, not a service
    EXPECT_TRUE(ExisteServico("200", ds));
    EXPECT_FALSE(ExisteProduto("300", ds));  // another company's
    EXPECT_FALSE(ExisteProduto("1' or '1'='1", ds));
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "1");
    EXPECT_TRUE(ExisteProduto("1236", ds));
    EXPECT_FALSE(ExisteProduto("1235", ds));  // wrong check digit
    EXPECT_TRUE(ExisteCodigoProduto("000123"));
    EXPECT_FALSE(ExisteCodigoProduto("000300"));
}

}  // namespace
}  // namespace kv::test
