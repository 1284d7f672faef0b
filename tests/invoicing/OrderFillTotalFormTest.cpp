/*
 * Runs the order fill through the invoice window: the order number is typed in the header's
 * EvPedido field, leaving that field loads the order, and BitBtnGravar saves. The tests compare
 * what the window and datasets show with what the database holds afterwards. They cover an order
 * with goods and a service on one invoice, and an order split over several invoices whose first
 * save the server refuses. Message boxes are answered from replies queued before the step that
 * raises them.
 */
#include "InvoiceFormFixture.h"

#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "support/FormDriving.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::TfmNotaSaida;

// Approved order 15 of client 1 under operation 1: 10 units of product 10
// at 100 (1.000,00) and a service of 100,00, for an order total of 1.100,00.
class OrderFillTotalFormTest : public InvoiceFormFixture {
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (10, '0001', "
             "'000010', 'PARAFUSO')");
        // The order total has to equal its lines, 1000 of goods plus 100 of service, because the
        // test expects that same 1100 on screen and in the table. The order is approved because an
        // unapproved one is not filled in.
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, OD_REGISTRO, VE_APROVADO, "
             "PV_VLRTOTALNF) values (101, '0001', 15, 1, 1, 'S', 1100)");
        exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
             "IT_UNIDADE, IT_ESTOQUE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS, "
             "IT_RTICMSTIPO) values (101, 1, 10, '000010', 'PARAFUSO', 'UN', 'S', 10, 100, 1000, 1000, '000', '1')");
        // The service line is numbered 10001 and has no product key; it is expected among the
        // service items, apart from the goods line.
        exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, "
             "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS) values (101, 10001, 'SRV01', "
             "'MONTAGEM', 'HR', 1, 100, 100, 100, '000')");
    }
};

TEST_F(OrderFillTotalFormTest, TheFilledTotalOnScreenIsTheOneTheSaveStores)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_EQ(h().state(), db::DataSet::State::Insert);
    dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
    auto* pedido = form.cabecalho()->findChild<QLineEdit*>("EvPedido");
    ASSERT_TRUE(pedido);
    typeInto(pedido, QStringLiteral("15"));
    leaveEdit(pedido);
    // The two order lines must part into one goods item and one service item; a total of 1.100,00
    // then proves that both datasets are summed.
    ASSERT_EQ(itens().recordCount(), 1);
    ASSERT_EQ(dm->cdsNfItensServ.recordCount(), 1);
    auto* total = form.findChild<QLineEdit*>("DBEdNF_VLRTOTALNF");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->text(), QStringLiteral("1.100,00"));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1100"));

    // The key is read before the save, so the queries below name this invoice whatever record the
    // module stands on afterwards.
    const int id = dm->registroNota();
    form.BitBtnGravar->click();
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDA where NF_REGISTRO = %1").arg(id)).toInt(), 1)
        << textos().join(" | ").toStdString();
    // The stored value is compared as a decimal built from its text, so no binary floating point
    // rounding enters the check.
    EXPECT_EQ(Decimal::fromString(
                  scalar(QStringLiteral("select NF_VLRTOTALNF from NOTASAIDA where NF_REGISTRO = %1").arg(id))
                      .toString()),
              dec("1100"));
    EXPECT_EQ(total->text(), QStringLiteral("1.100,00"));
}

// An order of 45 items over invoices of 20 body lines, filled from the
// form's order field; the server refuses the first automatic save once.
TEST_F(OrderFillTotalFormTest, ASplitStoppedByARefusedSaveGoesOnWhenTheUserSavesAgain)
{
    // With 20 lines per invoice, the 45 items need three invoices of 20, 20 and 5.
    exec("update CODIGOS set CO_NFSAIDAITENS = 20, CO_NFSAIDAITENS_LIMITE = 'S'");
    // Client 1 is in RJ: the operation's interstate nature.
    exec("update OPSAIDA set NO_REGISTRO1 = 2");
    exec("delete from PEDIDOVENDASITENS where IT_NUMERO > 1");
    for (int i = 2; i <= 45; ++i)
        exec(QStringLiteral("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, "
                            "IT_DESCRICAO, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS) "
                            "values (101, %1, 10, '000010', 'PARAFUSO', 1, 10, 10, 10, '000')")
                 .arg(i));
    exec("CREATE EXCEPTION E_NOTA_RECUSADA 'nota recusada pelo servidor'");
    exec("CREATE SEQUENCE G_RECUSA_NOTA");
    exec("ALTER SEQUENCE G_RECUSA_NOTA RESTART WITH 1");
    // Sequence changes are not undone by a rollback, which is what limits the refusal to one. With
    // the sequence at 1, the first insert of an item 1 draws 0 and raises; the next draws -1 and
    // passes, as do all later ones. An ordinary table used as a counter would be restored by the
    // rollback and refuse every time.
    exec("CREATE TRIGGER T_RECUSA_NOTA FOR NOTASAIDAITENS BEFORE INSERT AS BEGIN "
         "IF (NEW.IT_NUMERO = 1 AND GEN_ID(G_RECUSA_NOTA, -1) >= 0) THEN EXCEPTION E_NOTA_RECUSADA; END");

    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluirClick();
    ASSERT_EQ(h().state(), db::DataSet::State::Insert);
    auto* pedido = form.cabecalho()->findChild<QLineEdit*>("EvPedido");
    // The reply is queued first because leaving the order field asks about the split and starts
    // the automatic saves at once.
    caixas().reply(MessageButton::Yes);
    typeInto(pedido, QStringLiteral("15"));
    leaveEdit(pedido);

    EXPECT_TRUE(textos().join(" | ").contains("nota recusada pelo servidor")) << textos().join(" | ").toStdString();
    EXPECT_TRUE(textos().last().startsWith("A Nota Fiscal ")) << textos().last().toStdString();
    // The refused save must leave nothing behind: no header, no items, no sequence row and no
    // invoice key on the order. The 20 items of the first part stay in the dataset, so the same
    // invoice can be saved again.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA").toInt(), 0);
    EXPECT_TRUE(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 101").isNull());
    EXPECT_EQ(itens().recordCount(), 20);

    // The user saves again from the button: the split goes on, and the last
    // invoice is left for the user. Each new invoice is proposed a number
    // already used, and the user takes the next one.
    for (int i = 0; i < 8; ++i)
        caixas().reply(MessageButton::Yes);
    form.BitBtnGravar->click();
    // One click saves the pending first part, then fills and saves the second; the 5 items left
    // are the third part, 45 - 20 - 20, which needs its own click.
    EXPECT_EQ(itens().recordCount(), 5) << textos().join(" | ").toStdString();
    form.BitBtnGravar->click();
    EXPECT_EQ(scalar("select list(quantos, ' ') from (select N.NF_NUMERO, count(*) as quantos from NOTASAIDA N "
                     "join NOTASAIDAITENS I on I.NF_REGISTRO = N.NF_REGISTRO where N.PV_REGISTRO = 101 "
                     "group by N.NF_NUMERO order by N.NF_NUMERO)")
                  .toString(),
              "20 20 5")
        << textos().join(" | ").toStdString();
    // One sequence row for each saved invoice; the refused attempt added none.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA").toInt(), 3);
}

}  // namespace
}  // namespace kv::test
