// The incoming invoice's tax totals, withholdings and rate difference.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "incoming/TDmNotaEntrada.h"
#include "incoming/TotaisNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

using incoming::EntradaTotaisNota;
using incoming::ItemTotaisEntrada;
using incoming::TotaisNotaEntrada;

// Checks the invoice's totals on two levels: the calculation alone, fed with values built by hand,
// and the same calculation run from a stored company, supplier and products. The first tests fill
// an EntradaTotaisNota, often with a single item so that a wrong total points to its cause, and
// read the TotaisNotaEntrada returned. item() uses the subtotal as ICMS base too, and an empty
// ICMS type keeps an item out of the ICMS totals. The database test goes through the data module,
// where withheld ICMS is summed before the totals are calculated and the results land in the
// invoice's header.
ItemTotaisEntrada item(const char* subtotal, const char* icmsTipo, const char* icms = "0", const char* ipi = "0")
{
    ItemTotaisEntrada i;
    i.subtotal = dec(subtotal);
    i.baseIcms = dec(subtotal);
    i.tipoIcms = QLatin1String(icmsTipo);
    i.icms = dec(icms);
    i.ipi = dec(ipi);
    return i;
}

TEST(IncomingInvoiceTotals, IcmsAndIpiTotalsByTheItemsSituations)
{
    // The amounts are kept as text and turned into exact decimals by dec(), so no binary rounding
    // gets into the comparison.
    struct Caso {
        const char* nome;
        ItemTotaisEntrada item;
        const char *base, *icms, *isentas, *outras, *baseIpi, *ipi, *isentasIpi;
    };
    // For use and consumption the IPI of 10.0051 joins the ICMS base: with the subtotal of 100.005
    // that gives 110.01 to the cent. The IPI base keeps its 100.005 unrounded.
    ItemTotaisEntrada consumo = item("100.005", "1", "18.0049", "10.0051");
    consumo.usoConsumo = true;
    consumo.situacaoIpi = QStringLiteral("000");
    consumo.tipoIpi = QStringLiteral("1");
    // IPI type 2 sends the 50 to the exempt IPI total, while the ICMS side still counts the item
    // as taxed.
    ItemTotaisEntrada isentoIpi = item("50", "1", "9");
    isentoIpi.situacaoIpi = QStringLiteral("002");
    isentoIpi.tipoIpi = QStringLiteral("2");
    // It has an IPI type and an IPI of 5 but no situation, and the missing situation alone keeps
    // it out.
    ItemTotaisEntrada semSituacaoIpi = item("50", "", "0", "5");
    semSituacaoIpi.tipoIpi = QStringLiteral("1");
    // Ties go to the even cent: 100.125 becomes 100.12 and 33.335 becomes 33.34. The taxed case
    // keeps its four decimals, so not all totals are rounded. The exempt item's ICMS of 18 is
    // ignored.
    const Caso casos[] = {
        {"taxed", item("100.1234", "1", "18.0222"), "100.1234", "18.0222", "0", "0", "0", "0", "0"},
        {"exempt adds only its rounded subtotal", item("100.125", "2", "18"), "0", "0", "100.12", "0", "0", "0",
         "0"},
        {"other", item("33.335", "3"), "0", "0", "0", "33.34", "0", "0", "0"},
        {"use and consumption takes its IPI into the base", consumo, "110.01", "18.00", "0", "0", "100.005",
         "10.01", "0"},
        {"exempt IPI", isentoIpi, "50", "9", "0", "0", "0", "0", "50"},
        {"no IPI situation adds to no IPI total", semSituacaoIpi, "0", "0", "0", "0", "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        EntradaTotaisNota e;
        e.itens = {c.item};
        const TotaisNotaEntrada t = incoming::calcularTotaisEntrada(e);
        // Names the case in a failure message; the EXPECTs let the remaining totals and cases run.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(t.baseIcms, dec(c.base));
        EXPECT_EQ(t.icms, dec(c.icms));
        EXPECT_EQ(t.isentasIcms, dec(c.isentas));
        EXPECT_EQ(t.outrasIcms, dec(c.outras));
        EXPECT_EQ(t.baseIpi, dec(c.baseIpi));
        EXPECT_EQ(t.ipi, dec(c.ipi));
        EXPECT_EQ(t.isentasIpi, dec(c.isentasIpi));
    }
}

TEST(IncomingInvoiceTotals, PisCofinsAgainstTheMonthlyMinimumBase)
{
    struct Caso {
        const char* nome;
        const char *minimo, *subTotal, *acumBase, *acumPis, *acumCofins, *total, *servicos;
        const char *aliqPis, *aliqCofins;
        const char *pis, *cofins;
    };
    // The month's base plus this invoice's is held against the minimum. In the third case 4000 +
    // 2000 = 6000 passes 5000: PIS is 39 less the 10 already carried, 29, and COFINS 180 less 50,
    // 130. In the fifth, 60 + 180 = 240 exceeds the total of 100, so the services total of 80 is
    // shared by the rates 1 to 3, as 20 and 60. The last case has rates that add up to 0, which
    // must not end in a division by zero.
    const Caso casos[] = {
        {"no threshold: the items' sums", "0", "1000", "0", "0", "0", "1000", "0", "0.65", "3", "6.50", "30.00"},
        {"below the minimum: nothing", "5000", "1000", "3000", "0", "0", "1000", "0", "0.65", "3", "0", "0"},
        {"above it: the highest rates on the month less what it carries", "5000", "2000", "4000", "10", "50",
         "2000", "0", "0.65", "3", "29.00", "130.00"},
        {"never negative", "5000", "10", "5990", "100", "500", "10", "0", "0.65", "3", "0", "0"},
        {"a total not above the taxes shares the services total", "5000", "100", "5900", "0", "0", "100", "80",
         "1", "3", "20.00", "60.00"},
        {"no rates at all: nothing to share by", "5000", "0", "6000", "0", "0", "0", "80", "0", "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaTotaisNota e;
        // With one item per case, the highest rate is simply that item's rate.
        ItemTotaisEntrada i = item(c.subTotal, "");
        i.aliquotaPis = dec(c.aliqPis);
        i.aliquotaCofins = dec(c.aliqCofins);
        // The item's own tax, such as 1000 x 0.65 x 0.01 = 6.50, gives the result only when there
        // is no minimum base.
        i.pis = dec(c.subTotal) * dec(c.aliqPis) * dec("0.01");
        i.cofins = dec(c.subTotal) * dec(c.aliqCofins) * dec("0.01");
        e.itens = {i};
        e.baseMinimaPisCofins = dec(c.minimo);
        e.subTotal = dec(c.subTotal);
        e.acumulado = {dec(c.acumBase), dec(c.acumPis), dec(c.acumCofins)};
        e.total = dec(c.total);
        e.totalServicos = dec(c.servicos);
        const TotaisNotaEntrada t = incoming::calcularTotaisEntrada(e);
        EXPECT_EQ(t.pis, dec(c.pis));
        EXPECT_EQ(t.cofins, dec(c.cofins));
    }
}

// A tax is withheld when the supplier is marked for it and at least one product is too; either
// mark alone is not enough.
TEST(IncomingInvoiceTotals, WithholdingNeedsBothTheSupplierAndAProduct)
{
    EntradaTotaisNota e;
    ItemTotaisEntrada a = item("100", "");
    a.irrf = dec("1.5");
    a.inss = dec("11");
    a.iss = dec("5");
    a.pis = dec("0.65");
    a.cofins = dec("3");
    // The flags run in the order PIS/COFINS, IRRF, INSS, ISS, for the products and the supplier
    // alike.
    a.produto = {true, false, true, false};  // PIS/COFINS and INSS marked
    ItemTotaisEntrada b = item("100", "");
    // The ISS amount of 5 is on the first item but the mark is on this one: a single marked
    // product brings in the ISS of the whole invoice.
    b.produto = {false, false, false, true};  // ISS
    e.itens = {a, b};
    e.fornecedor = {true, true, false, true};  // all but INSS
    e.total = dec("200");
    const TotaisNotaEntrada t = incoming::calcularTotaisEntrada(e);
    EXPECT_TRUE(t.retencoes.pisCofins);
    EXPECT_FALSE(t.retencoes.irrf) << "no product marked for IRRF";
    EXPECT_FALSE(t.retencoes.inss) << "the supplier does not withhold INSS";
    EXPECT_TRUE(t.retencoes.iss);
    EXPECT_EQ(t.totalRetido, dec("8.65"));  // 0.65 + 3.00 + 5
    // What is withheld is reported apart and does not lower the invoice's total.
    EXPECT_EQ(t.totalNota, dec("200"));
}

TEST(IncomingInvoiceTotals, ATypedTotalSurvivesRoundedToTheCent)
{
    EntradaTotaisNota e;
    e.itens = {item("100", "1")};
    e.total = dec("100");
    // totalAtual is the total now in the header. It counts only while totalDigitado is true;
    // otherwise the calculated 100 takes its place.
    e.totalAtual = dec("123.455");
    e.totalDigitado = true;
    EXPECT_EQ(incoming::calcularTotaisEntrada(e).totalNota, dec("123.46"));
    e.totalAtual = dec("123.445");
    EXPECT_EQ(incoming::calcularTotaisEntrada(e).totalNota, dec("123.44")) << "ties to the even cent";
    e.totalDigitado = false;
    EXPECT_EQ(incoming::calcularTotaisEntrada(e).totalNota, dec("100"));
}

// The difference is the base times the internal rate less the operation's: 10000 x (18 - 12) / 100
// = 600. With equal rates, or an internal rate of 7 below the 12, it is 0 and never negative.
TEST(IncomingInvoiceTotals, RateDifferenceOnLeavingThePanel)
{
    incoming::PainelDiferencial p{dec("10000"), dec("12"), dec("18")};
    EXPECT_EQ(incoming::diferencialAliquota(p, true), dec("600"));
    EXPECT_EQ(incoming::diferencialAliquota(p, false), dec("0")) << "only on the summary page";
    p.interno = dec("12");
    EXPECT_EQ(incoming::diferencialAliquota(p, true), dec("0"));
    p.interno = dec("7");
    EXPECT_EQ(incoming::diferencialAliquota(p, true), dec("0"));
}

// Sets up the registers the calculation reads: a taxed and an exempt ICMS situation, a supplier
// that withholds IRRF and INSS, and two products of which only the first is marked, for INSS.
class IncomingInvoiceTotalsDbTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        // The company's settings are one shared object, so what a test changes here stays in force
        // until it is set back.
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        // A minimum base of 0 turns the monthly threshold off.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_BASEMINIMACOFINS) values (1, '0001', 0)");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_DESCONTAR_IRRF, FO_DESCONTAR_INSS) "
             "values (3, '0001', 'S', 'S')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) values (1, '000', '1')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO) values (2, '040', '2')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_TIPO, PR_INSSRETIDOFONTE) values (1, '1', 'P', "
             "'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_TIPO) values (2, '2', 'P')");
        // The rate sits in a column named after the company's state, SP_, on the row of the other
        // state, MG.
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_) values (1, 'MG', 12)");
    }
    void TearDown() override
    {
        // The data module is a shared instance, so it is released before the base class tears down
        // what it was opened on.
        incoming::TDmNotaEntrada::liberar();
        DatabaseTest::TearDown();
    }
};

TEST_F(IncomingInvoiceTotalsDbTest, TheInvoiceTakesItsTotalsFromItsItemsAndRegisters)
{
    incoming::TDmNotaEntrada& dm = incoming::TDmNotaEntrada::instancia();
    dm.Abrir(0);
    dm.cdsNotaEntrada.setValue(QStringLiteral("CFCODIGO"), 3);
    dm.cdsNotaEntrada.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
    // The first item is taxed and marked for INSS; the second is exempt and has no mark.
    const struct {
        int produto, situacao;
        const char *subtotal, *icms, *inss, *irrf, *retida;
    } itens[] = {{1, 1, "100", "18", "11", "1.5", "2.5"}, {2, 2, "50", "0", "0", "0.75", "1"}};
    for (const auto& i : itens) {
        dm.NovoItem();
        db::DataSet& it = dm.cdsItenNota;
        it.setValue(QStringLiteral("PR_REGISTRO"), i.produto);
        it.setValue(QStringLiteral("RTC_REGISTRO"), i.situacao);
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(c), dec(i.subtotal));
        it.setValue(QStringLiteral("IT_VLRICMS"), dec(i.icms));
        it.setValue(QStringLiteral("IT_VLRINSS"), dec(i.inss));
        it.setValue(QStringLiteral("IT_VLRIRRF"), dec(i.irrf));
        it.setValue(QStringLiteral("IT_VLRRETIDA"), dec(i.retida));
        it.post();
    }
    // Run before the totals: the withheld ICMS of 2.5 + 1 = 3.5 is part of the invoice's total,
    // 100 + 50 + 3.5 = 153.5.
    incoming::SomarIcmsRetido(dm);
    const TotaisNotaEntrada t = incoming::CalcularTotais(dm, false);
    const db::DataSet& n = dm.cdsNotaEntrada;
    EXPECT_EQ(n.field(QStringLiteral("NF_VLRBASEICMS")).asDecimal(), dec("100"));
    EXPECT_EQ(n.field(QStringLiteral("NF_VLRISENTASICMS")).asDecimal(), dec("50"));
    EXPECT_EQ(n.field(QStringLiteral("NF_ICMSRETIDO")).asDecimal(), dec("3.5"));
    EXPECT_EQ(n.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal(), dec("153.5"));
    EXPECT_TRUE(t.retencoes.inss);
    EXPECT_FALSE(t.retencoes.irrf) << "no product marked for IRRF";
    // Only the INSS of 11 is withheld. The IRRF of 1.5 + 0.75 stays out although the supplier is
    // marked for it.
    EXPECT_EQ(t.totalRetido, dec("11"));

    // The internal rate from the company's state to the supplier's; none
    // known gives 0, and a state that names no column is never a column.
    EXPECT_EQ(incoming::SugerirAliquotaInterna(QStringLiteral("MG")), dec("12"));
    // RJ has no row in the rate table.
    EXPECT_EQ(incoming::SugerirAliquotaInterna(QStringLiteral("RJ")), dec("0"));
    configuracaoEmpresa().EM_ESTADO = QStringLiteral("X_ from ALQICMS --");
    EXPECT_EQ(incoming::SugerirAliquotaInterna(QStringLiteral("MG")), dec("0"));
    // Set back because the panel below looks up the internal rate by the company's state; with the
    // odd state its 12 would be 0.
    configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");

    incoming::PainelDiferencial p;
    incoming::preencherPainelDiferencial(p, dec("100"), dec("0"), QStringLiteral("MG"));
    EXPECT_EQ(p.base, dec("100"));
    EXPECT_EQ(p.operacao, dec("18"));
    EXPECT_EQ(p.interno, dec("12"));
    p.operacao = dec("7");
    // A second fill offers 999 and 4, but base and operation rate already hold values and are left
    // alone, so reopening the panel doesn't overwrite what was typed.
    incoming::preencherPainelDiferencial(p, dec("999"), dec("4"), QStringLiteral("MG"));
    EXPECT_EQ(p.base, dec("100")) << "what is there stays";
    EXPECT_EQ(p.operacao, dec("7"));
}

}  // namespace
}  // namespace kv::test
