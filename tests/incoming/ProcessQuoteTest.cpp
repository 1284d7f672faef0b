/*
 * Checks that a currency is found by its code and that the proposed quote is the value stored for
 * the exact day, unless a nonzero one was already typed.
 */
#include "ImportacaoFixture.h"

#include "finance/recurring/EconomicIndices.h"
#include "incoming/CotacaoImportacao.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using finance::recurring::EconomicIndices;
using incoming::CotacaoProposta;

TEST_F(ImportacaoTest, TheQuoteIsTheCurrencysValueOfThatExactDayUnlessTyped)
{
    const int dolar = EconomicIndices::gravarIndice(0, 220, "DOLAR", EconomicIndices::kMoeda);
    EconomicIndices::gravarValor(dolar, EconomicIndices::kMoeda, {}, QDate(2026, 3, 9), dec("5.1234"), false);
    // Values on the 9th and the 11th surround the 10th, so taking a neighbouring day would show as
    // a nonzero quote.
    EconomicIndices::gravarValor(dolar, EconomicIndices::kMoeda, {}, QDate(2026, 3, 11), dec("5.2"), false);

    // The code is compared by its number: "0220" finds 220, and 221 finds nothing.
    const std::optional<incoming::MoedaImportacao> m = incoming::MoedaPorCodigo("0220");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->registro, dolar);
    EXPECT_EQ(m->descricao, "DOLAR");
    EXPECT_FALSE(incoming::MoedaPorCodigo("221"));

    // A zero quote means that none was typed, so the stored value is proposed.
    EXPECT_EQ(CotacaoProposta(Decimal(), dolar, QDate(2026, 3, 9)), dec("5.1234"));
    EXPECT_EQ(CotacaoProposta(dec("4.9"), dolar, QDate(2026, 3, 9)), dec("4.9"));  // typed: kept
    EXPECT_TRUE(CotacaoProposta(Decimal(), dolar, QDate(2026, 3, 10)).isZero());   // no earlier day
    EXPECT_TRUE(CotacaoProposta(Decimal(), 0, QDate(2026, 3, 9)).isZero());        // no currency found
}

}  // namespace
}  // namespace kv::test
