#include "finance/reports/AnnualPlanning.h"
#include "finance/reports/Budget.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/BudgetAnalysis.h"
#include "finance/reports/forms/TFrmRelOrcamento.h"
#include "finance/reports/forms/TFrmRelOrcamentoCompacto.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;

class AnnualPlanningTest : public test::HorizontalTest {
protected:
    void SetUp() override
    {
        HorizontalTest::SetUp();
        // A settled title of 0001 issued in March beside the open one.
        receivables::TIncluiContasApagar p;
        p.Fornecedor = 3;
        p.Empresa = QStringLiteral("0001");
        p.Tipo = 12;
        p.DataEmissao = p.DataVencimento = QDate(2024, 3, 15);
        p.Duplicata = QStringLiteral("PA1");
        p.Parcela = p.TotalParcelas = 1;
        p.ValorTitulo = p.ValorTotal = dec("20.00");
        p.Baixado = QStringLiteral("N");
        p.MontarTitulo();
        p.Item = 1;
        p.ItemRegistroDespesa = 102;
        p.IncluirItem();
        ASSERT_TRUE(p.Gravar()) << p.Erro.toStdString();
        exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2024-03-15' WHERE TI_DUPLICATA = 'PA1'");
        // Budgets of 0001: SALARIOS in 2024 and 2023, ALUGUEL in April only.
        const auto orcar = [](int ano, int codigo, QList<QPair<int, const char*>> meses) {
            EscopoOrcamento e{QStringLiteral("0001"), QStringLiteral("0001"), ano, false};
            LinhaOrcamento l;
            l.codigo = codigo;
            for (const auto& m : meses) {
                l.meses[m.first - 1] = dec(m.second);
                l.digitado[m.first - 1] = true;
            }
            Budget::gravar(e, l);
        };
        orcar(2024, 102, {{1, "999.00"}, {3, "50.00"}, {4, "60.00"}, {5, "70.00"}});
        orcar(2023, 102, {{3, "500.00"}});
        orcar(2024, 105, {{4, "10.00"}});
    }
    PlanningChoices escolhas() const
    {
        PlanningChoices e;
        e.ano = 2024;
        e.mesInicial = 3;
        e.mesFinal = 5;
        e.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
        e.empresaAtual = QStringLiteral("0001");
        e.razaoAtual = QStringLiteral("EMPRESA UM");
        return e;
    }
    static QString linha(const LinhaPlanejamento& l)
    {
        QStringList meses;
        for (const auto& m : l.meses)
            meses << (m ? m->toString(2) : QStringLiteral("-"));
        return QStringLiteral("%1 %2 [%3] real %4 orc %5 dif %6")
            .arg(l.empresa, l.descricao, meses.join(' '), l.total().toString(2),
                 l.orcamento ? l.orcamento->toString(2) : QStringLiteral("-"), l.diferenca().toString(2));
    }
};

TEST_F(AnnualPlanningTest, TheMonthsOfTheRangeSetTheActualAgainstTheBudgetOfThoseMonths)
{
    QStringList r;
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(escolhas()))
        r << linha(l);
    EXPECT_EQ(r, (QStringList{"0001 SALARIOS [- - 60.00 - - - - - - - - -] real 60.00 orc 180.00 dif 120.00",
                              "0001 ALUGUEL [- - - - - - - - - - - -] real 0.00 orc 10.00 dif 10.00",
                              "0002 FERIAS [- - 8.25 - - - - - - - - -] real 8.25 orc - dif -8.25"}))
        << "the open and settled titles of March summed; the 2023 budget never read";
    PlanningChoices e = escolhas();
    e.abertos = false;
    e.detalhe = false;
    e.porEmpresa = false;
    r.clear();
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(e))
        r << linha(l);
    EXPECT_EQ(r, (QStringList{"0001 PESSOAL [- - 28.25 - - - - - - - - -] real 28.25 orc 180.00 dif 151.75",
                              "0001 OCUPACAO [- - - - - - - - - - - -] real 0.00 orc 10.00 dif 10.00"}))
        << "groups, the current company's, settled titles only";
    e.mesInicial = 6;
    e.mesFinal = 5;
    EXPECT_TRUE(AnnualPlanning::linhas(e).isEmpty());
}

TEST_F(AnnualPlanningTest, EachCompanyPrintsOnPagesOfItsOwnWithTheHeadingsOnItsFirst)
{
    TFrmRelOrcamentoCompacto f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    ui::ReportDocument impresso;
    int vias = 0;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int n) {
        impresso = d;
        vias = n;
    };
    EXPECT_TRUE(f.CheckBox_Empresa->isChecked());
    f.MaEdAno->setText("2024");
    f.cbMesI->setCurrentIndex(2);
    f.CBMesF->setCurrentIndex(4);
    f.BitBtnImprimirClick();
    ASSERT_EQ(f.ultimasLinhas.size(), 3);
    QTemporaryDir dir;
    impresso.savePdf(dir.filePath("p.pdf"));
    const QStringList paginas = kv::test::pdfPages(dir.filePath("p.pdf"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].simplified().contains("Empresa: EMPRESA UM"));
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
    PlanningChoices e = escolhas();
    e.mesFinal = 4;
    QStringList r;
    const auto texto = [](const std::optional<Decimal>& v) { return v ? v->toString(2) : QStringLiteral("-"); };
    for (const LinhaAnaliseOrcamento& a : BudgetAnalysis::linhas(e))
        r << QStringLiteral("%1 %2 mes %3/%4 dif %5 ac %6/%7 dif %8 var %9")
                 .arg(a.linha.empresa, a.linha.descricao, texto(a.orcamento), texto(a.realizado),
                      a.diferenca().toString(2), texto(a.orcamentoAc), texto(a.realizadoAc), a.diferencaAc().toString(2),
                      texto(a.variacao()));
    EXPECT_EQ(r, (QStringList{"0001 SALARIOS mes 60.00/- dif -60.00 ac 1109.00/160.00 dif -949.00 var 14.43",
                              "0001 FERIAS mes -/- dif 0.00 ac -/30.00 dif 30.00 var -",
                              "0001 AGUA mes -/- dif 0.00 ac -/12.00 dif 12.00 var -",
                              "0001 ALUGUEL mes 10.00/- dif -10.00 ac 10.00/250.00 dif 240.00 var 2500.00",
                              "0002 SALARIOS mes -/- dif 0.00 ac -/70.00 dif 70.00 var -",
                              "0002 FERIAS mes -/- dif 0.00 ac -/8.25 dif 8.25 var -",
                              "0002 ALUGUEL mes -/- dif 0.00 ac -/5.50 dif 5.50 var -"}));
    // By settlement date the open title of March never counts.
    e.pagamento = true;
    const QList<LinhaAnaliseOrcamento> pagos = BudgetAnalysis::linhas(e);
    ASSERT_FALSE(pagos.isEmpty());
    EXPECT_EQ(texto(pagos[0].realizadoAc), "120.00");

    // The footer's variation is the group's accumulated actual over its budget.
    TFrmRelOrcamento f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    ui::ReportDocument impresso;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { impresso = d; };
    f.MaEdAno->setText("2024");
    f.CBMesF->setCurrentIndex(3);
    f.CheckBox_Empresa->setChecked(true);
    f.BitBtnImprimirClick();
    QTemporaryDir dir;
    impresso.savePdf(dir.filePath("a.pdf"));
    const QStringList paginas = kv::test::pdfPages(dir.filePath("a.pdf"));
    ASSERT_EQ(paginas.size(), 2) << "each company on a new page";
    EXPECT_TRUE(paginas[0].simplified().contains("Despesa: PESSOAL"));
    EXPECT_TRUE(paginas[0].simplified().contains("Total 60,00 0,00 -60,00 1.109,00 190,00 -919,00 17,13%"))
        << paginas[0].toStdString();
}

}  // namespace
}  // namespace kv::finance::reports
