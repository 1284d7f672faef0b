/*
 * Drives the vertical-analysis windows for expenses and revenues as a user would, then checks the
 * text lines of the report that each run leaves in ultimoRelatorio. Expected amounts are summed by
 * separate SQL and expected shares come from percentualVertical, so a report line is compared with
 * figures worked out outside the window. The order within a test matters: company lists, chosen
 * groups and the revenue figure stay in the window between prints, and later steps build on what
 * earlier ones left. The print destination is replaced in each test, so the report ends in the
 * test's own callback.
 */
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/ReportLines.h"
#include "finance/reports/VerticalAnalysis.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/TFrmAnaliseVerticalDespesas.h"
#include "finance/reports/forms/TFrmAnaliseVerticalReceita.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/NumberMask.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;
using test::linhasDoPdf;

// Where a text is drawn on the first page; -1 when it is not there.
double xDoTexto(const ui::ReportDocument& d, const QString& texto)
{
    // The whole text of an element has to match and the first hit wins, so a heading such as
    // "Totais" is not confused with a longer text that contains it.
    for (const auto& e : d.page(0).elements)
        if (e.kind == ui::ReportDocument::Element::Kind::Text && e.text == texto)
            return e.rect.x();
    return -1;
}

class VerticalWindowsTest : public test::HorizontalTest {
protected:
    // Opens the window filled for January to March 2024, the same quarter that despesas() sums;
    // changing one without the other breaks the comparisons.
    std::unique_ptr<TFrmAnaliseVerticalDespesas> janela()
    {
        auto f = std::make_unique<TFrmAnaliseVerticalDespesas>();
        // The unique_ptr owns the window, so Qt must not delete it on close as well.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // Takes the report in place of the window's own destination and insists that the expense
        // window asks for a preview.
        f->impressora->destino = [](const ui::ReportDocument&, bool previa, int) { EXPECT_TRUE(previa); };
        f->show();
        f->MaDataI->setText("01/01/2024");
        f->MaDataF->setText("31/03/2024");
        return f;
    }
    // The settled expense lines due in the first quarter of 2024.
    Decimal despesas(const char* empresas, const char* codigo = "1 = 1")
    {
        // %1 takes a quoted list such as '0001','0002' and %2 an extra condition on the expense
        // code; the default 1 = 1 leaves the sum unrestricted. COALESCE turns a sum over no rows
        // into 0 instead of NULL.
        return soma(QStringLiteral("SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) FROM FORTITITENS I JOIN FORTITULOS T ON "
                                   "T.TI_REGISTRO = I.TI_REGISTRO JOIN DESPESAS D ON D.DS_REGISTRO = I.DS_REGISTRO "
                                   "WHERE T.CECODEMP IN (%1) AND T.TI_BAIXADO = 'S' AND T.TI_DTAVENCIMENTO BETWEEN "
                                   "'2024-01-01' AND '2024-03-31' AND %2")
                        .arg(QLatin1String(empresas), QLatin1String(codigo)));
    }
    static QString v(const Decimal& d) { return ui::formatNumber(d, QStringLiteral("#,###,##0.00")); }
};

TEST_F(VerticalWindowsTest, EachCompanysGroupsAndItemsShowTheirSharesOfGroupCompanyAndRevenue)
{
    auto f = janela();
    EXPECT_EQ(f->CoData->currentText(), "Vencimento");
    // Index 2 locks the title type with tipos[1] checked. The test then moves to index 1 and
    // checks tipos[1] itself, because despesas() sums settled titles alone and the report has to
    // be limited in the same way.
    f->CoData->setCurrentIndex(2);
    EXPECT_FALSE(f->RadioGroup_Tipo->isEnabled());
    EXPECT_TRUE(f->tipos[1]->isChecked());
    f->CoData->setCurrentIndex(1);
    f->tipos[1]->setChecked(true);
    f->CheckBox_Empresa->click();
    // Only 0002 is typed, yet the list then holds both codes: 0001 was already in it.
    kv::test::typeInto(f->frmEmpresa->meText, "0002");
    f->frmEmpresa->SpeedButton1Click();
    ASSERT_EQ(f->frmEmpresa->codigos(), (QStringList{"0001", "0002"}));
    f->edtFatur->setText("1.000,00");
    f->Memo_Comentario->setPlainText("Primeiro trimestre");
    f->BitBtnImprimirClick();
    ASSERT_TRUE(f->ultimoRelatorio.has_value());
    const QStringList l = linhasDoPdf(*f->ultimoRelatorio);
    if (kv::test::takeShot(*f, QStringLiteral("vertical-despesas")))
        f->ultimoRelatorio->savePdf(qEnvironmentVariable("KV_SHOTS") + "/vertical-despesas.pdf");

    const Decimal um = despesas("'0001'"), dois = despesas("'0002'");
    const Decimal g1 = despesas("'0001'", "D.DS_COD1 = 1"), i14 = despesas("'0001'", "D.DS_COD1 = 1 AND D.DS_COD2 = 4"),
                  i17 = despesas("'0001'", "D.DS_COD1 = 1 AND D.DS_COD2 = 7");
    // A literal anchors the sums: without matching rows, query and report could agree on zero and
    // prove nothing.
    EXPECT_EQ(um, dec("392.00"));
    const auto p = [](const Decimal& a, const Decimal& b) { return percentualVertical(a, b); };
    const Decimal mil = dec("1000");
    // A company row carries its total, 100,00% of itself and its share of the typed revenue. For
    // EMPRESA UM that is 392,00 against 1.000,00, or 39,20%.
    EXPECT_TRUE(l.contains(QStringLiteral("Empresa: EMPRESA UM %1 100,00% %2").arg(v(um), p(um, mil))))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Empresa: EMPRESA DOIS %1 100,00% %2").arg(v(dois), p(dois, mil))));
    // The three shares stand in the order group, company, revenue. A group is the whole of itself,
    // hence the fixed 100,00%; the item rows below use the same order with g1 as the first
    // divisor.
    EXPECT_TRUE(l.contains(QStringLiteral("○ 001.000 PESSOAL %1 100,00% %2 %3").arg(v(g1), p(g1, um), p(g1, mil))));
    EXPECT_TRUE(
        l.contains(QStringLiteral("001.004 SALARIOS %1 %2 %3 %4").arg(v(i14), p(i14, g1), p(i14, um), p(i14, mil))));
    EXPECT_TRUE(
        l.contains(QStringLiteral("001.007 FERIAS %1 %2 %3 %4").arg(v(i17), p(i17, g1), p(i17, um), p(i17, mil))));
    // The items' shares of the company add up to their group's.
    EXPECT_EQ(p(g1, um), "33,16%");
    // 25,51 and 7,65 give exactly 33,16 with this data. Each share is rounded on its own, so other
    // amounts could miss the group's share by a hundredth.
    EXPECT_EQ(p(i14, um), "25,51%");
    EXPECT_EQ(p(i17, um), "7,65%");
    EXPECT_EQ(l.filter("Faturamento: 1.000,00").size(), 1);
    EXPECT_TRUE(l.contains("Primeiro trimestre"));
    EXPECT_EQ(l.filter(QString::fromUtf8("Ordem : Vencimento - Somente Títulos Quitados")).size(), 1);

    // Only one group chosen, without the detail: its row alone per company.
    kv::test::typeInto(f->frmGrupo->meText, "2");
    // Typing "2" is enough; the box lists the group under its full code, 002.000.
    f->frmGrupo->SpeedButton1Click();
    ASSERT_EQ(f->frmGrupo->codigos(), (QStringList{"002.000"}));
    f->CheckBox_Detalhe->setChecked(false);
    f->BitBtnImprimirClick();
    const QStringList so = linhasDoPdf(*f->ultimoRelatorio);
    // With group 2 alone chosen, the company's total shrinks to that group's sum. So g2 is
    // expected in both rows, and the group's share of the company becomes 100,00%.
    const Decimal g2 = despesas("'0001'", "D.DS_COD1 = 2");
    EXPECT_TRUE(so.contains(QStringLiteral("Empresa: EMPRESA UM %1 100,00% %2").arg(v(g2), p(g2, mil))));
    EXPECT_TRUE(so.contains(QStringLiteral("○ 002.000 OCUPACAO %1 100,00% 100,00% %2").arg(v(g2), p(g2, mil))));
    // The group row begins with "○", so a line that starts with "002.00" would be an item row,
    // which must not appear without the detail.
    for (const QString& linha : so)
        EXPECT_FALSE(linha.startsWith("002.00") || linha.contains("PESSOAL")) << linha.toStdString();
}

TEST_F(VerticalWindowsTest, WithoutARevenueFigureTheColumnsMoveIntoItsPlace)
{
    auto f = janela();
    kv::test::typeInto(f->frmEmpresa->meText, "0002");
    f->frmEmpresa->SpeedButton1Click();
    // The case with revenue must stay first: it records xComFatur, from which the other two
    // measure their shift. Zero and a negative figure both count as no revenue.
    const struct {
        const char* figura;
        bool comFatur;
    } casos[] = {{"500,00", true}, {"0,00", false}, {"-10,00", false}};
    double xComFatur = 0;
    for (const auto& c : casos) {
        f->edtFatur->setText(QString::fromLatin1(c.figura));
        f->BitBtnImprimirClick();
        ASSERT_TRUE(f->ultimoRelatorio.has_value());
        const QStringList l = linhasDoPdf(*f->ultimoRelatorio);
        const Decimal total = despesas("'0001','0002'");
        EXPECT_EQ(xDoTexto(*f->ultimoRelatorio, QStringLiteral("% Fatur.")) >= 0, c.comFatur) << c.figura;
        EXPECT_EQ(l.filter(QStringLiteral("Faturamento: 500,00")).size(), c.comFatur ? 1 : 0) << c.figura;
        if (c.comFatur) {
            xComFatur = xDoTexto(*f->ultimoRelatorio, QStringLiteral("Totais"));
            EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL -----> %1 %2")
                                       .arg(v(total), percentualVertical(total, dec("500")))));
        } else {
            // The shift of 80.0 * 300 / 72 comes to about 333.33 in the units of the element
            // rectangles; 0.5 leaves room for rounding.
            EXPECT_NEAR(xDoTexto(*f->ultimoRelatorio, QStringLiteral("Totais")) - xComFatur, 80.0 * 300 / 72, 0.5);
            EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL -----> %1").arg(v(total))));
        }
        // Every company together: the group's share of the grand total, "100.00%" under "% Grupo".
        const Decimal g1 = despesas("'0001','0002'", "D.DS_COD1 = 1");
        // The group's own share is printed with a point, while percentualVertical writes a comma.
        // Both forms have to match exactly.
        EXPECT_EQ(l.filter(QStringLiteral("○ 001.000 PESSOAL %1 100.00% %2").arg(v(g1), percentualVertical(g1, total))).size(),
                  1)
            << l.join('\n').toStdString();
    }

    // Unchecking "Separado por Empresa" empties the list: the next run takes
    // the user's companies.
    f->CheckBox_Empresa->click();
    // Two clicks pass through both states, so one of them is an uncheck whatever the box held
    // before, and it ends as it began.
    f->CheckBox_Empresa->click();
    EXPECT_EQ(f->frmEmpresa->lbItens->count(), 0);
    f->BitBtnImprimirClick();
    EXPECT_EQ(f->frmEmpresa->codigos(), (QStringList{"0001", "0002"}));
    // A zero base yields 0,00% rather than a division error, so a total of zero needs no special
    // case in the caller.
    EXPECT_EQ(percentualVertical(dec("5"), Decimal()), "0,00%");
}

TEST_F(VerticalWindowsTest, RevenuesPerCompanyEndWithEachCompanysShareOfTheGrandTotal)
{
    TFrmAnaliseVerticalReceita f;
    // The window lives on the stack here, so deleting it on close would free memory that was never
    // allocated with new.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.impressora->destino = [](const ui::ReportDocument&, bool, int) {};
    f.show();
    f.MaDataI->setText("01/01/2024");
    f.MaDataF->setText("31/03/2024");
    // Counterpart of despesas() over the client titles, with the same quarter and settled-only
    // filter; the extra condition names RECEITAS columns.
    const auto receitas = [&](const char* empresas, const char* codigo) {
        return soma(QStringLiteral("SELECT COALESCE(SUM(I.IT_VLRTOTAL), 0) FROM CLITITITENS I JOIN CLITITULOS T ON "
                                   "T.TI_REGISTRO = I.TI_REGISTRO JOIN RECEITAS R ON R.RE_REGISTRO = I.RE_REGISTRO "
                                   "WHERE T.CECODEMP IN (%1) AND T.TI_BAIXADO = 'S' AND T.TI_DTAVENCIMENTO BETWEEN "
                                   "'2024-01-01' AND '2024-03-31' AND %2")
                        .arg(QLatin1String(empresas), QLatin1String(codigo)));
    };

    // Printing at once: the current company alone, every company together.
    f.edtFatur->setText("200,00");
    f.BitBtnImprimirClick();
    ASSERT_TRUE(f.ultimoRelatorio.has_value());
    QStringList l = linhasDoPdf(*f.ultimoRelatorio);
    const Decimal um = receitas("'0001'", "1 = 1"), s1 = receitas("'0001'", "R.RE_COD1 = 1");
    // 64,00 against the typed 200,00 makes the 32,00% of the grand total line; the literal also
    // shows that the query found rows.
    EXPECT_EQ(um, dec("64.00"));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL -----> %1 %2").arg(v(um), percentualVertical(um, dec("200")))))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("○ 001.000 SERVICOS %1 100.00% %2 %3")
                               .arg(v(s1), percentualVertical(s1, um), percentualVertical(s1, dec("200")))));

    // "+" takes groups only; per company each lists only the chosen groups.
    f.empresas->MaEmpresa->setText("0002");
    // EMPRESA UM appears in the next report without being added here, because the current company
    // is already in the list.
    f.empresas->BitBtn1Click();
    f.MaGrupo->setText("001.001");
    f.BitCusto1Click();
    EXPECT_EQ(f.ListBox_Grupo->count(), 0) << "an item code adds nothing";
    f.MaGrupo->setText("001.000");
    f.BitCusto1Click();
    EXPECT_EQ(kv::test::captions(f.ListBox_Grupo), (QStringList{"001.000-SERVICOS"}));
    EXPECT_EQ(f.grupos(), (QList<int>{1}));
    f.CheckBox_Empresa->setChecked(true);
    f.BitBtnImprimirClick();
    l = linhasDoPdf(*f.ultimoRelatorio);
    // These sums are limited to group 1, as the report is, so g1 and g2 serve as the company
    // totals too.
    const Decimal g1 = receitas("'0001'", "R.RE_COD1 = 1"), g2 = receitas("'0002'", "R.RE_COD1 = 1"),
                  m1 = receitas("'0001'", "R.RE_COD1 = 1 AND R.RE_COD2 = 1");
    EXPECT_TRUE(l.contains(QStringLiteral("EMPRESA UM %1 100.00%").arg(v(g1)))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("GRUPO 001.000 SERVICOS %1 100.00% 100,00%").arg(v(g1))));
    // %2 is printed twice: with one group chosen, the item's share of the group and its share of
    // the company have the same divisor, g1.
    EXPECT_TRUE(l.contains(QStringLiteral("001.001 MANUTENCAO %1 %2 %2").arg(v(m1), percentualVertical(m1, g1))));
    EXPECT_TRUE(l.filter("VENDAS").isEmpty());
    EXPECT_TRUE(l.contains("RESUMO GERAL"));
    // The summary divides by the sum over the listed companies, so EMPRESA DOIS is measured
    // against g1 + g2 and not against its own total.
    EXPECT_TRUE(l.contains(QStringLiteral("EMPRESA DOIS %1 %2").arg(v(g2), percentualVertical(g2, g1 + g2))));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL GERAL %1 100.00%").arg(v(g1 + g2))));
    // edtFatur still holds 200,00 from the first run, so it is the per-company layout that leaves
    // the figure out, not an empty field.
    EXPECT_TRUE(l.filter("Faturamento").isEmpty()) << "per company revenues print no figure";

    // Unchecking the box empties the companies; removing one drops it.
    f.CheckBox_Empresa->click();
    EXPECT_EQ(f.empresas->ListBox_Empresa->count(), 0);
}

}  // namespace
}  // namespace kv::finance::reports
