/*
 * Checks product codes from the typed text to the database: check digits, normalising by code
 * kind, lookups, stock balances and the refusal of inactive items. The first tests are pure
 * functions; the others insert rows into a test database and steer the routines through the shared
 * company and global configuration. Products are looked up in the product company, while stock is
 * counted for the selected company, and several rows exist just to tell these two apart. Since the
 * configuration outlives a test, the fixtures reset it on the way in and out.
 */
#include "common/ProductCodes.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

TEST(ProductCodesTest, CheckDigitIsModuloElevenWithAscendingWeights)
{
    // The weights are 1 to 6 from left to right and the digit is the sum modulo 11, with 10
    // written as 0. For 123456 the sum is 1 + 4 + 9 + 16 + 25 + 36 = 91, and 91 modulo 11 is 3.
    const std::pair<const char*, const char*> cases[] = {
        {"000000", "0"},  {"000001", "6"}, {"100000", "1"},
        {"123456", "3"},  {"000009", "0"},  // sum 54, remainder 10
        {"111111", "0"},                    // sum 21, remainder 10
        {"1234567", "3"},                   // only the first six count
    };
    for (const auto& [code, digit] : cases)
        EXPECT_EQ(CalcularDigito(code), digit) << code;
    // Each of these lacks six leading digits: too short, a letter among them, or a blank in first
    // place.
    for (const char* bad : {"", "12345", "12A456", " 23456"})
        EXPECT_THROW(CalcularDigito(bad), ConversionError) << bad;
}

TEST(ProductCodesTest, TypedCodesAreNormalisedByTheKind)
{
    // Kind 0 is trimmed and padded to six digits. Kind 1 carries its check digit at the end and is
    // padded to seven, so 1237 stands for code 000123 with digit 7; the digit is not verified at
    // this stage. Kinds 2 and 5 come back unchanged, blanks included, and a letter in a numeric
    // kind gives an empty text.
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
        // configuracaoEmpresa() returns a reference to shared state, so assigning a fresh object
        // clears what an earlier test may have set.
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
    // The quotes must stay part of the value searched for. If they reached the SQL text as syntax,
    // the condition would match rows.
    EXPECT_FALSE(ExisteProduto("1' or '1'='1", ds));
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "1");
    // 1236 is read as code 000123 with digit 6, which is what PR_DIGITO holds. The computed digit
    // would be 0, since 4 + 10 + 18 = 32 leaves 10, so the stored column decides here.
    EXPECT_TRUE(ExisteProduto("1236", ds));
    EXPECT_FALSE(ExisteProduto("1235", ds));  // wrong check digit
    // This lookup takes the full six-digit code without a check digit, even though kind 1 is still
    // configured.
    EXPECT_TRUE(ExisteCodigoProduto("000123"));
    EXPECT_FALSE(ExisteCodigoProduto("000300"));
}

TEST_F(ProductLookupTest, TheLookupsGiveTheCheckDigitAndCloseOnlyForTheCodeLookup)
{
    db::DataSet ds;
    // The x is a marker that shows whether a call wrote the digit or left it alone.
    QString digito = "x";
    // The second column and its value narrow the search further; the calls below pass them empty
    // to search by code alone.
    EXPECT_TRUE(LocalizarProduto(ds, "PR_CODIGO", "PR_TIPO", "000123", "P", digito));
    EXPECT_EQ(digito, "6");
    EXPECT_TRUE(ds.isOpen());
    digito = "x";
    EXPECT_FALSE(LocalizarServico(ds, "PR_CODIGO", {}, "000123", {}, digito));
    EXPECT_EQ(digito, "x") << "left as it was when nothing is found";
    EXPECT_TRUE(LocalizarServico(ds, "PR_CODIGO", {}, "000200", {}, digito));
    EXPECT_EQ(digito, "4");
    // The code lookup finds a service as well and answers just yes or no with the digit, so it
    // closes the dataset. The two lookups above leave it open for the caller to read the row.
    EXPECT_TRUE(LocalizarCodigoProduto(ds, "PR_CODIGO", {}, "000200", {}, digito));
    EXPECT_FALSE(ds.isOpen());
    EXPECT_FALSE(LocalizarProduto(ds, "PR_CODIGO", {}, "000300", {}, digito)) << "another company's";
}

// A blank product company means the configured company's own register.
TEST_F(ProductLookupTest, ABlankProductCompanyIsTheConfiguredCompanyItself)
{
    db::DataSet ds;
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "0");
    configuracaoEmpresa().EM_PRODUTOCOD = "  ";
    configuracaoEmpresa().CECODEMP = "0002";
    EXPECT_EQ(EmpresaProduto(), "0002");
    EXPECT_TRUE(ExisteCodigoProduto("000300"));
    EXPECT_FALSE(ExisteCodigoProduto("000123"));
    EXPECT_TRUE(ExisteProduto("300", ds));
    // The company code is trimmed before use, which is also why the two blanks above count as
    // empty.
    configuracaoEmpresa().EM_PRODUTOCOD = " 0001 ";
    EXPECT_EQ(EmpresaProduto(), "0001");
    EXPECT_TRUE(ExisteCodigoProduto("000123"));
}

// Products of the product company 0001 (and one of 0002) with access keys,
// bar codes and situations, and stock movements in two companies.
class ProductRoutinesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().CECODEMP = "0001";
        configuracaoEmpresa().EM_PRODUTOCOD = "0001";
        // This is the selected company, whose stock is counted. It is set apart from
        // EM_PRODUTOCOD, which says whose product register is read.
        configuracaoGlobal().codigo = "0001";
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), "0");
        // Bar code 7890002 belongs to two products and one service, so a search by it is ambiguous
        // until the type narrows it. Row 5 repeats the code and bar code of row 1 under another
        // company and must not be mixed up with it.
        const struct {
            int registro;
            const char* empresa;
            const char* codigo;
            const char* digito;
            const char* tipo;
            const char* situacao;
            const char* chave01;
            const char* barras;
        } produtos[] = {
            {1, "0001", "000123", "6", "P", "A", "PARAF", "7890001"},
            {2, "0001", "000124", "0", "P", "I", "PORCA", "7890002"},
            {3, "0001", "000125", "3", "P", "A", "ARRUELA", "7890002"},  // shares 2's bar code
            {4, "0001", "000200", "4", "S", "I", "MONTAGEM", "7890004"},
            {5, "0002", "000123", "6", "P", "I", "OUTRA", "7890001"},  // another company's
            {6, "0001", "000126", "9", "S", "A", "FRETE", "7890002"},
        };
        for (const auto& p : produtos)
            insert("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_TIPO, PR_SITUACAO, "
                   "PR_CHAVE01, PR_BARRAS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {p.registro, p.empresa, p.codigo, p.digito, p.tipo, p.situacao, p.chave01, p.barras});
    }
    void TearDown() override
    {
        // A test may have installed a chooser that refers to its own local variables, so it must
        // not survive the test.
        setEscolhaProdutoPorCampo({});
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoGlobal().codigo.clear();
        DatabaseTest::TearDown();
    }
    // A movement as the documents send it (kinds 1 and 3 enter under a stock
    // operation of code 101, 2 and 4 leave under one of code 201).
    void movimento(const char* empresa, int produto, const char* quando, double quantidade, int tipo)
    {
        // The two stock operations are inserted with the first movement and once per test, because
        // a second insert would repeat the same register numbers.
        if (!operacoes_) {
            insert("INSERT INTO OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) VALUES (901, 101, 'COMPRA')", {});
            insert("INSERT INTO OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) VALUES (902, 201, 'VENDA')", {});
            operacoes_ = true;
        }
        const int operacao = tipo == 1 || tipo == 3 ? 901 : 902;
        insert("EXECUTE PROCEDURE SP_ESTOQUE_INSERT(?, ?, ?, ?, 1, ?, ?, 1, 0)",
               {empresa, produto, QDateTime::fromString(quando, Qt::ISODate), quantidade, operacao, tipo});
    }
    bool operacoes_ = false;
};

TEST_F(ProductRoutinesTest, TheCodeIsShownByThePurchasesKind)
{
    db::DataSet ds("select * from PRODUTOS where PR_REGISTRO = 1");
    ds.open();
    const std::pair<const char*, const char*> casos[] = {
        {"0", "000123"}, {"1", "000123-6"}, {"2", "PARAF"}, {"5", "7890001"}, {"9", ""},
    };
    for (const auto& [tipo, esperado] : casos) {
        // The kind decides which column is shown: 0 the code, 1 the code with its digit, 2 the
        // access key, 5 the bar code. An unknown kind gives an empty text, and so does a closed
        // dataset below.
        configuracaoEmpresa().tipoCodigoCompras = tipo;
        EXPECT_EQ(PegarCodigoProduto(ds), esperado) << tipo;
    }
    ds.close();
    configuracaoEmpresa().tipoCodigoCompras = "0";
    EXPECT_EQ(PegarCodigoProduto(ds), "");
}

TEST_F(ProductRoutinesTest, RegisterByColumnCountsThenChooses)
{
    QStringList pedidos;
    // Stands in for the user's choice among several rows. It always answers 3 and notes what it
    // was asked, so the test can tell an answer found by counting from one that was chosen.
    setEscolhaProdutoPorCampo([&](const QString& coluna, const QString& valor) {
        pedidos << coluna + "=" + valor;
        return QString("3");
    });
    struct Caso {
        const char* coluna;
        const char* valor;
        const char* tipo;  // nullptr: PegarRegistroProdutoPorCampo
        const char* esperado;
    };
    // Among the three rows with 7890002, type S leaves just row 6 and needs no question, while
    // type P leaves rows 2 and 3 and asks.
    const Caso casos[] = {
        {"PR_BARRAS", "7890001", nullptr, "1"},  // 0002's row with the same bar code is not counted
        {"PR_BARRAS", "7899999", nullptr, "0"},
        {"PR_BARRAS", "7890002", nullptr, "3"},  // three rows: the chooser's answer
        {"PR_CHAVE01", "PORCA", nullptr, "2"},
        {"PR_BARRAS", "7890002", "S", "6"},    // one service among them
        {"PR_BARRAS", "7890002", "P", "3"},    // two products: the chooser
        {"PR_CHAVE01", "MONTAGEM", "P", "0"},  // a service, not a product
        {"PR_CHAVE01", "x' or '1'='1", nullptr, "0"},
    };
    for (const Caso& c : casos) {
        const QString r = c.tipo ? PegarRegistroProdutoPorCampoEmpresa(c.coluna, c.valor, c.tipo)
                                 : PegarRegistroProdutoPorCampo(c.coluna, c.valor);
        EXPECT_EQ(r, c.esperado) << c.coluna << "=" << c.valor << " " << (c.tipo ? c.tipo : "");
    }
    // Just the third and sixth cases had more than one row, so the chooser must have been called
    // exactly twice.
    EXPECT_EQ(pedidos, (QStringList{"PR_BARRAS=7890002", "PR_BARRAS=7890002"}));

    // Without a chooser (or when the user cancels) several rows give nothing.
    setEscolhaProdutoPorCampo({});
    // An empty text means that no choice was made, which differs from the 0 given when no row
    // matches.
    EXPECT_EQ(PegarRegistroProdutoPorCampo("PR_BARRAS", "7890002"), "");
}

TEST_F(ProductRoutinesTest, StockBalanceAtADateInTheSelectedCompany)
{
    // The balance of company 0001 runs 10, then 10 - 3 = 7, then 7 + 5 = 12. The exit of -3 gives
    // back 3, making 15, and the last exit of 2 leaves 13.
    movimento("0001", 1, "2024-01-10T09:00:00", 10, 1);  // loose entry
    movimento("0001", 1, "2024-01-20T15:30:00", 3, 4);   // invoice exit, late in the day
    movimento("0001", 1, "2024-02-01T08:00:00", 5, 3);   // incoming invoice
    movimento("0001", 1, "2024-02-02T08:00:00", -3, 4);  // the exit taken back by an edited invoice
    movimento("0001", 1, "2024-02-02T08:00:00", 2, 2);   // loose exit
    movimento("0002", 1, "2024-01-05T08:00:00", 100, 1);
    struct Caso {
        const char* empresa;
        const char* tipo;
        const char* codigo;
        const char* data;
        double saldo;
    };
    const Caso casos[] = {
        {"0001", "0", "000123", "2024-01-09", 0},  // before the first movement: no row
        {"0001", "0", "000123", "2024-01-19", 10},
        {"0001", "0", "000123", "2024-01-20", 7},  // the whole day counts
        {"0001", "0", "000123", "2024-02-28", 13},
        {"0002", "0", "000123", "2024-02-28", 100},
        {"0001", "0", "000124", "2024-02-28", 0},    // no movements
        {"0001", "5", "7890001", "2024-02-28", 13},  // by the bar code
        {"0001", "2", "PARAF", "2024-01-20", 7},     // by access key 1
        {"0001", "1", "000123", "2024-02-28", 13},   // the check-digit kind also reads PR_CODIGO
        {"0001", "0", "x' or '1'='1", "2024-02-28", 0},
    };
    for (const Caso& c : casos) {
        // Changing the selected company changes whose movements are added up, not whose product is
        // found. Under 0002 the code still leads to product 1 of company 0001, hence 100; the row
        // of 0002 with that code has no movements.
        configuracaoGlobal().codigo = c.empresa;
        configuracaoEmpresa().tipoCodigoCompras = c.tipo;
        EXPECT_DOUBLE_EQ(SaldoEstoqueProduto(c.codigo, QDate::fromString(c.data, Qt::ISODate)), c.saldo)
            << c.empresa << " " << c.codigo << " " << c.data;
    }
}

TEST_F(ProductRoutinesTest, AnInactiveProductOrServiceIsToldAndRefused)
{
    // A null mensagem means that no box may appear. A product that does not exist, or exists with
    // the other type, counts as not inactive, so false does not prove that the code exists.
    struct Caso {
        const char* empresa;
        const char* tipo;
        const char* codigo;
        const char* coluna;
        bool inativo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"0001", "P", "000124", "PR_CODIGO", true,
         "Este Produto está inativo, para utilizá-lo\r\n é preciso mudar a Situação do produto para Ativo."},
        {"0001", "S", "MONTAGEM", "PR_CHAVE01", true,
         "Este Serviço está inativo, para utilizá-lo\r\n é preciso mudar a Situação do serviço para Ativo."},
        {"0001", "P", "000123", "PR_CODIGO", false, nullptr},
        {"0002", "P", "000124", "PR_CODIGO", false, nullptr},  // no such product there
        {"0001", "S", "000124", "PR_CODIGO", false, nullptr},  // a product, asked as a service
        {"0002", "P", "000123", "PR_CODIGO", true,
         "Este Produto está inativo, para utilizá-lo\r\n é preciso mudar a Situação do produto para Ativo."},
    };
    for (const Caso& c : casos) {
        // The boxes are cleared for each case, so a count of 1 belongs to this call alone.
        boxes_->clear();
        // The company comes from the argument here, not from the configuration: 000123 is active
        // in 0001 and inactive in 0002.
        EXPECT_EQ(ProdutoInativo(c.empresa, c.tipo, c.codigo, c.coluna), c.inativo) << c.codigo;
        if (c.mensagem) {
            ASSERT_EQ(boxes_->count(), 1) << c.codigo;
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(boxes_->last().buttons, (QList<MessageButton>{MessageButton::Ok}));
        } else {
            EXPECT_EQ(boxes_->count(), 0) << c.codigo;
        }
    }
}

}  // namespace
}  // namespace kv::test
