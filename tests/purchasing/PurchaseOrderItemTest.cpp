/*
 * Checks the rules for one purchase order item: its IPI amount and total, what the product check
 * fills in, the refusals with their texts, the last purchase price and the supplier's product
 * list. Most tests build an ItemPedidoCompra in memory, hand it to the validation functions and
 * read back the fields those functions changed. The database rows come from the fixture, with
 * invoices added by nota(). The company configuration is shared state that some tests change; the
 * fixture's TearDown puts it back to defaults.
 */
#include "PurchasingFixture.h"
#include "purchasing/ValidacaoPedidoCompra.h"

namespace kv::purchasing {
namespace {

class PurchaseOrderItemTest : public test::PurchasingFixture {
protected:
    // The header is updated or inserted by NF_REGISTRO, so repeated calls with one nf add items to
    // the same invoice, and the last call's date and supplier win. The item is a plain insert, so
    // each call for an invoice passes a new item number. The price goes into the SQL unquoted and
    // must be a numeric literal.
    void nota(int nf, const char* entrada, int item, int produto, const char* preco, int fornecedor = 31)
    {
        exec(QString("UPDATE OR INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_DTAENTRADA) "
                     "VALUES (%1, '0001', %2, '%3') MATCHING (NF_REGISTRO)")
                 .arg(nf)
                 .arg(fornecedor)
                 .arg(entrada));
        exec(QString("INSERT INTO NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_VLRUNITARIO) "
                     "VALUES (%1, %2, %3, %4)")
                 .arg(nf)
                 .arg(item)
                 .arg(produto)
                 .arg(preco));
    }
    // Holds the same "0" the fixture gives tipoCodigoCompras; with it the tests name products by
    // PR_CODIGO, such as 000100.
    TSetaCampo campo{QStringLiteral("0")};
};

TEST_F(PurchaseOrderItemTest, ThreeAtTenWithFivePercentIpiTotalsThirtyOneFifty)
{
    ItemPedidoCompra item;
    item.IT_PRODUTO = "000100";
    item.IT_QUANTIDADE = Decimal(3);
    item.IT_VLRUNITARIO = Decimal::fromString("10.00");
    item.IT_ALIQIPI = Decimal(5);
    // 3 x 10.00 = 30.00, and 5 % of that is 1.50; the total below adds it to the 30.00.
    AtualizarValorIpi(item);
    EXPECT_EQ(item.IT_VLRIPI.toString(2), "1.50");
    QString aviso;
    EXPECT_EQ(ValidarGravacaoItem(item, campo, aviso), 0) << aviso.toStdString();
    EXPECT_EQ(item.IT_VLRTOTAL.toString(2), "31.50");

    // A quantity changed afterwards leaves the IPI value as it was until it
    // is cleared.
    item.IT_QUANTIDADE = Decimal(4);
    AtualizarValorIpi(item);
    EXPECT_EQ(item.IT_VLRIPI.toString(2), "1.50");
    // A zero amount is what lets the next call compute again: 4 x 10.00 = 40.00, 5 % of it 2.00.
    item.IT_VLRIPI = Decimal();
    AtualizarValorIpi(item);
    EXPECT_EQ(item.IT_VLRIPI.toString(2), "2.00");
}

// Code 000100 exists twice in the fixture, as key 91 in company 0001 and key 90 in 0002, so the
// key found tells which company was searched.
TEST_F(PurchaseOrderItemTest, TheProductCheckFillsTheItemFromTheProductRegistryCompany)
{
    ItemPedidoCompra item;
    item.IT_PRODUTO = "000100";
    ASSERT_TRUE(ValidarItem(1, item, campo).aceito);
    EXPECT_EQ(item.PR_REGISTRO, 91) << "the product of the product registry company, not the first of any";
    EXPECT_EQ(item.IT_DESCRICAO, "PARAFUSO");
    EXPECT_EQ(item.OC_UNIDADE, "UN");
    EXPECT_EQ(item.IT_ALIQIPI.toString(2), "12.00") << "the purchase IPI rate fills an empty rate";
    EXPECT_TRUE(item.IT_VLRUNITARIO.isZero()) << "never received";

    ItemPedidoCompra tipado;
    tipado.IT_PRODUTO = "000100";
    tipado.IT_ALIQIPI = Decimal(4);
    ValidarItem(1, tipado, campo);
    EXPECT_EQ(tipado.IT_ALIQIPI.toString(2), "4.00") << "a typed rate is kept";

    // Only the product registry company changes here; CECODEMP stays 0001, yet the same code now
    // resolves to 0002's product.
    configuracaoEmpresa().EM_PRODUTOCOD = "0002";
    ItemPedidoCompra filial;
    filial.IT_PRODUTO = "000100";
    ValidarItem(1, filial, campo);
    EXPECT_EQ(filial.PR_REGISTRO, 90);
}

TEST_F(PurchaseOrderItemTest, TheItemChecksRefuseWithTheirTexts)
{
    struct Caso {
        const char* produto;
        const char* tipo;
        int quantidade;
        const char* preco;
        int codigo;
        const char* texto;
    };
    // Each refused row breaks a single rule, so the table does not settle which refusal wins when
    // several apply. The last row is the accepted case: code 0 and an empty text.
    const Caso casos[] = {
        {"000200", "P", 1, "1", 1, "O Produto informado é inválido!!!"},  // a service typed as product
        {"999999", "S", 1, "1", 1, "O Produto informado é inválido!!!"},
        {"000100", "P", 0, "1", 2, "A Quantidade deve ser informado!!!"},
        {"000100", "P", 1, "0", 3, "O Valor unitário deve ser informado!!!"},
        {"", "P", 1, "1", 4, "O Produto deve ser informado!!!"},
        {"000200", "S", 1, "1", 0, ""},
    };
    for (const Caso& c : casos) {
        ItemPedidoCompra item;
        item.IT_PRODUTO = c.produto;
        item.OC_TIPO = c.tipo;
        item.IT_QUANTIDADE = Decimal(c.quantidade);
        item.IT_VLRUNITARIO = Decimal::fromString(c.preco);
        // Declared inside the loop so that the text of a refused row cannot carry over into the
        // accepted one.
        QString aviso;
        EXPECT_EQ(ValidarGravacaoItem(item, campo, aviso), c.codigo) << c.produto << c.tipo;
        EXPECT_EQ(aviso, QString::fromUtf8(c.texto)) << c.produto << c.tipo;
        if (c.codigo == 1)
            EXPECT_EQ(item.IT_PRODUTO, "") << "the refused code is cleared";
    }
}

TEST_F(PurchaseOrderItemTest, TheLastPriceIsOfTheLatestEntryAndTheHighestInvoiceOnATie)
{
    nota(200, "2026-03-01", 1, 91, "9.00");
    // Invoices 202 and 201 share the latest date, and the lower number is stored last, so taking
    // the last row inserted would give 10.50. Invoice 203 has the highest number but an earlier
    // date, and loses for that.
    nota(202, "2026-05-10", 1, 91, "11.00");
    nota(201, "2026-05-10", 1, 91, "10.50");
    nota(203, "2026-04-01", 1, 91, "8.00", 32);
    EXPECT_EQ(UltimoPrecoCompra(91).toString(2), "11.00");
    EXPECT_TRUE(UltimoPrecoCompra(92).isZero());

    ItemPedidoCompra item;
    item.IT_PRODUTO = "000100";
    ValidarItem(1, item, campo);
    EXPECT_EQ(item.IT_VLRUNITARIO.toString(2), "11.00") << "an empty price takes the last purchase price";
}

TEST_F(PurchaseOrderItemTest, TheSupplierProductsChoiceIsStoredPerCompany)
{
    EXPECT_TRUE(SomenteProdutosDoFornecedor("0001"));
    // A second company with its own 'S' shows that the change below touches the row of 0001 alone.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_PRODFORN) VALUES (2, '0002', 'S')");
    {
        db::UnitOfWork::GuardScope strict(db::Guard::Strict);
        GuardarSomenteProdutosDoFornecedor("0001", false);
    }
    EXPECT_EQ(linhas("SELECT CECODEMP, CO_PRODFORN FROM CODIGOS ORDER BY CECODEMP"),
              (QStringList{"0001 N", "0002 S"}));
    EXPECT_FALSE(SomenteProdutosDoFornecedor("0001"));
    GuardarSomenteProdutosDoFornecedor("0001", true);
    EXPECT_TRUE(SomenteProdutosDoFornecedor("0001"));
}

// Product 91 is on two items of invoice 200 but must be listed once, and product 92, bought from
// supplier 32, must not appear for supplier 31.
TEST_F(PurchaseOrderItemTest, TheSupplierProductsAreThoseOfItsInvoicesByDescription)
{
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) "
         "VALUES (93, '0001', '000300', 'ARRUELA DE PARAFUSO', 'P')");
    nota(200, "2026-03-01", 1, 91, "9.00");
    nota(200, "2026-03-01", 2, 91, "9.50");
    nota(200, "2026-03-01", 3, 93, "1.00");
    nota(201, "2026-03-02", 1, 92, "5.00", 32);
    // Keeps the order of the rows, so the comparisons also check the sort: ARRUELA DE PARAFUSO
    // (000300) comes before PARAFUSO (000100).
    auto codigos = [](const QList<QVariantMap>& rows) {
        QStringList l;
        for (const QVariantMap& r : rows)
            l << r.value("PR_CODIGO").toString();
        return l;
    };
    EXPECT_EQ(codigos(ProdutosDoFornecedor(31, "", false)), (QStringList{"000300", "000100"}));
    // With false the text must start the description, whatever its case, so "par" finds PARAFUSO
    // only. With true it may stand anywhere, which brings in ARRUELA DE PARAFUSO as well.
    EXPECT_EQ(codigos(ProdutosDoFornecedor(31, "par", false)), QStringList{"000100"});
    EXPECT_EQ(codigos(ProdutosDoFornecedor(31, "PARAF", true)), (QStringList{"000300", "000100"}));
    // The quote is matched as part of the text, and no description contains it.
    EXPECT_EQ(codigos(ProdutosDoFornecedor(31, "' or 1=1 --", true)), QStringList{});
    // Under "2" the product goes by its PR_CHAVE01. A default TSetaCampo follows this setting, and
    // the two calls below translate in opposite directions: 000100 to CHV-PARAF, and CHV-PARAF
    // back to key 91.
    configuracaoEmpresa().tipoCodigoCompras = "2";
    EXPECT_EQ(CodigoCompraDoProduto("000100", TSetaCampo()), "CHV-PARAF");
    EXPECT_EQ(RegistroDoProduto("CHV-PARAF", "P", TSetaCampo()), 91);
}

}  // namespace
}  // namespace kv::purchasing
