/*
 * Exercises the data side of purchase orders without a form: defaults of a new order, totals, item
 * views, header checks and the parsing of typed text. Tests that save take an order from
 * novoPedido, write it with Gravar and load it back by its code with Abrir. ValidarCabecalho both
 * judges an order and completes it with the codes, names and keys it looks up, so the tests read
 * its result from the return value, the warning text and the changed order. Rows and settings come
 * from the fixture; a test that changes them does so before the call that has to see the change.
 */
#include "PurchasingFixture.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/ValidacaoPedidoCompra.h"

namespace kv::purchasing {
namespace {

class PurchaseOrderDataTest : public test::PurchasingFixture {};

TEST_F(PurchaseOrderDataTest, ANewOrderTakesTheCompanysAddressesOnlyWhenItHasThem)
{
    TDmPedidoCompra dm;
    dm.ExecutarDataServer();
    // Without a valid server date the purchase-date comparison further down could pass on two
    // invalid dates, so the test stops here.
    ASSERT_TRUE(dm.dataServidor.isValid());
    dm.NovoPedido();
    EXPECT_EQ(dm.pedido.OC_FRETE, "A");
    EXPECT_EQ(dm.pedido.CECODEMP, "0001");
    EXPECT_EQ(dm.pedido.EM_RAZAO, "MATRIZ");
    EXPECT_EQ(dm.pedido.EC_REGISTRO, 0);
    EXPECT_EQ(dm.pedido.EG_REGISTRO, 0);
    EXPECT_EQ(dm.pedido.OC_DTACOMPRA, dm.dataServidor);
    EXPECT_EQ(dm.pedido.OC_REGISTRO, kRegistroPedidoNovo);

    // The same module is used again, so the second NovoPedido has to read the company's row afresh
    // to pick up 81 and 71 in place of the zeros.
    exec("UPDATE EMPRESAS SET EC_REGISTRO = 81, EG_REGISTRO = 71 WHERE CECODEMP = '0001'");
    dm.NovoPedido();
    EXPECT_EQ(dm.pedido.EC_REGISTRO, 81);
    EXPECT_EQ(dm.pedido.EC_APELIDO, "SEDE");
    EXPECT_EQ(dm.pedido.EG_REGISTRO, 71);
    EXPECT_EQ(dm.pedido.EG_CODIGO, "000001");
    EXPECT_EQ(dm.pedido.EG_APELIDO, "DEPOSITO");

    // 999 matches no delivery address. The order must fall back to 0, keeping neither the
    // unmatched key nor the 71 left by the previous NovoPedido.
    exec("UPDATE EMPRESAS SET EG_REGISTRO = 999 WHERE CECODEMP = '0001'");
    dm.NovoPedido();
    EXPECT_EQ(dm.pedido.EG_REGISTRO, 0) << "an address that does not exist is not taken";
}

TEST_F(PurchaseOrderDataTest, PresentationAndTotalsFollowTheOrdersFigures)
{
    // The argument is the number of decimals; with zero of them the pattern still ends in its
    // decimal point.
    EXPECT_EQ(FormatoQuantidade(0), "########0.");
    EXPECT_EQ(FormatoQuantidade(3), "########0.000");
    // Six digits is a minimum width: 42 is padded to 000042, while the seven digits of 1234567 are
    // kept whole.
    EXPECT_EQ(NumeroSeisDigitos(1234567), "1234567");
    EXPECT_EQ(NumeroSeisDigitos(42), "000042");
    EXPECT_EQ(SituacaoPedido("0"), "Pedido Em Aprovação");
    // The second argument set to true makes status "2" read as rejected; a status without a text,
    // such as "7", gives an empty string.
    EXPECT_EQ(SituacaoPedido("2", true), "Rejeitado");
    EXPECT_EQ(SituacaoPedido("7"), "");

    PedidoCompra p;
    for (const char* valor : {"60.00", "40.00"}) {
        // The reference matters: the values must land in the item stored in the order, because a
        // copy would leave nothing to add up.
        ItemPedidoCompra& i = p.NovoItem();
        i.IT_QUANTIDADE = Decimal(1);
        i.IT_VLRUNITARIO = Decimal::fromString(valor);
        i.IT_VLRTOTAL = i.Total();
    }
    p.OC_VLRFRETE = Decimal::fromString("10.00");
    p.OC_OUTDESPESA = Decimal::fromString("5.00");
    p.OC_VLRDESCONTO = Decimal::fromString("3.00");
    // Totals are stored fields, so they are refreshed after the items and charges are set: 60.00 +
    // 40.00 = 100.00, then 100.00 + 10.00 + 5.00 - 3.00 = 112.00.
    p.AtualizarTotais();
    EXPECT_EQ(p.OC_VLRSUBTOTAL.toString(2), "100.00");
    EXPECT_EQ(p.OC_VLRTOTAL.toString(2), "112.00");
    EXPECT_EQ(DescontoPorPercentual(p.OC_VLRSUBTOTAL, Decimal(5)).toString(2), "5.00");
    EXPECT_EQ(DescontoPorPercentual(p.OC_VLRSUBTOTAL, Decimal(0)).toString(2), "0.00");
}

TEST_F(PurchaseOrderDataTest, TheViewsSplitProductsAndServicesAndShowTheConfiguredCode)
{
    // Set before the module is built, because campo already names the matching column right after
    // construction.
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("2");
    TDmPedidoCompra dm;
    EXPECT_EQ(dm.campo.CampoProduto, "PR_CHAVE01");
    // The second argument is the number of items the order starts with: 0 leaves room for the
    // service alone, while the 1 used below supplies itens[0].
    PedidoCompra& p = novoPedido(dm, 0);
    ItemPedidoCompra& s = p.NovoItem();
    s.OC_TIPO = QStringLiteral("S");
    s.IT_PRODUTO = QStringLiteral("000200");
    s.PR_REGISTRO = 92;
    s.IT_QUANTIDADE = Decimal(1);
    s.IT_VLRUNITARIO = Decimal(80);
    s.IT_VLRTOTAL = s.Total();
    dm.Gravar(true, 0, 7);
    // Copied now, since the next novoPedido puts another order in dm.pedido.
    const int servicos = dm.pedido.OC_CODIGO;

    PedidoCompra& q = novoPedido(dm, 1);
    q.itens[0].IT_PRODUTO = QStringLiteral("CHV-PARAF");
    dm.Gravar(true, 0, 7);
    const int produtos = dm.pedido.OC_CODIGO;

    ASSERT_TRUE(dm.Abrir(servicos));
    EXPECT_TRUE(dm.cdsProduto.empty());
    ASSERT_EQ(dm.cdsServico.size(), 1u);
    EXPECT_EQ(dm.cdsServico[0].IT_PRODUTO, "000200");
    ASSERT_TRUE(dm.Abrir(produtos));
    EXPECT_TRUE(dm.cdsServico.empty()) << "moving to another order rebuilds both views";
    ASSERT_EQ(dm.cdsProduto.size(), 1u);
    EXPECT_EQ(dm.cdsProduto[0].CHAVE, "CHV-PARAF");
    EXPECT_EQ(dm.pedido.itens[0].IT_PRODUTO, "CHV-PARAF");

    // A failed Abrir must also drop what the previous order left: the module is no longer open and
    // the product line just shown is gone.
    EXPECT_FALSE(dm.Abrir(4242));
    EXPECT_FALSE(dm.aberto);
    EXPECT_TRUE(dm.cdsProduto.empty());
}

TEST_F(PurchaseOrderDataTest, TheCodeColumnFollowsTheKindOfThePurchasesCode)
{
    // Kinds "0" and "1" share a column, and a kind outside the table or an empty one gives an
    // empty name, as does a default TCampo.
    const std::pair<const char*, const char*> casos[] = {
        {"0", "PR_CODIGO"}, {"1", "PR_CODIGO"},  {"2", "PR_CHAVE01"}, {"3", "PR_CHAVE02"},
        {"4", "PR_CHAVE03"}, {"5", "PR_BARRAS"}, {"6", ""},           {"", ""}};
    for (const auto& [tipo, coluna] : casos)
        EXPECT_EQ(TSetaCampo(QString::fromLatin1(tipo)).NomeCampo(), QString::fromLatin1(coluna)) << tipo;
    EXPECT_EQ(TCampo().NomeCampo(), "");
}

TEST_F(PurchaseOrderDataTest, TheHeaderChecksRunInTheSavesOrderWithTheirTexts)
{
    // Each row breaks one field of a valid order; the save's checks stop at
    // the first failure in the order 1, 4, 3, 2, 5, 6, 7, 8.
    struct Caso {
        const char* nome;
        std::function<void(PedidoCompra&)> quebra;
        // Number of the check that fails; ValidarCabecalho returns 0 when all of them pass.
        int codigo;
        const char* texto;
    };
    const Caso casos[] = {
        {"operation", [](PedidoCompra& p) { p.OE_CODIGO = "0099"; }, 1, "A Operação informada é inválida!!!"},
        {"no buyer", [](PedidoCompra& p) { p.CO_CODIGO.clear(); }, 4, "O Comprador deve ser informado!!!"},
        {"buyer", [](PedidoCompra& p) { p.CO_CODIGO = "9"; }, 4, "O Comprador informado é inválido!!!"},
        {"contact", [](PedidoCompra& p) { p.FC_REGISTRO = 5; }, 3, "O Contato informado é inválido!!!"},
        {"no supplier", [](PedidoCompra& p) { p.FO_REDUZIDO.clear(); }, 2, "O Fornecedor deve ser informado!!!"},
        {"supplier", [](PedidoCompra& p) { p.FO_REDUZIDO = "00099"; }, 2, "O Fornecedor informado é inválido!!!"},
        {"no trade name", [](PedidoCompra& p) { p.FO_REDUZIDO = "00008"; }, 2,
         "O Fornecedor informado é inválido!!!"},
        {"company", [](PedidoCompra& p) { p.CECODEMP = "0009"; }, 6, "A Filial informada é invalida!!!"},
        {"delivery", [](PedidoCompra& p) { p.EG_CODIGO = "000099"; }, 7, "O Local de entrega informado é invalido!!!"},
        {"billing", [](PedidoCompra& p) { p.EC_REGISTRO = 99; }, 8, "O Endereço de cobrança informado é invalido!!!"},
        {"buyer before operation's neighbours",
         [](PedidoCompra& p) {
             // Three faults at once, for checks 4, 2 and 8. Only the buyer's is reported, because
             // check 4 runs before the other two.
             p.CO_CODIGO = "9";
             p.FO_REDUZIDO = "00099";
             p.EC_REGISTRO = 99;
         },
         4, "O Comprador informado é inválido!!!"},
    };
    TDmPedidoCompra dm;
    for (const Caso& c : casos) {
        // Taken by value and prepared anew for each row, so neither the broken field nor what the
        // check fills in reaches the next case.
        PedidoCompra p = novoPedido(dm);
        c.quebra(p);
        QString aviso;
        EXPECT_EQ(ValidarCabecalho(p, true, aviso), c.codigo) << c.nome;
        EXPECT_EQ(aviso, QString::fromUtf8(c.texto)) << c.nome;
    }

    // The payment form is checked after the supplier, which replaces it by
    // its own: an unknown one is only refused for a supplier without one.
    PedidoCompra p = novoPedido(dm);
    p.FO_REDUZIDO = "7";
    p.FO_CODIGO = "00001";
    QString aviso;
    EXPECT_EQ(ValidarCabecalho(p, true, aviso), 0) << aviso.toStdString();
    // The typed "7" comes back padded to five digits, with the supplier's key 31 beside it.
    EXPECT_EQ(p.FO_REDUZIDO, "00007");
    EXPECT_EQ(p.CFCODIGO, 31);
    EXPECT_EQ(p.FO_REGISTRO, 51) << "the supplier's payment form replaces the chosen one";
    EXPECT_EQ(p.FO_CODIGO, "00030");
    EXPECT_EQ(p.CO_CODIGO, "0003");
    EXPECT_EQ(p.CO_REGISTRO, 41);
    // With the supplier's own payment form removed, the typed one survives until check 5 and can
    // be refused there.
    exec("UPDATE FORNECEDORES SET FO_REGISTRO = NULL WHERE CFCODIGO = 31");
    p = novoPedido(dm);
    p.FO_CODIGO = "00099";
    EXPECT_EQ(ValidarCabecalho(p, true, aviso), 5);
    EXPECT_EQ(aviso, "A  Forma de pagto informado é inválida!!!");
    EXPECT_EQ(p.FO_DESCRICAO, "");
    p.FO_CODIGO.clear();
    EXPECT_EQ(ValidarCabecalho(p, true, aviso), 5);
    EXPECT_EQ(aviso, "A Forma de pagto deve ser informada!!!");

    p = novoPedido(dm);
    p.FC_REGISTRO = 1;
    p.OE_CODIGO = "0010";
    EXPECT_EQ(ValidarCabecalho(p, true, aviso), 0);
    EXPECT_EQ(p.FC_NOME, "MARIA");
    EXPECT_EQ(p.OE_REGISTRO, 61);
}

TEST_F(PurchaseOrderDataTest, TheCompanyIsFoundByTheIntegerValueOfItsCode)
{
    for (const char* typed : {"1", "01", "0001"})
        EXPECT_EQ(EmpresaPorCodigo(typed).value("CECODEMP").toString(), "0001") << typed;
    EXPECT_TRUE(EmpresaPorCodigo("7").isEmpty());
    // The whole text has to be an integer; reading just its leading digit would wrongly find
    // company 1.
    EXPECT_TRUE(EmpresaPorCodigo("1 or 1=1").isEmpty());
}

TEST_F(PurchaseOrderDataTest, BadInputNamesTheFieldAndIsRefusedBeforeAnythingIsWritten)
{
    struct Caso {
        std::function<void()> ler;
        const char* campo;
    };
    // The last argument of lerInteiroCampo limits the digits, so the ten digits of 1234567890
    // exceed 9. The others fail on a stray letter, a day February lacks and a fifteen-digit
    // amount.
    const Caso casos[] = {
        {[] { lerInteiroCampo("12A", "Número", 9); }, "Número"},
        {[] { lerInteiroCampo("1234567890", "Número", 9); }, "Número"},
        {[] { lerDataCampo("31/02/2026", "Emissão"); }, "Emissão"},
        {[] { lerValorCampo("10,0x", "Valor do Frete"); }, "Valor do Frete"},
        {[] { lerValorCampo("123456789012345", "Outras Desp."); }, "Outras Desp."},
    };
    for (const Caso& c : casos) {
        try {
            c.ler();
            // A reader that returns normally skips the catch block, so acceptance has to be
            // reported here or the row would pass unchecked.
            ADD_FAILURE() << c.campo << " accepted";
        } catch (const EntradaInvalida& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.campo));
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.campo))) << e.mensagem().toStdString();
        }
    }
    // With a comma present, points group thousands, so 1.234,56 is 1234.56; without one, the point
    // in 10.5 is the decimal mark.
    EXPECT_EQ(lerValorCampo("1.234,56", "x").toString(2), "1234.56");
    EXPECT_EQ(lerValorCampo("10.5", "x").toString(2), "10.50");
    EXPECT_EQ(lerInteiroCampo(" 42 ", "x"), 42);
    EXPECT_EQ(lerDataCampo("05/03/2026", "x").date(), QDate(2026, 3, 5));
    // An empty date is not an error: it yields an invalid value rather than EntradaInvalida.
    EXPECT_FALSE(lerDataCampo("", "x").isValid());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
}

}  // namespace
}  // namespace kv::purchasing
