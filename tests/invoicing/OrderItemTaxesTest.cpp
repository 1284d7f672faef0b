/*
 * Tests how a sales order becomes an outgoing invoice, from SQL rows to stored tax amounts. A test
 * resets the shared rows with base(), changes what it needs, and lets ImportarPedido fill the
 * header and item datasets of dm. It then reads those datasets, or saves with GravarNotaSaida and
 * queries the tables. The order split is driven by SairPedido and ContinuarPedido, which reach the
 * import, the save and the next invoice through callbacks. Because dm, the company settings and
 * the message box replies are shared, base() has to come before a test's own changes, and replies
 * are queued before the call that asks.
 */
#include "CabecalhoFixture.h"

#include "invoicing/BarraNota.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ImportacaoPedido.h"
#include "invoicing/PedidoNota.h"
#include "invoicing/TitulosNotaSaida.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "sales/OrderApproval.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

using invoicing::AcoesPedido;
using invoicing::ResultadoGravacao;

// Order 101 of client 1 (RJ, the company is in SP) under operation 1, whose
// natures are 1 (same state), 2 (other state), 3 (same state with ST) and 4
// (other state with ST). Its one goods item sells 10 of product 10 at 100
// (subtotal and total 1000) under situation 000; the product, of fiscal
// class CF1, has an ICMS rate of 12 and nothing else.
class OrderItemTaxesTest : public CabecalhoTest {
protected:
    // Runs once per test, after the parent fixture has set up the data it owns. The rows inserted
    // here are not deleted by base(), which only puts their changeable columns back, so anything a
    // test alters in them must be covered there or set by that test.
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (3, '5403')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (4, '6403')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (5, '060', '3', "
             "'S')");
        // The four nature columns hold records 1 to 4, so a column's suffix is one less than the
        // record it points to: an ST item going to another state uses NO_REGISTRO3 and ends with
        // NO_REGISTRO 4. The tests compare the record number, not the suffix.
        exec(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO, NO_REGISTRO1, "
            "NO_REGISTRO2, NO_REGISTRO3) values (1, '0001', '0012', 'VENDA', 1, 2, 3, 4)");
        // The order has two identities: record 101, which ImportarPedido takes, and number 15,
        // which a user types in NF_NUMEROPEDIDO and which appears in the messages.
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, OD_REGISTRO, "
             "PV_VLRTOTALNF) "
             "values (101, '0001', 15, 1, 1, 1000)");
    }

    // The base rows every case starts from.
    void base()
    {
        // The table test calls this once per case in the same database, so these rows are deleted
        // before they are inserted again under the same keys. ALQICMS and CLASSIFICACAO_FISCAL_UF
        // stay empty; a case that needs a state's rate or margin adds its own row.
        for (const char* t :
             {"PEDIDOVENDASITENS", "PRODUTOS", "CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL_UF", "ALQICMS"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        // The operation, natures, client and order are kept between cases, so the columns that a
        // case may have filled are blanked instead. A situation left on the operation would
        // otherwise win over the fiscal class in the next case.
        exec("update OPSAIDA set RTC_CODIGO = null, RTI_CODIGO = null");
        exec("update NATUREZAOPE set RTC_CODIGO = null, RTI_CODIGO = null");
        exec("update CLIENTES set CL_EST = 'RJ'");
        // Only the amounts go back. VE_APROVADO, NV_REGISTRO and FO_REGISTRO of the order are not
        // touched here, so a test that depends on them sets them itself.
        exec("update PEDIDOVENDAS set PV_VLRTOTALNF = 1000, PV_VLRSEGURO = null, PV_VLRFRETE = null, "
             "PV_VLROUTRASDESP = null");
        // The weight of 2 per unit is what makes the item's IT_PESO 20 for a quantity of 10.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CLASSFISCAL, PR_ALQICMS, PR_PESO) "
             "values (10, '0001', '000010', 'CF1', 12, 2)");
        exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO) values (1, 'CF1')");
        // The item brings its own situation 000, which the import keeps. Cases about the other
        // sources must first set IT_RTICMS to null, or those sources are not consulted for it.
        exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
             "IT_UNIDADE, IT_ESTOQUE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS, "
             "IT_RTICMSTIPO) values (101, 1, 10, '000010', 'PARAFUSO', 'UN', 'S', 10, 100, 1000, 1000, "
             "'000', '1')");
        // These settings are not in the database rows reset above. Two of the cases insert them,
        // and without the removal they would still apply to the cases that follow.
        configuracaoEmpresa().codigos.remove(QStringLiteral("CO_EPPME"));
        configuracaoEmpresa().codigos.remove(QStringLiteral("CO_UNDMEDMULTIPLA"));
        // All cases of a test share dm, so each one leaves the invoice filled by the previous
        // import and starts a new one.
        dm->LocalizarRegistro(0);
        novaNota();
        // The client is blanked on the new invoice because the order brings its own, client 1,
        // whose state decides between the natures.
        h().setValue("CFCODIGO", QVariant());
        dm->formulario.aliquotaIcmsSimples = Decimal();
        // With the limit off an order is not cut into parts by its number of lines. The split
        // tests turn it on after calling base().
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
    }
    // Order items 2 to 45: one unit of product 10 at 10,00 each.
    void itensAte45()
    {
        // Starts at 2 because base() has already inserted item 1, so base() must have run first.
        // Together they make 45 items, which at 20 lines per invoice gives parts of 20, 20 and 5.
        for (int i = 2; i <= 45; ++i)
            exec(QStringLiteral(
                     "insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, "
                     "IT_DESCRICAO, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS) "
                     "values (101, %1, 10, '000010', 'PARAFUSO', 1, 10, 10, 10, '000')")
                     .arg(i));
    }
};

// An expected column of the imported goods item (or, with "NF_", of the
// header): a text, or an amount compared as a number.
struct Valor {
    // Both strings are held as pointers and not copied, so they must outlive the Valor; the cases
    // pass string literals.
    const char* coluna;
    const char* esperado;
    // Text comparison keeps what a number would lose: the leading zero of 060, and the difference
    // between a blank situation and 0.
    bool texto;
};
Valor txt(const char* c, const char* v)
{
    return {c, v, true};
}
Valor num(const char* c, const char* v)
{
    return {c, v, false};
}

// Covers the order in which the sources are consulted. For the ICMS situation the item's own comes
// first, then the operation, the fiscal class and the header's nature; for the ST margin the
// product comes before the state's row. Nothing is saved here: the expected values are read from
// the datasets as the import leaves them.
TEST_F(OrderItemTaxesTest, EachSourceFillsWhatTheEarlierOnesLeftBlankAndTheItemIsWorkedOutFromThem)
{
    struct Caso {
        const char* nome;
        // Run after base(), so each statement changes the base rows and not the result of an
        // earlier case.
        QStringList sql;
        // For settings that live outside the database. It may be empty, and is therefore tested
        // before it is called.
        std::function<void()> preparar;
        // Only the columns listed are compared; a case says nothing about the others.
        QList<Valor> esperado;
    };
    // Some amounts traced: insurance is 30 x 100 / 300 = 10, which raises the base to 110 and the
    // ICMS at 12 % to 13.2. A PIS/COFINS reduction of 10 % leaves 900 of 1000, so 1 % gives 9 and
    // 3 % gives 27. A base reduction of 20 % leaves 800, and 12 % of it is 96. The discounts 50 +
    // 50 are 100 on a gross 10 x 100, a rate of 10 %. The IPI of 100 enters the ICMS base, giving
    // 1100, under IT_RTICMSTIPO '2'.
    const QList<Caso> casos{
        {"a taxed item in another state keeps its situation and takes the interstate nature",
         {},
         {},
         {txt("IT_RTICMS", "000"), num("NO_REGISTRO", "2"), num("IT_ALQICMS", "12"),
          num("IT_VLRBASEICMS", "1000"), num("IT_VLRICMS", "120"), num("IT_VLRTOTAL", "1000"),
          num("IT_QUANTIDADE", "10"), num("IT_PESO", "20"), num("IT_VLRBASESUBS", "0")}},
        {"060 from the fiscal class, with ST in another state: NO_REGISTRO3",
         {"update PEDIDOVENDASITENS set IT_RTICMS = null",
          "update CLASSIFICACAO_FISCAL set CF_SAI_RTC_CODIGO = '060'"},
         {},
         {txt("IT_RTICMS", "060"), num("NO_REGISTRO", "4")}},
        {"060 within the company's state: NO_REGISTRO2",
         {"update PEDIDOVENDASITENS set IT_RTICMS = null",
          "update CLASSIFICACAO_FISCAL set CF_SAI_RTC_CODIGO = '060'", "update CLIENTES set CL_EST = 'SP'"},
         {},
         {txt("IT_RTICMS", "060"), num("NO_REGISTRO", "3")}},
        {"the operation's situation comes before the fiscal class's",
         {"update PEDIDOVENDASITENS set IT_RTICMS = null", "update OPSAIDA set RTC_CODIGO = '010'",
          "update CLASSIFICACAO_FISCAL set CF_SAI_RTC_CODIGO = '060'"},
         {},
         {txt("IT_RTICMS", "010"), num("NO_REGISTRO", "4")}},
        {"situations no source gives come from the header's nature, else the product",
         {"update PEDIDOVENDASITENS set IT_RTICMS = null",
          "update NATUREZAOPE set RTC_CODIGO = '090' where NO_REGISTRO = 2",
          "update PRODUTOS set RTI_CODIGO = '050'"},
         {},
         {txt("IT_RTICMS", "090"), txt("IT_RTIPI", "050"), num("IT_VLRBASEIPI", "1000"),
          num("NO_REGISTRO", "2")}},
        {"the product's margin 40 before the state's 35",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '010'", "update PRODUTOS set PR_ALQMARGEM = 40",
          "insert into CLASSIFICACAO_FISCAL_UF (CFU_REGISTRO, CF_REGISTRO, CF_CODIGO, UF_DESTINO, "
          "CF_SAI_IVA_ST, "
          "CF_SAI_ALIQUOTA_ICMS) values (1, 1, 'CF1', 'RJ', 35, 17)"},
         {},
         {num("IT_ALQIVA", "40"), num("IT_ALQSUBSICMS", "17"), num("IT_VLRBASESUBS", "1400")}},
        {"without the product's margin the state's 35",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '010'",
          "insert into CLASSIFICACAO_FISCAL_UF (CFU_REGISTRO, CF_REGISTRO, CF_CODIGO, UF_DESTINO, "
          "CF_SAI_IVA_ST) "
          "values (1, 1, 'CF1', 'RJ', 35)"},
         {},
         {num("IT_ALQIVA", "35"), num("IT_VLRBASESUBS", "1350")}},
        {"base 1000, margin 40, ST 18 and ICMS 120 give 1400, 252 and 132",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '010'",
          "update PRODUTOS set PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18"},
         {},
         {num("IT_VLRBASEICMS", "1000"), num("IT_VLRICMS", "120"), num("IT_ALQSUBSICMS", "18"),
          num("IT_VLRBASESUBS", "1400"), num("IT_VLRICMSSUBS", "252"), num("IT_VLRRETIDA", "132"),
          num("NO_REGISTRO", "4")}},
        {"no ST rate anywhere: the destination's internal rate",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '010'",
          "insert into ALQICMS (AL_REGISTRO, AL_DESTINO, RJ_) values (1, 'RJ', 19)"},
         {},
         {num("IT_ALQSUBSICMS", "19")}},
        {"insurance 30 of an order of 300: 10 to an item of 100",
         {"update PEDIDOVENDAS set PV_VLRTOTALNF = 300, PV_VLRSEGURO = 30",
          "update PEDIDOVENDASITENS set IT_QUANTIDADE = 1, IT_VLRSUBTOTAL = 100, IT_VLRTOTAL = 100"},
         {},
         {num("IT_VLRSEGURO", "10"), txt("IT_SOMASEGURO", "S"), txt("NF_SOMASEGURO", "S"),
          num("IT_VLRBASEICMS", "110"), num("IT_VLRICMS", "13.2"), num("IT_VLRTOTAL", "110"),
          num("IT_VLRFRETE", "0")}},
        {"IPI 003 goes to the others column",
         {"update OPSAIDA set RTI_CODIGO = '003'"},
         {},
         {txt("IT_RTIPI", "003"), num("IT_VLROUTRASIPI", "1000"), num("IT_VLRBASEIPI", "0"),
          num("IT_VLRISENTASIPI", "0")}},
        {"IPI 002 goes to the exempt column",
         {"update CLASSIFICACAO_FISCAL set CF_SAI_RTI_CODIGO = '002', CF_SAI_ALIQUOTA_IPI = 10"},
         {},
         {txt("IT_RTIPI", "002"), num("IT_VLRISENTASIPI", "1000"), num("IT_VLRBASEIPI", "0"),
          num("IT_ALQIPI", "10"), num("IT_VLRIPI", "100"), num("IT_VLRTOTAL", "1000")}},
        {"IPI in the ICMS base and the total",
         {"update PEDIDOVENDASITENS set IT_RTICMSTIPO = '2', IT_ALQIPI = 10, IT_VLRTOTAL = 1100"},
         {},
         {txt("IT_RTIPI", ""), num("IT_VLRBASEIPI", "1000"), num("IT_VLRIPI", "100"),
          num("IT_VLRBASEICMS", "1100"), num("IT_VLRTOTAL", "1100")}},
        {"PIS 06 leaves its base and value at 0 whatever the rate",
         {"update PRODUTOS set RTP_SAI_CODIGO_PIS = '06', PR_ALQPISPASEP = 1.65, RTP_SAI_CODIGO_COFINS = "
          "'01', "
          "PR_ALQCOFINS = 7.6"},
         {},
         {txt("RTP_CODIGO_PIS", "06"), num("IR_ALQPIS", "1.65"), num("IT_BASEPIS", "0"),
          num("IT_VLRPIS", "0"), txt("RTP_CODIGO_COFINS", "01"), num("IT_BASECOFINS", "1000"),
          num("IT_VLRCOFINS", "76")}},
        {"PIS and COFINS of the fiscal class, with its base reduction",
         {"update CLASSIFICACAO_FISCAL set RTP_SAI_CODIGO_PIS = '01', RTP_SAI_CODIGO_COFINS = '99', "
          "CF_SAI_PIS_PERC = 1, CF_SAI_COFINS_PERC = 3, CF_ALQ_REDUCAO_PISCOFINS = 10"},
         {},
         {txt("RTP_CODIGO_PIS", "01"), num("IT_BASEPIS", "900"), num("IT_VLRPIS", "9"),
          txt("RTP_CODIGO_COFINS", "99"), num("IT_BASECOFINS", "900"), num("IT_VLRCOFINS", "27")}},
        {"a situation of kind 2 ends with no ICMS or ST though a rate was found",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '040'", "update PRODUTOS set PR_ALQICMSSUB = 18"},
         {},
         {txt("IT_RTICMS", "040"), num("IT_ALQICMS", "0"), num("IT_VLRBASEICMS", "0"), num("IT_VLRICMS", "0"),
          num("IT_VLRBASESUBS", "0"), num("IT_VLRICMSSUBS", "0"), num("NO_REGISTRO", "2")}},
        {"a blank enquadramento everywhere gives 999",
         {},
         {},
         {txt("IT_ENQUADRAMENTOIPI", "999"), txt("IT_CEST", "")}},
        {"the fiscal class's enquadramento and CEST where the product has none",
         {"update CLASSIFICACAO_FISCAL set CF_SAI_ENQUADRAMENTOIPI = '302', CF_SAI_CEST = '0100100'"},
         {},
         {txt("IT_ENQUADRAMENTOIPI", "302"), txt("IT_CEST", "0100100")}},
        {"the product's enquadramento and CEST first",
         {"update PRODUTOS set PR_SAI_ENQUADRAMENTOIPI = '101', PR_SAI_CEST = '0200200'",
          "update CLASSIFICACAO_FISCAL set CF_SAI_ENQUADRAMENTOIPI = '302', CF_SAI_CEST = '0100100'"},
         {},
         {txt("IT_ENQUADRAMENTOIPI", "101"), txt("IT_CEST", "0200200")}},
        {"the Simples credit rate is the ICMS rate and, with ST, the ST rate",
         {"update PEDIDOVENDASITENS set IT_RTICMS = '010'", "update PRODUTOS set PR_ALQICMSSUB = 18"},
         [this] {
             // Both settings are needed for this case: the flag and the rate. The 2.56 then
             // replaces the product's ICMS 12 and also its ST 18, and 1000 x 2.56 % gives 25.6.
             // The next base() clears both.
             configuracaoEmpresa().codigos.insert(QStringLiteral("CO_EPPME"), QStringLiteral("S"));
             dm->formulario.aliquotaIcmsSimples = dec("2.56");
         },
         {num("IT_ALQICMS", "2.56"), num("IT_VLRICMS", "25.6"), num("IT_ALQSUBSICMS", "2.56")}},
        {"the base reduction of the state's rules goes into the base",
         {"insert into CLASSIFICACAO_FISCAL_UF (CFU_REGISTRO, CF_REGISTRO, CF_CODIGO, UF_DESTINO, "
          "CF_SAI_REDUCAO_BASE) values (1, 1, 'CF1', 'RJ', 20)"},
         {},
         {num("IT_ALQREDICMS", "20"), num("IT_VLRBASEICMS", "800"), num("IT_VLRICMS", "96")}},
        {"discounts: the order's own and its share of the order's",
         {"update PEDIDOVENDASITENS set IT_VLRDESCONTO = 50, IT_VLRDESCRATEIO = 50"},
         {},
         {num("IT_VLRDESCONTO", "100"), num("IT_ALQDESCONTO", "10")}},
        {"a gross value of 0 gives a discount rate of 0",
         {"update PEDIDOVENDASITENS set IT_VLRUNITARIO = 0, IT_VLRDESCONTO = 5"},
         {},
         {num("IT_VLRDESCONTO", "5"), num("IT_ALQDESCONTO", "0")}},
        {"with several units of measure the order's quantity reaches the item",
         {},
         [] {
             configuracaoEmpresa().codigos.insert(QStringLiteral("CO_UNDMEDMULTIPLA"), QStringLiteral("S"));
         },
         {num("IT_OPERACAO", "1"), num("IT_QUANTIDADE", "10"), num("IT_PESO", "20")}},
    };
    // The order inside the loop matters: base() wipes the database rows and settings, then the SQL
    // and the preparation apply the case, and only then does the import read them.
    for (const Caso& c : casos) {
        // Adds the case's name to any failure inside the loop, since all cases share the same
        // assertion lines.
        SCOPED_TRACE(c.nome);
        base();
        for (const QString& s : c.sql)
            exec(s);
        if (c.preparar)
            c.preparar();
        ImportarPedido(*dm, 101, 1);
        // Fatal on purpose: the checks below read the current row, so without exactly one item
        // they would mean nothing. It ends the whole test, and the later cases are not run.
        ASSERT_EQ(itens().recordCount(), 1);
        itens().first();
        for (const Valor& v : c.esperado) {
            SCOPED_TRACE(v.coluna);
            const QString coluna = QString::fromLatin1(v.coluna);
            const db::DataSet& ds = coluna.startsWith(QLatin1String("NF_")) ? h() : itens();
            // The text is trimmed so that padding spaces from the database do not count as a
            // difference. Both branches use EXPECT, so one wrong column does not hide the next
            // one.
            if (v.texto)
                EXPECT_EQ(ds.field(coluna).asString().trimmed(), QString::fromLatin1(v.esperado));
            else
                EXPECT_EQ(ds.field(coluna).asDecimal(), dec(v.esperado))
                    << ds.field(coluna).asString().toStdString();
        }
    }
}

// The worked-out items are what the save stores: the goods item with its ST
// and nature, the summary row of that nature, and a service item with the
// order's ISS; the order goes to level 99.
TEST_F(OrderItemTaxesTest, ASavedOrderInvoiceStoresItsWorkedOutItemsAndTheirSummary)
{
    base();
    // The level the save must move the order to: record 9, which is what the last check of this
    // test finds in the order's NV_REGISTRO.
    exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL) values (9, 99)");
    exec("update PEDIDOVENDASITENS set IT_RTICMS = '010'");
    // An item under ST needs its CEST to be saved.
    exec("update PRODUTOS set PR_ALQMARGEM = 40, PR_ALQICMSSUB = 18, PR_SAI_CEST = '0100100'");
    // 1000 of goods plus 500 of service, to agree with the service item added next.
    exec("update PEDIDOVENDAS set PV_VLRTOTALNF = 1500");
    // A service line of the order carries its ISS in the IPI columns: IT_ALQIPI 5 and IT_VLRIPI 25
    // (500 x 5 %) are expected back as IT_ALQISS and IT_VLRISS on the invoice.
    exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, "
         "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_ALQIPI, IT_VLRIPI, IT_RTICMS) "
         "values (101, 10001, 'SRV01', 'MONTAGEM', 'HR', 5, 100, 500, 500, 5, 25, '000')");
    ImportarPedido(*dm, 101, 1);
    // The import separates the order's two lines: the goods item goes to the main item dataset and
    // the service to cdsNfItensServ.
    ASSERT_EQ(itens().recordCount(), 1);
    ASSERT_EQ(dm->cdsNfItensServ.recordCount(), 1);
    // The record number is already known before the save, and it is the key for all the queries
    // below.
    const int id = dm->registroNota();
    const ResultadoGravacao r = GravarNotaSaida(*dm, {});
    ASSERT_TRUE(r.gravada) << textos().join(" | ").toStdString();

    // Reads one stored column of one item. The column name is put into the SQL text because an
    // identifier cannot be passed as a query parameter.
    const auto coluna = [&](const char* c, int item) {
        return scalar(
            QStringLiteral("select %1 from NOTASAIDAITENS where NF_REGISTRO = %2 and IT_NUMERO = %3")
                .arg(QLatin1String(c))
                .arg(id)
                .arg(item));
    };
    // Goes through text to Decimal so that amounts are compared exactly, without a binary floating
    // point step.
    const auto numero = [&](const char* c, int item) {
        return Decimal::fromString(coluna(c, item).toString());
    };
    // Two datasets on screen, but one table: goods and service items are stored together, told
    // apart by IT_TIPOPRODUTO.
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from NOTASAIDAITENS where NF_REGISTRO = %1").arg(id)).toInt(),
        2);
    EXPECT_EQ(coluna("IT_TIPOPRODUTO", 1).toString(), "P");
    EXPECT_EQ(coluna("IT_RTICMS", 1).toString(), "010");
    EXPECT_EQ(coluna("NO_REGISTRO", 1).toInt(), 4);
    EXPECT_EQ(numero("IT_VLRBASEICMS", 1), dec("1000"));
    EXPECT_EQ(numero("IT_VLRICMS", 1), dec("120"));
    EXPECT_EQ(numero("IT_VLRBASESUBS", 1), dec("1400"));
    EXPECT_EQ(numero("IT_VLRICMSSUBS", 1), dec("252"));
    EXPECT_EQ(numero("IT_VLRRETIDA", 1), dec("132"));
    EXPECT_EQ(coluna("IT_ENQUADRAMENTOIPI", 1).toString(), "999");
    EXPECT_EQ(coluna("IT_CEST", 1).toString(), "0100100");
    EXPECT_EQ(coluna("IT_TIPOPRODUTO", 10001).toString(), "S");
    EXPECT_EQ(numero("IT_ALQISS", 10001), dec("5"));
    EXPECT_EQ(numero("IT_VLRISS", 10001), dec("25"));
    EXPECT_EQ(numero("IT_VLRTOTAL", 10001), dec("500"));
    EXPECT_EQ(coluna("IT_QUANTIDADE", 10001).toDouble(), 5.0);
    // The service has situation 000, without ST, so it takes the plain nature for another state
    // while the goods item of the same invoice takes nature 4.
    EXPECT_EQ(coluna("NO_REGISTRO", 10001).toInt(), 2);

    // Two items under two natures give a single summary row: the service item's nature 2 has none.
    ASSERT_EQ(
        scalar(QStringLiteral("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(id))
            .toInt(),
        1);
    const auto resumo = [&](const char* c) {
        return Decimal::fromString(
            scalar(QStringLiteral("select %1 from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %2")
                       .arg(QLatin1String(c))
                       .arg(id))
                .toString());
    };
    EXPECT_EQ(
        scalar(QStringLiteral("select NO_CODIGO from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(id))
            .toString()
            .trimmed(),
        "6403");
    // The goods item's ICMS rate is 12, so its base and value are found in the columns ending in
    // 12. As it is the only item summarised, the totals equal the item's own amounts.
    EXPECT_EQ(resumo("TRIBUTACAO_BASE12"), dec("1000"));
    EXPECT_EQ(resumo("TRIBUTACAO_VLR12"), dec("120"));
    EXPECT_EQ(resumo("TRIBUTACAO_BASESUBS"), dec("1400"));
    EXPECT_EQ(resumo("TRIBUTACAO_VLRSUBS"), dec("252"));
    EXPECT_EQ(resumo("TRIBUTACAO_VLRRETIDA"), dec("132"));
    EXPECT_EQ(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 101").toInt(), 9);
}

// 45 order items, 20 body lines and the limit on: two more invoices are
// offered, and on Yes the three saved invoices hold items 1-20, 21-40 and
// 41-45, the last one saved by the user.
TEST_F(OrderItemTaxesTest, AnOrderOf45ItemsIsBilledOverThreeInvoicesInItsItemsOrder)
{
    base();
    // base() does not set the approval, so it is given here before the order is typed.
    exec("update PEDIDOVENDAS set VE_APROVADO = 'S'");
    itensAte45();
    dm->formulario.LimitarLinhasCorpo = true;
    dm->formulario.TotalLinhasCorpo = 20;
    // The number of the invoice already open. Incluir raises it before use, so the next ones are 2
    // and 3.
    int numeroNota = 1;
    AcoesPedido acoes;
    // The three steps SairPedido uses to work through the order: load a part, save the invoice on
    // screen, open the next one. They capture locals of this test by reference, so acoes must not
    // be used after it returns.
    acoes.CarregarPedido = [this](int pv, int parte) { return ImportarPedido(*dm, pv, parte); };
    acoes.Gravar = [this] {
        const bool gravada = GravarNotaSaida(*dm, {}).gravada;
        EXPECT_TRUE(gravada) << textos().join(" | ").toStdString();
        return gravada;
    };
    // A new invoice needs its own number, and its client blank again, before the next part of the
    // order is loaded into it.
    acoes.Incluir = [&] {
        novaNota();
        h().setValue("NF_NUMERO", ++numeroNota);
        h().setValue("CFCODIGO", QVariant());
    };
    // Queued before the order is typed, because the question about the further invoices is asked
    // inside SairPedido.
    caixas().reply(MessageButton::Yes);
    h().setValue("NF_NUMEROPEDIDO", "15");
    SairPedido(*dm, acoes, QString(), false);
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().first().contains("Será Necessário Gerar mais 02 Nota[s]"))
        << textos().first().toStdString();
    // SairPedido saves the first two invoices and leaves the third on screen, so this save is the
    // user's.
    ASSERT_TRUE(GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();

    // Each invoice is written as number:first-last/count. The count matters next to the limits:
    // 2:21-40/20 shows that no item between 21 and 40 is missing.
    EXPECT_EQ(
        scalar("select list(NF_NUMERO || ':' || minimo || '-' || maximo || '/' || quantos, ' ') from "
               "(select N.NF_NUMERO, min(I.IT_NUMERO) as minimo, max(I.IT_NUMERO) as maximo, count(*) as "
               "quantos from NOTASAIDA N join NOTASAIDAITENS I on I.NF_REGISTRO = N.NF_REGISTRO "
               "where N.PV_REGISTRO = 101 group by N.NF_NUMERO order by N.NF_NUMERO)")
            .toString(),
        "1:1-20/20 2:21-40/20 3:41-45/5");
}

// The order of 45 items split over three invoices, whose items the server
// refuses while generator G_RECUSA_ITEM counts down from `recusas` (each
// refused save uses one): the first automatic save fails.
class OrderSplitRefusalTest : public OrderItemTaxesTest {
protected:
    // Calls base() itself, so the tests of this class do not; calling it again would delete items
    // 2 to 45.
    void SetUp() override
    {
        OrderItemTaxesTest::SetUp();
        base();
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL) values (9, 99)");
        // The order starts at level record 3 so that a move to record 9 by a save can be told from
        // no move at all.
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL) values (3, 3)");
        exec("update PEDIDOVENDAS set VE_APROVADO = 'S', NV_REGISTRO = 3");
        itensAte45();
        exec("CREATE EXCEPTION E_ITEM_RECUSADO 'item recusado pelo servidor'");
        // With RESTART WITH 1, the first insert of an item 1 takes the generator to 0 and is
        // refused, and the next takes it to -1 and passes. The trigger looks only at item number
        // 1, so only the first invoice can be refused: the others begin at items 21 and 41.
        exec("CREATE SEQUENCE G_RECUSA_ITEM");
        // The generator is outside the transaction: a refusal is used up
        // even though its save is rolled back.
        exec("CREATE TRIGGER T_RECUSA_ITEM FOR NOTASAIDAITENS BEFORE INSERT AS BEGIN "
             "IF (NEW.IT_NUMERO = 1 AND GEN_ID(G_RECUSA_ITEM, -1) >= 0) THEN EXCEPTION E_ITEM_RECUSADO; END");
        dm->formulario.LimitarLinhasCorpo = true;
        dm->formulario.TotalLinhasCorpo = 20;
        acoes.CarregarPedido = [this](int pv, int parte) { return ImportarPedido(*dm, pv, parte); };
        // Unlike the test above, a failed save is not an error here: its false is the result that
        // has to stop the split.
        acoes.Gravar = [this] { return GravarNotaSaida(*dm, {}).gravada; };
        acoes.Incluir = [this] {
            novaNota();
            h().setValue("NF_NUMERO", ++numeroNota);
            h().setValue("CFCODIGO", QVariant());
        };
    }
    void recusas(int n) { exec(QStringLiteral("ALTER SEQUENCE G_RECUSA_ITEM RESTART WITH %1").arg(n)); }
    // The Yes is queued first, as the split is offered, and the first automatic save tried, before
    // SairPedido returns.
    void digitarPedido()
    {
        caixas().reply(MessageButton::Yes);
        h().setValue("NF_NUMEROPEDIDO", "15");
        invoicing::SairPedido(*dm, acoes, QString(), false);
    }
    // Nothing of the order is stored: no invoice, item or number, the order
    // at its level; the first invoice is still on screen with its 20 items.
    void nadaGravado()
    {
        EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 0);
        EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS").toInt(), 0);
        // The number taken by the refused save must go back with the rollback; otherwise the retry
        // would leave a gap.
        EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA").toInt(), 0);
        EXPECT_EQ(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 101").toInt(), 3);
        EXPECT_EQ(h().field("NF_NUMERO").asInteger(), 1);
        EXPECT_EQ(itens().recordCount(), 20);
        // Still 1 means Incluir was not called, so the split did not go on to a second invoice
        // after the failure.
        EXPECT_EQ(numeroNota, 1);
    }
    // One entry per stored invoice of the order, as number:first-last/count, in number order;
    // 3:41-45/5 is invoice 3 with the five items 41 to 45.
    QString notasGravadas()
    {
        return scalar("select list(NF_NUMERO || ':' || minimo || '-' || maximo || '/' || quantos, ' ') from "
                      "(select N.NF_NUMERO, min(I.IT_NUMERO) as minimo, max(I.IT_NUMERO) as maximo, "
                      "count(*) as quantos from NOTASAIDA N join NOTASAIDAITENS I on I.NF_REGISTRO = "
                      "N.NF_REGISTRO where N.PV_REGISTRO = 101 group by N.NF_NUMERO order by N.NF_NUMERO)")
            .toString();
    }

    // A member and not a local because the callbacks are needed twice: by SairPedido when the
    // order is typed and by ContinuarPedido after the retry.
    AcoesPedido acoes;
    int numeroNota = 1;
};

// The refusal must leave the split resumable: the first invoice is saved by hand, and
// ContinuarPedido takes up the remaining parts with the order not typed again.
TEST_F(OrderSplitRefusalTest, ARefusedSaveStopsTheSplitNamingTheInvoiceAndTheRetryGoesOn)
{
    // One refusal: it is used up by the automatic save, so the user's own attempt below succeeds.
    recusas(1);
    digitarPedido();
    nadaGravado();
    EXPECT_TRUE(textos().join(" | ").contains("item recusado pelo servidor")) << textos().join(" | ").toStdString();
    // The last box is the split's own; the server's text is looked for among all the boxes. It
    // names the invoice, its part and the order number 15, not record 101.
    EXPECT_EQ(textos().last(), QStringLiteral("A Nota Fiscal 1 (1 de 3 do pedido 15) não foi gravada.\r"
                                              "Os itens seguintes do pedido não foram faturados; grave esta "
                                              "nota novamente para continuar."));

    // The user saves the invoice again, as the form's Gravar button does:
    // the split goes on, and the last invoice is saved by the user.
    ASSERT_TRUE(GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    // Called only after the save has succeeded. It saves the second invoice by itself and stops
    // with the third on screen, which is why the counter is 3 while one more save is still to
    // come.
    invoicing::ContinuarPedido(*dm, acoes);
    EXPECT_EQ(numeroNota, 3);
    ASSERT_TRUE(GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(notasGravadas(), "1:1-20/20 2:21-40/20 3:41-45/5");
    // The numbers run 1, 2, 3 without a gap although four saves of the order were tried before the
    // last one or failed on the way: the refused attempt kept no number.
    EXPECT_EQ(scalar("select list(SQ_NUMERO) from (select SQ_NUMERO from NOTASAIDA_SEQUENCIA order by SQ_NUMERO)")
                  .toString(),
              "1,2,3");
    EXPECT_EQ(scalar("select NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = 101").toInt(), 9);
    // Saving the last one again does not start anything more.
    invoicing::ContinuarPedido(*dm, acoes);
    EXPECT_EQ(numeroNota, 3);
}

TEST_F(OrderSplitRefusalTest, ARefusalThatPersistsStoresNothingHoweverOftenItIsTried)
{
    // Far more than the three saves tried here, so none of them can get through.
    recusas(1000);
    digitarPedido();
    nadaGravado();
    const int caixasAntes = caixas().count();
    // After each failure the same state must hold: 20 items and invoice 1 still on screen, and
    // nothing in the tables, so a further attempt starts from the same point.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_FALSE(GravarNotaSaida(*dm, {}).gravada);
        nadaGravado();
    }
    // The retries must not fail silently: further message boxes have to appear after those of the
    // first attempt.
    EXPECT_GT(caixas().count(), caixasAntes);
}

// An order whose operation titles the order total at approval: the approval
// writes its receivables, and its invoice stands on them instead of titling
// the sale again.
TEST_F(OrderItemTaxesTest, TheInvoiceOfAnOrderTitledAtApprovalLinksToItsTitlesAndWritesNone)
{
    base();
    exec("update CODIGOS set CO_VENDASFIN = '2'");
    exec("update OPSAIDA set OD_INTEGRA = 'S', OD_INTEGRANANOTA = 'N'");
    // Two instalments 30 days apart. The order's total of 1000 is therefore expected as two
    // titles, the count checked both before and after the invoice is saved.
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
         "FO_INTERVALODIAS) values (52, '00202', '2X', 2, 0, 30)");
    // Record 5 is level 1; the approval below names both, as nivelEscolhido and registroNivel.
    exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) values (5, 1, 'GERENCIA', "
         "'M')");
    exec("update PEDIDOVENDAS set FO_REGISTRO = 52, PV_DTAEMISSAO = '2024-09-01', NV_REGISTRO = 5");

    // The approval, as its form confirms it with the proposed instalments.
    sales::OrderApproval::Aprovacao a;
    a.pvRegistro = 101;
    a.nivelEscolhido = 1;
    a.registroNivel = 5;
    a.data = QDate(2024, 9, 2);
    a.produtos = sales::OrderApproval::lerPedido(101)->produtos;
    a.entrada = sales::OrderApproval::parcelasDaAprovacao(*sales::OrderApproval::lerPedido(101), "0001");
    // The instalment input is optional, and it is dereferenced on the next step, so the test stops
    // here when the order has nothing to title.
    ASSERT_TRUE(a.entrada);
    a.parcelas = sales::OrderInstalments::montar(*a.entrada, sales::OrderInstalments::lerRegra(52), true, 0, false);
    ASSERT_TRUE(sales::OrderApproval::aprovar(a).aprovado);
    // The starting point for the later counts: the titles exist before the invoice is imported, so
    // any extra one would come from the invoice.
    ASSERT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 2);

    ImportarPedido(*dm, 101, 1);
    ASSERT_EQ(itens().recordCount(), 1);
    int perguntas = 0;
    invoicing::InteracaoGravacao ui;
    // Would accept the proposed plan as it stands. Should the save ask for instalments, it would
    // go through and be caught by the counter and the title count, instead of ending as a
    // cancelled save.
    ui.parcelas = [&](const finance::receivables::InstalmentDialogRequest& pedido) {
        ++perguntas;
        finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = pedido.plano;
        return std::optional(r);
    };
    const int nota = dm->registroNota();
    ASSERT_TRUE(GravarNotaSaida(*dm, ui).gravada) << textos().join(" | ").toStdString();

    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 2);
    EXPECT_EQ(Decimal::fromString(scalar("select sum(TI_VLRTITULO) from CLITITULOS").toString()), dec("1000"));
    // The titles keep their order and gain the invoice's record: both links must be on the same
    // two rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLITITULOS where PV_REGISTRO = 101 and NF_REGISTRO = %1")
                         .arg(nota))
                  .toInt(),
              2);
    const QString aviso = QStringLiteral("Títulos gerados na aprovação do pedido 15 (2 parcela[s], 1000,00): esta "
                                         "nota não gera títulos próprios.");
    EXPECT_EQ(invoicing::AvisoTitulosPedido(invoicing::TitulosDoPedido(*dm)), aviso);

    // Saved again, it still writes none; its summary says why.
    dm->LocalizarRegistro(nota);
    // The stored invoice is located and opened for editing first, so that the second save runs on
    // an existing record, not on a new one.
    ASSERT_TRUE(invoicing::EditarNota(*dm));
    ASSERT_TRUE(GravarNotaSaida(*dm, ui).gravada) << textos().join(" | ").toStdString();
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 2);
    invoicing::TfmNotaSaida form(*dm);
    form.LocalizarRegistro(nota);
    auto* linha = form.findChild<QLabel*>(QStringLiteral("lbTitulosPedido"));
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->text(), aviso);
    // The form is never shown, so isVisible() would be false for the label in any case; isHidden()
    // tells whether the label itself is hidden.
    EXPECT_FALSE(linha->isHidden());
}

// A fresh database leaves the states' internal rates to the user: an ST
// item whose rate comes from nowhere is refused naming the destination
// state, and nothing is stored; with RJ's internal rate it is saved.
TEST_F(OrderItemTaxesTest, AnStItemWithoutAnyStRateIsRefusedNamingTheStateAndNothingIsSaved)
{
    base();
    exec("update PEDIDOVENDASITENS set IT_RTICMS = '010'");
    // The CEST is filled so that its absence cannot be the reason for the refusal; only the ST
    // rate is missing.
    exec("update PRODUTOS set PR_ALQMARGEM = 40, PR_SAI_CEST = '0100100'");
    ImportarPedido(*dm, 101, 1);
    ASSERT_EQ(itens().recordCount(), 1);
    // The import accepts the item and leaves the rate at 0; it is the save that refuses it.
    ASSERT_EQ(item("IT_ALQSUBSICMS"), Decimal());
    EXPECT_FALSE(GravarNotaSaida(*dm, {}).gravada);
    EXPECT_EQ(textos().last(), QStringLiteral("O produto 000010 tem Substituição Tributária sem alíquota de ICMS "
                                              "ST.\rCadastre a alíquota interna de ICMS do estado RJ."));
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA").toInt(), 0);

    // The user records RJ's internal rate and fills the invoice again.
    base();
    exec("update PEDIDOVENDASITENS set IT_RTICMS = '010'");
    exec("update PRODUTOS set PR_ALQMARGEM = 40, PR_SAI_CEST = '0100100'");
    // The internal rate is the one where the destination and the column are the same state: row
    // RJ, column RJ_. It is inserted after base(), which empties this table.
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, RJ_) values (1, 'RJ', 20)");
    ImportarPedido(*dm, 101, 1);
    const int id = dm->registroNota();
    ASSERT_TRUE(GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
    // 1400 x 20 % = 280, less the own ICMS of 120.
    EXPECT_EQ(Decimal::fromString(
                  scalar(QStringLiteral("select IT_VLRRETIDA from NOTASAIDAITENS where NF_REGISTRO = %1").arg(id))
                      .toString()),
              dec("160"));
}

}  // namespace
}  // namespace kv::test
