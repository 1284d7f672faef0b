/*
 * Exercises the database side of invoicing: the stored procedures that reserve numbers and hand
 * out keys, and the import tables with the data sets that fill them. The first tests call
 * procedures or insert rows directly and read the result back. The last one goes through the data
 * module, building a process, its additions and an item in memory, each linked by its parent's
 * key, before applying them in one unit of work.
 */
#include "NotaSaidaFixture.h"

#include "db/StoredProcedure.h"

namespace kv::test {
namespace {

using InvoiceSchemaTest = NotaSaidaTest;

// Returns 0 when the number was free, in which case the call has also reserved it, and a value
// above 0 when it was taken. The company is always 0001.
int reservar(const char* serie, int numero)
{
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_SEQUENCIA"));
    sp.setParam("PCECODEMP", "0001");
    sp.setParam("PSERIE", QString::fromLatin1(serie));
    sp.setParam("PNF_NUMERO", numero);
    sp.setParam("PNF_STATUS", "1");
    return sp.execute().value("RNUMERO").toInt();
}

TEST_F(InvoiceSchemaTest, ANumberIsReservedOncePerCompanyAndSeries)
{
    EXPECT_EQ(reservar("1", 100), 0);
    EXPECT_GT(reservar("1", 100), 0);
    EXPECT_EQ(reservar("2", 100), 0);
    // These two rows bypass the procedure, so nothing is reserved for 200 or 201 yet and the
    // answers below depend on the stored invoices and their status.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_STATUS) values (1, '0001', '1', 200, '1')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_STATUS) values (2, '0001', '1', 201, '2')");
    EXPECT_GT(reservar("1", 200), 0);  // a stored invoice has it
    EXPECT_EQ(reservar("1", 201), 0);  // a cancelled one does not
    // The three calls that returned 0 left one row each: series 1 number 100, series 2 number 100
    // and series 1 number 201. The refused calls added none.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA").toInt(), 3);
}

TEST_F(InvoiceSchemaTest, KeyProceduresGiveNewKeys)
{
    for (const char* nome : {"SP_GENERATOR_NOTASAIDA", "SP_GENERATOR_IMPORTACAO", "SP_GENERATOR_IMPORTACAO_AD",
                             "SP_GENERATOR_IMPORTACAO_AD_IT"}) {
        db::StoredProcedure sp(QString::fromLatin1(nome));
        const int primeiro = sp.execute().value("REGISTRO").toInt();
        const int segundo = sp.execute().value("REGISTRO").toInt();
        EXPECT_GT(primeiro, 0) << nome;
        // Only growth is required, not steps of one, so gaps between keys are fine.
        EXPECT_GT(segundo, primeiro) << nome;
    }
}

TEST_F(InvoiceSchemaTest, AnImportProcessKeepsExactAmounts)
{
    exec("insert into PROCESSOIMPORTACAO (IP_REGISTRO, CECODEMP, IP_NUMERO, IP_VLRMOEDA, IP_VLRCIF, IP_STATUS) "
         "values (1, '0001', '1234', 5.4321, 12345678.9999, 'P')");
    exec("insert into PROCESSOIMPORTACAO_ADICOES (IA_REGISTRO, IP_REGISTRO, IA_NUMERO, IA_ALQII, IA_STATUS) "
         "values (1, 1, 1, 14.5, 'B')");
    exec("insert into PROCESSOIMPORTACAO_ADICOES_IT (IT_REGISTRO, IP_REGISTRO, IA_REGISTRO, IT_NUMERO, "
         "IT_QUANTIDADE, IT_VLRUNITARIO) values (1, 1, 1, 1, 2.5, 0.1)");
    // Compared as decimals at four places, so a lost digit in 12345678.9999 would show and
    // trailing zeros would not matter.
    EXPECT_EQ(Decimal::fromString(scalar("select IP_VLRCIF from PROCESSOIMPORTACAO").toString()).rounded(4),
              dec("12345678.9999"));
    EXPECT_EQ(scalar("select IA_STATUS from PROCESSOIMPORTACAO_ADICOES").toString().trimmed(), "B");
    EXPECT_EQ(scalar("select count(*) from PROCESSOIMPORTACAO_ADICOES_IT where IA_REGISTRO = 1").toInt(), 1);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(InvoiceSchemaTest, NewImportRowsTakeKeysNumbersAndDefaults)
{
    auto& im = dm->importacao;
    im.quImportacao.setParam("data1", "0001");
    im.quImportacao.setParam("data2", 0);
    im.quImportacao.open();
    im.quImportacao.append();
    im.quImportacao.setValue("CECODEMP", "0001");
    // The key is already there after append, before anything is posted or applied, so the
    // additions can refer to the process while it exists only in memory.
    const int processo = int(im.quImportacao.field("IP_REGISTRO").asInteger());
    EXPECT_GT(processo, 0);
    im.quImportacao.post();

    im.quAdicao.setParam("data1", processo);
    im.quAdicao.open();
    // Numbers run 1, 2 within the process although neither row is in the database yet; each is
    // posted before the next is appended.
    for (int n = 1; n <= 2; ++n) {
        im.quAdicao.append();
        EXPECT_EQ(im.quAdicao.field("IA_NUMERO").asInteger(), n);
        EXPECT_EQ(im.quAdicao.field("IP_REGISTRO").asInteger(), processo);
        EXPECT_EQ(im.quAdicao.field("IA_RTICMSTIPO").asString(), "1");
        EXPECT_EQ(im.quAdicao.field("IA_CALC_ICMS_VALOR").asString(), "S");
        EXPECT_EQ(im.quAdicao.field("IA_CALC_II_VALOR").asString(), "N");
        im.quAdicao.post();
    }
    // Read after the loop, so this is the key of the addition posted last, number 2. The item
    // numbering still starts at 1 under it.
    const int adicao = int(im.quAdicao.field("IA_REGISTRO").asInteger());
    im.quAdicaoItens.setParam("data1", processo);
    im.quAdicaoItens.setParam("data2", adicao);
    im.quAdicaoItens.open();
    im.quAdicaoItens.append();
    EXPECT_EQ(im.quAdicaoItens.field("IT_NUMERO").asInteger(), 1);
    EXPECT_EQ(im.quAdicaoItens.field("IA_REGISTRO").asInteger(), adicao);
    im.quAdicaoItens.post();

    {
        db::UnitOfWork work;
        // Parents go first, so a row's process and addition are written before it. Sharing one
        // transaction keeps a failure from leaving a process without its parts.
        im.quImportacao.applyUpdates(work.transaction());
        im.quAdicao.applyUpdates(work.transaction());
        im.quAdicaoItens.applyUpdates(work.transaction());
        work.commit();
    }
    EXPECT_EQ(scalar("select count(*) from PROCESSOIMPORTACAO_ADICOES where IP_REGISTRO = " +
                     QString::number(processo)).toInt(), 2);
    // Applying the rows also leaves a trace in TABLOG, though nothing in this test writes there
    // directly.
    EXPECT_GT(scalar("select count(*) from TABLOG").toInt(), 0);

    im.cdsConsultaImportacao_Ad.setParam("data1", processo);
    im.cdsConsultaImportacao_Ad.open();
    EXPECT_EQ(im.cdsConsultaImportacao_Ad.recordCount(), 2);
    // The condition is added before the parameter is set and the query opened, as :empresa exists
    // only in this added text. It starts with "and", so it relies on the query already ending in a
    // where clause.
    im.cdsConsultaImportacao.sql().append(QStringLiteral(" and I.CECODEMP = :empresa"));
    im.cdsConsultaImportacao.setParam("empresa", "0001");
    im.cdsConsultaImportacao.open();
    EXPECT_EQ(im.cdsConsultaImportacao.recordCount(), 1);
}

}  // namespace
}  // namespace kv::test
