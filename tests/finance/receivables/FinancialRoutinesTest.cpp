/*
 * Checks the date, rounding and lookup helpers of the receivables against values worked out by
 * hand. Due dates, month counts and the sharing of cents are pure calculations and run as plain
 * tests. The company, common-value and settlement-date lookups read title rows, so their tests use
 * the database fixture and insert those rows first. They then pass titles as numbers or as list
 * lines that begin with the key padded to ten characters.
 */
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/titles/PartPaymentShares.h"

#include <QStringList>

#include <stdexcept>

namespace kv::finance::receivables {
namespace {

using test::dec;

class FinancialRoutinesTest : public test::TitlesTest {};

TEST(FinancialDatesTest, NextDueDatesAndMonthCounts)
{
    // iniciado says whether the run has begun: false returns the given month itself, true moves
    // one month on first. The day is cut to the month's last, so 31 after January 2024 gives
    // 29/02.
    struct Passo {
        const char* nome;
        int mes, ano, dia;
        bool iniciado;
        QDate esperada;
    };
    // Each row starts from the month and year it gives.
    const Passo passos[] = {
        {"day 31, first call keeps January", 1, 2024, 31, false, QDate(2024, 1, 31)},
        {"then February's last day", 1, 2024, 31, true, QDate(2024, 2, 29)},
        {"then March 31", 2, 2024, 31, true, QDate(2024, 3, 31)},
        {"February of a common year", 1, 2025, 30, true, QDate(2025, 2, 28)},
        {"December rolls into January", 12, 2024, 10, true, QDate(2025, 1, 10)},
    };
    for (const Passo& p : passos) {
        // The call changes the flag, month and year in place, so it works on copies. The checks
        // after it cover the state the next call starts from: 12/2024 must be left as 1/2025.
        bool iniciado = p.iniciado;
        int mes = p.mes, ano = p.ano;
        EXPECT_EQ(ProximaDataVencimento(iniciado, mes, ano, p.dia), p.esperada) << p.nome;
        EXPECT_TRUE(iniciado) << p.nome;
        EXPECT_EQ(mes, p.esperada.month()) << p.nome;
        EXPECT_EQ(ano, p.esperada.year()) << p.nome;
    }
    // One run: 31/01, 29/02/2024, 31/03.
    bool iniciado = false;
    // The wanted day stays 31 for the whole run and is not taken from the previous result, which
    // is why March returns to 31 after February's 29.
    int mes = 1, ano = 2024;
    QList<QDate> datas;
    for (int i = 0; i < 3; ++i)
        datas << ProximaDataVencimento(iniciado, mes, ano, 31);
    EXPECT_EQ(datas, QList<QDate>({QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31)}));

    // The later date comes first and both end months count, whatever their days: January to March
    // is 3, and two dates in March are 1. In the reverse order the count is 0, not negative.
    EXPECT_EQ(ContarMeses(QDate(2024, 3, 15), QDate(2024, 1, 10)), 3);
    EXPECT_EQ(ContarMeses(QDate(2024, 1, 10), QDate(2024, 3, 15)), 0);
    EXPECT_EQ(ContarMeses(QDate(2024, 3, 1), QDate(2024, 3, 31)), 1);
    EXPECT_EQ(ContarMeses(QDate(2025, 2, 1), QDate(2024, 11, 30)), 4);
}

TEST(TitleRoundingTest, TheThreeRoundings)
{
    // Half a cent goes away from zero on either side, so -0.005 becomes -0.01 and not 0.00.
    EXPECT_EQ(arredondarCentavos(dec("16.665")), dec("16.67"));
    EXPECT_EQ(arredondarCentavos(dec("-0.005")), dec("-0.01"));
    EXPECT_EQ(cortarCentavos(dec("3.33333")), dec("3.33"));
    EXPECT_EQ(cortarCentavos(dec("1.6666")), dec("1.66"));
    // 100 / 3 is cut to 33.33 and the last part takes what is left, 33.34. The proportional
    // sharing tested below gives the odd cent to the first on a tie instead.
    EXPECT_EQ(repartirCentavos(dec("100"), 3), QList<Decimal>({dec("33.33"), dec("33.33"), dec("33.34")}));
}

// Shares worked out by hand: each exact share cut to cents, the cents left
// to the shares the cut took most from (the earlier on a tie).
TEST(TitleRoundingTest, SharesInProportionAddUpToTheCentAndStayWithinACent)
{
    // Two decimals as text, joined by blanks, let a whole list be compared with one literal; an
    // empty list gives an empty text.
    const auto textos = [](const QList<Decimal>& l) {
        QStringList t;
        for (const Decimal& d : l)
            t << d.toString(2);
        return t.join(" ").toStdString();
    };
    struct Caso {
        const char* nome;
        QList<const char*> pesos;
        const char* total;
        const char* partes;
    };
    // The weights are summed with their signs: 100 and -20 make 80, so 40 splits into 50 and -10.
    // A sum of zero leaves no proportion to work with, and the last line takes the whole amount.
    const Caso casos[] = {
        {"150 and 50 share 100", {"150", "50"}, "100", "75.00 25.00"},
        {"thirds: the first takes the cent", {"100", "100", "100"}, "100", "33.34 33.33 33.33"},
        // 0.005 each: the last-line rule would give 0.01 0.01 0.01 -0.01.
        {"cents that cannot all be halved", {"0.01", "0.01", "0.01", "0.01"}, "0.02", "0.01 0.01 0.00 0.00"},
        // 4.995... and 0.004995...: ALUGUEL lost more by the cut.
        {"the cent to the share cut most", {"10.00", "0.01"}, "5.00", "5.00 0.00"},
        {"a negative line", {"100", "-20"}, "40", "50.00 -10.00"},
        {"weights of nothing: all on the last", {"0", "0"}, "5", "0.00 5.00"},
        {"no lines", {}, "5", ""},
    };
    for (const Caso& c : casos) {
        QList<Decimal> pesos;
        for (const char* p : c.pesos)
            pesos << dec(p);
        EXPECT_EQ(textos(titles::repartirEmProporcao(pesos, dec(c.total))), c.partes) << c.nome;
    }
    // Lines that add up to the title: each line's two shares add up to it.
    const titles::PartesDoPagamento p =
        titles::repartirPagamento({dec("150"), dec("50")}, dec("200"), dec("100"));
    EXPECT_EQ(textos(p.pagas), "75.00 25.00");
    EXPECT_EQ(textos(p.restantes), "75.00 25.00");
    // Lines short of the title (120,00 of lines on a title of 150,00 paid
    // 60,00): each title's lines add up to its own value, 60,00 and 90,00.
    const titles::PartesDoPagamento q =
        titles::repartirPagamento({dec("80"), dec("40")}, dec("150"), dec("60"));
    // The paid 60 and the open 90 are both split 80 to 40. The first line's shares are 40 and 60,
    // which add up to 100 and not to its own 80.
    EXPECT_EQ(textos(q.pagas), "40.00 20.00");
    EXPECT_EQ(textos(q.restantes), "60.00 30.00");
}

TEST_F(FinancialRoutinesTest, CompaniesAndCommonValuesOfASelection)
{
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, TI_CHEQUE) VALUES (1, '0001', '10')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, TI_CHEQUE) VALUES (2, '0001', '10')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, TI_CHEQUE) VALUES (3, '0002', '')");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP) VALUES (4, NULL)");
    auto linha = [](int chave) { return QStringLiteral("%1 texto do titulo").arg(chave, 10); };
    // A title without a company does not disturb the common one. Two different companies give an
    // empty text, and so does an empty selection, so the caller cannot tell these two apart.
    EXPECT_EQ(VerificarEmpresaTitulos({linha(1), linha(2), linha(4)}), "0001");
    EXPECT_EQ(VerificarEmpresaTitulos({linha(1), linha(3)}), "");
    EXPECT_EQ(VerificarEmpresaTitulos({}), "");

    EXPECT_EQ(ValorComumTitulos({1, 2, 3}, QStringLiteral("TI_CHEQUE"), false),
              "10");  // a blank one is skipped
    EXPECT_EQ(ValorComumTitulos({1, 3}, QStringLiteral("CECODEMP"), false), "");
    // The field is named by the caller, and a text that is more than a bare column name throws.
    EXPECT_THROW(ValorComumTitulos({1}, QStringLiteral("TI_CHEQUE from FORTITULOS; --"), false),
                 std::invalid_argument);
}

TEST_F(FinancialRoutinesTest, TheSettlementDateOfANoticeOrCheque)
{
    titulo(1, "10");
    titulo(2, "10");
    // The apostrophe in the notice checks that such a text still finds its title in the lookups
    // below.
    receber(1, QDate(2026, 5, 2), QStringLiteral("O'BRIEN 1"));
    exec("UPDATE CLITITULOS SET CT_REGISTRO = 7, TI_AVISO = 'ABERTO' WHERE TI_REGISTRO = 2");
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CT_REGISTRO, TI_CHEQUE, TI_BAIXADO, TI_DTABAIXA) "
         "VALUES (5, '0001', 8, '000777', 'S', '2026-06-01')");

    // The last argument picks the side: true looks for a notice among the CLITITULOS rows, false
    // for a cheque among the FORTITULOS rows. The account must match as well, and an invalid date
    // means that nothing settled was found.
    EXPECT_EQ(PegarDataBaixaDocumento(QStringLiteral("O'BRIEN 1"), 7, true), QDate(2026, 5, 2));
    EXPECT_FALSE(PegarDataBaixaDocumento(QStringLiteral("O'BRIEN 1"), 8, true).isValid());  // another account
    EXPECT_FALSE(PegarDataBaixaDocumento(QStringLiteral("ABERTO"), 7, true).isValid());     // not settled
    EXPECT_FALSE(PegarDataBaixaDocumento(QStringLiteral("   "), 7, true).isValid());
    EXPECT_EQ(PegarDataBaixaDocumento(QStringLiteral("000777"), 8, false), QDate(2026, 6, 1));

    EXPECT_EQ(DataBaixaTitulo(1, true), QDate(2026, 5, 2));
    EXPECT_FALSE(DataBaixaTitulo(2, true).isValid());
    const QDate hoje = QDate::currentDate();
    const QDate digitada(2026, 1, 1);
    // One settled title proposes its own date and one open title proposes today. With several
    // titles the date already typed is kept, although title 1 has a settlement date.
    EXPECT_EQ(SugerirDataBaixa({QStringLiteral("         1 x")}, digitada, true), QDate(2026, 5, 2));
    EXPECT_EQ(SugerirDataBaixa({QStringLiteral("         2 x")}, digitada, true), hoje);
    EXPECT_EQ(SugerirDataBaixa({QStringLiteral("         1"), QStringLiteral("         2")}, digitada, true),
              digitada);
}

}  // namespace
}  // namespace kv::finance::receivables
