/*
 * Adds a title and some budgets to the fixture's data, then compares what the planning and the
 * budget analysis return with sums taken straight from the tables. The base choices go through
 * AnnualPlanning::linhas or BudgetAnalysis::linhas, the lines are flattened to strings, and two
 * SQL helpers build the expected side. Both report forms are then filled in and printed, with the
 * document caught by a hook and read back as PDF text. Several literals follow from the seeded
 * amounts, so changing one amount moves more than one test.
 */
#include "finance/reports/AnnualPlanning.h"
#include "finance/reports/Budget.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/BudgetAnalysis.h"
#include "finance/reports/forms/TFrmRelOrcamento.h"
#include "finance/reports/forms/PlanningStatusBar.h"
#include "finance/reports/forms/TFrmRelOrcamentoCompacto.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;

class AnnualPlanningTest : public test::HorizontalTest {
protected:
    void SetUp() override
    {
        // The base data comes first: the title and budgets below add to it, and the expected sums
        // cover both.
        HorizontalTest::SetUp();
        // A settled title of 0001 issued in March beside the open one.
        escreverTitulo(true, "0001", 0, QDate(2024, 3, 15), true, {{102, "20.00"}}, QStringLiteral("PA1"));
        // Budgets of 0001: SALARIOS in 2024 and 2023, ALUGUEL in April only.
        const auto orcar = [](int ano, int codigo, QList<QPair<int, const char*>> meses) {
            // The last member is the kind of budget: false stores an expense row (OR_TIPO 'D'),
            // the only kind that orcado reads.
            EscopoOrcamento e{QStringLiteral("0001"), QStringLiteral("0001"), ano, false};
            LinhaOrcamento l;
            l.codigo = codigo;
            for (const auto& m : meses) {
                // Months are given as 1 to 12 and stored from 0, so {4, "60.00"} lands in
                // meses[3]. Only the listed months are marked as typed.
                l.meses[m.first - 1] = dec(m.second);
                l.digitado[m.first - 1] = true;
            }
            Budget::gravar(e, l);
        };
        // January's 999.00 lies outside the March to May range on purpose: the planning must show
        // 50 + 60 + 70 = 180.00, while the year-to-date analysis of April takes it in, 999 + 50 +
        // 60 = 1109.00.
        orcar(2024, 102, {{1, "999.00"}, {3, "50.00"}, {4, "60.00"}, {5, "70.00"}});
        orcar(2023, 102, {{3, "500.00"}});
        orcar(2024, 105, {{4, "10.00"}});
    }
    PlanningChoices escolhas() const
    {
        // Only the period, the companies and the current company are set here. The open titles,
        // the detail and the split by company keep their defaults, and tests switch them off on
        // their own copy.
        PlanningChoices e;
        e.ano = 2024;
        e.mesInicial = 3;
        e.mesFinal = 5;
        e.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
        e.empresaAtual = QStringLiteral("0001");
        e.razaoAtual = QStringLiteral("EMPRESA UM");
        return e;
    }
    // The expense lines of a company's titles issued (or settled) in the
    // months de..ate of 2024 under a code condition, as the planning shows
    // them ("-" for none).
    QString real(const char* empresa, const char* codigo, int de, int ate, bool quitados = false,
                 const char* data = "TI_DTAEMISSAO")
    {
        // The three-argument arg fills %1 to %3 in one pass; the single ones after it each take
        // the lowest marker left, so their order must stay first month, last month, settled
        // condition.
        const QVariant v = scalar(QStringLiteral("SELECT SUM(I.IT_VLRTOTAL) FROM FORTITITENS I JOIN FORTITULOS T ON "
                                                 "T.TI_REGISTRO = I.TI_REGISTRO JOIN DESPESAS S ON S.DS_REGISTRO = "
                                                 "I.DS_REGISTRO WHERE T.CECODEMP = '%1' AND %2 AND EXTRACT(YEAR FROM "
                                                 "T.%3) = 2024 AND EXTRACT(MONTH FROM T.%3) BETWEEN %4 AND %5 %6")
                                      .arg(QLatin1String(empresa), QLatin1String(codigo), QLatin1String(data))
                                      .arg(de)
                                      .arg(ate)
                                      .arg(quitados ? QStringLiteral("AND T.TI_BAIXADO = 'S'") : QString()));
        // SUM over no rows is NULL, which becomes "-". That keeps "no title at all" apart from
        // titles that add up to 0.00.
        return v.isNull() ? QStringLiteral("-") : Decimal::fromString(v.toString()).toString(2);
    }
    // A company's expense budget for 2024 of the month columns under a code condition.
    QString orcado(const char* colunas, const char* codigo, const char* empresa = "0001")
    {
        // The column text goes into SUM as it is. A caller adding several months has to wrap each
        // in COALESCE, because one NULL month makes the whole row's sum NULL and SUM then skips
        // the row.
        const QVariant v = scalar(QStringLiteral("SELECT SUM(%1) FROM ORCAMENTO O JOIN DESPESAS S ON S.DS_REGISTRO = "
                                                 "O.DS_REGISTRO WHERE O.CECODEMP = '%3' AND O.OR_TIPO = 'D' AND "
                                                 "O.OR_ANO = 2024 AND %2")
                                      .arg(QLatin1String(colunas), QLatin1String(codigo), QLatin1String(empresa)));
        return v.isNull() ? QStringLiteral("-") : Decimal::fromString(v.toString()).toString(2);
    }
    static QString linha(const LinhaPlanejamento& l)
    {
        // Twelve positions, January first, with "-" for a month without a value. A missing budget
        // also shows "-", yet the difference is still a number: FERIAS of 0002, with 8.25 spent
        // and no budget, gives -8.25.
        QStringList meses;
        for (const auto& m : l.meses)
            meses << (m ? m->toString(2) : QStringLiteral("-"));
        return QStringLiteral("%1 %2 [%3] real %4 orc %5 dif %6")
            .arg(l.empresa, l.descricao, meses.join(' '), l.total().toString(2),
                 l.orcamento ? l.orcamento->toString(2) : QStringLiteral("-"), l.diferenca().toString(2));
    }
};

// Covers the three kinds of line: actual with budget (SALARIOS), budget without actual (ALUGUEL)
// and actual without budget (FERIAS). The difference here is budget less actual, 180.00 - 60.00 =
// 120.00; the budget analysis further down uses the opposite sign.
TEST_F(AnnualPlanningTest, TheMonthsOfTheRangeSetTheActualAgainstTheBudgetOfThoseMonths)
{
    QStringList r;
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(escolhas()))
        r << linha(l);
    const char* const salarios = "S.DS_COD1 = 1 AND S.DS_COD2 = 4";
    const char* const meses = "COALESCE(O.OR_MARCO, 0) + COALESCE(O.OR_ABRIL, 0) + COALESCE(O.OR_MAIO, 0)";
    const QString sal = real("0001", salarios, 3, 3), fer = real("0002", "S.DS_COD1 = 1 AND S.DS_COD2 = 7", 3, 3);
    // The literal anchors the SQL helper, so the comparison below can't pass with both sides
    // empty. 20.00 of it is the title added in SetUp and the other 40.00 comes from the base
    // fixture.
    EXPECT_EQ(sal, "60.00");
    EXPECT_EQ(real("0001", salarios, 4, 5), "-");
    const QString orcSal = orcado(meses, salarios), orcAlu = orcado(meses, "S.DS_COD1 = 2 AND S.DS_COD2 = 7");
    EXPECT_EQ(r, (QStringList{QStringLiteral("0001 SALARIOS [- - %1 - - - - - - - - -] real %1 orc %2 dif %3")
                                  .arg(sal, orcSal, (dec(orcSal.toLatin1().constData()) - dec(sal.toLatin1().constData())).toString(2)),
                              QStringLiteral("0001 ALUGUEL [- - - - - - - - - - - -] real 0.00 orc %1 dif %1").arg(orcAlu),
                              QStringLiteral("0002 FERIAS [- - %1 - - - - - - - - -] real %1 orc - dif -%1").arg(fer)}))
        << "the open and settled titles of March summed; the 2023 budget never read";
    PlanningChoices e = escolhas();
    e.abertos = false;
    e.detalhe = false;
    e.porEmpresa = false;
    r.clear();
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(e))
        r << linha(l);
    // Every company's settled titles on the current company's lines.
    const Decimal pessoal = dec(real("0001", "S.DS_COD1 = 1", 3, 3, true).toLatin1().constData()) +
                            dec(real("0002", "S.DS_COD1 = 1", 3, 3, true).toLatin1().constData());
    // The budget is read for 0001 alone, while the actual above adds both companies: with the
    // split by company off, the spending of all chosen companies is set against the current
    // company's budget.
    const QString orcPessoal = orcado(meses, "S.DS_COD1 = 1");
    EXPECT_EQ(r, (QStringList{QStringLiteral("0001 PESSOAL [- - %1 - - - - - - - - -] real %1 orc %2 dif %3")
                                  .arg(pessoal.toString(2), orcPessoal,
                                       (dec(orcPessoal.toLatin1().constData()) - pessoal).toString(2)),
                              QStringLiteral("0001 OCUPACAO [- - - - - - - - - - - -] real 0.00 orc %1 dif %1")
                                  .arg(orcado(meses, "S.DS_COD1 = 2"))}))
        << "groups, the current company's, settled titles only";
    // A range that ends before it begins, June to May, gives no lines at all, not even those that
    // have a budget.
    e.mesInicial = 6;
    e.mesFinal = 5;
    EXPECT_TRUE(AnnualPlanning::linhas(e).isEmpty());
}

TEST_F(AnnualPlanningTest, EachCompanyPrintsOnPagesOfItsOwnWithTheHeadingsOnItsFirst)
{
    TFrmRelOrcamentoCompacto f;
    // The form lives on the stack, so Qt must not delete it when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    ui::ReportDocument impresso;
    int vias = 0;
    // The hook receives the finished document in place of a printer; the copy outlives the call
    // and is what the test reads.
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int n) {
        impresso = d;
        vias = n;
    };
    // The page break per company checked below depends on this box being ticked from the start.
    EXPECT_TRUE(f.CheckBox_Empresa->isChecked());
    f.MaEdAno->setText("2024");
    // Combo indexes count from 0: 2 is March and 4 is May.
    f.cbMesI->setCurrentIndex(2);
    f.CBMesF->setCurrentIndex(4);
    f.BitBtnImprimirClick();
    ASSERT_EQ(f.ultimasLinhas.size(), 3);
    QTemporaryDir dir;
    impresso.savePdf(dir.filePath("p.pdf"));
    // One string per page. simplified() turns each run of spaces and line breaks into one space,
    // so a printed row can be matched as a single piece of text.
    const QStringList paginas = kv::test::pdfPages(dir.filePath("p.pdf"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].simplified().contains("Empresa: EMPRESA UM"));
    // March, total actual, budget, difference. April and May have no value and leave no text,
    // which is why 60,00 stands only twice before the 180,00.
    EXPECT_TRUE(paginas[0].simplified().contains("SALARIOS 60,00 60,00 180,00 120,00")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].simplified().contains("Empresa: EMPRESA DOIS"));
    EXPECT_TRUE(paginas[1].simplified().contains("Realizados"));
    EXPECT_TRUE(paginas[1].simplified().contains("FERIAS 8,25 8,25 -8,25"));

    f.MaEdAno->setText("");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Exercício inválido."));
}

// The budget analysis of April: the month's figures and those from January.
TEST_F(AnnualPlanningTest, TheBudgetAnalysisSetsTheMonthAndTheYearToDateAgainstTheirBudgets)
{
    // Only mesFinal picks the month analysed. mesInicial stays at 3, yet the accumulated figures
    // expected below start in January.
    PlanningChoices e = escolhas();
    e.mesFinal = 4;
    QStringList r;
    const auto texto = [](const std::optional<Decimal>& v) { return v ? v->toString(2) : QStringLiteral("-"); };
    for (const LinhaAnaliseOrcamento& a : BudgetAnalysis::linhas(e))
        r << QStringLiteral("%1 %2 mes %3/%4 dif %5 ac %6/%7 dif %8 var %9")
                 .arg(a.linha.empresa, a.linha.descricao, texto(a.orcamento), texto(a.realizado),
                      a.diferenca().toString(2), texto(a.orcamentoAc), texto(a.realizadoAc), a.diferencaAc().toString(2),
                      texto(a.variacao()));
    // Each line against the titles and budgets: April, and January to April.
    const auto esperado = [&](const char* empresa, const char* descricao, const char* codigo) {
        // "-" counts as zero in the arithmetic only; the printed figure keeps its "-".
        const auto valor = [](const QString& t) { return t == "-" ? Decimal() : dec(t.toLatin1().constData()); };
        const QString orc = orcado("O.OR_ABRIL", codigo, empresa), rea = real(empresa, codigo, 4, 4);
        const QString orcAc = orcado("COALESCE(O.OR_JANEIRO, 0) + COALESCE(O.OR_FEVEREIRO, 0) + COALESCE(O.OR_MARCO, "
                                     "0) + COALESCE(O.OR_ABRIL, 0)",
                                     codigo, empresa);
        const QString reaAc = real(empresa, codigo, 1, 4);
        // The variation needs both an actual and a budget above zero, which also rules out a
        // division by zero. SALARIOS: 160.00 * 100 / 1109.00 shows as 14.43. The differences are
        // actual less budget, 160.00 - 1109.00 = -949.00.
        const Decimal oa = valor(orcAc), ra = valor(reaAc);
        return QStringLiteral("%1 %2 mes %3/%4 dif %5 ac %6/%7 dif %8 var %9")
            .arg(QLatin1String(empresa), QLatin1String(descricao), orc, rea, (valor(rea) - valor(orc)).toString(2),
                 orcAc, reaAc, (ra - oa).toString(2),
                 ra > Decimal() && oa > Decimal() ? (ra * 100).divided(oa, 4).toString(2) : QStringLiteral("-"));
    };
    // Lines come by company and then by code. FERIAS of 0001, missing from the March to May
    // planning, is here because of what it has since January.
    EXPECT_EQ(r, (QStringList{esperado("0001", "SALARIOS", "S.DS_COD1 = 1 AND S.DS_COD2 = 4"),
                              esperado("0001", "FERIAS", "S.DS_COD1 = 1 AND S.DS_COD2 = 7"),
                              esperado("0001", "AGUA", "S.DS_COD1 = 2 AND S.DS_COD2 = 4"),
                              esperado("0001", "ALUGUEL", "S.DS_COD1 = 2 AND S.DS_COD2 = 7"),
                              esperado("0002", "SALARIOS", "S.DS_COD1 = 1 AND S.DS_COD2 = 4"),
                              esperado("0002", "FERIAS", "S.DS_COD1 = 1 AND S.DS_COD2 = 7"),
                              esperado("0002", "ALUGUEL", "S.DS_COD1 = 2 AND S.DS_COD2 = 7")}));
    EXPECT_EQ(r[0], "0001 SALARIOS mes 60.00/- dif -60.00 ac 1109.00/160.00 dif -949.00 var 14.43");

    // January: the month is the accumulated figure.
    PlanningChoices janeiro = e;
    janeiro.mesFinal = 1;
    const QList<LinhaAnaliseOrcamento> jan = BudgetAnalysis::linhas(janeiro);
    // Without this check an empty list would skip the loop and pass.
    ASSERT_FALSE(jan.isEmpty());
    for (const LinhaAnaliseOrcamento& a : jan) {
        EXPECT_EQ(texto(a.realizado), texto(a.realizadoAc)) << a.linha.descricao.toStdString();
        EXPECT_EQ(texto(a.orcamento), texto(a.orcamentoAc)) << a.linha.descricao.toStdString();
    }
    // By settlement date the open title of March never counts.
    e.pagamento = true;
    const QList<LinhaAnaliseOrcamento> pagos = BudgetAnalysis::linhas(e);
    ASSERT_FALSE(pagos.isEmpty());
    // The settlement date replaces the issue date and only settled titles are summed: 120.00
    // instead of the 160.00 found by issue date.
    EXPECT_EQ(texto(pagos[0].realizadoAc),
              real("0001", "S.DS_COD1 = 1 AND S.DS_COD2 = 4", 1, 4, true, "TI_DTABAIXA"));
    EXPECT_EQ(texto(pagos[0].realizadoAc), "120.00");

    // The footer's variation is the group's accumulated actual over its budget.
    TFrmRelOrcamento f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    ui::ReportDocument impresso;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { impresso = d; };
    f.MaEdAno->setText("2024");
    // Index 3 is April, the only month this test sets on the form.
    f.CBMesF->setCurrentIndex(3);
    f.CheckBox_Empresa->setChecked(true);
    f.BitBtnImprimirClick();
    QTemporaryDir dir;
    impresso.savePdf(dir.filePath("a.pdf"));
    const QStringList paginas = kv::test::pdfPages(dir.filePath("a.pdf"));
    ASSERT_EQ(paginas.size(), 2) << "each company on a new page";
    EXPECT_TRUE(paginas[0].simplified().contains("Despesa: PESSOAL"));
    // The percentage is worked out from the group's own totals, 190,00 over 1.109,00 = 17,13%.
    // Taking it from the lines would be wrong, as SALARIOS alone has 14,43%.
    EXPECT_TRUE(paginas[0].simplified().contains("Total 60,00 0,00 -60,00 1.109,00 190,00 -919,00 17,13%"))
        << paginas[0].toStdString();
}

TEST_F(AnnualPlanningTest, EachMonthGatheredMovesTheGaugeWhichGoesWhenThePrintIsReady)
{
    QStringList passos;
    // The callback runs once per month of the range, after the month is gathered: March to May is
    // 5 - 3 + 1 = 3 steps, counted from 1.
    AnnualPlanning::linhas(escolhas(), [&](int feitos, int total) { passos << QStringLiteral("%1/%2").arg(feitos).arg(total); });
    EXPECT_EQ(passos, (QStringList{"1/3", "2/3", "3/3"}));

    TFrmRelOrcamentoCompacto f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.impressora->destino = [](const ui::ReportDocument&, bool, int) {};
    // A child of a window never shown isn't visible either, so without this the check that the
    // gauge has gone would prove nothing.
    f.show();
    f.MaEdAno->setText("2024");
    f.cbMesI->setCurrentIndex(2);
    f.CBMesF->setCurrentIndex(4);
    QStringList vistos;
    // Maximum and text are read at the moment the value changes. The form therefore has to set
    // both before it moves the gauge, or the entries below would show the previous step's text.
    // The 0 entry comes from the form, not from the callback.
    QObject::connect(f.StatusBar1->gauge, &QProgressBar::valueChanged, &f, [&](int valor) {
        vistos << QStringLiteral("%1 %2 %3").arg(valor).arg(f.StatusBar1->gauge->maximum()).arg(f.StatusBar1->texto->text());
    });
    f.BitBtnImprimirClick();
    EXPECT_EQ(vistos, (QStringList{"0 3 Aguarde Processando...", "1 3 Aguarde Processando... 1/3",
                                   "2 3 Aguarde Processando... 2/3", "3 3 Aguarde Processando... 3/3"}));
    EXPECT_FALSE(f.StatusBar1->gauge->isVisible());
    EXPECT_EQ(f.StatusBar1->texto->text(), "");
    kv::test::takeShot(f, QStringLiteral("planejamento-anual"));
}

}  // namespace
}  // namespace kv::finance::reports
