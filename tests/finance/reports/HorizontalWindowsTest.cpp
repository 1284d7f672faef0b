/*
 * Drives the horizontal report windows as a user would and compares what they print, chart and
 * store with sums known from the fixture. Two hooks catch the results and have to be set before a
 * button is clicked: impressora->destino receives the finished document, whose PDF text is split
 * into lines, and mostrarGrafico receives the choices, from which a test can build the chart
 * window itself. The capture tables show which companies and codes a run was asked for. Expected
 * figures come from separate SQL or are written out, so the reports are not checked against
 * themselves.
 */
#include "common/CodigoExecucao.h"
#include "db/DataSet.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/ReportLines.h"
#include "finance/reports/HorizontalStatementReport.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/TFrmDemonstrativoH_CLI_FOR.h"
#include "finance/reports/forms/TFrmDemonstrativoH_Despesa.h"
#include "finance/reports/forms/TFrmDemonstrativoH_Receita.h"
#include "finance/reports/forms/TFrmGraficoDemonstrativoHorizontal.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/NumberMask.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;
using test::dec;
using test::linhasDoPdf;

// Keeps the order of the document and returns all matches, so comparing with a list of one also
// proves that the line is printed once. The match is case-sensitive, which keeps EMPRESA UM apart
// from "Empresa: 0001", and goes by prefix, so PESSOAL would also catch the PESSOAL 3 of company
// 0003.
QStringList comecandoCom(const QStringList& linhas, const QString& inicio)
{
    QStringList r;
    for (const QString& l : linhas)
        if (l.startsWith(inicio))
            r << l;
    return r;
}

class HorizontalWindowsTest : public test::HorizontalTest {
protected:
    // The window shown (it lists the current company, 0001), printing into
    // `impresso`.
    std::unique_ptr<TFrmDemonstrativoH_Despesa> janelaDespesa()
    {
        auto f = std::make_unique<TFrmDemonstrativoH_Despesa>();
        // The unique_ptr owns the window; if Qt deleted it on close as well, it would be freed
        // twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // Keeps the last document in impresso, where a later print overwrites it. The lambda
        // captures the fixture, so the window must not outlive the test.
        f->impressora->destino = [this](const ui::ReportDocument& d, bool previa, int) {
            impresso = d;
            EXPECT_TRUE(previa);
        };
        f->show();
        return f;
    }
    static void adicionar(ui::TfrmListFilt* frame, const QString& codigo)
    {
        // Text and button call together stand for one entry by the user; the frame turns the text
        // into a listed code, as when 1 becomes 001.000-PESSOAL.
        typeInto(frame->meText, codigo);
        frame->SpeedButton1Click();
    }
    // The settled expense lines of 0001 and 0002 due in a month of 2024, of
    // one group or one pair: what the layouts must show.
    Decimal despesas(int mes, int grupo, int item = -1, const char* empresas = "'0001','0002'")
    {
        // Sums title lines, not titles, since one title can carry codes of two groups: HP4 has
        // 70.00 in group 1 and 5.50 in group 2. A negative item drops the last condition and gives
        // the whole group. The text of empresas is pasted into the SQL, so its codes have to come
        // quoted. COALESCE turns a month without lines into 0.
        return soma(QStringLiteral("SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) FROM FORTITITENS I JOIN FORTITULOS T "
                                   "ON T.TI_REGISTRO = I.TI_REGISTRO JOIN DESPESAS D ON D.DS_REGISTRO = "
                                   "I.DS_REGISTRO WHERE T.CECODEMP IN (%1) AND T.TI_BAIXADO = 'S' AND "
                                   "EXTRACT(YEAR FROM T.TI_DTAVENCIMENTO) = 2024 AND EXTRACT(MONTH FROM "
                                   "T.TI_DTAVENCIMENTO) = %2 AND D.DS_COD1 = %3 %4")
                        .arg(QLatin1String(empresas))
                        .arg(mes)
                        .arg(grupo)
                        .arg(item < 0 ? QString() : QStringLiteral("AND D.DS_COD2 = %1").arg(item)));
    }
    // "DESCRICAO a1 a2 ... total" as the layout prints a line of those months.
    QString linhaEsperada(const QString& descricao, int grupo, int item = -1, const char* empresas = "'0001','0002'")
    {
        // Months with a zero sum are skipped, because an empty column leaves no text in the PDF
        // line; the total is added in any case. Group 1 over both companies gives "PESSOAL 200,00
        // 8,25 208,25". The string therefore does not tell in which of the twelve columns an
        // amount stands.
        QStringList l{descricao};
        Decimal total;
        for (int m = 1; m <= 12; ++m) {
            const Decimal v = despesas(m, grupo, item, empresas);
            total += v;
            if (!v.isZero())
                l << ui::formatNumber(v, QStringLiteral("#,###,##0.00"));
        }
        l << ui::formatNumber(total, QStringLiteral("#,###,##0.00"));
        return l.join(QLatin1Char(' '));
    }
    // Holds the last document printed and has no pages until a print has gone through.
    ui::ReportDocument impresso;
};

TEST_F(HorizontalWindowsTest, TheDateKindLocksTheStatusAndTheColumnsFollowTheDetail)
{
    auto f = janelaDespesa();
    EXPECT_EQ(f->windowTitle(), "Analise Horizontal Despesa");
    EXPECT_EQ(f->CoData->currentText(), "Vencimento");
    // The second option is the one for settled titles and is on from the start; tests that leave
    // the status alone expect settled sums.
    EXPECT_TRUE(f->tipos[1]->isChecked());
    EXPECT_TRUE(f->RadioGroup_Tipo->isEnabled());
    EXPECT_EQ(kv::test::captions(f->frmEmpresa->lbItens), (QStringList{"0001-EMPRESA UM"}));
    // The third date kind forces the settled option and locks the group. Going back to the first
    // kind unlocks it but selects the first option, so the status does not return to the one the
    // window opened with.
    f->CoData->setCurrentIndex(2);
    EXPECT_TRUE(f->tipos[1]->isChecked());
    EXPECT_FALSE(f->RadioGroup_Tipo->isEnabled());
    f->CoData->setCurrentIndex(0);
    EXPECT_TRUE(f->tipos[0]->isChecked());
    EXPECT_TRUE(f->RadioGroup_Tipo->isEnabled());

    // "Mensal": the run writes the year's months into the columns.
    HorizontalChoices visto;
    // Stands in for the chart window, so a click leaves the choices in visto and opens nothing.
    f->mostrarGrafico = [&](const HorizontalChoices& e) { visto = e; };
    const struct {
        int ano;
        const char *fevereiroFim, *dezembroInicio, *dezembroFim;
    } anos[] = {{2024, "29/02/2024", "01/12/2024", "31/12/2024"}, {2023, "28/02/2023", "01/12/2023", "31/12/2023"}};
    for (const auto& a : anos) {
        f->SpinEdit_Ano->setValue(a.ano);
        f->BitBtnGraficoClick();
        // The 24 dates come in pairs of start and end, so month m takes indexes 2(m-1) and 2m-1:
        // February is at 2 and 3, December at 22 and 23. value() gives an empty default for an
        // index past the end, so a short list fails the comparison instead of crashing.
        EXPECT_EQ(visto.datas.value(2), QStringLiteral("01/02/%1").arg(a.ano));
        EXPECT_EQ(visto.datas.value(3), a.fevereiroFim);
        EXPECT_EQ(visto.datas.value(22), a.dezembroInicio);
        EXPECT_EQ(visto.datas.value(23), a.dezembroFim);
        // The run also writes the dates into the boxes of the window, not just into the choices it
        // passes on.
        EXPECT_EQ(f->MaData[3]->text(), a.fevereiroFim);
    }
    // Two runs with one company listed leave a single row, so a run replaces the companies
    // captured before it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_EMPRESA").toInt(), 1);

    // A year the calendar does not hold stops with a message, before the run.
    exec("DELETE FROM CAPTURA_EMPRESA");
    // QDate has no year 0, so no month can be built from it. The table was emptied just before, so
    // the count of 0 below shows that no company was captured.
    f->SpinEdit_Ano->setValue(0);
    f->BitBtnGraficoClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Ano inválido: 0"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_EMPRESA").toInt(), 0);

    // "Especifico" empties the 24 dates; a typed non-date is refused on
    // leaving; columns left blank go as nulls and print empty.
    f->detalhamento[1]->click();
    EXPECT_EQ(f->paginas->currentWidget(), f->TabSheet_Espec);
    for (QLineEdit* e : f->MaData)
        EXPECT_EQ(HorizontalFilterWindow::textoData(e), QString()) << e->objectName().toStdString();
    f->MaData[0]->setText("31/02/2024");
    // Setting the text alone is not enough here: leaving the box is what sets off the check.
    leaveEdit(f->MaData[0]);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Inválida."));
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    // January and March take the first two pairs of boxes. The year box still holds the refused 0,
    // which does not stop a run with specific dates.
    f->MaData[0]->setText("01/01/2024");
    f->MaData[1]->setText("31/01/2024");
    f->MaData[2]->setText("01/03/2024");
    f->MaData[3]->setText("31/03/2024");
    // The third option takes all titles, so the open 40.00 of March counts.
    f->tipos[2]->setChecked(true);
    f->BitBtnImprimirClick();
    const QStringList linhas = linhasDoPdf(impresso);
    // Start dates are printed on one line and end dates on another, so a range cannot be looked up
    // as one text.
    EXPECT_TRUE(linhas.contains("Períodos 01/01/2024 01/03/2024")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("31/01/2024 31/03/2024")) << linhas.join('\n').toStdString();
    // Columns without dates must hold zero; the third and the last are taken as samples.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEMONSTRATIVO_HORIZ WHERE COLUNA_03 <> 0 OR COLUNA_12 <> 0").toInt(), 0);
    // Open and settled: PESSOAL of 0001 is 130,00 in January, 40,00 in March.
    EXPECT_EQ(comecandoCom(linhas, "PESSOAL"), (QStringList{"PESSOAL 130,00 40,00 170,00"}));
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Considerar Todos os Títulos/Somente os Grupos")));
}

TEST_F(HorizontalWindowsTest, TheLayoutsShowEachCompanysLinesInTheCodesItUses)
{
    auto f = janelaDespesa();
    adicionar(f->frmEmpresa, QStringLiteral("0002"));
    f->SpinEdit_Ano->setValue(2024);

    // Groups, no code listed: every item of every group is captured and the
    // lines are the groups. 0002's rows sit in 0001's codes and are kept.
    f->BitBtnImprimirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_CODIGO WHERE CODIGO_2 = 0").toInt(), 0);
    // Folds a pair into one number, 1.4 into 1004, so that DISTINCT can count pairs; this holds
    // while items stay below 1000. The four are 1.4, 1.7, 2.4 and 2.7.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CODIGO_1 * 1000 + CODIGO_2) FROM CAPTURA_CODIGO").toInt(), 4);
    QStringList linhas = linhasDoPdf(impresso);
    EXPECT_EQ(comecandoCom(linhas, "OCUPACAO"), (QStringList{linhaEsperada("OCUPACAO", 2)}));
    EXPECT_EQ(comecandoCom(linhas, "PESSOAL"), (QStringList{linhaEsperada("PESSOAL", 1)}));
    // The same line once more as plain text, so the result does not rest on the SQL helper alone.
    EXPECT_EQ(comecandoCom(linhas, "PESSOAL"), (QStringList{"PESSOAL 200,00 8,25 208,25"}));
    // 205,50 is the 200,00 of group 1 plus the 5,50 of group 2; with 262,00 and 8,25 it makes
    // 475,75. The open 40,00 of March and the 999,00 of 0003 are not in it.
    EXPECT_EQ(comecandoCom(linhas, "Totais"), (QStringList{"Totais 205,50 262,00 8,25 475,75"}));
    EXPECT_TRUE(linhas.contains("Empresa: 0001 - EMPRESA UM"));
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Somente Títulos Quitados/Somente os Grupos")));

    // A group listed is captured as itself, (group, 0).
    adicionar(f->frmDespesas, QStringLiteral("1"));
    ASSERT_EQ(kv::test::captions(f->frmDespesas->lbItens), (QStringList{"001.000-PESSOAL"}));
    f->CheckBox_Empresa->setChecked(true);
    f->BitBtnImprimirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_CODIGO").toInt(), 1);
    EXPECT_EQ(scalar("SELECT CODIGO_2 FROM CAPTURA_CODIGO").toInt(), 0);
    linhas = linhasDoPdf(impresso);
    // Each company once, by code, each with its own periods and totals.
    EXPECT_EQ(comecandoCom(linhas, "EMPRESA "), (QStringList{"EMPRESA UM", "EMPRESA DOIS"}));
    EXPECT_EQ(comecandoCom(linhas, "Períodos").size(), 2);
    EXPECT_EQ(comecandoCom(linhas, "PESSOAL"),
              (QStringList{linhaEsperada("PESSOAL", 1, -1, "'0001'"), linhaEsperada("PESSOAL", 1, -1, "'0002'")}));
    // Group 2 is not listed, so the 5,50 of 0002 is left out and its January stays at 70,00. For
    // 0001 month and total are equal, as its other settled expenses are in group 2.
    EXPECT_EQ(comecandoCom(linhas, "Totais"), (QStringList{"Totais 130,00 130,00", "Totais 70,00 8,25 78,25"}));
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Somente Títulos Quitados/Somente os Grupos por Empresa")));
    // The PDF is written when takeShot returns true; KV_SHOTS names the folder.
    if (kv::test::takeShot(*f, QStringLiteral("horizontal-despesa")))
        impresso.savePdf(qEnvironmentVariable("KV_SHOTS") + "/horizontal-despesa-empresas.pdf");

    // Items: 001.004 and 002.007 are pairs, 001.007 is neither.
    f->niveis[1]->click();
    // The group listed before must be gone, or it would widen the run of single items that
    // follows.
    EXPECT_EQ(f->frmDespesas->lbItens->count(), 0);
    adicionar(f->frmDespesas, QStringLiteral("001004"));
    adicionar(f->frmDespesas, QStringLiteral("002007"));
    ASSERT_EQ(f->frmDespesas->codigos(), (QStringList{"001.004", "002.007"}));
    f->CheckBox_Empresa->setChecked(false);
    f->BitBtnImprimirClick();
    linhas = linhasDoPdf(impresso);
    // January holds 170,00: 100,00 of 0001 and 70,00 of 0002 in one line, as the companies are no
    // longer separated.
    EXPECT_EQ(comecandoCom(linhas, "SALARIOS"), (QStringList{linhaEsperada("SALARIOS", 1, 4)}));
    EXPECT_EQ(comecandoCom(linhas, "ALUGUEL"), (QStringList{linhaEsperada("ALUGUEL", 2, 7)}));
    // Matching groups 1 and 2 and items 4 and 7 separately would let FERIAS (1.7) through; its
    // absence shows that codes are matched as pairs. PESSOAL is a group, and no group line is
    // printed at this level.
    EXPECT_TRUE(comecandoCom(linhas, "FERIAS").isEmpty());
    EXPECT_TRUE(comecandoCom(linhas, "PESSOAL").isEmpty());
}

TEST_F(HorizontalWindowsTest, PrintingNeedsACompanyWhileTheChartRunsOverTheUsersCompanies)
{
    auto f = janelaDespesa();
    f->SpinEdit_Ano->setValue(2024);
    // The window lists the current company by itself on opening, so the list has to be emptied to
    // reach this case.
    f->frmEmpresa->lbItens->clear();
    f->BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_EMPRESA").toInt(), 0);
    EXPECT_EQ(impresso.pageCount(), 0);

    // The chart of every company the user may use (not 0003), every
    // company's lines summed: points only for the columns above 0.
    QStringList vistos;
    // The chart is built and destroyed inside the callback. An ASSERT in here leaves the lambda
    // and not the test, so the points are also collected in vistos and compared outside.
    f->mostrarGrafico = [&](const HorizontalChoices& e) {
        TFrmGraficoDemonstrativoHorizontal g(e, f->tituloGrafico());
        EXPECT_EQ(g.windowTitle(), "Analise Horizontal");
        EXPECT_TRUE(g.barraAtiva());
        EXPECT_FALSE(g.Panel_empresa->isVisibleTo(&g));
        ASSERT_EQ(g.DBLookupComboBox_Item->count(), 2);
        // Items are in order of description, so index 0 is OCUPACAO and index 1 is PESSOAL,
        // although PESSOAL has the lower code.
        EXPECT_EQ(g.DBLookupComboBox_Item->itemText(0), "OCUPACAO");
        g.CarregarGrafico(1);
        EXPECT_EQ(g.titulos(), (QStringList{"PESSOAL"}));
        for (const PontoGrafico& p : g.barras().series.value(0).pontos)
            vistos << p.rotulo + " " + QString::number(p.valor, 'f', 2);
        EXPECT_EQ(g.linhas().series.value(0).pontos.size(), g.barras().series.value(0).pontos.size());
        // Each point shows its value.
        QStringList marcas;
        // Points hold doubles; they are turned back into Decimal and rounded to two places before
        // formatting, to give the text of the labels.
        for (const PontoGrafico& p : g.barras().series.value(0).pontos)
            marcas << ui::formatNumber(Decimal::fromDouble(p.valor).rounded(2), QStringLiteral("#,###,##0.00"));
        EXPECT_EQ(g.marcas(true), marcas);
        // The print of the bar chart keeps the shown chart as it was.
        const QList<SerieGrafico> antes = g.barras().series;
        const ui::ReportDocument d = g.impressao();
        EXPECT_EQ(d.pageCount(), 1);
        EXPECT_EQ(d.title, "Analise Horizontal de Despesa");
        EXPECT_EQ(g.barras().series.value(0).pontos.size(), antes.value(0).pontos.size());
        EXPECT_EQ(g.Chart1->title(), "PESSOAL");
        kv::test::takeShot(g, QStringLiteral("horizontal-despesa-grafico"));
    };
    f->BitBtnGraficoClick();
    // Two points, not twelve: 130.00 of 0001 plus 70.00 of 0002 in January, and 8.25 in March. The
    // list would be empty if the callback had not run.
    EXPECT_EQ(vistos, (QStringList{QString::fromUtf8("01/01/2024 à 31/01/2024 200.00"),
                                   QString::fromUtf8("01/03/2024 à 31/03/2024 8.25")}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_EMPRESA").toInt(), 2);

    // Separated: the companies by name, each its own lines and title.
    f->CheckBox_Empresa->setChecked(true);
    bool visto = false;
    f->mostrarGrafico = [&](const HorizontalChoices& e) {
        TFrmGraficoDemonstrativoHorizontal g(e, f->tituloGrafico());
        EXPECT_TRUE(g.Panel_empresa->isVisibleTo(&g));
        ASSERT_EQ(g.DBLookupComboBox_Empresas->count(), 2);
        // In order of name DOIS comes before UM, so index 0 is company 0002 and the chart opens
        // with it.
        EXPECT_EQ(g.DBLookupComboBox_Empresas->itemText(0), "EMPRESA DOIS");
        EXPECT_EQ(g.titulos(), (QStringList{"EMPRESA DOIS", "OCUPACAO"}));
        EXPECT_EQ(g.barras().series.value(0).pontos.size(), 1) << "5,50 in January";
        g.DBLookupComboBox_Empresas->setCurrentIndex(1);
        // The handlers are called by hand after the index is set: EmpresaChange switches the
        // company, then CarregarGrafico loads the item for it.
        g.EmpresaChange();
        g.CarregarGrafico(0);
        EXPECT_EQ(g.titulos(), (QStringList{"EMPRESA UM", "OCUPACAO"}));
        ASSERT_EQ(g.barras().series.value(0).pontos.size(), 1);
        // February of 0001 is 250.00 of ALUGUEL plus 12.00 of AGUA. A whole number like 262 is
        // exact as a double, so it can be compared directly.
        EXPECT_EQ(g.barras().series.value(0).pontos[0].valor, 262.0);
        // Set as the last step, so visto stays false both when the callback is not called and when
        // an ASSERT leaves it early.
        visto = true;
    };
    f->BitBtnGraficoClick();
    EXPECT_TRUE(visto);
}

// Revenue groups stand for their items: "+" of a group carries every item
// pair of the group, "-" takes exactly them away; the lines are the groups
// of the codes each company uses.
TEST_F(HorizontalWindowsTest, ARevenueGroupCarriesItsItemsAndTheLayoutSumsThem)
{
    TFrmDemonstrativoH_Receita f;
    // The window lives on the stack, so Qt must not call delete on it when it closes.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.impressora->destino = [this](const ui::ReportDocument& d, bool, int) { impresso = d; };
    f.show();
    EXPECT_EQ(kv::test::captions(f.ListBox_Empresa), (QStringList{"0001-EMPRESA UM"}));
    f.empresas->MaEmpresa->setText("0003");  // no company of the user's
    f.empresas->BitBtn1Click();
    f.empresas->MaEmpresa->setText("0002");
    f.empresas->BitBtn1Click();
    // The entry of 0003 leaves nothing in the list, while 0002 joins the company that was there
    // from the start.
    EXPECT_EQ(kv::test::captions(f.ListBox_Empresa), (QStringList{"0001-EMPRESA UM", "0002-EMPRESA DOIS"}));
    EXPECT_EQ(f.empresas->MaEmpresa->text(), "");

    f.MaGrupo->setText("1.0");
    leaveEdit(f.MaGrupo);
    // Leaving the box pads both parts to three digits.
    EXPECT_EQ(f.MaGrupo->text(), "001.000");
    f.BitCusto1Click();
    f.MaGrupo->setText("002.000");
    f.BitCusto1Click();
    f.MaGrupo->setText("001.001");  // an item in groups mode: nothing
    f.BitCusto1Click();
    EXPECT_EQ(kv::test::captions(f.ListBox_Rec_Grupo), (QStringList{"001.000-SERVICOS", "002.000-VENDAS"}));
    using Par = QPair<int, std::optional<int>>;
    // Two entries in the list box stand for three pairs: 1.1 and 1.2 for SERVICOS, 2.1 for VENDAS.
    // The group's own row, item 0, is not among them.
    EXPECT_EQ(f.codigos(), (QList<Par>{{1, 1}, {1, 2}, {2, 1}}));
    // Removal works on the selected entries: taking SERVICOS away drops 1.1 and 1.2 and leaves
    // 2.1.
    f.ListBox_Rec_Grupo->item(0)->setSelected(true);
    f.BitCusto2Click();
    EXPECT_EQ(f.codigos(), (QList<Par>{{2, 1}}));

    // A blank part of the code is refused on leaving, naming the field.
    f.MaGrupo->setText("7.");
    leaveEdit(f.MaGrupo);
    EXPECT_TRUE(boxes_->last().text.startsWith("Grupos:")) << boxes_->last().text.toStdString();

    // No code listed: every item of every group, and the groups' lines.
    f.ListBox_Rec_Grupo->clear();
    f.SpinEdit_Ano->setValue(2024);
    f.BitBtnImprimirClick();
    // Revenue groups are captured as their items, so the group lines checked below have to be
    // summed up again from the pairs.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_CODIGO WHERE CODIGO_2 = 0").toInt(), 0);
    // The counterpart of despesas() for revenues: settled lines of both companies for one month
    // and one group.
    const auto receita = [&](int mes, int grupo) {
        return soma(QStringLiteral("SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) FROM CLITITITENS I JOIN CLITITULOS T ON "
                                   "T.TI_REGISTRO = I.TI_REGISTRO JOIN RECEITAS R ON R.RE_REGISTRO = I.RE_REGISTRO "
                                   "WHERE T.CECODEMP IN ('0001', '0002') AND T.TI_BAIXADO = 'S' AND EXTRACT(MONTH "
                                   "FROM T.TI_DTAVENCIMENTO) = %1 AND R.RE_COD1 = %2")
                        .arg(mes)
                        .arg(grupo));
    };
    const QString dinheiro = QStringLiteral("#,###,##0.00");
    QStringList linhas = linhasDoPdf(impresso);
    // January and March are the months with settled revenue, so the line has two amounts and a
    // total: 40,00, then 15,00 of 0001 plus 60,00 of 0002.
    EXPECT_EQ(comecandoCom(linhas, "SERVICOS"),
              (QStringList{QStringLiteral("SERVICOS %1 %2 %3")
                               .arg(ui::formatNumber(receita(1, 1), dinheiro), ui::formatNumber(receita(3, 1), dinheiro),
                                    ui::formatNumber(receita(1, 1) + receita(3, 1), dinheiro))}));
    EXPECT_EQ(comecandoCom(linhas, "SERVICOS"), (QStringList{"SERVICOS 40,00 75,00 115,00"}));
    EXPECT_EQ(comecandoCom(linhas, "VENDAS"), (QStringList{"VENDAS 9,00 9,00"}));
    if (kv::test::takeShot(f, QStringLiteral("horizontal-receita")))
        impresso.savePdf(qEnvironmentVariable("KV_SHOTS") + "/horizontal-receita.pdf");
    EXPECT_EQ(comecandoCom(linhas, QString::fromUtf8("Análise Horizontal de Receita")).size(), 1);

    // Changing the level empties both lists; printing then takes the
    // user's companies, in code order.
    f.niveis[1]->click();
    EXPECT_EQ(f.ListBox_Empresa->count(), 0);
    EXPECT_EQ(f.ListBox_Rec_Grupo->count(), 0);
    // Lists the items in one step; MANUTENCAO 3 of company 0003 must not be among them.
    f.BitBtn4->click();
    EXPECT_EQ(kv::test::captions(f.ListBox_Rec_Grupo),
              (QStringList{"001.001-MANUTENCAO", "001.002-CONSULTORIA", "002.001-PECAS"}))
        << "the current company's codes";
    f.BitBtnImprimirClick();
    // The print itself fills the company list it found empty, unlike the expense window, which
    // refuses to print without a company.
    EXPECT_EQ(kv::test::captions(f.ListBox_Empresa), (QStringList{"0001-EMPRESA UM", "0002-EMPRESA DOIS"}));
    linhas = linhasDoPdf(impresso);
    EXPECT_EQ(comecandoCom(linhas, "MANUTENCAO"), (QStringList{"MANUTENCAO 40,00 60,00 100,00"}));
    // March is 15,00 + 9,00 + 60,00 = 84,00; with the 40,00 of January it makes 124,00.
    EXPECT_EQ(comecandoCom(linhas, "Totais"), (QStringList{"Totais 40,00 84,00 124,00"}));
}

// The client window over the user's companies: each client one line with
// the titles of both companies, against an independent sum.
TEST_F(HorizontalWindowsTest, TheClientStatementSumsEachClientOverTheChosenCompanies)
{
    TFrmDemonstrativoH_CLI f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // The title is read before and after show(), as the window changes it while opening.
    EXPECT_EQ(f.windowTitle(), "Demonstrativo Horizontal Cliente");
    f.impressora->destino = [this](const ui::ReportDocument& d, bool, int) { impresso = d; };
    f.show();
    EXPECT_EQ(f.windowTitle(), "Analise Horizontal de Cliente");
    EXPECT_EQ(f.frmCliFor->TipPes(), ui::TTipPes::Cliente);
    EXPECT_EQ(f.frmEmpresa->lbItens->count(), 0);
    f.SpinEdit_Ano->setValue(2024);
    // Takes open and settled titles alike, so the SQL below has no condition on TI_BAIXADO.
    f.tipos[2]->setChecked(true);
    f.BitBtnImprimirClick();
    EXPECT_EQ(kv::test::captions(f.frmEmpresa->lbItens), (QStringList{"0001-EMPRESA UM", "0002-EMPRESA DOIS"}))
        << "an empty list takes the user's companies";
    // With no client chosen, as many codes are captured as there are clients, so the number is
    // read from CLIENTES and not written out.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAPTURA_CODIGO").toInt(),
              scalar("SELECT COUNT(*) FROM CLIENTES").toInt());
    QStringList esperada{QStringLiteral("PADARIA PAO BOM LTDA")};
    Decimal total;
    // Built like linhaEsperada, but from the value of whole titles, since this statement is split
    // by client and not by revenue code. Months at zero leave no text in the line and are skipped
    // here too.
    for (int m = 1; m <= 12; ++m) {
        const Decimal v = soma(QStringLiteral("SELECT COALESCE(SUM(TI_VLRTITULO), 0) FROM CLITITULOS WHERE CFCODIGO = "
                                              "1 AND CECODEMP IN ('0001', '0002') AND EXTRACT(YEAR FROM "
                                              "TI_DTAVENCIMENTO) = 2024 AND EXTRACT(MONTH FROM TI_DTAVENCIMENTO) = %1")
                                   .arg(m));
        total += v;
        if (!v.isZero())
            esperada << ui::formatNumber(v, QStringLiteral("#,###,##0.00"));
    }
    esperada << ui::formatNumber(total, QStringLiteral("#,###,##0.00"));
    const QStringList linhas = linhasDoPdf(impresso);
    EXPECT_EQ(comecandoCom(linhas, "PADARIA"), (QStringList{esperada.join(' ')}));
    EXPECT_EQ(comecandoCom(linhas, "Analise Horizontal de Cliente").size(), 1);
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Detalhamento Mensal/Considerar Todos os Títulos")));
    // The joint client statement prints no line with the company, while the expense layout does.
    EXPECT_TRUE(comecandoCom(linhas, "Empresa:").isEmpty());
    kv::test::takeShot(f, QStringLiteral("horizontal-cliente"));

    // Per company, by name, each with its own total; the chart of one.
    f.CheckBox_Empresa->setChecked(true);
    bool visto = false;
    f.mostrarGrafico = [&](const HorizontalChoices& e) {
        TFrmGraficoDemonstrativoHorizontal g(e, f.tituloGrafico());
        EXPECT_EQ(g.windowTitle(), "Analise Horizontal de Cliente");
        ASSERT_EQ(g.DBLookupComboBox_Empresas->count(), 2);
        EXPECT_EQ(g.titulos(), (QStringList{" - EMPRESA DOIS", "PADARIA PAO BOM LTDA"}));
        visto = true;
    };
    f.BitBtnGraficoClick();
    EXPECT_TRUE(visto);
    f.BitBtnImprimirClick();
    // This layout puts the companies in order of name, DOIS before UM, while the expense layout
    // goes by code.
    EXPECT_EQ(comecandoCom(linhasDoPdf(impresso), "EMPRESA "), (QStringList{"EMPRESA DOIS", "EMPRESA UM"}));
}

// The base window is the supplier side but sends an empty kind.
TEST_F(HorizontalWindowsTest, TheBaseStatementWindowIsTheSupplierSideWithAnEmptyKind)
{
    // criar returns a base pointer in both rows, so one loop drives the base window and the
    // derived one through the same calls.
    const struct {
        std::function<TFrmDemonstrativoH_CLI_FOR*()> criar;
        const char *tipo, *legenda;
    } casos[] = {{[] { return new TFrmDemonstrativoH_CLI_FOR; }, "", "Analise Horizontal de Fornecedor"},
                 {[] { return new TFrmDemonstrativoH_FOR; }, "F", "Analise Horizontal de Fornecedor"}};
    for (const auto& c : casos) {
        // Takes ownership of the raw pointer at once. Deleting a derived window through the base
        // pointer works because the destructor of QWidget is virtual.
        std::unique_ptr<TFrmDemonstrativoH_CLI_FOR> f(c.criar());
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        EXPECT_EQ(f->TipoCliFor(), c.tipo);
        EXPECT_EQ(f->windowTitle(), c.legenda);
        EXPECT_EQ(f->frmCliFor->TipPes(), ui::TTipPes::Fornecedor);
        QList<HorizontalLine> linhas;
        // Reads the lines while the callback runs, without building a chart. The list is declared
        // inside the loop, so a callback that did not run would leave it empty and fail the size
        // check.
        f->mostrarGrafico = [&](const HorizontalChoices& e) { linhas = HorizontalStatement::linhas(e); };
        f->SpinEdit_Ano->setValue(2024);
        f->BitBtnGraficoClick();
        // Guards the index below, and shows that the titles of both companies are joined into one
        // line for the supplier.
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].descricao, "MOINHO TRIGO LTDA");
        // The first column is January, where HP1 (130.00) and HP4 (75.50) of the fixture fall due.
        // SUM has no COALESCE here, so the query needs at least one settled title in that month to
        // give a number.
        EXPECT_EQ(linhas[0].colunas[0],
                  soma("SELECT SUM(TI_VLRTITULO) FROM FORTITULOS WHERE TI_BAIXADO = 'S' AND CECODEMP IN ('0001', "
                       "'0002') AND TI_DTAVENCIMENTO BETWEEN '2024-01-01' AND '2024-01-31'"));
    }
}

}  // namespace
}  // namespace kv::finance::reports
