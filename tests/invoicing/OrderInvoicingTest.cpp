/*
 * Checks SairPedido, which runs when the order number of an invoice is left: it looks up the order
 * by company, number and suffix, refuses it or fills it in, and splits a long order over several
 * invoices. It reaches the rest of the program through the three callbacks of AcoesPedido, which
 * the fixture supplies: CarregarPedido loads one part, Gravar saves the invoice and Incluir starts
 * the next. Each load is recorded in partes, so the tests can tell which order and part were asked
 * for, while saved invoices are counted in the database.
 */
#include "CabecalhoFixture.h"

#include "invoicing/PedidoNota.h"

#include <vector>

namespace kv::test {
namespace {

using invoicing::AcoesPedido;
using invoicing::SairPedido;

// Orders of company 0001: 16 not approved, 17 already invoiced, 18 whose
// only invoice is cancelled, 19 with 45 items, 21 under two suffixes; and
// order 15 of company 0002. The invoice form's fill-in is stood in for by
// adding the part's goods items (as many as the body has lines).
class OrderInvoicingTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        pedido(100, "0002", 15, "S");
        pedido(101, "0001", 16, "N");
        pedido(102, "0001", 17, "S");
        pedido(103, "0001", 18, "S");
        pedido(104, "0001", 19, "S");
        pedido(105, "0001", 21, "S", "A");
        pedido(106, "0001", 21, "S", "B");
        // Status 1 makes order 102 count as invoiced; status 2, a cancelled invoice, leaves order
        // 103 free to be invoiced again.
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, PV_REGISTRO, NF_STATUS) values (900, '0001', 102, '1')");
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, PV_REGISTRO, NF_STATUS) values (901, '0001', 103, '2')");
        // Adds the items of one part but returns the size of the whole order, from which the
        // number of further invoices is worked out. With 45 items and 20 lines, part 1 adds items
        // 0 to 19, part 2 adds 20 to 39 and part 3 adds 40 to 44.
        acoes.CarregarPedido = [this](int pv, int parte) {
            partes.push_back({pv, parte});
            const int porNota = dm->formulario.TotalLinhasCorpo;
            const int primeiro = (parte - 1) * porNota;
            for (int i = primeiro; i < std::min(itensDoPedido, primeiro + porNota); ++i)
                adicionarItem({});
            return itensDoPedido;
        };
        // Really saves through the data module, so the split tests can count stored invoices and
        // items.
        acoes.Gravar = [this] {
            gravar();
            return true;
        };
        acoes.Incluir = [this] { novaNota(); };
    }
    void pedido(int registro, const char* empresa, int numero, const char* aprovado, const char* sufixo = "")
    {
        insert("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, VE_APROVADO, SUFIXO) values (?, ?, ?, ?, ?)",
               {registro, QString::fromLatin1(empresa), numero, QString::fromLatin1(aprovado),
                QString::fromLatin1(sufixo)});
    }
    // Types the number into the header and leaves the field, returning what SairPedido answers. An
    // invoice must already be open, since the value is set on its header.
    QString digitar(const char* numero, const char* sufixo = "")
    {
        h().setValue("NF_NUMEROPEDIDO", QString::fromLatin1(numero));
        return SairPedido(*dm, acoes, QString::fromLatin1(sufixo), false);
    }

    AcoesPedido acoes;
    int itensDoPedido = 5;
    // One pair of order key and part number for each load, in call order.
    std::vector<std::pair<int, int>> partes;
};

TEST_F(OrderInvoicingTest, OnlyAnApprovedOrderOfTheCompanyNotYetInvoicedIsFilledIn)
{
    novaNota();
    // Order 15 exists only in company 0002, so it is treated as not found: no message box and no
    // load.
    EXPECT_EQ(digitar("15"), QStringLiteral("EdVe_Registro"));  // another company's
    EXPECT_EQ(caixas().count(), 0);
    digitar("16");
    EXPECT_EQ(caixas().last().text, QStringLiteral("Pedido não está Aprovado."));
    digitar("17");
    EXPECT_EQ(caixas().last().text, QStringLiteral("Pedido já Faturado."));
    EXPECT_TRUE(partes.empty());
    EXPECT_EQ(dm->formulario.PedidoCarregado, 0);
    // A refused number stays in the header as typed; only the loading is held back.
    EXPECT_EQ(h().field("NF_NUMEROPEDIDO").asString(), QStringLiteral("17"));

    // An order whose only invoice was cancelled is invoiced again.
    digitar("18");
    ASSERT_EQ(partes.size(), 1u);
    EXPECT_EQ(partes[0], std::make_pair(103, 1));
    EXPECT_EQ(h().field("PV_REGISTRO").asInteger(), 103);
    EXPECT_EQ(dm->formulario.PedidoCarregado, 1);
    // Still the two refusals from above: filling in order 18 raised no message.
    EXPECT_EQ(caixas().count(), 2);
}

TEST_F(OrderInvoicingTest, TheSuffixPicksTheOrderAndNoNumberClearsTheOrderKey)
{
    novaNota();
    digitar("21", "B");
    ASSERT_EQ(partes.size(), 1u);
    EXPECT_EQ(partes[0].first, 106);
    // A text that is no number must reset the key, or the invoice would stay tied to order 106
    // from the step before.
    h().setValue("NF_NUMEROPEDIDO", "abc");
    SairPedido(*dm, acoes, QString(), false);
    EXPECT_EQ(h().field("PV_REGISTRO").asInteger(), 0);
}

TEST_F(OrderInvoicingTest, AnOrderLongerThanTheBodyIsSpreadOverSavedInvoicesWhenTheUserAgrees)
{
    itensDoPedido = 45;
    dm->formulario.TotalLinhasCorpo = 20;
    dm->formulario.LimitarLinhasCorpo = true;
    caixas().reply(MessageButton::Yes);
    novaNota();
    // The key is kept now because the split moves the module on to later invoices.
    const int primeira = dm->registroNota();
    digitar("19");
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, QStringLiteral("Numero de Itens do Pedido maior que o Permitido Pela Nota, \r "
                                                   "Será Necessário Gerar mais 02 Nota[s] para Utilizar todo o "
                                                   "Pedido. Confirma? "));
    // The parts were loaded in turn, the first two saved through acoes.Gravar and the third left
    // open in the module.
    ASSERT_EQ(partes.size(), 3u);
    EXPECT_EQ(partes[2], std::make_pair(104, 3));
    gravar();  // the last part is saved by the user
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where PV_REGISTRO = 104").toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDAITENS where NF_REGISTRO = %1").arg(primeira)).toInt(),
              20);
    // 20 + 20 + 5: no item is lost or repeated between the parts.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS i join NOTASAIDA n on n.NF_REGISTRO = i.NF_REGISTRO "
                     "where n.PV_REGISTRO = 104")
                  .toInt(),
              45);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where PV_REGISTRO = 104 and NF_NUMEROPEDIDO = '19'").toInt(), 3);
}

TEST_F(OrderInvoicingTest, NoOrTheLimitSwitchedOffKeepsOneInvoice)
{
    itensDoPedido = 45;
    dm->formulario.TotalLinhasCorpo = 20;
    novaNota();
    // Answering No still loads the first part, but no further invoice is begun.
    caixas().reply(MessageButton::No);
    digitar("19");
    EXPECT_EQ(partes.size(), 1u);
    EXPECT_EQ(caixas().count(), 1);

    // Without the limit the same 45 items raise no question at all, so no reply is queued. The
    // records of the first half are cleared so that the counts start from zero.
    dm->formulario.LimitarLinhasCorpo = false;
    partes.clear();
    caixas().clear();
    novaNota();
    digitar("19");
    EXPECT_EQ(partes.size(), 1u);
    EXPECT_EQ(caixas().count(), 0);
}

TEST_F(OrderInvoicingTest, AnEditedInvoiceIgnoresTheOrderNumber)
{
    novaNota();
    gravar();
    dm->LocalizarRegistro(dm->registroNota());
    h().edit();
    // Order 18 would be filled into a new invoice, as the first test shows, so the empty result
    // and the absence of loads come from the edit state alone.
    EXPECT_TRUE(digitar("18").isEmpty());
    EXPECT_TRUE(partes.empty());
}

TEST_F(OrderInvoicingTest, TheOrderOfTheInvoiceExistsOnlyWhenItsKeyNamesOne)
{
    novaNota();
    // The key is only set on the open header, not saved: 104 is an order stored by SetUp, 999
    // matches none.
    h().setValue("PV_REGISTRO", 104);
    EXPECT_TRUE(invoicing::PedidoExiste(*dm));
    h().setValue("PV_REGISTRO", 999);
    EXPECT_FALSE(invoicing::PedidoExiste(*dm));
}

}  // namespace
}  // namespace kv::test
