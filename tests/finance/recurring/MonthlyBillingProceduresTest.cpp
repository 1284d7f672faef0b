/*
 * Exercises the stored procedures behind monthly billing directly, without the run that normally
 * calls them: the capture of clients due in a day range, the invoice header and the invoice item.
 * Small helpers fill the parameters, execute, and read the result back as one string, so an
 * expectation shows a whole row at once. The item test needs a header first, because the item is
 * stored under the register the header procedure returns. Refusals are expected as database
 * errors, and the stored rows are checked as well.
 */
#include "RecurringFixture.h"

#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "finance/recurring/ManualRevenueEntries.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class MonthlyBillingProceduresTest : public RecurringTest {
protected:
    FixedRevenues::Item vencendo(int dia, bool ativo = true)
    {
        FixedRevenues::Item it = item("100.00", 1, 0, QDate(2024, 1, 5), ativo, 7);
        it.vencimento = dia;
        return it;
    }
    QString capturados(const char* codigo)
    {
        // The inner query sorts because list() joins rows in the order it receives them. Codes
        // come back as "1,4", without spaces, and as an empty string when nothing was captured.
        return scalar(QStringLiteral(
                          "select list(CODIGO_1, ',') from (select CODIGO_1 from CAPTURA_CODIGO where "
                          "CODIGO_EXECUCAO = '%1' order by CODIGO_1)")
                          .arg(QLatin1String(codigo)))
            .toString();
    }
    void capturar(int de, int ate, int codigo)
    {
        db::StoredProcedure sp(QStringLiteral("SP_CAPTURA_CLIENTE"));
        sp.setParam(QStringLiteral("DIAINICIAL"), de);
        sp.setParam(QStringLiteral("DIAFINAL"), ate);
        sp.setParam(QStringLiteral("CODIGOEXECUCAO"), codigo);
        sp.execute();
    }
    int nota(int numero, const char* serie)
    {
        db::StoredProcedure sp(QStringLiteral("SP_GRAVAFIXOMENSALNOTA"));
        // Every input is set to null first, so the lines below name the few that matter and the
        // others reach the procedure as null rather than unset.
        for (const QString& n : sp.inputNames())
            sp.setParam(n, QVariant());
        sp.setParam(QStringLiteral("PNF_NUMERO"), numero);
        sp.setParam(QStringLiteral("PNF_SERIE"), QString::fromLatin1(serie));
        sp.setParam(QStringLiteral("PNF_DATAEMISSAO"), QDateTime(QDate(2024, 4, 1), QTime(9, 30)));
        sp.setParam(QStringLiteral("PCFCODIGO"), 1);
        sp.setParam(QStringLiteral("PNF_CONDICAO"), QStringLiteral("10/04/2024"));
        sp.setParam(QStringLiteral("PCECODEMP"), QStringLiteral("0001"));
        sp.setParam(QStringLiteral("PUS_REGISTRO"), 3);
        return sp.execute().value(QStringLiteral("PNF_REGISTRO")).toInt();
    }
};

// A day range captures the clients with an active item or a manual entry
// tied to an item falling due in it; a second capture under the same code
// replaces its rows and leaves other codes' rows alone.
TEST_F(MonthlyBillingProceduresTest, CaptureTakesTheClientsDueInTheDayRange)
{
    produto(7, "000007", "Monitoramento");
    for (int c = 1; c <= 5; ++c)
        cliente(c, qPrintable(QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0'))), "Cliente");
    lancamento(1, {vencendo(5)});
    lancamento(2, {vencendo(20)});
    lancamento(3, {vencendo(6, false)});
    const int fixo4 = lancamento(4, {vencendo(25)});
    lancamento(5, {vencendo(26)});

    // Client 4's own item falls due on day 25, outside 1 to 10, so it is this entry of 8 April
    // that brings the client into that range.
    ManualRevenueEntries::Lancamento tied;
    tied.cliente = 4;
    tied.clienteDigitado = true;
    tied.servico = 7;
    tied.servicoDigitado = true;
    tied.valor = dec("30.00");
    tied.data = QDate(2024, 4, 8);
    tied.fixo = fixo4;
    tied.item = 1;
    ManualRevenueEntries::gravar(tied);
    // The same entry without a contract and item: client 5 must stay out of days 1 to 10 although
    // the date fits.
    ManualRevenueEntries::Lancamento loose = tied;
    loose.cliente = 5;
    loose.fixo = 0;
    loose.item = 0;
    ManualRevenueEntries::gravar(loose);

    insert(
        "insert into CAPTURA_CODIGO (CODIGO_1, DATA_EXECUCAO, CODIGO_EXECUCAO) values (?, current_timestamp, "
        "'78')",
        {2});
    // Client 1 is due on day 5 and client 4 has the tied entry; client 2 is due on day 20 and
    // client 3's item for day 6 is inactive.
    capturar(1, 10, 77);
    EXPECT_EQ(capturados("77"), QStringLiteral("1,4"));
    capturar(1, 10, 77);
    EXPECT_EQ(capturados("77"), QStringLiteral("1,4"));
    EXPECT_EQ(capturados("78"), QStringLiteral("2"));
    // Days 20, 25 and 26 now match clients 2, 4 and 5, and client 1 is gone, since a new capture
    // replaces the rows of code 77.
    capturar(20, 31, 77);
    EXPECT_EQ(capturados("77"), QStringLiteral("2,4,5"));
}

// The header is an automatic service invoice with its number reserved; a
// number taken in the company and series, by a reservation or by a stored
// invoice, fails with the engine's unique-key error and writes no invoice.
TEST_F(MonthlyBillingProceduresTest, InvoiceHeaderReservesItsNumber)
{
    const int primeira = nota(150, "1");
    EXPECT_GT(primeira, 0);
    EXPECT_EQ(
        scalar(QStringLiteral("select NF_NUMERO || '|' || NF_SERIE || '|' || NF_GERADAAUTO || '|' || NF_TIPO "
                              "|| '|' || NF_CONDICAO || '|' || CECODEMP || '|' || US_REGISTRO from NOTASAIDA "
                              "where NF_REGISTRO = %1")
                   .arg(primeira))
            .toString(),
        QStringLiteral("150|1|S|S|10/04/2024|0001|3"));
    EXPECT_GT(nota(150, "RO"), primeira) << "another series numbers apart";

    // A stored invoice holding 151 without a reservation row.
    exec(
        QStringLiteral("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_STATUS) values "
                       "(900, '0001', 151, '1', '1')"));
    // 150 was reserved by the call above, while 151 exists just as a stored invoice, so the two
    // values meet the refusal by different ways.
    for (int tomado : {150, 151}) {
        try {
            nota(tomado, "1");
            ADD_FAILURE() << tomado << " was not refused";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.isUniqueKeyViolation()) << e.engineCode() << " " << e.message().toStdString();
        }
    }
    // The three are 150 in series 1, 150 in series RO and the 151 inserted directly; the refused
    // calls added none.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDA")).toInt(), 3);
}

// An item keeps its amounts exact, the product's ICMS rate as a rate and its
// observation lines; an item number is taken once per invoice.
TEST_F(MonthlyBillingProceduresTest, InvoiceItemIsWrittenWhole)
{
    const int nf = nota(42, "1");
    db::StoredProcedure sp(QStringLiteral("SP_GRAVAFIXOMENSAITENS"));
    for (const QString& n : sp.inputNames())
        sp.setParam(n, QVariant());
    sp.setParam(QStringLiteral("PNF_REGISTRO"), nf);
    sp.setParam(QStringLiteral("PIT_NUMERO"), 1);
    sp.setParam(QStringLiteral("PIT_QUANTIDADE"), dec("12"));
    // Despite its name this input is a rate: 18 comes back in IT_ALQICMS as 18.0000, and
    // IT_VLRICMS stays null, which the query shows as "nulo".
    sp.setParam(QStringLiteral("PIT_VLRICMS"), dec("18"));
    sp.setParam(QStringLiteral("PIT_VLRUNITARIO"), dec("50.00"));
    sp.setParam(QStringLiteral("PIT_VLRTOTAL"), dec("600.00"));
    sp.setParam(QStringLiteral("PIT_DESCRICAO"), QStringLiteral("Rastreamento de frota"));
    sp.setParam(QStringLiteral("PIT_ALQISS"), dec("5"));
    sp.setParam(QStringLiteral("PIT_VLRISS"), dec("50.025"));
    sp.setParam(QStringLiteral("POBS1"), QStringLiteral("ABC1234|DEF5678"));
    sp.setParam(QStringLiteral("POBS10"), QStringLiteral("última"));
    sp.execute();
    EXPECT_EQ(
        scalar(QStringLiteral("select cast(IT_QUANTIDADE as integer) || '|' || IT_ALQICMS || '|' || "
                              "coalesce(cast(IT_VLRICMS as varchar(20)), 'nulo') "
                              "|| '|' || IT_VLRTOTAL || '|' || IT_VLRISS || '|' || OBS1 || '|' || OBS10 from "
                              "NOTASAIDAITENS where NF_REGISTRO = %1 and IT_NUMERO = 1")
                   .arg(nf))
            .toString(),
        QStringLiteral("12|18.0000|nulo|600.0000|50.0250|ABC1234|DEF5678|última"));
    // The parameters are still set, so this repeats item 1 of the same invoice.
    EXPECT_THROW(sp.execute(), db::DatabaseError);
}

}  // namespace
}  // namespace kv::finance::recurring
