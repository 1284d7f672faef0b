/*
 * Saves, reopens, changes and deletes whole orders through TDmPedidoCompra, then compares the
 * stored rows as text. The tests cover how an order gets its key and number, also when another
 * connection is saving, how approvals are given back on deletion, and that a refused save or
 * deletion leaves the tables as they were. Most orders start in novoPedido and go through
 * salvarNovo, which runs the header check before the save; tests that need the save's own refusal
 * call Gravar directly.
 */
#include "PurchasingFixture.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "support/FirebirdTestServer.h"

#include <QSqlDatabase>

#include <future>
#include <thread>

namespace kv::purchasing {
namespace {

class PurchaseOrderSaveTest : public test::PurchasingFixture {
protected:
    // Saves a new order as the form does: the checks, then the save with the
    // number the form proposed.
    ResultadoGravacao salvarNovo(TDmPedidoCompra& dm, int numeroDigitado, int proposto)
    {
        // The number must be set before the check, which works on dm.pedido and is expected to
        // pass it.
        dm.pedido.OC_CODIGO = numeroDigitado;
        QString aviso;
        EXPECT_EQ(ValidarCabecalho(dm.pedido, true, aviso), 0) << aviso.toStdString();
        // True marks a new order, and 7 is the user stored in US_REGISTRO. A typed number equal to
        // the proposal counts as not chosen and is drawn at the save; a different one other than 0
        // is kept if free.
        return dm.Gravar(true, proposto, 7);
    }
    // One line per order: key, number, status, user, subtotal, total. The casts fix two decimals,
    // so an order of two items reads "1 1 0 7 200.00 200.00".
    QStringList pedidos()
    {
        return linhas("SELECT OC_REGISTRO, OC_CODIGO, OC_STATUS, US_REGISTRO, CAST(CAST(OC_VLRSUBTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)), "
                      "CAST(CAST(OC_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) FROM ORDCOMPRA ORDER BY OC_REGISTRO");
    }
    QStringList itens()
    {
        return linhas("SELECT OC_REGISTRO, IT_CODIGO, IT_PRODUTO, OC_TIPO, CAST(CAST(IT_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) "
                      "FROM ORDCITENS ORDER BY OC_REGISTRO, IT_CODIGO");
    }
    // Every approval starts with quotation 77 and supplier 31 filled in, so a deletion that clears
    // either of them shows in the row.
    void aprovacao(int ia, int rq, int status)
    {
        exec(QString("INSERT INTO ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, IA_STATUS, "
                     "CO_REGISTRO, CFCODIGO) VALUES (%1, %2, 1, 91, %3, 77, 31)")
                 .arg(ia)
                 .arg(rq)
                 .arg(status));
    }
};

TEST_F(PurchaseOrderSaveTest, ANewOrderGetsAKeyANumberAndItsItemsInOneSave)
{
    db::UnitOfWork::GuardScope strict(db::Guard::Strict);
    TDmPedidoCompra dm;
    novoPedido(dm, 2);
    const int proposto = TDmPedidoCompra::ProximoNumeroPedido();
    EXPECT_EQ(proposto, 0) << "no order yet";
    salvarNovo(dm, proposto, proposto);
    EXPECT_EQ(pedidos(), QStringList{"1 1 0 7 200.00 200.00"});
    EXPECT_EQ(itens(), (QStringList{"1 1 000100 P 100.00", "1 2 000100 P 100.00"}));

    // 0 is the next number; the proposal kept is drawn at the save.
    novoPedido(dm);
    salvarNovo(dm, 0, TDmPedidoCompra::ProximoNumeroPedido());
    novoPedido(dm);
    const int terceiro = TDmPedidoCompra::ProximoNumeroPedido();
    EXPECT_EQ(terceiro, 3);
    salvarNovo(dm, terceiro, terceiro);
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_REGISTRO"), (QStringList{"1", "2", "3"}));
}

TEST_F(PurchaseOrderSaveTest, ATakenNumberIsReplacedByTheNextAndTheWarningNamesIt)
{
    TDmPedidoCompra dm;
    novoPedido(dm);
    // The proposal 0 differs from the typed 41, which makes 41 a number chosen by the user.
    salvarNovo(dm, 41, 0);
    EXPECT_EQ(dm.pedido.OC_CODIGO, 41) << "a free typed number is kept";

    novoPedido(dm);
    dm.pedido.OC_CODIGO = 41;
    // The check accepts the order but changes it: 41 is taken, so it writes 42 into the order
    // itself and only warns.
    const Verificacao v = ValidarCampo(9, dm.pedido, true);
    EXPECT_TRUE(v.aceito);
    EXPECT_EQ(v.aviso, "Pedido já existente com esse Número!!! O próximo numero sequencial será:000042");
    EXPECT_EQ(dm.pedido.OC_CODIGO, 42);
    dm.Gravar(true, 42, 7);
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_REGISTRO"), (QStringList{"41", "42"}));

    // Taken between the check and the save by another order: the save
    // stores nothing and suggests the next number; the suggestion, saved as
    // typed, is kept.
    novoPedido(dm);
    dm.pedido.OC_CODIGO = 43;
    TDmPedidoCompra outra;
    novoPedido(outra);
    salvarNovo(outra, 43, 0);
    try {
        // No header check comes between, because it would replace the number; the collision has to
        // be met by the save itself.
        dm.Gravar(true, 0, 7);
        ADD_FAILURE() << "the taken number was saved";
    } catch (const NumeroPedidoOcupado& e) {
        EXPECT_EQ(e.sugestao(), 44);
        EXPECT_EQ(e.texto(), "Numero já cadastrado...Poderíamos sugerir o numero: 44");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA WHERE OC_CODIGO = 43").toInt(), 1);
    // The same order is saved again after the exception with nothing but its number changed, so
    // the failed save must have left it usable.
    dm.pedido.OC_CODIGO = 44;
    dm.Gravar(true, 0, 7);
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA ORDER BY OC_CODIGO"),
              (QStringList{"41", "42", "43", "44"}));
}

TEST_F(PurchaseOrderSaveTest, TwoConnectionsSavingAtOnceShareNoKeyOrNumber)
{
    TDmPedidoCompra dm;
    novoPedido(dm);
    salvarNovo(dm, 0, 0);  // number 1, key 1

    // Another workstation draws the next number and key and holds its
    // transaction open while this one saves.
    std::promise<void> sorteou;
    std::promise<void> libera;
    // The other thread waits on this future before it commits. The lambdas hold the promises by
    // reference, which works because both threads are joined before the test ends.
    std::shared_future<void> liberado = libera.get_future().share();
    const QString arquivo = databaseFile_;
    std::thread outra([&, arquivo] {
        const QString nome = QStringLiteral("outra_estacao");
        {
            // The block ends before closeConnection so that c and q are destroyed first; Qt
            // expects no handle or query to be left on a connection being removed.
            QString erro;
            ASSERT_TRUE(db::openConnection(nome, kv::test::testSettings(arquivo), &erro)) << erro.toStdString();
            QSqlDatabase c = db::connection(nome);
            c.transaction();
            QSqlQuery q(c);
            EXPECT_TRUE(q.exec("EXECUTE PROCEDURE KV_DRAW_DOCUMENT_NUMBER '', '', 'ORDCOMPRA', 2"));
            EXPECT_TRUE(q.next());
            const int numero = q.value(0).toInt();
            // Firebird generators work outside transactions, so key 2 is used up at once, while
            // the number drawn above stays pending until the commit.
            EXPECT_TRUE(q.exec("SELECT GEN_ID(GEN_ORDCOMPRA, 1) FROM RDB$DATABASE"));
            q.next();
            const int chave = q.value(0).toInt();
            EXPECT_TRUE(q.exec(QString("INSERT INTO ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP) VALUES (%1, %2, "
                                       "'0001')")
                                   .arg(chave)
                                   .arg(numero)));
            // Signalled only after the insert, so the save in the main thread starts with number 2
            // already taken but not committed.
            sorteou.set_value();
            liberado.wait();
            c.commit();
        }
        db::closeConnection(nome);
    });
    sorteou.get_future().wait();
    novoPedido(dm);
    // The release needs its own thread because Gravar blocks the main one. The pause gives Gravar
    // time to reach the wait.
    std::thread soltar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        libera.set_value();
    });
    dm.Gravar(true, 2, 7);  // waits for the other's number, then takes the next
    soltar.join();
    outra.join();
    EXPECT_EQ(linhas("SELECT OC_REGISTRO || ':' || OC_CODIGO FROM ORDCOMPRA ORDER BY OC_REGISTRO"),
              (QStringList{"1:1", "2:2", "3:3"}));
}

TEST_F(PurchaseOrderSaveTest, AutomaticApprovalApprovesEverySaveEvenOfARejectedOrder)
{
    TDmPedidoCompra dm;
    novoPedido(dm);
    salvarNovo(dm, 0, 0);
    EXPECT_EQ(scalar("SELECT OC_STATUS FROM ORDCOMPRA").toString(), "0");
    exec("UPDATE ORDCOMPRA SET OC_STATUS = '2'");
    // Switched on after dm has already saved once, so the setting must be read again for the next
    // save to approve.
    exec("UPDATE CODIGOS SET CO_PEDIDO = 1");
    ASSERT_TRUE(dm.Abrir(1));
    EXPECT_EQ(dm.pedido.OC_STATUS, "2");
    dm.pedido.OC_OBSERCACAO = QStringLiteral("revisto");
    dm.Gravar(false, 0, 9);
    EXPECT_EQ(linhas("SELECT OC_STATUS, US_REGISTRO, OC_OBSERCACAO FROM ORDCOMPRA"), QStringList{"1 9 revisto"});
}

TEST_F(PurchaseOrderSaveTest, DeletingAnItemRenumbersTheRestAndTheSaveStoresThem)
{
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm, 3);
    p.itens[2].IT_VLRUNITARIO = Decimal(7);
    // novoPedido had set this total to 100.00 and a new price does not move it, so it is worked
    // out again: 2 x 7 = 14.00.
    p.itens[2].IT_VLRTOTAL = p.itens[2].Total();
    salvarNovo(dm, 0, 0);
    ASSERT_TRUE(dm.Abrir(1));
    // Removes one of the two 100.00 items, leaving 100.00 + 14.00. The subtotal changes at once in
    // memory; the 14.00 item goes from number 3 to 2.
    dm.pedido.ExcluirItem(1);
    EXPECT_EQ(dm.pedido.OC_VLRSUBTOTAL.toString(2), "114.00");
    dm.Gravar(false, 0, 7);
    EXPECT_EQ(itens(), (QStringList{"1 1 000100 P 100.00", "1 2 000100 P 14.00"}));
    EXPECT_EQ(pedidos(), QStringList{"1 1 0 7 114.00 114.00"});
}

TEST_F(PurchaseOrderSaveTest, DeletingGivesTheProductApprovalsBackInOneUnit)
{
    aprovacao(1, 10, 5);
    aprovacao(2, 10, 5);
    aprovacao(3, 11, 5);  // a service's: untouched
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm, 2);
    p.itens[0].RQ_REGISTRO = 10;
    p.itens[0].IA_REGISTRO = 1;
    p.itens[1].RQ_REGISTRO = 10;
    p.itens[1].IA_REGISTRO = 2;
    ItemPedidoCompra& s = p.NovoItem();
    s.OC_TIPO = "S";
    s.IT_PRODUTO = "000200";
    s.RQ_REGISTRO = 11;
    s.IA_REGISTRO = 3;
    // The quotation on the order decides how its approvals return: with one they go to status 3
    // and keep 77, without one to status 2 with CO_REGISTRO null.
    p.CO_COTACAO = 77;
    salvarNovo(dm, 0, 0);
    // The second order has no quotation and names approval 2 again, so one row shows both
    // outcomes, one after the other.
    novoPedido(dm, 1);
    dm.pedido.itens[0].RQ_REGISTRO = 10;
    dm.pedido.itens[0].IA_REGISTRO = 2;
    salvarNovo(dm, 0, 0);

    {
        db::UnitOfWork::GuardScope strict(db::Guard::Strict);
        ASSERT_TRUE(dm.Abrir(1));
        dm.Excluir(8);
    }
    EXPECT_EQ(linhas("SELECT IA_REGISTRO, IA_STATUS, CO_REGISTRO, CFCODIGO FROM ITENSAPROVADOS_REQ ORDER BY 1"),
              (QStringList{"1 3 77 0", "2 3 77 0", "3 5 77 31"}))
        << "an order from a quotation gives its approvals back as quoted";
    EXPECT_EQ(linhas("SELECT OC_CODIGO FROM ORDCOMPRA"), QStringList{"2"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCITENS WHERE OC_REGISTRO = 1").toInt(), 0);

    ASSERT_TRUE(dm.Abrir(2));
    dm.Excluir(8);
    EXPECT_EQ(linhas("SELECT IA_STATUS || ' ' || COALESCE(CO_REGISTRO, '-') FROM ITENSAPROVADOS_REQ "
                     "WHERE IA_REGISTRO = 2"),
              QStringList{"2 -"})
        << "an order typed by hand gives them back as buying";
}

TEST_F(PurchaseOrderSaveTest, AnOrderAnInvoiceReceivedIsNotDeletedAndNothingChanges)
{
    aprovacao(1, 10, 6);
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm, 1);
    p.itens[0].RQ_REGISTRO = 10;
    p.itens[0].IA_REGISTRO = 1;
    salvarNovo(dm, 0, 0);
    exec("INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO) VALUES (300, '0001', 31)");
    // The invoice item points at order 1, item 1; this link is what makes the deletion refuse.
    exec("INSERT INTO NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, OC_REGISTRO, IT_CODIGO) "
         "VALUES (300, 1, 91, 1, 1)");
    ASSERT_TRUE(dm.Abrir(1));
    try {
        dm.Excluir(8);
        ADD_FAILURE() << "deleted";
    } catch (const PedidoRecusado& e) {
        EXPECT_EQ(e.texto(), "Nota de entrada já existente para este pedido!!!");
    }
    // User 7 and not 8 in the row, and approval status 6 below, show that the refused deletion
    // wrote nothing.
    EXPECT_EQ(pedidos(), QStringList{"1 1 0 7 100.00 100.00"});
    EXPECT_EQ(scalar("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ").toInt(), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCITENS").toInt(), 1);
}

TEST_F(PurchaseOrderSaveTest, AServerRefusalStoresNothingOfTheOrder)
{
    TDmPedidoCompra dm;
    PedidoCompra& p = novoPedido(dm, 2);
    // NovoItem gives the items different numbers; forcing the same one makes the server refuse the
    // second insert.
    p.itens[1].IT_CODIGO = 1;  // two items under one key
    EXPECT_THROW(dm.Gravar(true, 0, 7), db::DatabaseError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);
    // The number counter belongs to the save's transaction, so a failed save uses up no number.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KV_DOCUMENT_NUMBERS").toInt(), 0);
    EXPECT_TRUE(dm.pedido.novo()) << "the edit is kept";
}

}  // namespace
}  // namespace kv::purchasing
