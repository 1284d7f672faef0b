/*
 * Checks how an instalment plan turns a total, a start date and a set of rules into dated,
 * numbered instalments. A test fills the plan's fields, runs GerarParcelas or RecalcularParcelas,
 * and reads the parcelas list, or erro when the run fails. Smaller steps such as the start date,
 * the working-day shift and the suffix are also called alone. Payment terms and holidays come from
 * the database and some defaults from the company's configuration, so these must be set before the
 * run that reads them.
 */
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/TitlesFixture.h"

namespace kv::finance::receivables {
namespace {

using test::dec;

class InstalmentPlanTest : public test::TitlesTest {
protected:
    // Count mode from a first due date, no payment term, daily.
    InstalmentPlan plano(const char* total, int quantidade)
    {
        InstalmentPlan p;
        p.DataInicial = QDate(2026, 4, 6);  // a Monday
        p.InicioVencimento = QStringLiteral("1 - Direto");
        p.QtdParcelas = quantidade;
        p.ValorTotal = dec(total);
        p.DiasIntervalo = 30;
        return p;
    }
    // Values are compared as text with two decimals, so a failure prints the amounts in a readable
    // form.
    static QStringList valores(const InstalmentPlan& p)
    {
        QStringList v;
        for (const Parcela& x : p.parcelas)
            v << x.TI_VLRTITULO.toString(2);
        return v;
    }
};

TEST_F(InstalmentPlanTest, ValuesOfTheCountMode)
{
    struct Caso {
        const char* nome;
        const char* total;
        int quantidade;
        const char* ipi;
        const char* ipiPrimeiro;
        const char* soIpi;
        QStringList esperados;
    };
    // With the IPI in the first, 110 - 10 = 100 is split in three and the 10 is added to the first
    // share: 43.33. With the IPI alone first, the 10 is an instalment of its own and the other two
    // share the 100. A single instalment has nothing to separate and takes the full 110.
    const Caso casos[] = {
        {"100 in 3", "100", 3, "0", "N", "N", {"33.33", "33.33", "33.34"}},
        {"one instalment despite the IPI flags", "110", 1, "10", "S", "S", {"110.00"}},
        {"IPI in the first", "110", 3, "10", "S", "N", {"43.33", "33.33", "33.34"}},
        {"IPI alone first", "110", 3, "10", "S", "S", {"10.00", "50.00", "50.00"}},
    };
    for (const Caso& c : casos) {
        auto p = plano(c.total, c.quantidade);
        p.ValorIpi = dec(c.ipi);
        p.IpiPrimeiroVencto = QString::fromLatin1(c.ipiPrimeiro);
        p.SoIpiPrimeiroVencto = QString::fromLatin1(c.soIpi);
        ASSERT_TRUE(p.GerarParcelas()) << c.nome << p.erro.toStdString();
        EXPECT_EQ(valores(p), c.esperados) << c.nome;
    }
    // A count below the first number adds nothing.
    auto nada = plano("100", 2);
    nada.ParcelaInicial = 3;
    // The run succeeds with an empty list, so a true result does not promise that parcelas[0]
    // exists.
    ASSERT_TRUE(nada.GerarParcelas());
    EXPECT_TRUE(nada.parcelas.isEmpty());
}

TEST_F(InstalmentPlanTest, AnAdvanceIsSpreadOverTheFirstInstalments)
{
    auto p = plano("100", 3);
    // The 50 is used up from the front: 33.33 clears the first instalment, the remaining 16.67
    // leaves 16.66 of the second, and the third is untouched.
    p.valorAUtilizar = dec("50");
    ASSERT_TRUE(p.GerarParcelas());
    ASSERT_EQ(p.parcelas.size(), 3);
    const struct {
        const char* usado;
        const char* flag;
        const char* atual;
    } esperados[] = {{"33.33", "S", "0.00"}, {"16.67", "S", "16.66"}, {"0.00", "N", "33.34"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.parcelas[i].VALOR_UTILIZADO.toString(2), esperados[i].usado) << i;
        EXPECT_EQ(p.parcelas[i].FLG_UTILIZACAO, esperados[i].flag) << i;
        EXPECT_EQ(p.parcelas[i].VALOR_ATUAL().toString(2), esperados[i].atual) << i;
    }
}

TEST_F(InstalmentPlanTest, StartRules)
{
    struct Caso {
        const char* nome;
        const char* regra;
        QDate base, inicio;
    };
    // Rule 2 takes the Monday of the next week, with weeks starting on Sunday: Sunday the 5th goes
    // to the 13th, not to the 6th. Rule 3 goes to the next of the days 1, 11 and 21, rule 4 to the
    // next of 1 and 16, and rule 5 to the 1st of the next month.
    const Caso casos[] = {
        {"2 on a Sunday", "2", QDate(2026, 4, 5), QDate(2026, 4, 13)},
        {"2 on a Monday", "2", QDate(2026, 4, 6), QDate(2026, 4, 13)},
        {"2 on a Saturday", "2", QDate(2026, 4, 11), QDate(2026, 4, 13)},
        {"3 on the 10th", "3", QDate(2026, 4, 10), QDate(2026, 4, 11)},
        {"3 on the 20th", "3", QDate(2026, 4, 20), QDate(2026, 4, 21)},
        {"3 on the 21st", "3", QDate(2026, 4, 21), QDate(2026, 5, 1)},
        {"3 in December", "3", QDate(2026, 12, 28), QDate(2027, 1, 1)},
        {"4 on the 15th", "4", QDate(2026, 4, 15), QDate(2026, 4, 16)},
        {"4 on the 16th", "4", QDate(2026, 4, 16), QDate(2026, 5, 1)},
        {"5", "5", QDate(2026, 4, 16), QDate(2026, 5, 1)},
        {"1 with the term's days", "1 - Direto", QDate(2026, 4, 16), QDate(2026, 4, 26)},
    };
    // The term's 10 days are there for every case, but just rule 1 adds them: 16/04 becomes 26/04.
    // The other rules ignore them.
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_TTDIAS, FO_INTERVALODIAS) VALUES (1, 3, 10, 30)");
    for (const Caso& c : casos) {
        // The calculation overwrites DataInicial with its result, so each case needs a new plan.
        InstalmentPlan p;
        p.FormaPagto = 1;
        p.DiasIntervalo = 30;
        p.DataInicial = c.base;
        p.InicioVencimento = QString::fromLatin1(c.regra);
        p.CalcularDataInicial();
        EXPECT_EQ(p.DataInicial, c.inicio) << c.nome;
    }
}

TEST_F(InstalmentPlanTest, MonthlyDueDatesKeepTheDayOrTheMonthsLast)
{
    auto p = plano("400", 4);
    p.DataInicial = QDate(2024, 1, 31);
    // Together with an interval of 30 days this counts in calendar months. The day of the first
    // date is remembered, so 31 is cut to 29 in February and comes back in March.
    p.intervaloMensal = true;
    ASSERT_TRUE(p.GerarParcelas()) << p.erro.toStdString();
    QList<QDate> datas;
    for (const Parcela& x : p.parcelas)
        datas << x.TI_DTAVENCIMENTO;
    EXPECT_EQ(datas, QList<QDate>({QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)}));
    EXPECT_EQ(p.DataInicial, QDate(2024, 1, 31));

    // Daily: the interval in days from each due date.
    auto d = plano("300", 3);
    d.DiasIntervalo = 10;
    d.intervaloMensal = true;  // does not hold without 30 days
    ASSERT_TRUE(d.GerarParcelas());
    // Two steps of 10 days from 06/04. The result is a Sunday and stays, since no weekend rule was
    // set.
    EXPECT_EQ(d.parcelas[2].TI_DTAVENCIMENTO, QDate(2026, 4, 26));
}

TEST_F(InstalmentPlanTest, DueDatesMoveOffWeekendsAndHolidays)
{
    // Municipality 0 makes a holiday that applies to this plan; the second row belongs to a
    // municipality the plan does not name, and is left out.
    exec("INSERT INTO FERIADOS (FE_REGISTRO, FE_CODIGOMUNICIPIO, FE_DATA) VALUES (1, 0, '2026-04-03')");
    exec("INSERT INTO FERIADOS (FE_REGISTRO, FE_CODIGOMUNICIPIO, FE_DATA) VALUES (2, 3550308, '2026-04-08')");
    InstalmentPlan p;
    p.RegraSabado = QStringLiteral("2 - Antecipa");
    p.RegraDomingo = QStringLiteral("3 - Prorroga");
    p.RegraFeriado = QStringLiteral("3 - Prorroga");
    // AjustarDiaUtil works on holidays already read, so a direct call needs this first.
    // GerarParcelas reads them itself, as the end of this test shows.
    p.lerFeriados();
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 11)), QDate(2026, 4, 10));  // Saturday -> Friday
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 12)), QDate(2026, 4, 13));  // Sunday -> Monday
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 8)), QDate(2026, 4, 8));    // another municipality's holiday
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 7)), QDate(2026, 4, 7));
    // A Friday holiday moved later falls on Saturday, which the Saturday rule
    // moves: back to the Friday with "2", on to Monday with "3".
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 3)), QDate(2026, 4, 3));
    p.RegraSabado = QStringLiteral("3");
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 3)), QDate(2026, 4, 6));
    // The second rule set.
    p.ModoDiaUtil = QStringLiteral("R");
    // In mode "R" the Saturday rule set above no longer counts. The date stays until RegraSabadoR,
    // the rule of this set, is given.
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 11)), QDate(2026, 4, 11));
    p.RegraSabadoR = QStringLiteral("3");
    EXPECT_EQ(p.AjustarDiaUtil(QDate(2026, 4, 11)), QDate(2026, 4, 13));

    // A holiday added after a first generation is seen by the next one.
    auto g = plano("100", 1);
    g.DataInicial = QDate(2026, 4, 14);
    g.RegraFeriado = QStringLiteral("3");
    ASSERT_TRUE(g.GerarParcelas());
    EXPECT_EQ(g.parcelas[0].TI_DTAVENCIMENTO, QDate(2026, 4, 14));
    exec("INSERT INTO FERIADOS (FE_REGISTRO, FE_CODIGOMUNICIPIO, FE_DATA) VALUES (3, 0, '2026-04-14')");
    // The old instalment is removed and the start date set again, so that the check below reads
    // the result of the second run from the same starting point.
    g.parcelas.clear();
    g.DataInicial = QDate(2026, 4, 14);
    ASSERT_TRUE(g.GerarParcelas());
    EXPECT_EQ(g.parcelas[0].TI_DTAVENCIMENTO, QDate(2026, 4, 15));
}

TEST_F(InstalmentPlanTest, Suffixes)
{
    // After Z a second letter is put in front: 27 is AA and 53 is BA. The series ends at FZ, 26 +
    // 6 * 26 = 182, and a higher number gives an empty text.
    const std::pair<int, const char*> letras[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
                                                  {53, "BA"}, {182, "FZ"}, {183, ""}};
    for (const auto& [n, letra] : letras)
        EXPECT_EQ(InstalmentPlan::LetraParcela(n), letra) << n;
    InstalmentPlan p;
    // Without the sufixo flag there is no suffix at all. The numeric flag then replaces letters by
    // numbers of at least two digits, and 100 is not cut.
    EXPECT_EQ(p.sufixoDe(3), "");
    p.sufixo = true;
    EXPECT_EQ(p.sufixoDe(3), "C");
    p.sufixoNumerico = true;
    EXPECT_EQ(p.sufixoDe(1), "01");
    EXPECT_EQ(p.sufixoDe(100), "100");

    auto g = plano("100", 2);
    g.sufixo = true;
    ASSERT_TRUE(g.GerarParcelas());
    // The plan has no document number, so the title's number is just the separator and the suffix.
    EXPECT_EQ(g.parcelas[1].TI_DUPLICATA, "/B");
    g.sufixoNumerico = true;
    // Changing the flag does not touch instalments already made; this call renames them without a
    // new generation.
    g.AlterarSufixo();
    EXPECT_EQ(g.parcelas[1].PARCELA_STR, "02");
}

TEST_F(InstalmentPlanTest, ThePaymentTermsOwnCountAndItsFailures)
{
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_TTDIAS, FO_INTERVALODIAS) VALUES (1, 3, 10, 15)");
    InstalmentPlan p(QStringLiteral("F"), true);
    p.FormaPagto = 1;
    // In this mode the count comes from the payment term, here 3, and the amount from
    // ValorDocumento; QtdParcelas and ValorTotal are not set.
    p.PorFormaPagto = true;
    p.DiasIntervalo = 15;
    p.DataInicial = QDate(2026, 4, 1);
    p.ValorDocumento = dec("100");
    p.NumeroDocumento = QStringLiteral("000001234");
    p.valorAUtilizar = dec("40");
    ASSERT_TRUE(p.RecalcularParcelas()) << p.erro.toStdString();
    EXPECT_EQ(valores(p), QStringList({"33.33", "33.33", "33.34"}));
    EXPECT_EQ(p.parcelas[0].TI_DTAVENCIMENTO, QDate(2026, 4, 11));  // a Saturday, kept by rule 1
    EXPECT_EQ(p.parcelas[1].TI_DTAVENCIMENTO, QDate(2026, 4, 26));
    EXPECT_EQ(p.parcelas[0].TI_BAIXADO, "S");  // used and the payables' default
    // 40 - 33.33 leaves 6.67 for the second instalment. It is marked as settled although the
    // advance covers just a part of it.
    EXPECT_EQ(p.parcelas[1].VALOR_UTILIZADO, dec("6.67"));
    EXPECT_EQ(p.parcelas[1].TI_BAIXADO, "S");
    EXPECT_EQ(p.parcelas[2].TI_BAIXADO, "N");
    EXPECT_EQ(p.parcelas[2].TI_DUPLICATA, "000001234");

    // No payment term: an empty list and the reason.
    p.FormaPagto = 99;
    // The list still held the three instalments of the run above, so finding it empty shows that a
    // failed run clears it.
    EXPECT_FALSE(p.RecalcularParcelas());
    EXPECT_TRUE(p.parcelas.isEmpty());
    EXPECT_FALSE(p.erro.isEmpty());

    // Alternating offsets stop at ten: an eleventh empties the list.
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_QTDPARCELAS, FO_INTERVALOSALTERNADOS, FO_PARCELA01, "
         "FO_PARCELA02) VALUES (2, 11, 'S', 5, 10)");
    auto a = plano("110", 11);
    a.FormaPagto = 2;
    EXPECT_FALSE(a.GerarParcelas());
    EXPECT_TRUE(a.parcelas.isEmpty());
    // The term gives two offsets and leaves the others out, yet the error names the eleventh: a
    // missing offset among the first ten does not stop the run.
    EXPECT_TRUE(a.erro.contains("FO_PARCELA11")) << a.erro.toStdString();
    auto b = plano("20", 2);
    b.FormaPagto = 2;
    b.DiasIntervalo = 0;
    // Each offset counts from the previous due date, not from the start: 06/04 + 5 is 11/04, and
    // 11/04 + 10 is 21/04. The plan's own count of 2 holds here, not the term's 11.
    ASSERT_TRUE(b.GerarParcelas()) << b.erro.toStdString();
    EXPECT_EQ(b.parcelas[0].TI_DTAVENCIMENTO, QDate(2026, 4, 11));
    EXPECT_EQ(b.parcelas[1].TI_DTAVENCIMENTO, QDate(2026, 4, 21));
}

TEST_F(InstalmentPlanTest, TheFirstInstalmentsSettleMark)
{
    // With this setting the first instalment alone is generated as settled. PrimeiraSemBaixa
    // overrides it for one plan.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_BAIXAAUTOCRECEBER"), QStringLiteral("S"));
    auto p = plano("100", 2);
    ASSERT_TRUE(p.GerarParcelas());
    EXPECT_EQ(p.parcelas[0].TI_BAIXADO, "S");
    EXPECT_EQ(p.parcelas[1].TI_BAIXADO, "N");
    auto sem = plano("100", 2);
    sem.PrimeiraSemBaixa = true;
    ASSERT_TRUE(sem.GerarParcelas());
    EXPECT_EQ(sem.parcelas[0].TI_BAIXADO, "N");
    // The setting is taken out so that the third plan shows the default, a first instalment left
    // open.
    configuracaoEmpresa().codigos.remove(QStringLiteral("CO_BAIXAAUTOCRECEBER"));
    auto nao = plano("100", 2);
    ASSERT_TRUE(nao.GerarParcelas());
    EXPECT_EQ(nao.parcelas[0].TI_BAIXADO, "N");
}

}  // namespace
}  // namespace kv::finance::receivables
