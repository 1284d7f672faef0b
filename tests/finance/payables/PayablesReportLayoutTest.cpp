/*
 * Checks the payables reports at two levels: the rows and amounts their static functions select,
 * and the text that ends up on the printed pages. A typical test stores titles, adjusts the March
 * filter from marco(), fetches rows with titulos() or linhas(), passes them with the same filter
 * and cabecalho() to relatorio(), and searches the text that paginas() returns for each page.
 * Amounts taken from rows are compared with a decimal point, those on paper mostly with a comma.
 * The two tests of days late need no stored titles, since they hand diasAtraso() a map with two
 * dates. Dates are fixed around 20 March 2026 wherever lateness matters.
 */
#include "PayablesReportsFixture.h"

#include "finance/payables/PayablesCompactReport.h"
#include "finance/payables/PayablesExpenseReport.h"
#include "finance/payables/PayablesLandscapeReport.h"
#include "finance/payables/PayablesSimplifiedReport.h"
#include "finance/payables/PayablesSummaryReport.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kv::finance::payables::test {
namespace {

using Sel = PayablesReportFilter::Selection;
using Ord = PayablesReportFilter::Order;

// Adds a fixed page header and a text counter to the shared payables fixture; the stored titles
// differ from test to test, so each test creates its own.
class PayablesReportLayoutTest : public PayablesReportsFixture {
protected:
    // Issue date and today are both fixed at 20 March 2026, so the printed pages do not change
    // with the day the tests run.
    PayablesReportHeader cabecalho() const
    {
        PayablesReportHeader c;
        c.empresa = QStringLiteral("EMPRESA TESTE");
        c.usuario = QStringLiteral("ANA");
        c.emissao = QDate(2026, 3, 20);
        c.hoje = QDate(2026, 3, 20);
        return c;
    }
    // Used on the text of all pages joined together, so a heading repeated on a later page raises
    // the count too.
    static int contar(const QString& texto, const QString& parte) { return int(texto.count(parte)); }
};

TEST_F(PayablesReportLayoutTest, SimplifiedTitleLineItemsAndTotals)
{
    // Two items of one title: the report must give a single title of 100 + 50 = 150 and list the
    // items only when detail is asked for.
    titulo({.registro = 1}, {{"100", 11, "MATERIAL"}, {"50", 12, "FRETE", "002001"}});
    PayablesReportFilter f = marco();
    f.detalhado = true;
    const auto titulos = PayablesSimplifiedReport::titulos(f);
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(texto(titulos.first().total), QStringLiteral("150.00"));
    // The pages are joined with form feeds so that one search covers the whole report, wherever a
    // page happens to break.
    const QString detalhado =
        paginas(PayablesSimplifiedReport::relatorio(titulos, f, cabecalho()), "simplificado")
            .join(QLatin1Char('\f'));
    EXPECT_TRUE(temLinha(detalhado, {"DOC1", "01/03/2026", "10/03/2026", "CH1", "100,00", "MATERIAL"}))
        << detalhado.toStdString();
    EXPECT_TRUE(temLinha(detalhado, {"FRETE", "50,00"}));
    EXPECT_TRUE(temLinha(detalhado, {"Total  :", "150,00"}));
    EXPECT_TRUE(temLinha(detalhado, {"Total de Títulos em Aberto", "150,00"}));
    EXPECT_TRUE(temLinha(detalhado, {"Total Geral", "150,00"}));

    // The same title without detail but with day totals: the item and the title's own total
    // disappear, while the day and grand totals stay at 150. The titles are fetched again because
    // the filter has changed.
    f.detalhado = false;
    f.porDia = true;
    const QString simples =
        paginas(PayablesSimplifiedReport::relatorio(PayablesSimplifiedReport::titulos(f), f, cabecalho()))
            .join(QLatin1Char('\f'));
    EXPECT_FALSE(simples.contains(QStringLiteral("FRETE")));
    EXPECT_FALSE(simples.contains(QStringLiteral("Total  :")));
    EXPECT_TRUE(temLinha(simples, {"Total do Dia  :", "150,00"}));
    EXPECT_TRUE(temLinha(simples, {"Total Geral", "150,00"}));
}

TEST_F(PayablesReportLayoutTest, SimplifiedClassifiesPaidOverdueAndOpen)
{
    // Unpaid and due before March, so its 10 + 1 counts as overdue.
    titulo({.registro = 1, .vencimento = "2026-02-20"}, {{"10"}, {"1"}});
    titulo({.registro = 2, .vencimento = "2026-03-10"}, {{"20"}});
    // Paid, so its 30 + 3 goes to the settled amount, and the interest of 2.5 is kept in a field
    // of its own.
    titulo({.registro = 3,
            .vencimento = "2026-03-12",
            .baixado = "S",
            .pagamento = "2026-03-12",
            .juros = "2.5"},
           {{"30"}, {"3"}});
    PayablesReportFilter f = marco();
    // The March filter alone is not enough here: the paid title and the one due in February are
    // asked for by these two flags.
    f.pagos = f.atrasados = true;
    const auto t = PayablesSimplifiedReport::titulos(f);
    ASSERT_EQ(t.size(), 3);
    // The titles come in order of due date, 20 February, 10 March and 12 March, which the indexes
    // below rely on.
    EXPECT_EQ(texto(t[0].atraso), QStringLiteral("11.00"));
    // Counted as open although the header's today is ten days after the due date: titulos() is
    // given no current date here, only the filter.
    EXPECT_EQ(texto(t[1].aberto), QStringLiteral("20.00"));
    EXPECT_EQ(texto(t[2].pago), QStringLiteral("33.00"));
    EXPECT_EQ(texto(t[2].acrescimos), QStringLiteral("2.50"));
    const QString pdf =
        paginas(PayablesSimplifiedReport::relatorio(t, f, cabecalho())).join(QLatin1Char('\f'));
    // 33 paid + 11 overdue + 20 open = 64. The interest of 2.50 has its own line and is not part
    // of this grand total, unlike in the landscape report.
    EXPECT_TRUE(temLinha(pdf, {"Total de Títulos Liquidados", "33,00", "Total Geral", "64,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total de Acréscimos", "2,50", "Total de Títulos em Aberto", "20,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total de Títulos em Atraso", "11,00"}));
}

TEST_F(PayablesReportLayoutTest, SimplifiedGroupedByCompanyOnePageEach)
{
    titulo({.registro = 1, .empresa = "0001"}, {{"10"}});
    titulo({.registro = 2, .empresa = "0002"}, {{"20"}});
    PayablesReportFilter f = marco();
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    // Grouping starts a page for each company and restarts the total, so the pages show 10 and 20
    // and never a joint 30.
    f.agrupar = true;
    const QStringList p =
        paginas(PayablesSimplifiedReport::relatorio(PayablesSimplifiedReport::titulos(f), f, cabecalho()));
    // A fatal check, because the pages are read by index below.
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains(QStringLiteral("Filial : 0001 - MATRIZ")));
    EXPECT_TRUE(temLinha(p[0], {"Total Geral", "10,00"}));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Filial : 0002 - FILIAL")));
    EXPECT_TRUE(temLinha(p[1], {"Total Geral", "20,00"}));
}

TEST_F(PayablesReportLayoutTest, CompactOneLinePerTitleAndItsTotals)
{
    // Three equal items on purpose: they must add up to 30 and not be merged into one 10, and the
    // title must still take a single line.
    titulo({.registro = 1, .vencimento = "2026-02-28"}, {{"10"}, {"10"}, {"10"}});
    titulo({.registro = 2, .vencimento = "2026-03-01"}, {{"5"}});
    PayablesReportFilter f = marco();
    f.atrasados = true;
    const QDateTime agora(QDate(2026, 3, 20), QTime(10, 0));
    const auto l = PayablesCompactReport::linhas(f, agora);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(texto(PayablesReportSql::valor(l[0], "TI_VLRTITULO")), QStringLiteral("30.00"));
    // The due dates lie on both sides of the start of the month: 28 February counts as overdue and
    // 1 March as open, even though the current time given is 20 March.
    EXPECT_EQ(texto(PayablesReportSql::valor(l[0], "ATRASO")), QStringLiteral("30.00"));
    EXPECT_EQ(texto(PayablesReportSql::valor(l[1], "ABERTO")), QStringLiteral("5.00"));
    const QString pdf = paginas(PayablesCompactReport::relatorio(l, f, cabecalho()), "compacto").join('\f');
    // The third value is the days late: from 28 February to 20 March 2026 is 20 days.
    EXPECT_TRUE(temLinha(pdf, {"DOC1", "28/02/26", "20", "PAPELARIA CENTRAL", "30,00"})) << pdf.toStdString();
    EXPECT_TRUE(temLinha(pdf, {"Sub - Total", "0.00", "Total de Títulos em Atraso", "30,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total de Títulos em Aberto", "5,00"}));
    // 30 overdue + 5 open.
    EXPECT_TRUE(temLinha(pdf, {"Total Geral", "35,00"}));
}

// The days run from the due date to the payment date, or to the current time if the title is
// unpaid. An early payment gives a negative count, while a title not yet due and one paid on its
// day both give an empty text.
TEST_F(PayablesReportLayoutTest, CompactDaysLate)
{
    const QDateTime agora(QDate(2026, 3, 20), QTime(9, 30));
    struct Caso {
        const char* nome;
        QDate vencimento, pagamento;
        const char* esperado;
    };
    // An empty date means unpaid. The last case differs from "paid on the day": at 09:30 the due
    // date has begun but no whole day has passed, so the result is "0" and not empty.
    for (const Caso& c :
         std::vector<Caso>{{"unpaid, due yesterday", QDate(2026, 3, 19), {}, "1"},
                           {"paid three days late", QDate(2026, 3, 1), QDate(2026, 3, 4), "3"},
                           {"not yet due", QDate(2026, 3, 25), {}, ""},
                           {"paid on the day", QDate(2026, 3, 5), QDate(2026, 3, 5), ""},
                           {"paid early", QDate(2026, 3, 10), QDate(2026, 3, 8), "-2"},
                           {"due earlier today", QDate(2026, 3, 20), {}, "0"}}) {
        SCOPED_TRACE(c.nome);
        // Only the two date columns are supplied, so the calculation is tested without a query.
        const QVariantMap l{{"TI_DTAVENCIMENTO", c.vencimento}, {"TI_DTABAIXA", c.pagamento}};
        EXPECT_EQ(PayablesCompactReport::diasAtraso(l, agora), QString::fromLatin1(c.esperado));
    }
}

// A due date whose midnight a daylight-saving change skipped (04/11/2018 in
// São Paulo began at 01:00) is still a whole day late half an hour into the
// next day: the days are counted as the clock shows them, the same for both
// compact reports.
TEST_F(PayablesReportLayoutTest, CompactDaysLateAcrossASkippedMidnight)
{
    // The zone belongs to the whole process, so the old value is kept to be put back for the tests
    // that follow.
    const QByteArray antes = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library read TZ again; setting the variable alone need not change the zone
    // already in use.
    tzset();
    // From 01:00 on the 4th to 00:30 on the 5th only 23.5 hours really pass, so dividing elapsed
    // time by 24 hours would give 0 where 1 is expected.
    const QDateTime agora(QDate(2018, 11, 5), QTime(0, 30));
    const QVariantMap l{{"TI_DTAVENCIMENTO", QDate(2018, 11, 4)}, {"TI_DTABAIXA", QDate()}};
    const QString dias = PayablesCompactReport::diasAtraso(l, agora);
    // qgetenv() returns a null array for an unset variable and an empty one for a variable set to
    // nothing, so the two cases are restored differently.
    if (antes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", antes);
    tzset();
    // Compared only after the zone is restored, with a text computed while it was changed.
    EXPECT_EQ(dias, QStringLiteral("1"));
}

TEST_F(PayablesReportLayoutTest, CompactCompanyHeaderIsNotRepeatedAtASupplierChange)
{
    // Company 0001 has two suppliers, so a header printed again at the supplier change would be
    // counted twice. Supplier 2 has titles in both companies, and its totals must stay apart as 20
    // and 30, not 50.
    titulo({.registro = 1, .empresa = "0001", .fornecedor = 1}, {{"10"}});
    titulo({.registro = 2, .empresa = "0001", .fornecedor = 2}, {{"20"}});
    titulo({.registro = 3, .empresa = "0002", .fornecedor = 2}, {{"30"}});
    PayablesReportFilter f = marco();
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    f.agrupar = true;
    f.selecao = Sel::Fornecedor;
    const QString pdf =
        paginas(PayablesCompactReport::relatorio(
                    PayablesCompactReport::linhas(f, QDateTime::currentDateTime()), f, cabecalho()))
            .join('\f');
    EXPECT_EQ(contar(pdf, QStringLiteral("MATRIZ")), 1) << pdf.toStdString();
    EXPECT_EQ(contar(pdf, QStringLiteral("FILIAL")), 1);
    // Supplier outermost: GRAFICA of 0001, PAPELARIA, then GRAFICA of 0002.
    EXPECT_TRUE(temLinha(pdf, {"Total Fornecedor:", "20,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total Fornecedor:", "10,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total Fornecedor:", "30,00"}));
}

TEST_F(PayablesReportLayoutTest, CompactTypeAndRegisterRange)
{
    titulo({.registro = 5, .tipo = 11}, {{"10"}});
    titulo({.registro = 6, .tipo = 12}, {{"20"}});
    titulo({.registro = 9, .tipo = 12}, {{"30"}});
    PayablesReportFilter f = marco();
    // The filter takes the type's register, so titles 6 and 9 stay and title 5, of type 11, is
    // left out.
    f.tipoRegistro = 12;
    // The filter is captured by reference, so each call runs the query again with the values f
    // holds at that moment.
    auto chaves = [&] {
        QList<int> r;
        for (const QVariantMap& l : PayablesCompactReport::linhas(f, QDateTime::currentDateTime()))
            r << l.value(QStringLiteral("TI_REGISTRO")).toInt();
        return r;
    };
    EXPECT_EQ(chaves(), (QList<int>{6, 9}));
    // Zero switches the type filter off. The same two titles must now come from the register
    // range, which includes both ends, 6 and 9, and leaves out 5.
    f.tipoRegistro = 0;
    f.ordem = Ord::Registro;
    f.registroInicial = QStringLiteral("6");
    f.registroFinal = QStringLiteral("9");
    EXPECT_EQ(chaves(), (QList<int>{6, 9}));
}

TEST_F(PayablesReportLayoutTest, ExpenseRowsMarksAndGroups)
{
    exec("UPDATE DEPARTAMENTOS SET CECODEMP = '0001' WHERE DE_REGISTRO = 50");
    // The title names no cost centre of its own; the two apportionments below split its 300 into
    // 200 for department 40 and 100 for department 50, and each part becomes a row.
    titulo({.registro = 1, .centro = QVariant()}, {{"300"}});
    rateio(501, 1, 1, 40, "200");
    rateio(502, 1, 1, 50, "100");
    // Two opposite items in one cost centre: the negative one is printed with a mark but must not
    // reduce the totals.
    titulo({.registro = 2, .centro = 41}, {{"-15", 13, "IRRF", "009001"}, {"15", 13, "IRRF", "009001"}});
    PayablesReportFilter f = marco();
    f.selecao = Sel::CentroCusto;
    const auto l = PayablesExpenseReport::linhas(f, QStringLiteral("0001"));
    // Each row is written as register:code:amount followed by the mark, so one comparison covers
    // all four values.
    QStringList vistos;
    for (const QVariantMap& x : l)
        vistos << QStringLiteral("%1:%2:%3%4")
                      .arg(x.value("TI_REGISTRO").toInt())
                      .arg(x.value("DE_CODIGO").toString(), texto(PayablesReportSql::valor(x, "IT_VLRTOTAL")),
                           x.value("MARCA").toString());
    // Ordered by company and cost-centre code.
    EXPECT_EQ(vistos.first(), QStringLiteral("1:10:200.00"));
    // The codes are ordered as text and not as numbers: "10" and "11" come before "5".
    EXPECT_EQ(vistos.last(), QStringLiteral("1:5:100.00"));
    // First and last are checked above in the order of the query; sorting then makes the full
    // comparison independent of how the two rows of centre 11 follow each other.
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{"1:10:200.00", "1:5:100.00", "2:11:-15.00(*)", "2:11:15.00"}));
    const QString pdf = paginas(PayablesExpenseReport::relatorio(l, f, cabecalho()), "despesa").join('\f');
    EXPECT_TRUE(temLinha(pdf, {"10 - VENDAS"})) << pdf.toStdString();
    EXPECT_TRUE(temLinha(pdf, {"-15,00", "(*)"}));
    // The total is 15 and not 0, because the marked -15 is left out.
    EXPECT_TRUE(temLinha(pdf, {"Total Centro de Custo OBRAS:", "15,00"}));
    // 200 + 100 + 15; with the marked amount it would be 300.
    EXPECT_TRUE(temLinha(pdf, {"Total Geral Despesas:", "315,00"}));
    EXPECT_TRUE(pdf.contains(QStringLiteral("(*) Valores não considerados na soma final")));
}

TEST_F(PayablesReportLayoutTest, ExpenseGroupFilterAndKeys)
{
    // The third and fourth arguments form the printed key, padded to three digits each: 3 and 1
    // give 003.001.
    despesa(21, "0009", 3, 1, "LUZ");
    despesa(22, "0009", 3, 2, "AGUA");
    despesa(23, "0009", 1, 12, "UM DOZE");
    despesa(24, "0009", 11, 2, "ONZE DOIS");
    titulo({.registro = 1},
           {{"10", 21, "LUZ", "003001"}, {"20", 22, "AGUA", "003002"}, {"5", 11, "MATERIAL", "001002"}});
    // Two identical lines of one title print once.
    titulo({.registro = 2}, {{"7", 21, "LUZ", "003001"}, {"7", 21, "LUZ", "003001"}});
    titulo({.registro = 3}, {{"1", 23, "UM DOZE", "001012"}, {"2", 24, "ONZE DOIS", "011002"}});
    PayablesReportFilter f = marco();
    f.selecao = Sel::Despesa;
    // Limits the rows to one group: the MATERIAL item of title 1 and the whole of title 3 must
    // disappear.
    f.despesaGrupo = QStringLiteral("003");
    auto linhas = PayablesExpenseReport::linhas(f, QStringLiteral("0001"));
    QStringList vistos;
    for (const QVariantMap& x : linhas)
        vistos << x.value("GRUPO").toString() + QLatin1Char('=') +
                      texto(PayablesReportSql::valor(x, "IT_VLRTOTAL"));
    EXPECT_EQ(vistos.last(), QStringLiteral("0001-003.002=20.00"));
    vistos.sort();
    // The amount 7 appears once although title 2 holds the line twice, while the 10 of title 1
    // under the same key keeps its own row.
    EXPECT_EQ(vistos, (QStringList{"0001-003.001=10.00", "0001-003.001=7.00", "0001-003.002=20.00"}));
    const QString pdf = paginas(PayablesExpenseReport::relatorio(linhas, f, cabecalho())).join('\f');
    EXPECT_TRUE(temLinha(pdf, {"LUZ - 003.001"}));
    // 10 from title 1 and a single 7 from title 2; counting the repeated line would give 24.
    EXPECT_TRUE(temLinha(pdf, {"Total Despesa LUZ:", "17,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Total Despesa AGUA:", "20,00"}));
    // 1.12 and 11.2 stay two groups.
    f.despesaGrupo.clear();
    QSet<QString> grupos;
    for (const QVariantMap& x : PayablesExpenseReport::linhas(f, QStringLiteral("0001")))
        if (x.value("TI_REGISTRO").toInt() == 3)
            grupos.insert(x.value("GRUPO").toString());
    EXPECT_EQ(grupos.size(), 2);
}

TEST_F(PayablesReportLayoutTest, LandscapeExpenseTextAndClassification)
{
    titulo({.registro = 1, .vencimento = "2026-03-20"}, {{"100", 11, "Material"}, {"20.5", 12, "Frete"}});
    titulo({.registro = 2, .vencimento = "2026-03-21"},
           {{"1234567.89", 11, "UMA DESCRICAO MUITO LONGA QUE NAO CABE N"}});
    titulo(
        {.registro = 3, .vencimento = "2026-03-02", .baixado = "S", .pagamento = "2026-03-02", .juros = "4"},
        {{"10"}});
    PayablesReportFilter f = marco();
    f.pagos = true;
    // Unlike the simplified report, this one is given the current date and classifies unpaid
    // titles by it. The titles come by due date, so index 0 is the paid one of 2 March.
    const auto t = PayablesLandscapeReport::titulos(f, QDate(2026, 3, 20));
    ASSERT_EQ(t.size(), 3);
    const QStringList linhas = PayablesLandscapeReport::textoDespesas(t[1]).split('\n');
    // One line for each of the two items and one for their total.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral(" Material                               100,00"));
    EXPECT_EQ(linhas[0].size(), 46);
    EXPECT_EQ(linhas[1].size(), 46);
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("20,50")));
    EXPECT_EQ(linhas[2], QStringLiteral("          Total ----->     120,50"));
    const QString longa = PayablesLandscapeReport::textoDespesas(t[2]).split('\n').first();
    // The description is cut after 31 characters, so that the long amount still follows it on the
    // same line.
    EXPECT_EQ(longa, QStringLiteral(" UMA DESCRICAO MUITO LONGA QUE N 1.234.567,89"));
    // Due today is overdue, tomorrow open; the paid one adds its interest.
    EXPECT_EQ(texto(t[1].atraso), QStringLiteral("120.50"));
    EXPECT_EQ(texto(t[2].aberto), QStringLiteral("1234567.89"));
    // The amount paid excludes the interest of 4, which joins only in the grand total.
    EXPECT_EQ(texto(t[0].pago), QStringLiteral("10.00"));
    // Changed after the titles were read, so it affects only how they are laid out and not which
    // ones are printed.
    f.selecao = Sel::Fornecedor;
    const QString pdf = paginas(PayablesLandscapeReport::relatorio(t, f, cabecalho()), "paisagem").join('\f');
    EXPECT_TRUE(temLinha(pdf, {"Material", "100,00"})) << pdf.toStdString();
    EXPECT_TRUE(temLinha(pdf, {"Total ----->", "120,50"}));
    EXPECT_TRUE(temLinha(pdf, {"Acréscimos ----->", "4,00"}));
    EXPECT_TRUE(temLinha(pdf, {"Títulos em Atraso ----->", "120,50"}));
    // 120.50 overdue + 1234567.89 open + 10 paid + 4 interest = 1234702.39.
    EXPECT_TRUE(temLinha(pdf, {"Total Geral ----->", "1.234.702,39"}));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Pagto(s) autorizado(s) por:")));
}

TEST_F(PayablesReportLayoutTest, SummaryPrintsKeyLinesAndTheGrandTotal)
{
    // A title without a type must not drop out of the summary; it is gathered under the code 0000,
    // so the grand total still covers it.
    titulo({.registro = 1, .tipo = QVariant()}, {{"10"}});
    titulo({.registro = 2, .tipo = 11}, {{"20.25"}});
    PayablesReportFilter f = marco();
    using K = PayablesSummaryReport::Kind;
    const QString pdf = paginas(PayablesSummaryReport::relatorio(
                                    K::Tipo, PayablesSummaryReport::linhas(K::Tipo, f), f, cabecalho()),
                                "resumo")
                            .join('\f');
    EXPECT_TRUE(temLinha(pdf, {"RESUMO POR TIPOS DE PAGAMENTOS"}));
    EXPECT_TRUE(temLinha(pdf, {"0000", "***  SEM TIPO ***", "10,00"}));
    // The title stores the type's register, 11, but the summary prints the type's own code and
    // name.
    EXPECT_TRUE(temLinha(pdf, {"0001", "DEPOSITO", "20,25"}));
    // 10 + 20.25, the untyped title included.
    EXPECT_TRUE(temLinha(pdf, {"TOTAL GERAL", "30,25"}));
    // An empty summary still prints its page.
    EXPECT_EQ(paginas(PayablesSummaryReport::relatorio(K::Contas, {}, f, cabecalho())).size(), 1);
}

}  // namespace
}  // namespace kv::finance::payables::test
