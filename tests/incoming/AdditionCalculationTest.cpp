/*
 * Checks the tax calculation of an import addition, from the conversion of percentage rates into
 * factors to the amounts stored by the process save. A test creates a process, an addition and
 * usually an item, then runs the calculation on the open data sets; the addition just created is
 * the one it works on. Results are read from those data sets, or from the database once the save
 * has run. The expected amounts build on each other, duty first, then IPI, PIS and COFINS, and
 * ICMS last, so one changed step moves the ones after it.
 */
#include "ImportacaoFixture.h"

#include "incoming/CalculoAdicao.h"
#include "incoming/GravacaoProcessoImportacao.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::AliquotasAdicao;
using incoming::CalcularAdicao;
using incoming::fatoresAdicao;

// Needs no database, so it stands outside the fixture: rates go in as percentages and the results
// are compared exactly, rounding included.
TEST(AdditionFactors, RatesBecomeFractionsAndTheGrossUpFactor)
{
    struct Caso {
        AliquotasAdicao aliquotas;
        const char *k, *i, *j, *p, *c, *L;
    };
    // In the first case 1.420438 equals (1 + 0.18 x 0.155) / (0.8825 x 0.82), where 0.155 is 0.1 +
    // 0.05 x 1.1 and 0.8825 is 1 - 0.021 - 0.0965. The last case shows the other side of the tie:
    // 0.00015 goes up to 0.0002, while 0.00005 goes down to 0.
    const Caso casos[] = {
        {{dec("10"), dec("5"), dec("18"), dec("0"), dec("2.1"), dec("9.65")},
         "0.18", "0.1", "0.05", "0.021", "0.0965", "1.420438"},
        // The reduction lowers the effective ICMS: 40 % of 18 % is 7.2 %;
        // 0.00005 ties to the even fourth place.
        {{dec("0"), dec("0.005"), dec("18"), dec("60"), dec("1.65"), dec("7.6")},
         "0.072", "0", "0", "0.0165", "0.076", "1.187423"},
        {{dec("0"), dec("0.015"), dec("0"), dec("0"), dec("0"), dec("0")}, "0", "0", "0.0002", "0", "0", "1"},
    };
    for (const Caso& c : casos) {
        const incoming::FatoresAdicao f = fatoresAdicao(c.aliquotas);
        EXPECT_TRUE(f.fatorValido);
        EXPECT_EQ(f.k, dec(c.k));
        EXPECT_EQ(f.i, dec(c.i));
        EXPECT_EQ(f.j, dec(c.j));
        EXPECT_EQ(f.p, dec(c.p));
        EXPECT_EQ(f.c, dec(c.c));
        EXPECT_EQ(f.L, dec(c.L)) << f.L;
    }
    // Nothing to divide by: an ICMS of 100 %, PIS + COFINS of 100 %.
    EXPECT_FALSE(fatoresAdicao({dec("0"), dec("0"), dec("100"), dec("0"), dec("0"), dec("0")}).fatorValido);
    // 40 % and 60 % are valid one by one; it is their sum that leaves 1 - 0.4 - 0.6 = 0 as a
    // divisor.
    EXPECT_FALSE(fatoresAdicao({dec("0"), dec("0"), dec("18"), dec("0"), dec("40"), dec("60")}).fatorValido);
}

// Process with capatazia 30 and Siscomex 40; an addition of II 10 %, IPI
// 5 %, ICMS 18 %, PIS 2.1 %, COFINS 9.65 %, freight 50 included, insurance
// 20 not; one item of 10 x 100.00.
class AdditionCalculationTest : public ImportacaoTest {
protected:
    void SetUp() override
    {
        ImportacaoTest::SetUp();
        ip = novoProcesso({{"IP_VLRCAPATASIA", vd("30")}, {"IP_VLRSISCOMEX", vd("40")}});
    }
    // Creates an addition from the standard values, with those in mais replacing or extending
    // them. A test therefore states only what differs from the case described above the class.
    int adicao(const QVariantMap& mais = {})
    {
        QVariantMap v{{"IA_ALQII", vd("10")},         {"IA_ALQIPI", vd("5")},      {"IA_ALQICMS", vd("18")},
                      {"IA_ALQPIS", vd("2.1")},       {"IA_ALQCOFINS", vd("9.65")}, {"IA_RTICMSTIPO", "1"},
                      {"IA_VLRFRETE", vd("50")},      {"IA_INCFRETE", "S"},          {"IA_VLRSEGURO", vd("20")},
                      {"IA_INCSEGURO", "N"}};
        for (auto it = mais.cbegin(); it != mais.cend(); ++it)
            v[it.key()] = it.value();
        return novaAdicao(v);
    }
    db::DataSet& a() { return dados->quAdicao; }
    db::DataSet& it() { return dados->quAdicaoItens; }
    int ip = 0;
};

// The one test that goes through the save and reads the tables back, so it covers the stored
// values and not just the data sets.
TEST_F(AdditionCalculationTest, AWholeAdditionIsStoredAsTheProcessSaveWritesIt)
{
    const int ia = adicao();
    novoItem("10", "100");
    CalcularAdicao(*dados);
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);

    const QString item = QStringLiteral("from PROCESSOIMPORTACAO_ADICOES_IT where IA_REGISTRO = %1").arg(ia);
    // The item's own share is built from its subtotal of 1000 without freight or fees: duty 100,
    // IPI 5 % of 1100 = 55, ICMS 18 % of 1100 = 198, total 1000 + 100 + 55 = 1155.
    EXPECT_EQ(lidoDecimal("select IT_VALORII " + item), dec("100"));
    EXPECT_EQ(lidoDecimal("select IT_VALORIPI " + item), dec("55"));
    EXPECT_EQ(lidoDecimal("select IT_VALORICMS " + item), dec("198"));
    EXPECT_EQ(lidoDecimal("select IT_VLRSUBTOTAL " + item), dec("1000"));
    EXPECT_EQ(lidoDecimal("select IT_VLRTOTAL " + item), dec("1155"));
    EXPECT_EQ(lidoDecimal("select IT_ALQICMS " + item), dec("18"));

    const QString ad = QStringLiteral(" from PROCESSOIMPORTACAO_ADICOES where IA_REGISTRO = %1").arg(ia);
    // The duty base is 1000 + freight 50 + capatazia 30 = 1080; the insurance stays out. The IPI
    // base is 1080 + 108 = 1188. The ICMS base is (40 + 148.04 + 32.22 + 1188) / 0.82 = 1717.39.
    // The total, 1000 + 50 + 20 = 1070, does include the insurance.
    const std::pair<const char*, const char*> esperados[] = {
        {"IA_VLRBASEII", "1080"}, {"IA_VLRII", "108"},         {"IA_VLRBASEIPI", "1188"},
        {"IA_VLRIPI", "59.4"},    {"IA_VLRPIS", "32.22"},      {"IA_VLRCOFINS", "148.04"},
        {"IA_VLRBASEICMS", "1717.39"}, {"IA_VLRICMS", "309.13"}, {"IA_VLRSUBTOTAL", "1000"},
        {"IA_VLRTOTAL", "1070"},
    };
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(lidoDecimal(QStringLiteral("select %1").arg(QLatin1String(coluna)) + ad), dec(valor)) << coluna;

    const QString p = QStringLiteral(" from PROCESSOIMPORTACAO where IP_REGISTRO = %1").arg(ip);
    EXPECT_EQ(lidoDecimal("select IP_VLRFRETE" + p), dec("50"));
    EXPECT_EQ(lidoDecimal("select IP_VLRSEGURO" + p), dec("20"));
    // The process takes the item total 1155 here, and the next amount adds freight and insurance
    // to it: 1155 + 50 + 20 = 1225.
    EXPECT_EQ(lidoDecimal("select IP_VLRFOB" + p), dec("1155"));
    EXPECT_EQ(lidoDecimal("select IP_VLRCIF" + p), dec("1225"));
}

TEST_F(AdditionCalculationTest, TypeTwoPutsTheIpiInTheItemShareAndInTheIcmsBase)
{
    adicao({{"IA_RTICMSTIPO", "2"}});
    novoItem("10", "100");
    CalcularAdicao(*dados);
    EXPECT_EQ(campo(it(), "IT_VALORICMS"), dec("207.9"));  // (1000 + 100 + 55) x 0.18
    // S = 40 + 148.04 + 32.22 + 1188 + 59.40
    EXPECT_EQ(campo(a(), "IA_VLRBASEICMS"), dec("1789.83"));
    // The sum above is 1467.66; divided by 0.82 it gives the base 1789.83, and 18 % of that is
    // 322.17.
    EXPECT_EQ(campo(a(), "IA_VLRICMS"), dec("322.17"));
}

TEST_F(AdditionCalculationTest, AdjustedValuesAreKeptAndFeedWhatTheyShould)
{
    // A typed base still gets its ICMS; a typed duty is kept while the
    // computed one builds the IPI base.
    adicao({{"IA_ALTBASEICMS", "S"}, {"IA_VLRBASEICMS", vd("2000")}, {"IA_ALTVLRII", "S"}, {"IA_VLRII", vd("999")}});
    novoItem("10", "100");
    CalcularAdicao(*dados);
    EXPECT_EQ(campo(a(), "IA_VLRBASEICMS"), dec("2000"));
    EXPECT_EQ(campo(a(), "IA_VLRICMS"), dec("360"));
    EXPECT_EQ(campo(a(), "IA_VLRII"), dec("999"));
    // 1188 is 1080 + 108, the computed duty. Had the typed 999 been used, the base would be 2079.
    EXPECT_EQ(campo(a(), "IA_VLRBASEIPI"), dec("1188"));

    // Typed PIS and COFINS enter the ICMS base: 40 + 20 + 1188 + 10.
    a().edit();
    // Turning IA_ALTBASEICMS back to N releases the typed 2000, so the base is computed again:
    // 1258 / 0.82 = 1534.15, and 18 % of it is 276.15.
    valores(a(), {{"IA_ALTBASEICMS", "N"}, {"IA_ALTVLRPIS", "S"}, {"IA_VLRPIS", vd("10")}, {"IA_ALTVLRCOFINS", "S"},
                  {"IA_VLRCOFINS", vd("20")}});
    a().post();
    CalcularAdicao(*dados);
    EXPECT_EQ(campo(a(), "IA_VLRPIS"), dec("10"));
    EXPECT_EQ(campo(a(), "IA_VLRCOFINS"), dec("20"));
    EXPECT_EQ(campo(a(), "IA_VLRBASEICMS"), dec("1534.15"));
    EXPECT_EQ(campo(a(), "IA_VLRICMS"), dec("276.15"));
}

TEST_F(AdditionCalculationTest, AnAdditionWithoutItemsKeepsItsValuesAndTheProcessSums)
{
    adicao({{"IA_VLRII", vd("7")}, {"IA_VLRBASEII", vd("70")}});
    CalcularAdicao(*dados);
    EXPECT_EQ(campo(a(), "IA_VLRII"), dec("7"));
    EXPECT_EQ(campo(a(), "IA_VLRBASEII"), dec("70"));
    // Without items the calculation leaves the process alone too: the freight sum is still null,
    // not 0 or 50.
    EXPECT_TRUE(dados->quImportacao.field("IP_VLRFRETE").isNull());

    // A second addition with items sums the freight and insurance of both.
    adicao({{"IA_VLRFRETE", vd("5.5")}, {"IA_VLRSEGURO", vd("1.25")}});
    novoItem("1", "10");
    CalcularAdicao(*dados);
    // 50 from the first addition plus 5.5 from this one. The first one counts although it has no
    // items, and its insurance of 20 counts although it is marked as not included.
    EXPECT_EQ(campo(dados->quImportacao, "IP_VLRFRETE"), dec("55.5"));
    EXPECT_EQ(campo(dados->quImportacao, "IP_VLRSEGURO"), dec("21.25"));
}

}  // namespace
}  // namespace kv::test
