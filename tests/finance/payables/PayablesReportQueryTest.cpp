/*
 * Runs one filter through the titles query, the compact report, the expense report and the
 * summaries, and compares the title registers and totals that come back. Each test first writes
 * its titles through the fixture, then takes the March 2026 filter from marco() and changes a few
 * fields before each call. The filter is passed as it stands, so a field set for one check stays
 * in force for the next until it is reset or marco() is called again. The last test goes one level
 * up, to the run that decides which reports are output and which notices are given.
 */
#include "PayablesReportsFixture.h"

#include "finance/payables/PayablesCompactReport.h"
#include "finance/payables/PayablesExpenseReport.h"
#include "finance/payables/PayablesReportRun.h"
#include "finance/payables/PayablesSummaryReport.h"
#include "finance/payables/PayablesTitlesQuery.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace kv::finance::payables::test {
namespace {

using Sel = PayablesReportFilter::Selection;
using Ord = PayablesReportFilter::Order;
using Sum = PayablesSummaryReport::Kind;

class PayablesReportQueryTest : public PayablesReportsFixture {
protected:
    // Reduces rows to distinct registers in ascending order, so a title returned as several rows
    // counts once and the row order is lost. Tests about order or repeated rows read the rows
    // themselves instead.
    static QList<int> titulosDe(const QList<QVariantMap>& linhas)
    {
        QList<int> r;
        for (const QVariantMap& l : linhas) {
            // A row without this column would read as 0 and show up as a title 0 in the comparison
            // instead of vanishing.
            const int t = l.value(QStringLiteral("TI_REGISTRO")).toInt();
            if (!r.contains(t))
                r << t;
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    static QList<int> titulos(const PayablesReportFilter& f)
    {
        return titulosDe(PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulos(f)));
    }
    // The moment passed is fixed at noon on 20 March 2026, so the call does not depend on the day
    // the tests run.
    static QList<int> compactos(const PayablesReportFilter& f)
    {
        return titulosDe(PayablesCompactReport::linhas(f, QDateTime(QDate(2026, 3, 20), QTime(12, 0))));
    }
    // Callers set the selection to an expense or a cost centre first. The company passed here
    // stays 0001 whatever companies the filter holds.
    static QList<int> despesas(const PayablesReportFilter& f)
    {
        return titulosDe(PayablesExpenseReport::linhas(f, QStringLiteral("0001")));
    }
    // Adds up the supplier groups, so the result is the grand total of the selected titles and
    // does not depend on how they are grouped.
    static Decimal resumo(const PayablesReportFilter& f)
    {
        Decimal t;
        for (const auto& l : PayablesSummaryReport::linhas(Sum::Fornecedor, f))
            t += l.total;
        return t;
    }
};

// One fixture for the four period variants: an open title due before the
// period, a settled one and an open one due in it, an open one after it.
TEST_F(PayablesReportQueryTest, ThePeriodVariantsPickTheSameTitlesInEveryReport)
{
    titulo({.registro = 1, .vencimento = "2026-02-20"}, {{"10"}});
    titulo({.registro = 2, .vencimento = "2026-03-10", .baixado = "S", .pagamento = "2026-03-10"}, {{"20"}});
    titulo({.registro = 3, .vencimento = "2026-03-15"}, {{"30"}});
    titulo({.registro = 4, .vencimento = "2026-04-05"}, {{"40"}});
    struct Caso {
        const char* nome;
        bool pagos, atrasados;
        QList<int> esperado;
        const char* soma;
    };
    // Title 3 is open and due in March, so it is in all four cases. Paid titles add title 2 (20 +
    // 30 = 50), overdue ones add title 1 (10 + 30 = 40), and both together give 60. Title 4, due
    // on 5 April, is in none.
    for (const Caso& c : std::vector<Caso>{{"neither", false, false, {3}, "30.00"},
                                           {"paid", true, false, {2, 3}, "50.00"},
                                           {"overdue", false, true, {1, 3}, "40.00"},
                                           {"both", true, true, {1, 2, 3}, "60.00"}}) {
        SCOPED_TRACE(c.nome);
        PayablesReportFilter f = marco();
        f.pagos = c.pagos;
        f.atrasados = c.atrasados;
        EXPECT_EQ(titulos(f), c.esperado);
        EXPECT_EQ(compactos(f), c.esperado);
        // The expense report is run under an expense selection. The selection is cleared again
        // before the summary, which must total the same titles as the first two reports.
        f.selecao = Sel::Despesa;
        EXPECT_EQ(despesas(f), c.esperado);
        f.selecao = Sel::Nenhuma;
        EXPECT_EQ(texto(resumo(f)), QString::fromLatin1(c.soma));
    }
}

// Two halves: the statement texts must hold none of the typed values, and the same values must
// then act as plain data when the statements run.
TEST_F(PayablesReportQueryTest, EveryTypedValueAndDateIsBound)
{
    PayablesReportFilter f = marco();
    // The quotes would end a string literal if the value were pasted into the statement, and the
    // pieces searched for below would then appear in its text.
    f.empresas = {QStringLiteral("0001' or '1'='1")};
    f.selecao = Sel::Atividade;
    f.atividade = QStringLiteral("1' or '1'='1");
    f.atrasados = true;
    const QList<ReportStatement> todas{PayablesTitlesQuery::montarSqlTitulos(f),
                                       PayablesCompactReport::consulta(f), PayablesExpenseReport::consulta(f),
                                       PayablesSummaryReport::montarSql(Sum::Tipo, f)};
    for (const ReportStatement& s : todas) {
        // The three pieces stand for the period's dates, the company and the quoted tail shared by
        // the company and the activity.
        EXPECT_FALSE(s.sql.contains(QStringLiteral("2026"))) << s.sql.toStdString();
        EXPECT_FALSE(s.sql.contains(QStringLiteral("0001"))) << s.sql.toStdString();
        EXPECT_FALSE(s.sql.contains(QStringLiteral("1'='1"))) << s.sql.toStdString();
    }
    // The title belongs to company 0001, but the filter holds a longer text, which is compared
    // whole and matches no company.
    titulo({.registro = 1}, {{"10"}});
    EXPECT_TRUE(titulos(f).isEmpty());
    f.selecao = Sel::CentroCusto;
    f.centroCusto = QStringLiteral("10) or (1=1");
    // With the companies cleared, the cost centre value decides the result alone.
    f.empresas.clear();
    EXPECT_TRUE(despesas(f).isEmpty());
    // The same title is found once the value is a plain 10. That is the code of cost centre 40,
    // the title's own, so the filter goes by code and not by register. It also shows that the
    // empty result above came from the value and not from missing data.
    f.centroCusto = QStringLiteral("10");
    EXPECT_EQ(despesas(f), QList<int>{1});
    // A register range that is no number selects nothing rather than failing.
    f = marco();
    f.ordem = Ord::Registro;
    f.registroInicial = QStringLiteral("1 or 1=1");
    f.registroFinal = QStringLiteral("9");
    EXPECT_TRUE(compactos(f).isEmpty());
    // With a numeric start the range is 1 to 9 and holds title 1.
    f.registroInicial = QStringLiteral("1");
    EXPECT_EQ(compactos(f), QList<int>{1});
}

// The numbers are column positions counted from 1, so adding or moving a column in a select list
// shifts them and this test has to change with it.
TEST_F(PayablesReportQueryTest, OrderingsByPosition)
{
    PayablesReportFilter f = marco();
    f.empresas = {QStringLiteral("0001")};
    f.selecao = Sel::Conta;
    EXPECT_EQ(PayablesTitlesQuery::ordemPorPosicao(f), (QList<int>{2, 11, 8, 1}));
    EXPECT_EQ(PayablesTitlesQuery::ordemSimplificado(f), (QList<int>{2, 11, 8, 3, 4}));
    f.empresas.clear();
    f.selecao = Sel::Atividade;
    f.ordem = Ord::Pagamento;
    // With the companies cleared and an activity selected, this list loses 2 and 11, while the
    // simplified one below keeps its leading 2. Ordering by payment puts 9 where 8 stood.
    EXPECT_EQ(PayablesTitlesQuery::ordemPorPosicao(f), (QList<int>{9, 1}));
    EXPECT_EQ(PayablesTitlesQuery::ordemSimplificado(f), (QList<int>{2, 9, 3, 4}));
    EXPECT_EQ(PayablesTitlesQuery::campoToPosicao(QStringLiteral("TI_DTAEMISSAO")), 6);
    // Position 0 means the name has no place among the ordered columns.
    EXPECT_EQ(PayablesTitlesQuery::campoToPosicao(QStringLiteral("it_descricao")), 0);

    f = marco();
    EXPECT_EQ(PayablesCompactReport::montarOrderBy(f), (QList<int>{5, 1}));
    f.selecao = Sel::Fornecedor;
    f.agrupar = true;
    f.empresas = {QStringLiteral("0001")};
    EXPECT_EQ(PayablesCompactReport::montarOrderBy(f), (QList<int>{3, 15, 5}));
    f = marco();
    f.ordem = Ord::Registro;
    // Ordering by register replaces the whole list: neither 5 nor 1 from the default ordering
    // remains.
    EXPECT_EQ(PayablesCompactReport::montarOrderBy(f), QList<int>{13});

    f = marco();
    f.selecao = Sel::Despesa;
    EXPECT_EQ(PayablesExpenseReport::montarOrderBy(f), (QList<int>{3, 20, 21, 5, 22}));
    f.selecao = Sel::CentroCusto;
    f.ordem = Ord::Registro;
    // Position 3 leads both expense orderings, even though marco() picks no company.
    EXPECT_EQ(PayablesExpenseReport::montarOrderBy(f), (QList<int>{3, 25}));
}

TEST_F(PayablesReportQueryTest, ListingOrderFollowsTheOrdering)
{
    titulo({.registro = 1, .vencimento = "2026-03-20", .fornecedor = 2}, {{"10"}});
    titulo({.registro = 2, .vencimento = "2026-03-05", .fornecedor = 1}, {{"10"}});
    titulo({.registro = 3, .vencimento = "2026-03-12", .fornecedor = 2}, {{"10"}});
    PayablesReportFilter f = marco();
    f.selecao = Sel::Fornecedor;
    QList<int> ordem;
    // The rows are read directly because titulos() sorts by register and would give 1, 2, 3 for
    // any order. Title 2 is supplier 1's; of supplier 2's titles, 3 is due on 12 March and so
    // comes before 1, due on 20 March.
    for (const QVariantMap& l : PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulos(f)))
        ordem << l.value(QStringLiteral("TI_REGISTRO")).toInt();
    EXPECT_EQ(ordem, (QList<int>{2, 3, 1}));
}

// A title spending an advance balance is never listed; a flag never written
// (the tax-form titles) counts as not spending one.
TEST_F(PayablesReportQueryTest, AdvanceUseTitlesAreNeverListed)
{
    titulo({.registro = 1, .utilizacao = "S"}, {{"10"}});
    titulo({.registro = 2, .utilizacao = "N"}, {{"20"}});
    // The flag is stored as NULL here. In SQL a bare comparison with NULL is neither true nor
    // false, so a condition that only asks for a value other than S would drop this title.
    titulo({.registro = 3}, {{"30"}});
    PayablesReportFilter f = marco();
    EXPECT_EQ(titulos(f), (QList<int>{2, 3}));
    EXPECT_EQ(compactos(f), (QList<int>{2, 3}));
    // 20 + 30; the 10 of title 1 stays out of the totals as well as the listings.
    EXPECT_EQ(texto(resumo(f)), QStringLiteral("50.00"));
    f.selecao = Sel::Despesa;
    EXPECT_EQ(despesas(f), (QList<int>{2, 3}));
}

TEST_F(PayablesReportQueryTest, WithoutPickedCompaniesOnlyTheUsersCompaniesAreListed)
{
    titulo({.registro = 1, .empresa = "0001"}, {{"10"}});
    titulo({.registro = 2, .empresa = "0002"}, {{"20"}});
    titulo({.registro = 3, .empresa = "0003"}, {{"30"}});
    PayablesReportFilter f = marco();
    EXPECT_EQ(titulos(f), (QList<int>{1, 2, 3}));
    // The user's list takes effect only when this is false and no company is picked.
    f.todasEmpresas = false;
    f.empresasDoUsuario = {QStringLiteral("0001"), QStringLiteral("0003")};
    EXPECT_EQ(titulos(f), (QList<int>{1, 3}));
    EXPECT_EQ(compactos(f), (QList<int>{1, 3}));
    EXPECT_EQ(texto(resumo(f)), QStringLiteral("40.00"));
    // An empty list for a restricted user selects nothing; it must not be read as no restriction.
    f.empresasDoUsuario.clear();
    EXPECT_TRUE(titulos(f).isEmpty());
    // Picked companies are the list whatever the user's.
    f.empresas = {QStringLiteral("0002")};
    EXPECT_EQ(titulos(f), QList<int>{2});
}

// Title 1's own cost centre belongs to neither 0003 nor 0004, but its line is
// apportioned to cost centres related to both; title 2's own cost centre is
// related to 0003.
TEST_F(PayablesReportQueryTest, TheCostCentreRelationListsRelatedApportionmentRows)
{
    // The 300 line is split 200 to cost centre 41, related to 0003, and 100 to cost centre 50,
    // related to 0004. The rateio arguments are its register, the title, the item, the cost centre
    // and the value.
    titulo({.registro = 1, .centro = 40}, {{"300"}});
    rateio(501, 1, 1, 41, "200");
    rateio(502, 1, 1, 50, "100");
    titulo({.registro = 2, .empresa = "0001", .centro = 41}, {{"70"}});
    rateio(503, 2, 1, 50, "30");
    // Neither its own cost centre nor an apportionment relates this title to the picked companies,
    // so it appears only after they are cleared.
    titulo({.registro = 3, .empresa = "0002", .centro = 40}, {{"5"}});
    PayablesReportFilter f = marco();
    f.relacao = true;
    f.empresas = {QStringLiteral("0003"), QStringLiteral("0004")};
    // Each entry is title, value and cost centre register. The helpers above would hide the point
    // of this test, since they merge the rows of one title.
    QStringList vistos;
    for (const QVariantMap& l : PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulos(f)))
        vistos << QStringLiteral("%1:%2:%3")
                      .arg(l.value(QStringLiteral("TI_REGISTRO")).toInt())
                      .arg(texto(PayablesReportSql::valor(l, QStringLiteral("IT_VLRTOTAL"))))
                      .arg(l.value(QStringLiteral("LINHA_DE_REGISTRO")).toInt());
    vistos.sort();
    // Title 1 shows its two shares and never the full 300, because its own cost centre 40 is
    // unrelated. Title 2 shows its share of 30 and also its full line of 70, through its own cost
    // centre 41.
    EXPECT_EQ(vistos, (QStringList{"1:100.00:50", "1:200.00:41", "2:30.00:50", "2:70.00:41"}));
    // The compact report: title 2 twice, by its own cost centre and by its
    // apportionment; title 1 by its apportionment alone.
    QStringList compacto;
    for (const QVariantMap& l : PayablesCompactReport::linhas(f, QDateTime::currentDateTime()))
        compacto << QStringLiteral("%1:%2")
                        .arg(l.value(QStringLiteral("TI_REGISTRO")).toInt())
                        .arg(texto(PayablesReportSql::valor(l, QStringLiteral("TI_VLRTITULO"))));
    compacto.sort();
    // The shares of title 1 are merged here, 200 + 100 = 300, while the two rows of title 2 stay
    // apart.
    EXPECT_EQ(compacto, (QStringList{"1:300.00", "2:30.00", "2:70.00"}));
    // Summed per title type, both parts together.
    const auto tipos = PayablesSummaryReport::linhas(Sum::Tipo, f);
    ASSERT_EQ(tipos.size(), 1);
    // All the rows are of type 11: 300 + 30 + 70.
    EXPECT_EQ(texto(tipos.first().total), QStringLiteral("400.00"));
    // Per cost centre, the apportioned parts under their own.
    QStringList custos;
    for (const auto& l : PayablesSummaryReport::linhas(Sum::Custo, f))
        custos << l.colunas.join(QLatin1Char('/')) + QLatin1Char('=') + texto(l.total);
    // Cost centre 41 gets 200 + 70 and cost centre 50 gets 100 + 30, which together make the same
    // 400.
    EXPECT_EQ(custos, (QStringList{"41/OBRAS=270.00", "50/FILIAL CC=130.00"}));

    // Without companies: every company (the user's), no apportionment rows.
    f.empresas.clear();
    QStringList semEmpresas;
    for (const QVariantMap& l : PayablesTitlesQuery::linhas(PayablesTitlesQuery::montarSqlTitulos(f)))
        semEmpresas << QStringLiteral("%1:%2")
                           .arg(l.value(QStringLiteral("TI_REGISTRO")).toInt())
                           .arg(texto(PayablesReportSql::valor(l, QStringLiteral("IT_VLRTOTAL"))));
    // The relation flag is still set but has no effect without picked companies: each title comes
    // once, with its full line value.
    EXPECT_EQ(semEmpresas, (QStringList{"1:300.00", "2:70.00", "3:5.00"}));
    f.todasEmpresas = false;
    f.empresasDoUsuario = {QStringLiteral("0002")};
    EXPECT_EQ(titulos(f), QList<int>{3});
}

TEST_F(PayablesReportQueryTest, SummariesKeysAndTotals)
{
    // The four titles cover the awkward keys: no type here, then no cost centre on title 3 and a
    // cost centre register 99 that does not exist on title 4.
    titulo({.registro = 1, .fornecedor = 1, .centro = 40, .tipo = QVariant()}, {{"10"}, {"5"}});
    titulo({.registro = 2, .fornecedor = 2, .centro = 41, .tipo = 11}, {{"20"}});
    titulo({.registro = 3, .fornecedor = 2, .centro = QVariant(), .tipo = 12}, {{"7.5"}});
    titulo({.registro = 4, .fornecedor = 2, .centro = 99, .tipo = 12}, {{"1"}});
    PayablesReportFilter f = marco();
    // Holds the filter by reference, so the changes made to it further down apply to the later
    // calls.
    auto linhas = [&](Sum k) {
        QStringList r;
        Decimal soma;
        for (const auto& l : PayablesSummaryReport::linhas(k, f)) {
            r << l.colunas.join(QLatin1Char('/')) + QLatin1Char('=') + texto(l.total);
            soma += l.total;
        }
        // Every grouping must reach 15 + 20 + 7.50 + 1. A title with a missing type or cost centre
        // that was dropped by a join, or counted twice, would change this sum.
        EXPECT_EQ(texto(soma), QStringLiteral("43.50"));
        return r;
    };
    // Types 11 and 12 are shown by their codes, and titles without a type fall under a 0000 row.
    // Type 12 adds 7.50 + 1.
    EXPECT_EQ(linhas(Sum::Tipo),
              (QStringList{"0000/***  SEM TIPO ***=15.00", "0001/DEPOSITO=20.00", "0002/CARTEIRA=8.50"}));
    EXPECT_EQ(linhas(Sum::Fornecedor), (QStringList{"00002/GRAFICA=28.50", "00001/PAPELARIA CENTRAL=15.00"}));
    // The fixture puts every title on the same account. The two closing slashes are empty columns,
    // which join() keeps.
    EXPECT_EQ(linhas(Sum::Contas), (QStringList{"70/BANCO UM//=43.50"}));
    // Without companies: by code, in code order.
    EXPECT_EQ(linhas(Sum::Custo),
              (QStringList{"/***  SEM DEPARTAMENTO ***=7.50", "/*** DEPARTAMENTO NÃO ENCONTRADO ***=1.00",
                           "10/VENDAS=15.00", "11/OBRAS=20.00"}));
    // With companies: by register.
    f.empresas = {QStringLiteral("0001")};
    const QStringList porRegistro = linhas(Sum::Custo);
    EXPECT_TRUE(porRegistro.contains(QStringLiteral("40/VENDAS=15.00")))
        << porRegistro.join(' ').toStdString();
    EXPECT_TRUE(porRegistro.contains(QStringLiteral("41/OBRAS=20.00")));
    // The supplier summary follows a typed expense.
    f.selecao = Sel::Despesa;
    f.despesaRegistro = 12;
    // The titles' lines all carry expense 11, so asking for expense 12 leaves no supplier.
    EXPECT_TRUE(PayablesSummaryReport::linhas(Sum::Fornecedor, f).isEmpty());
}

TEST_F(PayablesReportQueryTest, ASupplierFilterRestrictsReportAndSummaries)
{
    titulo({.registro = 1, .fornecedor = 1}, {{"10"}});
    titulo({.registro = 2, .fornecedor = 2}, {{"20"}});
    titulo({.registro = 3, .vencimento = "2026-02-10", .fornecedor = 1}, {{"40"}});
    PayablesReportFilter f = marco();
    f.selecao = Sel::Fornecedor;
    f.fornecedor = 2;
    EXPECT_EQ(titulos(f), QList<int>{2});
    EXPECT_EQ(compactos(f), QList<int>{2});
    EXPECT_EQ(texto(resumo(f)), QStringLiteral("20.00"));
    // The overdue alternative stays inside the supplier's condition.
    f.atrasados = true;
    EXPECT_EQ(titulos(f), QList<int>{2});
    EXPECT_EQ(compactos(f), QList<int>{2});
    EXPECT_EQ(texto(resumo(f)), QStringLiteral("20.00"));
}

// The related cost centres reach the statements as a subquery: the engine
// refuses a list of more than 1,500 values.
TEST_F(PayablesReportQueryTest, ThousandsOfRelatedCostCentresStillSelect)
{
    // Creates registers 1000 to 2599, which is 1,600 cost centres related to 0003 and so above the
    // limit.
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 2600) DO BEGIN "
         "INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) "
         "VALUES (:I, '0001', :I, 'CC', '0003'); I = I + 1; END END");
    // Register 2599 is the last one created. Title 2 is related only through its apportionment to
    // 2500, its own cost centre 40 being unrelated.
    titulo({.registro = 1, .centro = 2599}, {{"10"}});
    titulo({.registro = 2, .centro = 40}, {{"20"}});
    rateio(501, 2, 1, 2500, "5");
    PayablesReportFilter f = marco();
    f.relacao = true;
    f.empresas = {QStringLiteral("0003")};
    EXPECT_EQ(titulos(f), (QList<int>{1, 2}));
    EXPECT_EQ(compactos(f), (QList<int>{1, 2}));
    // The full 10 of title 1 plus the 5 apportioned from title 2, not its full 20.
    EXPECT_EQ(texto(resumo(f)), QStringLiteral("15.00"));
    f.selecao = Sel::CentroCusto;
    EXPECT_EQ(despesas(f), QList<int>{2});
}

TEST_F(PayablesReportQueryTest, TheRunOutputsWhatHadRowsAndSaysWhatHadNone)
{
    titulo({.registro = 1, .tipo = 11}, {{"10"}});
    PayablesReportHeader c;
    // Header, company and moment are the same for every run, so only the filter differs between
    // the cases.
    auto run = [&](const PayablesReportFilter& f) {
        return PayablesReportRun::executar(f, c, QDateTime::currentDateTime(), QStringLiteral("0001"));
    };
    PayablesReportFilter f = marco();
    // Only summaries are asked for and none is chosen, so the run gives neither output nor notice
    // although the title has rows.
    f.somenteResumo = true;
    auto r = run(f);
    EXPECT_TRUE(r.saidas.isEmpty());
    EXPECT_TRUE(r.avisos.isEmpty());

    // Nothing in April: each report says so, nothing is output.
    f = marco();
    // The only title is due on 10 March, outside this period.
    f.inicio = QDate(2026, 4, 1);
    f.fim = QDate(2026, 4, 30);
    f.resumoTipo = f.resumoCusto = f.resumoContas = f.resumoFornecedor = true;
    for (auto kind : {PayablesReportFilter::Kind::Simplificado, PayablesReportFilter::Kind::Completo,
                      PayablesReportFilter::Kind::Compacto}) {
        f.tipo = kind;
        r = run(f);
        EXPECT_TRUE(r.saidas.isEmpty());
        // The order is part of the check: the main report first, then types, cost centres,
        // accounts and suppliers, the same for all three kinds.
        EXPECT_EQ(r.avisos,
                  (QStringList{"Títulos a pagar sem movimento.", "Tipos de pagamento sem movimento.",
                               "Centros de custo sem movimento.", "Contas corrente sem movimento.",
                               "Fornecedores sem movimento."}));
    }

    // The main report has rows: the summaries follow it, the empty ones too.
    f = marco();
    f.tipo = PayablesReportFilter::Kind::Simplificado;
    f.resumoTipo = f.resumoFornecedor = true;
    f.selecao = Sel::Fornecedor;
    f.fornecedor = 1;
    r = run(f);
    QStringList nomes;
    for (const auto& s : r.saidas)
        nomes << s.nome;
    EXPECT_EQ(nomes, (QStringList{"TfrmRelcPagar1", "TfrmRelcPagar2", "TfrmRelcPagar5"}));

    // An expense filter runs the expense layout whatever the kind; with
    // "Somente resumo" it is prepared but only the summaries are output.
    f.selecao = Sel::Despesa;
    // Group 001 holds the title's expense, 001.002, so the main report has rows.
    f.despesaGrupo = QStringLiteral("001");
    r = run(f);
    EXPECT_EQ(r.saidas.first().nome, QStringLiteral("TFRMRelCPagarDespesa"));
    f.somenteResumo = true;
    // No expense belongs to this group, so the main report gives its notice although it would not
    // have been output. The summaries add no notice and are both output.
    f.despesaGrupo = QStringLiteral("777");
    r = run(f);
    EXPECT_EQ(r.avisos, QStringList{"Títulos a pagar sem movimento."});
    nomes.clear();
    for (const auto& s : r.saidas)
        nomes << s.nome;
    EXPECT_EQ(nomes, (QStringList{"TfrmRelcPagar2", "TfrmRelcPagar5"}));
}

}  // namespace
}  // namespace kv::finance::payables::test
