/*
 * Checks the sums that the horizontal and vertical runs write to the database, with no window
 * involved. The fixture writes expense codes and four open payable titles; a test then fills a
 * filter, calls executar with an execution code and reads the rows back through linhas under the
 * same code. The rows are joined into strings, so values, order and number of rows are compared at
 * once. The horizontal run sums lines into one column per date range, while the vertical run keeps
 * one row per title line and takes no company list, so company 0003 shows up there.
 */
#include "db/DataSet.h"
#include "finance/reports/CashFlowFixture.h"
#include "finance/reports/HorizontalAnalysisRun.h"
#include "finance/reports/VerticalAnalysisRun.h"
#include "support/QStringPrinting.h"

namespace kv::finance::reports {
namespace {

using test::dec;

// Expense codes of 0001, which 0002 uses too; payable titles of both with
// lines of several codes, written by the program's title writer.
class HorizontalAnalysisTest : public test::CashFlowTest {
protected:
    // Codes go in before titles, because a title line names its expense code by DS_REGISTRO. No
    // title is settled, and issue and due date are equal; the vertical test relies on both.
    void SetUp() override
    {
        CashFlowTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0001' WHERE CECODEMP = '0002'");
        const struct {
            int registro, g, i;
            const char* descricao;
        } despesas[] = {{101, 1, 0, "PESSOAL"},
                        {102, 1, 4, "SALARIOS"},
                        {103, 1, 7, "FERIAS"},
                        {104, 2, 0, "OCUPACAO"},
                        {105, 2, 7, "ALUGUEL"}};
        for (const auto& d : despesas)
            insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_DESC2) "
                   "VALUES (?, '0001', ?, ?, ?, ?)",
                   {d.registro, d.g, d.i, d.i ? QStringLiteral("PESSOAL") : QString::fromLatin1(d.descricao),
                    QString::fromLatin1(d.descricao)});
        // Due dates touch the edges of the ranges: a range that left out its last day would lose
        // the 250.00 of 29 February, or the 70.00 and 5.50 of 31 January.
        const struct {
            const char* empresa;
            QDate vencimento;
            QList<QPair<int, const char*>> linhas;
        } titulos[] = {{"0001", QDate(2024, 1, 10), {{102, "100.00"}, {103, "30.00"}}},
                       {"0001", QDate(2024, 2, 29), {{105, "250.00"}}},
                       {"0002", QDate(2024, 1, 31), {{102, "70.00"}, {105, "5.50"}}},
                       {"0003", QDate(2024, 1, 15), {{102, "999.00"}}}};
        int n = 0;
        for (const auto& t : titulos) {
            receivables::TIncluiContasApagar p;
            p.Fornecedor = 3;
            p.Empresa = QString::fromLatin1(t.empresa);
            p.Tipo = 12;
            p.DataEmissao = p.DataVencimento = t.vencimento;
            p.Duplicata = QStringLiteral("H%1").arg(++n);
            p.Parcela = p.TotalParcelas = 1;
            // The title carries the sum of its lines, so they are added up in a pass of their own
            // before MontarTitulo: 100.00 and 30.00 give 130.00 for H1.
            Decimal total;
            for (const auto& l : t.linhas)
                total += dec(l.second);
            p.ValorTitulo = total;
            p.ValorTotal = total;
            p.Baixado = QStringLiteral("N");
            p.MontarTitulo();
            int item = 0;
            for (const auto& l : t.linhas) {
                p.Item = ++item;
                p.ItemRegistroDespesa = l.first;
                // ValorTotal serves twice: up to MontarTitulo it holds the title's total, from
                // here on the value of the line that IncluirItem adds.
                p.ValorTotal = dec(l.second);
                p.IncluirItem();
            }
            // Gravar comes last, once the title and its lines are in place. A failure is fatal, so
            // googletest skips the test body instead of comparing sums over half the data.
            ASSERT_TRUE(p.Gravar()) << p.Erro.toStdString();
        }
    }
};

TEST_F(HorizontalAnalysisTest, EachCompanyAndCodeSumsItsLinesPerMonthWithTheCodesItUses)
{
    HorizontalAnalysisFilter f;
    f.colunas = PartyStatementRun::mesesDoAno(2024);
    // Open titles have to count, as the fixture settles none.
    f.situacao = SituacaoFluxo::Todos;
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    // A code without an item means the whole group and comes back as item 0. Group 1 thus brings
    // in SALARIOS (1.4), which is not listed itself: its 100.00 and the 30.00 of 1.7 make the
    // 130.00 of row 1.0. The 30.00 appears again in row 1.7, so group rows and item rows overlap
    // and cannot be added together.
    f.codigos = {{1, std::nullopt}, {1, 7}, {2, 7}};
    HorizontalAnalysisRun::executar(f, QStringLiteral("8"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    auto r = HorizontalAnalysisRun::linhas(QStringLiteral("8"));
    QStringList linhas;
    for (r->first(); !r->eof(); r->next())
        linhas << QStringLiteral("%1 %2.%3 %4 %5 %6")
                      .arg(r->field("CECODEMP").asString())
                      .arg(r->field("DS_COD1").asInteger())
                      .arg(r->field("DS_COD2").asInteger())
                      .arg(r->field("DESCRICAO").asString(), r->field("COLUNA_01").asDecimal().toString(2),
                           r->field("COLUNA_02").asDecimal().toString(2));
    // 0002 uses 0001's codes and keeps its rows; the group is the sum of its
    // items; 1.7 is the pair, not group 1 and item 7 apart (2.7 is no 1.7).
    EXPECT_EQ(linhas, (QStringList{"0001 1.0 PESSOAL 130.00 0.00", "0001 1.7 FERIAS 30.00 0.00",
                                   "0001 2.7 ALUGUEL 0.00 250.00", "0002 1.0 PESSOAL 70.00 0.00",
                                   "0002 1.7 FERIAS 0.00 0.00", "0002 2.7 ALUGUEL 5.50 0.00"}));

    // Specific columns: the second column only, the rest null.
    f.colunas = {{QDate(), QDate()}, {QDate(2024, 1, 11), QDate(2024, 2, 29)}};
    // Runs again under code 8 and must replace the rows of the first run, whose first row had
    // 130.00 in COLUNA_01.
    HorizontalAnalysisRun::executar(f, QStringLiteral("8"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    r = HorizontalAnalysisRun::linhas(QStringLiteral("8"));
    r->first();
    EXPECT_EQ(r->field("COLUNA_01").asDecimal(), dec("0"));
    // The second range starts on 11 January, one day after the title falls due, so neither its
    // 100.00 nor its 30.00 reaches row 1.0 of 0001.
    EXPECT_EQ(r->field("COLUNA_02").asDecimal(), dec("0")) << "0001's January lines are due on the 10th";
    r->last();
    // The last row is 2.7 of 0002, due on 31 January. Its 5.50 was in the first column before and
    // is now in the second: a column follows its date range, not a calendar month.
    EXPECT_EQ(r->field("COLUNA_02").asDecimal(), dec("5.50"));
}

TEST_F(HorizontalAnalysisTest, RevenuesSumTheReceivableLinesOfEachItemPair)
{
    const struct {
        int registro, g, i;
        const char* descricao;
    } receitas[] = {{201, 1, 0, "SERVICOS"}, {202, 1, 1, "MANUTENCAO"}, {203, 1, 2, "CONSULTORIA"}};
    for (const auto& r : receitas)
        insert("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (?, '0001', "
               "?, ?, ?)",
               {r.registro, r.g, r.i, r.descricao});
    // Revenue 202 is used by both companies and 203 by 0001 alone, so 0002 must still get a row of
    // zeros for 1.2. The title of 1 April lies one day past the period of the vertical run below.
    const struct {
        const char* empresa;
        QDate vencimento;
        int receita;
        const char* valor;
    } titulos[] = {{"0001", QDate(2024, 3, 10), 202, "40.00"},
                   {"0002", QDate(2024, 3, 11), 202, "60.00"},
                   {"0001", QDate(2024, 4, 1), 203, "15.00"}};
    int n = 0;
    for (const auto& t : titulos) {
        receivables::TIncluiContasAReceber s;
        s.Cliente = 1;
        s.Empresa = QString::fromLatin1(t.empresa);
        s.Tipo = 12;
        s.DataEmissao = s.DataVencimento = t.vencimento;
        s.Duplicata = QStringLiteral("R%1").arg(++n);
        s.Parcela = s.TotalParcelas = 1;
        s.ValorTitulo = s.ValorTotal = dec(t.valor);
        s.Baixado = QStringLiteral("N");
        // Same order as for payables: title fields, MontarTitulo, item fields, IncluirItem,
        // Gravar. With a single line per title, ValorTotal can keep its value between the two
        // steps.
        s.MontarTitulo();
        s.Item = 1;
        s.ItemRegistroReceita = t.receita;
        s.IncluirItem();
        ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    }
    HorizontalAnalysisFilter f;
    f.receitas = true;
    f.colunas = PartyStatementRun::mesesDoAno(2024);
    f.situacao = SituacaoFluxo::Todos;
    f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
    f.codigos = {{1, 1}, {1, 2}};  // a group arrives as its items' pairs
    HorizontalAnalysisRun::executar(f, QStringLiteral("9"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    // The flag selects the revenue rows, whose code fields are RE_COD1 and RE_COD2 in place of
    // DS_COD1 and DS_COD2.
    auto r = HorizontalAnalysisRun::linhas(QStringLiteral("9"), true);
    QStringList linhas;
    for (r->first(); !r->eof(); r->next())
        linhas << QStringLiteral("%1 %2.%3 %4 %5 %6")
                      .arg(r->field("CECODEMP").asString())
                      .arg(r->field("RE_COD1").asInteger())
                      .arg(r->field("RE_COD2").asInteger())
                      .arg(r->field("DESCRICAO").asString(), r->field("COLUNA_03").asDecimal().toString(2),
                           r->field("COLUNA_04").asDecimal().toString(2));
    EXPECT_EQ(linhas, (QStringList{"0001 1.1 MANUTENCAO 40.00 0.00", "0001 1.2 CONSULTORIA 0.00 15.00",
                                   "0002 1.1 MANUTENCAO 60.00 0.00", "0002 1.2 CONSULTORIA 0.00 0.00"}))
        << "0002 uses 0001's codes";
    EXPECT_EQ(scalar("select count(*) from DEMONSTRATIVO_HORIZ").toInt(), 0)
        << "the expense table is left alone";

    // The vertical run of revenues: each revenue line of March.
    VerticalAnalysisFilter v;
    // Neither a company list nor a date kind is set: the procedure name expected below shows that
    // the filter starts out with the due date.
    v.receitas = true;
    v.situacao = SituacaoFluxo::Todos;
    v.inicial = QDate(2024, 3, 1);
    v.final = QDate(2024, 3, 31);
    EXPECT_EQ(VerticalAnalysisRun::procedimento(v), "SP_RECEITA_DTA_VENCIMENTO");
    VerticalAnalysisRun::executar(v, QStringLiteral("9"), QDate(2024, 6, 1));
    auto av = VerticalAnalysisRun::linhas(QStringLiteral("9"), true);
    QStringList verticais;
    for (av->first(); !av->eof(); av->next())
        verticais << av->field("CECODEMP").asString() + " " + av->field("VALOR").asDecimal().toString(2) +
                         " " + av->field("EM_RAZAO").asString();
    EXPECT_EQ(verticais, (QStringList{"0001 40.00 EMPRESA UM", "0002 60.00 EMPRESA DOIS"}));
}

TEST_F(HorizontalAnalysisTest, TheVerticalRunWritesEachExpenseLineOfThePeriodForEveryCompany)
{
    // The cases vary date kind and status over the same titles. Issue date equals due date, so the
    // first two expect the same rows; nothing is settled, so the third expects none. The 250.00
    // due in February is outside the period in both lists.
    const struct {
        DataFluxo data;
        SituacaoFluxo s;
        const char* procedimento;
        const char* linhas;
    } casos[] = {
        {DataFluxo::Vencimento, SituacaoFluxo::Abertos, "SP_DESPESA_DTA_VENCIMENTO",
         "0001 1.4 100.00|0001 1.7 30.00|0002 1.4 70.00|0002 2.7 5.50|0003 1.4 999.00"},
        {DataFluxo::Emissao, SituacaoFluxo::Todos, "SP_DESPESA_DTA_EMISSAO",
         "0001 1.4 100.00|0001 1.7 30.00|0002 1.4 70.00|0002 2.7 5.50|0003 1.4 999.00"},
        {DataFluxo::Pagamento, SituacaoFluxo::Quitados, "SP_DESPESA_DTA_BAIXA", ""},
    };
    for (const auto& c : casos) {
        VerticalAnalysisFilter f;
        f.data = c.data;
        f.situacao = c.s;
        f.inicial = QDate(2024, 1, 1);
        f.final = QDate(2024, 1, 31);
        EXPECT_EQ(VerticalAnalysisRun::procedimento(f), c.procedimento);
        // The three passes share code 5, so a run that kept the rows of the one before would show
        // ten rows in the second pass instead of five.
        VerticalAnalysisRun::executar(f, QStringLiteral("5"), QDate(2024, 6, 1));
        auto r = VerticalAnalysisRun::linhas(QStringLiteral("5"));
        QStringList linhas;
        for (r->first(); !r->eof(); r->next())
            linhas << QStringLiteral("%1 %2.%3 %4")
                          .arg(r->field("CECODEMP").asString())
                          .arg(r->field("DS_COD1").asInteger())
                          .arg(r->field("DS_COD2").asInteger())
                          .arg(r->field("VALOR").asDecimal().toString(2));
        // An empty list joins to an empty string, which is what the last case expects.
        EXPECT_EQ(linhas.join('|'), c.linhas)
            << c.procedimento << ": January's lines, 0001's of the 10th inclusive";
    }
    // Depends on the order of the cases: the last one writes nothing, so a count of zero shows
    // that its run removed the five rows of the case before it.
    EXPECT_EQ(scalar("select count(*) from ANALISE_VERTICAL_DESPESA").toInt(), 0)
        << "the run's earlier rows go";
}

}  // namespace
}  // namespace kv::finance::reports
