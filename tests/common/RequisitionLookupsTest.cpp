/*
 * Checks the lookups on requisitions: item totals, approved quantities by status, the quotation or
 * order that uses a requisition, and the message for an item already attended. The fixture loads
 * requisitions 1 and 2 for company 0001 and 3 for company 0002, with null quantities and approvals
 * in several statuses. The tests then compare each lookup with sums worked out by hand from those
 * rows. The message test works on plain arguments and does without the database fixture.
 */
#include "common/RequisitionLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class RequisitionLookupsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoGlobal().codigo = "0001";
        exec("INSERT INTO REQUISICAO (RQ_REGISTRO, CECODEMP) VALUES (1, '0001')");
        exec("INSERT INTO REQUISICAO (RQ_REGISTRO, CECODEMP) VALUES (2, '0001')");
        exec("INSERT INTO REQUISICAO (RQ_REGISTRO, CECODEMP) VALUES (3, '0002')");
        // Requisition 1: requested 10 + 5 + null, approved 4 + null, dropped
        // 2 + 5, attended 1 + null.
        exec("INSERT INTO REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, IT_QTDREQUISITADA, IT_QTDAPROVADA, "
             "IT_QTDBAIXADA, IT_QTDATENDIMENTO) VALUES (1, 1, 10, 4, 2, 1)");
        exec("INSERT INTO REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, IT_QTDREQUISITADA, IT_QTDBAIXADA) "
             "VALUES (1, 2, 5, 5)");
        exec("INSERT INTO REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, IT_QTDBAIXADA) VALUES (1, 3, 7)");
        // Requisition 2: everything dropped.
        exec("INSERT INTO REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, IT_QTDREQUISITADA, IT_QTDBAIXADA) "
             "VALUES (2, 1, 3, 3)");
        // The values are record, requisition, item, product, status and quantity. Item 1 of
        // requisition 1 adds up to 2 + 3 + 7 + 9 + 8 = 29 and item 2 to 1.5 + 4 = 5.5. Row 8
        // belongs to requisition 3 and must stay out of those sums.
        const char* approved[] = {
            "(1, 1, 1, 100, 52, 2)", "(2, 1, 1, 100, 51, 3)", "(3, 1, 2, 200, 52, 1.5)",
            "(4, 1, 1, 100, 60, 7)", "(5, 1, 2, 200, 61, 4)", "(6, 1, 1, 100, 1, 9)",
            "(7, 1, 1, 100, 54, 8)", "(8, 3, 1, 100, 60, 5)",
        };
        for (const char* row : approved)
            exec(QStringLiteral(
                     "INSERT INTO ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, "
                     "IA_STATUS, IA_QUANTIDADE) VALUES %1")
                     .arg(QLatin1String(row)));
    }
};

TEST_F(RequisitionLookupsTest, ItemTotals)
{
    EXPECT_DOUBLE_EQ(TotalRequisitado(1), 15);
    EXPECT_DOUBLE_EQ(TotalRequisitadoSemNulos(1), 15);
    EXPECT_DOUBLE_EQ(TotalAtendido(1), 1);
    EXPECT_DOUBLE_EQ(TotalAprovadoPendente(1), 3);
    // Item 1 has 10 - 2 = 8 left and item 2 has 5 - 5 = 0; the approved 4 is not taken off.
    EXPECT_TRUE(RequisicaoTemSaldoAprovar(1)) << "8 + 0; the item without a request does not count";
    EXPECT_FALSE(RequisicaoTemSaldoAprovar(2));
    // The list needs one pointer type, so this loop compiles only while the four functions share a
    // signature.
    for (auto total : {TotalRequisitado, TotalRequisitadoSemNulos, TotalAtendido, TotalAprovadoPendente})
        EXPECT_DOUBLE_EQ(total(99), 0) << "a requisition without items";
    EXPECT_FALSE(RequisicaoTemSaldoAprovar(99));
}

TEST_F(RequisitionLookupsTest, ApprovedQuantitiesByStatusAndItem)
{
    // Item 0 stands for all items and status -1 for all statuses. For example {0, 52} adds 2 from
    // item 1 and 1.5 from item 2 to get 3.5, and a status with no rows gives 0.
    const struct {
        int item, status;
        double expected;
    } sums[] = {
        {0, -1, 34.5},  // every status, every item
        {1, -1, 29},   {2, -1, 5.5}, {0, 52, 3.5}, {1, 52, 2}, {2, 61, 4}, {0, 99, 0},
    };
    for (const auto& s : sums)
        EXPECT_DOUBLE_EQ(SomaQuantidadeAprovada(s.item, 1, s.status), s.expected)
            << s.item << "/" << s.status;

    // Statuses other than 52, 51, 54 and 1; a reversed purchase (52) is
    // left out once, not taken off again.
    EXPECT_DOUBLE_EQ(SaldoAprovadoRequisicao(0, 1), 7 + 4) << "every item";
    // Of item 1's quantities, 2, 3, 8 and 9 have excluded statuses, which leaves the 7 in status
    // 60.
    EXPECT_DOUBLE_EQ(SaldoAprovadoRequisicao(1, 1), 7);
    EXPECT_DOUBLE_EQ(SaldoAprovadoRequisicao(2, 1), 4);
    EXPECT_DOUBLE_EQ(SaldoAprovadoRequisicao(0, 99), 0);

    EXPECT_TRUE(ExisteStatusItemAprovado("0001", 1, 1, 52, 100));
    EXPECT_FALSE(ExisteStatusItemAprovado("0001", 1, 1, 52, 200)) << "another product";
    // Product 200 is in item 2 with statuses 52 and 61, so the status alone makes this one fail.
    EXPECT_FALSE(ExisteStatusItemAprovado("0001", 1, 2, 51, 200));
    EXPECT_FALSE(ExisteStatusItemAprovado("0002", 1, 1, 52, 100)) << "another company's requisition";
    // Found although 0001 is selected: the company is taken from the argument and matched with the
    // requisition's own.
    EXPECT_TRUE(ExisteStatusItemAprovado("0002", 3, 1, 60, 100));
}

TEST_F(RequisitionLookupsTest, RequisitionsInUseAndOrdersOfQuotations)
{
    exec("INSERT INTO COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO) VALUES (1, '0001', 45)");
    exec("INSERT INTO COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO) VALUES (2, '0002', 46)");
    // Quotation items point to the quotation by its key, 1, while the orders below hold its
    // number, 45.
    exec("INSERT INTO ITENSCOTACAO (IC_REGISTRO, CO_REGISTRO, RQ_REGISTRO) VALUES (1, 1, 1)");
    exec("INSERT INTO ITENSCOTACAO (IC_REGISTRO, CO_REGISTRO, RQ_REGISTRO) VALUES (2, 2, 2)");
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, RQ_REGISTRO, CO_COTACAO) VALUES (80, '0001', 2, 45)");
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, RQ_REGISTRO, CO_COTACAO) VALUES (81, '0001', 1, 45)");
    // Same quotation number in the other company. Order 90 is above 81, so it would win for 0001
    // if the company were ignored.
    exec("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, CO_COTACAO) VALUES (90, '0002', 45)");

    // Requisition 1 is both in quotation 45 and in order 81, so this settles which of them is
    // reported.
    const TRequisicaoEmUso cotada = RequisicaoEmUso(1);
    EXPECT_EQ(cotada.Numero, 45);
    EXPECT_EQ(cotada.Local, " na Cotação") << "the quotation comes before the order";
    // Requisition 2 is quoted only in number 46 of company 0002, so the search goes on to order
    // 80.
    const TRequisicaoEmUso pedida = RequisicaoEmUso(2);
    EXPECT_EQ(pedida.Numero, 80) << "the other company's quotation does not count";
    EXPECT_EQ(pedida.Local, " no Pedido");
    const TRequisicaoEmUso livre = RequisicaoEmUso(3);
    EXPECT_EQ(livre.Numero, 0);
    EXPECT_EQ(livre.Local, "");

    // Orders 80 and 81 both carry quotation 45, and the higher number is the answer.
    const TPedidoDaCotacao ultimo = UltimoPedidoDaCotacao("0001", 45);
    EXPECT_TRUE(ultimo.Existe);
    EXPECT_EQ(ultimo.Pedido, 81);
    EXPECT_EQ(UltimoPedidoDaCotacao("0002", 45).Pedido, 90);
    // Quotation 46 has no order. Existe tells that apart without relying on Pedido being 0.
    const TPedidoDaCotacao nenhum = UltimoPedidoDaCotacao("0001", 46);
    EXPECT_FALSE(nenhum.Existe);
    EXPECT_EQ(nenhum.Pedido, 0);
}

TEST(RequisitionItemMessageTest, OpensOnlyWhileSomethingIsLeft)
{
    const QString atendido = QStringLiteral("O ítem da requisição já foi atendido");
    // In these cases the message appears when something was approved or dropped, or when the
    // attended quantity reaches the requested one, as 10 of 10 or 12 of 10. An item with 0
    // requested and 0 attended gets none, and a quantity left to attend keeps the text empty even
    // with 10 of 10 attended.
    const struct {
        double estoque, requisitada, aprovada, baixada, atendimento, atender;
        QString expected;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, ""},
        {5, 10, 0, 0, 10, 0, atendido},  // attended in full, nothing approved or dropped
        {5, 10, 0, 0, 4, 0, ""},         // attended in part
        {5, 10, 2, 0, 0, 0, atendido},
        {5, 10, 0, 3, 0, 0, atendido},
        {5, 10, 2, 3, 10, 1, ""},  // something left to attend
        {99, 10, 0, 0, 12, 0, atendido},
    };
    for (const auto& c : cases) {
        // Starts with a text so that an expected empty result proves the function clears it rather
        // than leaving it alone.
        QString mensagem = QStringLiteral("antes");
        MensagemItemRequisicao(1, mensagem, c.estoque, c.requisitada, c.aprovada, c.baixada, c.atendimento,
                               c.atender);
        EXPECT_EQ(mensagem, c.expected) << c.requisitada << " " << c.aprovada << " " << c.baixada << " "
                                        << c.atendimento << " " << c.atender;
    }
}

}  // namespace
}  // namespace kv::test
