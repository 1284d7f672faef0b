/*
 * Checks how an invoice reaches the database and what is read back around it. The tests fill the
 * fixture's data sets in memory, let the data module apply or query them, and then look at the
 * tables with plain SQL. Header, items and tax summary share one unit of work, while the invoice
 * number is reserved apart from it and outlives a rollback. The other tests cover the month's
 * accumulated figures and the column types of the invoice and import tables.
 */
#include "NotaSaidaFixture.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"

#include <QSqlQuery>

namespace kv::test {
namespace {

using InvoiceSaveTest = NotaSaidaTest;

TEST_F(InvoiceSaveTest, HeaderItemsAndSummaryCommitOrRollBackTogether)
{
    novaNota();
    adicionarItem({});
    // The second item goes in through the services data set. Both sets end up in NOTASAIDAITENS,
    // hence the count of 2 below.
    dm->cdsNfItensServ.append();
    dm->cdsNfItensServ.post();
    const int nota = dm->registroNota();
    const QString n = QString::number(nota);
    {
        db::UnitOfWork work;
        dm->AplicarNota(work);
        // Read while the unit is still open: it shows the items really were written, so the zeros
        // further down come from the rollback and not from a save that did nothing.
        EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS where NF_REGISTRO = " + n).toInt(), 2);
        work.rollback();
    }
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_REGISTRO = " + n).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS where NF_REGISTRO = " + n).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = " + n).toInt(), 0);

    // Everything is still there for another try.
    EXPECT_EQ(dm->cdsTributacaoTemp.quantidade(), 1);
    // The same key n is used again: the rollback undid the tables but left the pending changes in
    // memory, so this save writes the full invoice. Only after it are the temporary summary empty
    // and the updates gone.
    gravar();
    EXPECT_TRUE(dm->cdsTributacaoTemp.vazio());
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA where NF_REGISTRO = " + n).toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS where NF_REGISTRO = " + n).toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = " + n).toInt(), 1);
    EXPECT_FALSE(itens().updatesPending());
    EXPECT_FALSE(h().updatesPending());
}

TEST_F(InvoiceSaveTest, TheMonthsFiguresCountOnlyTheSameClientsLiveInvoices)
{
    // Each invoice carries PIS 1 and COFINS 2, so those sums also tell how many invoices were
    // counted. The cancela text goes in without quotes, so its default becomes an SQL null.
    const auto nota = [&](int registro, const char* empresa, int cliente, const char* tipo, const char* status,
                          const char* data, const char* total, const char* cancela = "null") {
        exec(QStringLiteral("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_TIPO, NF_STATUS, "
                            "NF_DTAEMISSAO, NF_VLRTOTALNF, NF_VLRPIS, NF_VLRCOFINS, NF_CANCELA) values "
                            "(%1, '%2', %3, '%4', '%5', '%6', %7, 1, 2, %8)")
                 .arg(registro)
                 .arg(QLatin1String(empresa))
                 .arg(cliente)
                 .arg(QLatin1String(tipo), QLatin1String(status), QLatin1String(data), QLatin1String(total),
                      QLatin1String(cancela)));
    };
    nota(1, "0001", 1, "S", "1", "2024-09-01 00:00:00", "100");
    // The one invoice that should count. At 23:00 on the last day of September it also checks that
    // the month's end takes in the whole day.
    nota(2, "0001", 1, "P", "1", "2024-09-30 23:00:00", "200");
    nota(3, "0001", 1, "M", "1", "2024-09-05 00:00:00", "1000");   // goods kind M
    nota(4, "0001", 1, "S", "4", "2024-09-05 00:00:00", "1000");   // status 4
    nota(5, "0001", 1, "S", "1", "2024-09-05 00:00:00", "1000", "1");  // cancelled
    nota(6, "0002", 1, "S", "1", "2024-09-05 00:00:00", "1000");   // another company
    nota(7, "0001", 2, "S", "1", "2024-09-05 00:00:00", "1000");   // another client
    nota(8, "0001", 1, "S", "1", "2024-10-01 00:00:00", "1000");   // next month
    nota(9, "0001", 1, "S", "1", "2023-09-05 00:00:00", "1000");   // a year before
    // The invoice opened here sets the client, company and month that the figures are for.
    dm->LocalizarRegistro(1);
    const invoicing::AcumuladoMes m = dm->PegarAcumuladoMes();
    // Only invoice 2 remains, giving 200; if invoice 1 counted too, the base would be 300, PIS 2
    // and COFINS 4.
    EXPECT_EQ(m.VLR_BASEACUM, dec("200"));  // the open invoice itself is left out
    EXPECT_EQ(m.VLR_PIS_ACUM, dec("1"));
    EXPECT_EQ(m.VLR_COFINS_ACUM, dec("2"));

    db::closeConnection(db::kSecondConnection);  // the query fails: zeros
    // With its connection closed the call returns normally, and the base is zero rather than the
    // 200 read before.
    const invoicing::AcumuladoMes z = dm->PegarAcumuladoMes();
    EXPECT_TRUE(z.VLR_BASEACUM.isZero());
}

TEST_F(InvoiceSaveTest, MoneyColumnsOfTheInvoiceTablesAreExact)
{
    // Only measures stay binary floats: quantities, weights and volume counts.
    const QStringList medidas{
        "NOTASAIDA.NF_PESOBRUTO1", "NOTASAIDA.NF_PESOBRUTO2", "NOTASAIDA.NF_PESOLIQ1", "NOTASAIDA.NF_PESOLIQ2",
        "NOTASAIDA.NF_QUANTIDADE1", "NOTASAIDA.NF_QUANTIDADE2", "NOTASAIDAITENS.IT_PESO",
        "NOTASAIDAITENS.IT_QUANTIDADE", "PROCESSOIMPORTACAO.IP_PESOBRUTO1", "PROCESSOIMPORTACAO.IP_PESOLIQ1",
        "PROCESSOIMPORTACAO.IP_QUANTIDADE1", "PROCESSOIMPORTACAO_ADICOES_IT.IP_PESOBRUTO1",
        "PROCESSOIMPORTACAO_ADICOES_IT.IP_PESOLIQ1", "PROCESSOIMPORTACAO_ADICOES_IT.IP_QUANTIDADE1",
        "PROCESSOIMPORTACAO_ADICOES_IT.IT_QUANTIDADE"};
    QSqlQuery q(db());
    // A column's type is held by its domain in RDB$FIELDS, hence the join; type 27 is Firebird's
    // DOUBLE PRECISION.
    ASSERT_TRUE(q.exec("select trim(RF.RDB$RELATION_NAME) || '.' || trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF "
                       "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where F.RDB$FIELD_TYPE = 27 and "
                       "RF.RDB$RELATION_NAME in ('NOTASAIDA', 'NOTASAIDAITENS', 'NOTASAIDA_TRIBUTACAO', "
                       "'PROCESSOIMPORTACAO', 'PROCESSOIMPORTACAO_ADICOES', 'PROCESSOIMPORTACAO_ADICOES_IT') "
                       "order by 1"));
    QStringList duplas;
    while (q.next())
        duplas << q.value(0).toString();
    QStringList esperadas = medidas;
    esperadas.sort();
    // The match is exact both ways: a new double column in one of the six tables fails here until
    // it is listed, and so does a listed column that changes type.
    EXPECT_EQ(duplas, esperadas);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(InvoiceSaveTest, TheNumberIsReservedOutsideTheSavesUnitAndKeptWhenItRollsBack)
{
    novaNota();
    h().setValue("NF_NUMERO", 55);
    // The call does more than ask: a false answer means the number was free and is now reserved,
    // so asking twice gives a different result.
    EXPECT_FALSE(dm->NumeroJaUtilizado());
    {
        db::UnitOfWork work;
        dm->AplicarNota(work);
        work.rollback();
    }
    // The reservation stands: a second try of the same number finds it taken.
    EXPECT_TRUE(dm->NumeroJaUtilizado());
    h().edit();
    h().setValue("NF_NUMERO", 56);
    EXPECT_FALSE(dm->NumeroJaUtilizado());
    // While a unit of work is open the reservation is refused, as it would
    // not roll back with it.
    db::UnitOfWork work;
    // A number not used before, so the exception can come only from the open unit and not from a
    // number already taken.
    h().setValue("NF_NUMERO", 57);
    EXPECT_THROW(dm->NumeroJaUtilizado(), db::DatabaseError);
}

}  // namespace
}  // namespace kv::test
