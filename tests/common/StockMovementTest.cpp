/*
 * Checks how the items of a document become rows in SALDOESTOQUE. A test inserts a document with
 * its items, calls GravarMovimentoEstoque with the document's kind and key, and reads the table
 * back through sent(). Kinds 1 to 4 stand for AVULSAENTRADA, SAIDA_AVULSA, NOTAENTRADA and
 * NOTASAIDA. The document's operation has to lead to an existing OPESTOQUE row for anything to be
 * sent, and the fixture supplies operations with and without one.
 */
#include "common/StockMovement.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class StockMovementTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) VALUES (7, 7, 'Saída')");
        // Operation 1 moves stock, operation 2 has no stock-operation row.
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) VALUES (1, '0001', '5102', "
             "7)");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) VALUES (2, '0001', '5949', "
             "99)");
        // Entries have an operation table of their own, so key 1 here does not clash with key 1 in
        // OPSAIDA.
        exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OS_REGISTRO) VALUES (1, '0001', "
             "'1102', 7)");
    }

    // One row as sent: tipo is the kind of document passed to the call and registro the document's
    // key.
    struct Sent {
        QString empresa;
        qint64 produto;
        double quantidade, valor;
        qint64 tipo, registro;
    };
    // Returns the rows in SE_REGISTRO order, which the tests rely on to match them with the calls
    // and items by position.
    QList<Sent> sent()
    {
        // The document's key is in one of four columns depending on its kind; COALESCE takes the
        // first that is not null, so the tests can read a single field.
        db::DataSet q("SELECT S.*, COALESCE(EN_REGISTRO, SA_REGISTRO, NF_ENTRADA, NF_SAIDA) AS DOCUMENTO "
                      "FROM SALDOESTOQUE S ORDER BY SE_REGISTRO");
        q.open();
        QList<Sent> rows;
        for (q.first(); !q.eof(); q.next())
            rows.append({q.field("CECODEMP").asString(), q.field("PR_REGISTRO").asInteger(),
                         q.field("SE_QTDE").asDouble(), q.field("SE_VALOR").asDouble(),
                         q.field("TM_REGISTRO").asInteger(), q.field("DOCUMENTO").asInteger()});
        return rows;
    }
};

TEST_F(StockMovementTest, OutgoingInvoiceSendsExactQuantitiesAndNegatesADeletedOne)
{
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, OD_REGISTRO) "
         "VALUES (50, '0002', '2024-03-15', 1)");
    exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO) "
         "VALUES (50, 1, 900, 3.0, 10.5)");
    exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO) "
         "VALUES (50, 2, 901, 2.75, 4)");
    {
        // Both calls share one transaction, committed before sent() reads the table.
        db::Transaction transaction;
        // The last argument asks for the deleted form, which turns the signs around; the same
        // document is then sent again with its normal signs.
        GravarMovimentoEstoque(4, 50, true);
        GravarMovimentoEstoque(4, 50, false);
        transaction.commit();
    }
    const QList<Sent> rows = sent();
    // Two items in two calls. Rows 0 and 1 are the negated ones, rows 2 and 3 the normal ones.
    ASSERT_EQ(rows.size(), 4);
    // The document's own company, whichever is selected.
    EXPECT_EQ(rows[0].empresa, "0002");
    EXPECT_EQ(rows[0].produto, 900);
    EXPECT_DOUBLE_EQ(rows[0].quantidade, -3);
    // The value sent is the unit price, negated along with the quantity, and not the item's total
    // of 3 x 10.5 = 31.5.
    EXPECT_DOUBLE_EQ(rows[0].valor, -10.5);
    EXPECT_DOUBLE_EQ(rows[1].quantidade, -2.75);  // never rounded to a whole number
    EXPECT_DOUBLE_EQ(rows[2].quantidade, 3);
    EXPECT_DOUBLE_EQ(rows[2].valor, 10.5);
    EXPECT_DOUBLE_EQ(rows[3].quantidade, 2.75);
    EXPECT_EQ(rows[3].tipo, 4);
    EXPECT_EQ(rows[3].registro, 50);
}

TEST_F(StockMovementTest, OperationWithoutStockRowSendsNothing)
{
    // Operation 2 points to stock operation 99, which has no row, so this complete document must
    // send nothing.
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, OD_REGISTRO) VALUES (51, '0001', "
         "'2024-03-15', 2)");
    exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO) "
         "VALUES (51, 1, 900, 1, 1)");
    GravarMovimentoEstoque(4, 51, false);
    GravarMovimentoEstoque(4, 999, false);  // no such document
    GravarMovimentoEstoque(9, 51, false);   // no such kind
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(StockMovementTest, LooseDocumentsAreReadByTheirOwnItemKey)
{
    exec("INSERT INTO AVULSAENTRADA (EN_REGISTRO, CECODEMP, EN_DATA, OE_REGISTRO) VALUES (3, '0001', "
         "'2024-01-10', 1)");
    // Loose documents number their items in IT_REGISTRO and invoices in IT_NUMERO, so the item
    // query has to differ by kind.
    exec("INSERT INTO AVULSAENTRADAITENS (EN_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_QUANTIDADE, "
         "IT_VLRUNITARIO) "
         "VALUES (3, 1, 800, 5, 2)");
    // The documents have the different keys 3, 4 and 5 and the products 800 to 802, so a row read
    // from the wrong table would show up.
    exec("INSERT INTO SAIDA_AVULSA (SA_REGISTRO, CECODEMP, SA_DATA_EMISSAO, OD_REGISTRO) VALUES (4, '0001', "
         "'2024-01-11', 1)");
    exec("INSERT INTO SAIDA_AVULSA_ITENS (SA_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_QUANTIDADE, "
         "IT_VLRUNITARIO) "
         "VALUES (4, 1, 801, 1.5, 3)");
    exec("INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, OE_REGISTRO) VALUES (5, '0001', "
         "'2024-01-12', 1)");
    exec("INSERT INTO NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO) "
         "VALUES (5, 1, 802, 2, 9)");
    GravarMovimentoEstoque(1, 3, false);
    GravarMovimentoEstoque(2, 4, false);
    GravarMovimentoEstoque(3, 5, false);
    GravarMovimentoEstoque(1, 4, false);  // the exit's key names no entry
    const QList<Sent> rows = sent();
    // One row for each of the first three calls; the fourth adds none.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].produto, 800);
    EXPECT_EQ(rows[0].tipo, 1);
    EXPECT_EQ(rows[1].produto, 801);
    // An exit that is not deleted keeps a positive quantity: the sign follows the deletion flag,
    // not the direction of the document.
    EXPECT_DOUBLE_EQ(rows[1].quantidade, 1.5);
    EXPECT_EQ(rows[2].produto, 802);
    EXPECT_EQ(rows[2].registro, 5);
}

}  // namespace
}  // namespace kv::test
