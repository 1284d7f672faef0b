/*
 * Builds a BilledCommissionRun by hand, lets gravarComissoesCliente turn it into COMISSAO rows,
 * and reads each row back as one line of text so that a whole row is compared at once. titulo
 * seeds the CLITITULOS rows that tituloGerado searches by company, client and due date, and the
 * title found there shows up in the commission rows. What item puts in, linhas gives back in a
 * fixed column order. The second test writes the same run inside a db::UnitOfWork and then without
 * one, which shows who decides whether the rows stay.
 */
#include "SalesFixture.h"
#include "db/UnitOfWork.h"
#include "sales/BillingCommissions.h"

namespace kv::sales {
namespace {

// The commission rows of a client's monthly billing, written through the
// database's procedure on the real engine.
class BillingCommissionsTest : public test::SalesFixture {
protected:
    // Seeds a title of client 1 worth 300. A null geradoAuto becomes SQL NULL rather than a quoted
    // text, which is how a title without the generated mark is made.
    void titulo(int ti, const char* vencimento, const char* geradoAuto, const char* empresa = "0001")
    {
        // The integer call replaces both %1 markers first; the second call then fills %2, %3 and
        // %4 in argument order, so the company is passed last although it stands second in VALUES.
        exec(
            QString("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
                    "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_GERADOAUTO) VALUES (%1, '%4', 1, '%1', '2026-03-01', "
                    "'%2', 300, %3)")
                .arg(ti)
                .arg(vencimento, geradoAuto ? QString("'%1'").arg(geradoAuto) : QString("NULL"), empresa));
    }
    // Rates and total come as text so that Decimal takes them exactly. A seller of 0 stands for no
    // seller.
    static BilledCommissionItem item(BilledCommissionItem::Origem origem, int registro, int v1, const char* c1, int v2,
                                     const char* c2, const char* total)
    {
        BilledCommissionItem i;
        i.origem = origem;
        i.registro = registro;
        i.produto = 71;
        i.vendedor1 = v1;
        i.comissao1 = Decimal::fromString(c1);
        i.vendedor2 = v2;
        i.comissao2 = Decimal::fromString(c2);
        i.valorTotal = Decimal::fromString(total);
        return i;
    }
    // Shows NULL as "-". Without it a single NULL column would turn the whole concatenated line
    // into NULL.
    static QString nulo(const char* coluna) { return QString("COALESCE(CAST(%1 AS VARCHAR(20)), '-')").arg(coluna); }
    QStringList linhas()
    {
        // The NUMERIC casts fix the number of decimals, so a rate of 5 reads 5.00, and the DATE
        // cast drops the time. Ordering by CM_REGISTRO keeps the lines comparable with a fixed
        // list.
        return coluna("SELECT " + nulo("TI_REGISTRO") + " || ' ' || " + nulo("NF_REGISTRO") + " || ' ' || " +
                      nulo("VE_REGISTRO1") + " || ' ' || " + nulo("CAST(VE_COMISSAO1 AS NUMERIC(9,2))") + " || ' ' || " +
                      nulo("VE_REGISTRO2") + " || ' ' || " + nulo("CAST(VE_COMISSAO2 AS NUMERIC(9,2))") + " || ' ' || " +
                      nulo("FR_REGISTRO") + " || ' ' || " + nulo("LA_REGISTRO") + " || ' ' || " +
                      "CAST(CM_VLRTITULO AS NUMERIC(18,2)) || ' ' || CAST(CM_VLRPRODUTO AS NUMERIC(18,2)) || ' ' || "
                      "CAST(CM_DTACADASTRO AS DATE) FROM COMISSAO ORDER BY CM_REGISTRO");
    }
};

TEST_F(BillingCommissionsTest, OneRowPerItemWithARatedSellerTiedToTheGeneratedTitle)
{
    using O = BilledCommissionItem::Origem;
    titulo(500, "2026-04-10", "S", "0002");  // another company's billing of the shared client
    titulo(501, "2026-04-10", nullptr);      // typed by hand: not the billing's
    titulo(502, "2026-04-10", "S");
    titulo(503, "2026-04-10", "S");
    titulo(504, "2026-05-10", "S");
    // Both 502 and 503 fit the company, client and date, and the lower number is the one returned.
    // When nothing fits, the result is 0, not an error.
    EXPECT_EQ(BillingCommissions::tituloGerado("0001", 1, QDate(2026, 4, 10)), 502);
    EXPECT_EQ(BillingCommissions::tituloGerado("0002", 1, QDate(2026, 4, 10)), 500);
    EXPECT_EQ(BillingCommissions::tituloGerado("0001", 1, QDate(2026, 4, 11)), 0);
    EXPECT_EQ(BillingCommissions::tituloGerado("0003", 1, QDate(2026, 4, 10)), 0);

    BilledCommissionRun run;
    run.empresa = "0001";
    run.cliente = 1;
    run.vencimento = QDate(2026, 4, 10);
    run.nota = 801;
    run.valorTitulo = Decimal::fromString("1234.56");
    run.emissao = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    run.itens << item(O::Contrato, 11, 21, "5", 0, "0", "1000")   // first seller only
              << item(O::Contrato, 12, 0, "0", 22, "2.5", "200")  // second seller only
              << item(O::Contrato, 13, 21, "0", 22, "0", "30")    // no rate: no row
              << item(O::Contrato, 14, 21, "-1", 0, "3", "40")    // negative rate, no second seller: no row
              << item(O::Avulso, 15, 21, "3", 22, "1", "4.56");   // a manual entry, both sellers
    EXPECT_EQ(BillingCommissions::gravarComissoesCliente(run), 3);
    // Columns 7 and 8 depend on the item's origin: a Contrato item leaves its registro in
    // FR_REGISTRO (11, 12), an Avulso item in LA_REGISTRO (15). A seller without a rate is stored
    // as NULL together with the rate.
    EXPECT_EQ(linhas(), (QStringList{"502 801 21 5.00 - - 11 - 1234.56 1000.00 2026-03-31",
                                     "502 801 - - 22 2.50 12 - 1234.56 200.00 2026-03-31",
                                     "502 801 21 3.00 22 1.00 - 15 1234.56 4.56 2026-03-31"}));
}

TEST_F(BillingCommissionsTest, WithoutTitleOrInvoiceTheRowKeepsThemNullAndJoinsTheCallersWork)
{
    // No title is seeded, and nota and valorTitulo stay unset, so the row has to manage without
    // them.
    BilledCommissionRun run;
    run.empresa = "0001";
    run.cliente = 1;
    run.vencimento = QDate(2026, 4, 10);
    run.emissao = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    run.itens << item(BilledCommissionItem::Origem::Contrato, 11, 21, "5", 0, "0", "10");
    {
        // The billing's own transaction decides: rolled back, nothing stays.
        db::UnitOfWork work;
        EXPECT_EQ(BillingCommissions::gravarComissoesCliente(run), 1);
        work.rollback();
    }
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(BillingCommissions::gravarComissoesCliente(run), 1);
    // The missing title and invoice read as NULL, while the unset title value is stored as 0.00.
    EXPECT_EQ(linhas(), QStringList{"- - 21 5.00 - - 11 - 0.00 10.00 2026-03-31"});
    run.itens.clear();
    EXPECT_EQ(BillingCommissions::gravarComissoesCliente(run), 0);
}

}  // namespace
}  // namespace kv::sales
