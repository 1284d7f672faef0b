/*
 * Drives the monthly comparative's window and checks the filter and texts made from its choices,
 * its printed layouts and its chart. A print click leaves the document in ultimoRelatorio, which
 * the tests save as PDF, read back as text and compare with totals queried from the title tables.
 * The destino and mostrarGrafico callbacks take the places where the window hands over a document
 * or a chart. The expected figures rest on the period that janela sets, January to March 2024.
 */
#include "finance/reports/CashFlowRun.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/MonthlyComparativeReport.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/TFrmComparativo.h"
#include "finance/reports/forms/TFrmGraficoComparativoMensal.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/NumberMask.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;

// Gives one string per page, with blank lines dropped, runs of blanks collapsed and the rest
// joined by line feeds. Keeping the pages apart lets a test say which page holds a heading, and
// the line feeds let it match the end of a line. The temporary directory goes when the function
// returns, by which time the text has been read.
QStringList paginasComparativo(const ui::ReportDocument& d)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("c.pdf"));
    d.savePdf(arquivo);
    QStringList r;
    for (const QString& pagina : kv::test::pdfPages(arquivo)) {
        QStringList linhas;
        for (const QString& l : pagina.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                linhas << l.simplified();
        r << linhas.join(QLatin1Char('\n'));
    }
    return r;
}

class MonthlyComparativeWindowTest : public test::HorizontalTest {
protected:
    // Gives a window set to 1 January to 31 March 2024. The month boxes count from 0, so index 2
    // is March.
    std::unique_ptr<TFrmComparativo> janela()
    {
        auto f = std::make_unique<TFrmComparativo>();
        // The unique_ptr owns the window; if closing it deleted it too, it would be freed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // Takes over the printer box's output, and fails the test if a document arrives that is
        // not a preview.
        f->impressora->destino = [](const ui::ReportDocument&, bool previa, int) { EXPECT_TRUE(previa); };
        f->SpinEdit_Dia_Inicial->setValue(1);
        f->ComboBox_mes_inicial->setCurrentIndex(0);
        f->SpinEdit_ano_inicial->setValue(2024);
        f->SpinEdit_Dia_Final->setValue(31);
        f->ComboBox_mes_final->setCurrentIndex(2);
        f->SpinEdit_ano_final->setValue(2024);
        return f;
    }
    // Settled titles paid in a month of 2024 of the companies.
    Decimal pagos(const char* tabela, int mes, const char* empresas = "'0001','0002'")
    {
        // The month's last day is worked out in SQL as the first day plus one month less one day:
        // month 2 gives '2024-02-01' and so 29 February. The first arg call fills the table and
        // the companies; the second then replaces both %3 marks with the month, padded to two
        // digits for the date literal.
        return soma(QStringLiteral("SELECT COALESCE(SUM(TI_VLRTITULO), 0) FROM %1 WHERE TI_BAIXADO = 'S' AND CECODEMP "
                                   "IN (%2) AND TI_DTABAIXA BETWEEN '2024-%3-01' AND DATEADD(-1 DAY TO DATEADD(1 MONTH "
                                   "TO CAST('2024-%3-01' AS DATE)))")
                        .arg(QLatin1String(tabela), QLatin1String(empresas))
                        .arg(mes, 2, 10, QLatin1Char('0')));
    }
    // Two masks, because the amount columns and the annual balance are printed with different
    // ones: v is for the columns, s for the balance.
    static QString v(const Decimal& d) { return ui::formatNumber(d, QStringLiteral("#,###,##0.00")); }
    static QString s(const Decimal& d) { return ui::formatNumber(d, QStringLiteral("#,0.00")); }
};

TEST_F(MonthlyComparativeWindowTest, TheChoicesGiveTheProcedureItsCodesAndTheCostCentreNeedsOneCompany)
{
    auto f = janela();
    // Both sides start on the payment date, which goes with settled titles only, so the status
    // groups stay off until another date is chosen.
    EXPECT_FALSE(f->RadioGroup_baixa_pagar->isEnabled());
    EXPECT_FALSE(f->RadioGroup_baixa_receber->isEnabled());
    MonthlyComparativeFilter p = f->filtro();
    // The codes, not the enum values, are compared: 3 is the payment date, 2 the issue date and 1
    // the due date, while N stands for settled only and ? for all.
    EXPECT_EQ(QStringList({CashFlowCodes::statusData(p.dataPagar), CashFlowCodes::statusData(p.dataReceber),
                           MonthlyComparativeRun::statusBaixa(p.baixaPagar),
                           MonthlyComparativeRun::statusBaixa(p.baixaReceber)}),
              (QStringList{"3", "3", "N", "N"}));
    f->dataPagar[0]->setChecked(true);
    f->dataReceber[1]->setChecked(true);
    f->baixaReceber[2]->setChecked(true);
    EXPECT_TRUE(f->RadioGroup_baixa_pagar->isEnabled());
    p = f->filtro();
    // The payable side moved to the issue date but keeps N, since its status was not touched; the
    // receivable side has both its date and its status changed.
    EXPECT_EQ(QStringList({CashFlowCodes::statusData(p.dataPagar), CashFlowCodes::statusData(p.dataReceber),
                           MonthlyComparativeRun::statusBaixa(p.baixaPagar),
                           MonthlyComparativeRun::statusBaixa(p.baixaReceber)}),
              (QStringList{"2", "1", "N", "?"}));
    // The flag changes only what stands between date and status on each side, a slash or a blank.
    // The two sides are parted by a slash either way.
    EXPECT_EQ(f->descricao(true), QString::fromUtf8("Contas a Pagar Data de Emissão/Somente quitados/Contas a Receber "
                                                    "Data de Vencimento/Todos"));
    EXPECT_EQ(f->descricao(false), QString::fromUtf8("Contas a Pagar Data de Emissão Somente quitados/Contas a "
                                                     "Receber Data de Vencimento Todos"));

    // One company: the cost-centre break may be chosen; a second one takes it away.
    EXPECT_FALSE(f->gbCentroCustos->isEnabled());
    f->empresas->MaEmpresa->setText("1");
    f->empresas->BitBtn1Click();
    EXPECT_TRUE(f->gbCentroCustos->isEnabled());
    f->edtCentroCustos->setChecked(true);
    f->empresas->MaEmpresa->setText("0002");
    f->empresas->BitBtn1Click();
    // Turning the group off also clears its check, so no cost-centre break stays chosen for two
    // companies. Going back to one company enables the group again but does not bring the check
    // back.
    EXPECT_FALSE(f->gbCentroCustos->isEnabled());
    EXPECT_FALSE(f->edtCentroCustos->isChecked());
    f->empresas->ListBox_Empresa->item(1)->setSelected(true);
    f->empresas->BitBtn2Click();
    EXPECT_TRUE(f->gbCentroCustos->isEnabled());
    EXPECT_FALSE(f->edtCentroCustos->isChecked());

    // "Somente resumo" follows "Separado por empresa", keeping its check.
    f->CheckBox_Empresa->setChecked(true);
    f->CheckBox_Resumo->setChecked(true);
    f->CheckBox_Empresa->setChecked(false);
    EXPECT_FALSE(f->CheckBox_Resumo->isEnabled());
    EXPECT_TRUE(f->CheckBox_Resumo->isChecked());

    // A day past the month's end is its last day.
    f->ComboBox_mes_final->setCurrentIndex(3);
    // The day box still holds the 31 set by janela, and month index 3 is April.
    EXPECT_EQ(f->periodo(), "01/01/2024 a 30/04/2024");
}

TEST_F(MonthlyComparativeWindowTest, TheLayoutsListTheMonthsWithTheirDeficitOrSurplusAgainstTheTitles)
{
    auto f = janela();
    // The general layout over the user's companies, month then year.
    f->BitBtnImprimirClick();
    ASSERT_TRUE(f->ultimoRelatorio.has_value());
    // The list starts empty and the test adds nothing to it: printing has filled it with the
    // user's companies, the same two that pagos sums by default.
    EXPECT_EQ(kv::test::captions(f->empresas->ListBox_Empresa), (QStringList{"0001-EMPRESA UM", "0002-EMPRESA DOIS"}));
    QString t = paginasComparativo(*f->ultimoRelatorio).join('\n');
    Decimal pagT, recT;
    const char* nomes[] = {"Janeiro", "Fevereiro", "Março"};
    // A month's line is payments, receipts, deficit, surplus, and the side that does not apply
    // prints as zero: payments of 500 against receipts of 120 would give a deficit of 380 and a
    // surplus of 0. The line feed in the pattern proves that nothing follows the surplus in this
    // layout.
    for (int m = 1; m <= 3; ++m) {
        const Decimal pg = pagos("FORTITULOS", m), rc = pagos("CLITITULOS", m);
        pagT += pg;
        recT += rc;
        EXPECT_TRUE(t.contains(QStringLiteral("%1/2024 %2 %3 %4 %5\n")
                                   .arg(QString::fromUtf8(nomes[m - 1]), v(pg), v(rc),
                                        v(pg > rc ? pg - rc : Decimal()), v(rc > pg ? rc - pg : Decimal()))))
            << m << "\n" << t.toStdString();
    }
    // Takes receipts less payments, in that order, and returns the two closing texts of a total
    // line. The pair is used again for the annual and per-company layouts, because all of them
    // cover the same titles.
    const auto total = MonthlyComparativeReport::deficitSuperavit(recT - pagT);
    EXPECT_TRUE(t.contains(QStringLiteral("Total geral -----> %1 %2 %3 %4").arg(v(pagT), v(recT), total.first, total.second)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Período: 01/01/2024 a 31/03/2024")));
    EXPECT_TRUE(t.contains(QString::fromUtf8(
        "Contas a Pagar Data de Pagamento/Somente quitados/Contas a Receber Data de Pagamento/Somente quitados")));
    // The general layout carries no balance; the annual one below does.
    EXPECT_FALSE(t.contains("Saldo"));

    // Annual: the year's header, each month's balance since the year began,
    // the year's footer.
    f->CheckBox_Anual->setChecked(true);
    f->BitBtnImprimirClick();
    t = paginasComparativo(*f->ultimoRelatorio).join('\n');
    EXPECT_TRUE(t.contains("Ano: 2024"));
    // January opens the year, so its balance is simply its own receipts less its payments. The
    // line is checked in two parts, its start here and the balance by the line feed that ends it.
    const Decimal saldoJan = pagos("CLITITULOS", 1) - pagos("FORTITULOS", 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Janeiro %1 %2").arg(v(pagos("FORTITULOS", 1)), v(pagos("CLITITULOS", 1)))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(s(saldoJan) + "\n")) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Total do ano -----> %1 %2 %3 %4").arg(v(pagT), v(recT), total.first, total.second)));

    // Per company: each company's months and total, then the summary on a page of its own.
    f->CheckBox_Anual->setChecked(false);
    f->CheckBox_Empresa->setChecked(true);
    f->BitBtnImprimirClick();
    QStringList paginas = paginasComparativo(*f->ultimoRelatorio);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("Empresa: EMPRESA UM"));
    EXPECT_TRUE(paginas[0].contains("Empresa: EMPRESA DOIS"));
    EXPECT_FALSE(paginas[0].contains("Resumo por Empresa"));
    // Sums company 0002 over the three months of the period. The same figures must appear twice,
    // as the company's total on the first page and as its line in the summary on the second.
    const Decimal pg2 = pagos("FORTITULOS", 1, "'0002'") + pagos("FORTITULOS", 2, "'0002'") + pagos("FORTITULOS", 3, "'0002'");
    const Decimal rc2 = pagos("CLITITULOS", 1, "'0002'") + pagos("CLITITULOS", 2, "'0002'") + pagos("CLITITULOS", 3, "'0002'");
    const auto ds2 = MonthlyComparativeReport::deficitSuperavit(rc2 - pg2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Total da empresa -----> %1 %2 %3 %4").arg(v(pg2), v(rc2), ds2.first, ds2.second)))
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("Resumo por Empresa"));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("EMPRESA DOIS %1 %2 %3 %4").arg(v(pg2), v(rc2), ds2.first, ds2.second)));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total -----> %1 %2 %3 %4").arg(v(pagT), v(recT), total.first, total.second)));
    // With the summary alone the company pages are left out, which brings the document from two
    // pages down to one.
    f->CheckBox_Resumo->setChecked(true);
    f->BitBtnImprimirClick();
    paginas = paginasComparativo(*f->ultimoRelatorio);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("Resumo por Empresa"));
    EXPECT_FALSE(paginas[0].contains("Total da empresa"));

    // A period without titles: the message and nothing printed.
    f->CheckBox_Empresa->setChecked(false);
    f->SpinEdit_ano_inicial->setValue(2030);
    f->SpinEdit_ano_final->setValue(2030);
    f->BitBtnImprimirClick();
    // The summary printed just before was still held here, so an empty value shows that a click
    // without data also clears the earlier document.
    EXPECT_FALSE(f->ultimoRelatorio.has_value());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não há dados neste período."));
}

TEST_F(MonthlyComparativeWindowTest, TheChartShowsPaymentsAndReceiptsByMonth)
{
    auto f = janela();
    // The checks sit inside a callback and would go unnoticed if it were never called. A failed
    // ASSERT leaves only the lambda, and then visto stays false as well.
    bool visto = false;
    f->mostrarGrafico = [&](TFrmGraficoComparativoMensal& g) {
        EXPECT_EQ(g.titulos(), (QStringList{QString::fromUtf8("JAN/2024 à MAR/2024")}));
        ASSERT_EQ(g.barras().series.size(), 2);
        EXPECT_EQ(g.barras().series[0].nome, "Pagamentos");
        EXPECT_EQ(g.linhas().series[1].nome, "Recebimentos");
        QStringList pontos;
        for (const PontoGrafico& p : g.barras().series[0].pontos)
            pontos << p.rotulo + " " + QString::number(p.valor, 'f', 2);
        EXPECT_EQ(pontos, (QStringList{"JAN " + pagos("FORTITULOS", 1).toString(2), "FEV " + pagos("FORTITULOS", 2).toString(2),
                                       "MAR " + pagos("FORTITULOS", 3).toString(2)}));
        EXPECT_EQ(g.impressao().pageCount(), 1);
        // Redrawn first, so that the marks are looked for on a chart that has just been drawn with
        // its data.
        g.redesenhar();
        EXPECT_TRUE(g.marcas(true).isEmpty()) << "the comparative's marks stay hidden";
        visto = true;
    };
    f->BitBtnGraficoClick();
    EXPECT_TRUE(visto);

    // Per company: the first company by code, the list showing none.
    f->CheckBox_Empresa->setChecked(true);
    visto = false;
    f->mostrarGrafico = [&](TFrmGraficoComparativoMensal& g) {
        EXPECT_TRUE(g.Panel_empresa->isVisibleTo(&g));
        // Index -1 means nothing is selected, although the chart already shows a company; only the
        // title tells which one.
        EXPECT_EQ(g.DBLookupComboBox_Empresas->currentIndex(), -1);
        EXPECT_EQ(g.titulos(), (QStringList{"EMPRESA UM", QString::fromUtf8("JAN/2024 à MAR/2024")}));
        // Companies count from 0 in code order, so 1 is the second, and its name replaces the
        // first title line.
        g.CarregarEmpresaGrafico(1);
        EXPECT_EQ(g.titulos().value(0), "EMPRESA DOIS");
        kv::test::takeShot(g, QStringLiteral("comparativo-grafico"));
        visto = true;
    };
    f->BitBtnGraficoClick();
    EXPECT_TRUE(visto);
    kv::test::takeShot(*f, QStringLiteral("comparativo"));
}

}  // namespace
}  // namespace kv::finance::reports
