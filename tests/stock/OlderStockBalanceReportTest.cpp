// "SALDO DE ESTOQUE" of the older stock model.

#include "StockReportFixture.h"

#include "db/UnitOfWork.h"
#include "stock/RelatorioSaldoEstoque.h"
#include "stock/SaldoInicial.h"
#include "stock/forms/TFrmRelSaldoEstoque.h"
#include "support/FormPictures.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::FiltroSaldoEstoque;
using stock::ProdutoSaldoEstoque;

// Products P1 PARAFUSO and P2 PORCA of group 10, P3 TINTA of group 20,
// their stock posted by the older model's procedure (101 purchase, 250 loss).
class OlderStockBalanceReportTest : public StockReportTest {
protected:
    // On 5 March company 0001 holds 10 - 2.5 = 7.5 of P1, 4 of P2 and 3 - 3 = 0 of P3; the
    // expected totals of the tests rest on these numbers. Operations come first because the
    // postings refer to them by OS_REGISTRO, 1 or 2, and not by their codes 101 and 250.
    void SetUp() override
    {
        StockReportTest::SetUp();
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 250, 'PERDA')");
        // Sale prices agree with the purchase prices set below plus the 50% margin: 2.00 gives
        // 3.00, 0.80 gives 1.20 and 40 gives 60.
        P1 = produto("PARAFUSO", 1, 3, 0, 0, "", {{"PR_ALQMARGEM", 50}});
        P2 = produto("PORCA", 1, 1.2, 0, 0, "", {{"PR_ALQMARGEM", 50}});
        P3 = produto("TINTA", 2, 60, 0, 0, "", {{"PR_ALQMARGEM", 50}});
        // Opening balances set the purchase prices; then purchases and losses.
        abrir(P1, "2026-03-01T10:00:00", "10", "2");
        // Late on the 5th on purpose: the report's date takes in the whole day, so this loss
        // counts.
        postar(P1, "2026-03-05 18:00:00", "2.5", 2);
        postar(P1, "2026-03-09 08:00:00", "100", 1);  // after the date
        abrir(P2, "2026-03-02T10:00:00", "4", "0.8");
        abrir(P3, "2026-03-02T10:00:00", "3", "40");
        postar(P3, "2026-03-03 10:00:00", "3", 2);  // nothing left
        // Stock of another company, which must not appear: P3 has to stay at zero for 0001.
        abrir(P3, "2026-03-03T10:00:00", "7", "40", "0002");
    }
    // Goes through the program's own opening balance save, which also sets the product's purchase
    // price. quando is ISO text with a "T". A failed ASSERT leaves only this helper, before the
    // commit, and SetUp would carry on without the balance.
    void abrir(int p, const char* quando, const char* qtde, const char* valor, const char* empresa = "0001")
    {
        stock::SaldoInicial s;
        s.CECODEMP = QString::fromLatin1(empresa);
        s.PR_REGISTRO = p;
        s.momento = QDateTime::fromString(QLatin1String(quando), Qt::ISODate);
        s.quantidade = dec(qtde);
        s.valor = dec(valor);
        db::UnitOfWork work;
        ASSERT_FALSE(stock::gravarSaldoInicial(work, s));
        work.commit();
    }
    // Posts straight through the procedure, with quando written as SQL timestamp text. qtde is
    // positive for losses too, since the operation's code gives the direction. The fixed unit
    // value of 1 does not reach the report, which prices stock by the product: P1 stays at 2,00.
    void postar(int p, const char* quando, const char* qtde, int operacao, const char* empresa = "0001")
    {
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('%1', %2, '%3', %4, 1, %5, 1, 7, 0)")
                 .arg(QLatin1String(empresa))
                 .arg(p)
                 .arg(QLatin1String(quando), QLatin1String(qtde))
                 .arg(operacao));
    }
    // The common starting point: one company, the 5th, no ranges and no grouping. Tests change
    // their own copy.
    FiltroSaldoEstoque filtro() const
    {
        FiltroSaldoEstoque f;
        f.data = QDate(2026, 3, 5);
        f.empresa = "0001";
        return f;
    }
    // Reads the code the product was given, so that no expectation has to fix it in advance.
    QString codigo(int p)
    {
        return scalar(QStringLiteral("select PR_CODIGO from PRODUTOS where PR_REGISTRO = %1").arg(p)).toString();
    }
    // Prints the report to a PDF in a temporary folder and returns its text, pages parted by form
    // feeds. Runs of spaces shrink to one, so a table row can be matched as "2,00 50,00% 3,00"
    // whatever the column widths. With KV_SHOTS set the PDF is also copied there; QFile::copy does
    // not overwrite, so a copy from an earlier report stays.
    static QString texto(ui::BandedReport r)
    {
        QTemporaryDir dir;
        ui::ReportStream(std::move(r)).savePdf(dir.filePath("s.pdf"));
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            QFile::copy(dir.filePath("s.pdf"), qEnvironmentVariable("KV_SHOTS") + "/saldo-estoque.pdf");
        return pdfPages(dir.filePath("s.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    }
    // PR_REGISTRO keys, not product codes; codigo() gives the code.
    int P1 = 0, P2 = 0, P3 = 0;
};

TEST_F(OlderStockBalanceReportTest, TheListMatchesTheBalanceSummedFromTheStockRows)
{
    // A rate of 1 leaves the prices as they are stored.
    const QList<ProdutoSaldoEstoque> p = stock::produtosSaldoEstoque(filtro(), Decimal(1));
    // Three products, because one with nothing left is still listed until maiorQueZero is set.
    ASSERT_EQ(p.size(), 3);
    // Independently: entries less losses up to the end of the 5th, times the purchase price.
    const QString total = scalar("select cast(sum(case when O.OS_CODIGO < 200 or O.OS_CODIGO between 300 and 399 then S.SE_QTDE else -S.SE_QTDE end "
                                 "* P.PR_VLRCOMPRA) as numeric(18,2)) from SALDOESTOQUE S join OPESTOQUE O on "
                                 "O.OS_REGISTRO = S.OS_REGISTRO join PRODUTOS P on P.PR_REGISTRO = S.PR_REGISTRO "
                                 "where S.CECODEMP = '0001' and cast(S.SE_DATA as date) <= '2026-03-05'")
                              .toString();
    // Both sides come to 18.20: 7.5 x 2.00 + 4 x 0.80 + 0 x 40.
    Decimal soma;
    for (const ProdutoSaldoEstoque& l : p)
        soma = soma + l.totalCusto;
    EXPECT_EQ(soma, Decimal::fromString(total));
    EXPECT_EQ(p.at(0).codigo, codigo(P1));  // by code
    EXPECT_EQ(p.at(0).QTDE, dec("7.5"));
    EXPECT_EQ(p.at(2).QTDE, dec("0"));

    FiltroSaldoEstoque f = filtro();
    // Drops TINTA, whose balance is exactly zero.
    f.maiorQueZero = true;
    f.porDescricao = true;
    QStringList nomes;
    for (const ProdutoSaldoEstoque& l : stock::produtosSaldoEstoque(f, Decimal(1)))
        nomes << l.PR_DESCRICAO;
    EXPECT_EQ(nomes, QStringList({"PARAFUSO", "PORCA"}));

    const QString t = texto(stock::relatorioSaldoEstoqueAntigo(filtro(), {}, p, "ANA", {}));
    // The total row adds up the price columns as well: 2.00 + 0.80 + 40.00 = 42.80 and 3.00 + 1.20
    // + 60.00 = 64.20. Then come the quantity 11.50, the cost 18.20 and the sale value 22.50 +
    // 4.80 = 27.30.
    for (const char* s : {"SALDO DE ESTOQUE", "05/03/2026", "Valores em reais", "Usuário : ANA",
                          "Descrição Código Preço Custo Margem Preço Venda Qtde Total Custo Total Venda",
                          "PARAFUSO", "2,00 50,00% 3,00 7,50 15,00 22,50", "TOTAIS 42,80 64,20 11,50 18,20 27,30"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

TEST_F(OlderStockBalanceReportTest, GroupedOnlyWithBothGroupsAndEveryGroupKeepsItsTotals)
{
    FiltroSaldoEstoque f = filtro();
    // One end of the group range alone does not group the report.
    f.grupoInicial = "10";
    EXPECT_FALSE(stock::saldoAgrupado(f));
    f.grupoFinal = "20";
    ASSERT_TRUE(stock::saldoAgrupado(f));
    f.maiorQueZero = true;
    const QList<stock::GrupoSaldoEstoque> grupos = stock::gruposSaldoEstoque(f);
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos.at(0).GR_DESCRICAO, "FERRAGENS");
    QList<ProdutoSaldoEstoque> p;
    // Products are fetched group by group and put into one flat list, which the report receives
    // next to the list of groups.
    for (const auto& g : grupos)
        p << stock::produtosSaldoEstoque(f, Decimal(1), g.GR_REGISTRO);
    ASSERT_EQ(p.size(), 2);  // TINTA has nothing left
    const QString t = texto(stock::relatorioSaldoEstoqueAntigo(f, grupos, p, "ANA", {}));
    EXPECT_TRUE(t.contains("FERRAGENS")) << t.toStdString();
    // Only P1 and P2 belong here: 2.00 + 0.80 = 2.80 and 3.00 + 1.20 = 4.20.
    EXPECT_TRUE(t.contains("TOTAIS 2,80 4,20 11,50 18,20 27,30")) << t.toStdString();
    EXPECT_TRUE(t.contains("TINTAS"));
    // The second group has no product left to list, yet it keeps its name, its column headings and
    // a row of zeros.
    EXPECT_TRUE(t.contains("TOTAIS 0,00 0,00 0,00 0,00 0,00"));
    EXPECT_EQ(t.count(QString::fromUtf8("Descrição Código Preço Custo")), 2);

    // Only the final product typed: grouped, no range; one list, an empty first code.
    f.produtoFinal = codigo(P1);
    // Both products of the group come back although the final code is P1's: with grouping on, a
    // final code alone does not limit the list.
    EXPECT_EQ(stock::produtosSaldoEstoque(f, Decimal(1), grupos.at(0).GR_REGISTRO).size(), 2);
    f.grupoFinal.clear();
    // Without grouping the same filter runs from the empty code up to P1's, the lowest of the
    // three, so only P1 is left.
    EXPECT_EQ(stock::produtosSaldoEstoque(f, Decimal(1)).size(), 1);
}

TEST_F(OlderStockBalanceReportTest, ConvertedByTheIndexOrPrintedInTheRealColumns)
{
    exec("insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) values (1, 1, 'DOLAR')");
    exec("insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) values (2, 2, 'EURO')");
    exec("insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) values (3, 3, 'IENE')");
    // Index 1 has a value for today and an older one, index 2 only past values, and index 3 none,
    // one for each way a rate is found. Dates are relative to the current day, so the test does
    // not age.
    insert("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (1, 1, ?, 0.2)",
           {QDate::currentDate().addDays(-10)});
    insert("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (1, 2, ?, 0.25)",
           {QDate::currentDate()});
    insert("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (2, 3, ?, 0.1)",
           {QDate::currentDate().addDays(-30)});
    insert("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, IT_VALOR) values (2, 4, ?, 0.15)",
           {QDate::currentDate().addDays(-3)});
    EXPECT_EQ(stock::taxaDoIndice(1), dec("0.25"));  // today's
    EXPECT_EQ(stock::taxaDoIndice(2), dec("0.15"));  // the latest
    EXPECT_EQ(stock::taxaDoIndice(3), Decimal());    // none
    ASSERT_EQ(stock::indicesEconomicos().size(), 3);
    EXPECT_EQ(stock::indicesEconomicos().at(1), std::make_pair(2, QStringLiteral("EURO")));

    FiltroSaldoEstoque f = filtro();
    // The filter supplies only the label of the currency; the rate goes in separately, as the
    // second argument.
    f.outraMoeda = true;
    f.indiceDescricao = "DOLAR";
    const QList<ProdutoSaldoEstoque> p = stock::produtosSaldoEstoque(f, dec("0.25"));
    EXPECT_EQ(p.at(0).compra, dec("0.5"));
    EXPECT_EQ(p.at(0).totalCusto, dec("3.75"));  // 7.5 x 2.00 x 0.25
    EXPECT_EQ(p.at(0).QTDE, dec("7.5"));         // never converted
    const QString t = texto(stock::relatorioSaldoEstoqueAntigo(f, {}, p, "ANA", {}));
    EXPECT_TRUE(t.contains("Valores em DOLAR"));
    // Each money total is a quarter of the one in reais: 42.80 gives 10.70, 64.20 gives 16.05 and
    // 18.20 gives 4.55. The quantity stays at 11.50.
    EXPECT_TRUE(t.contains("TOTAIS 10,70 16,05 11,50 4,55")) << t.toStdString();
    // A zero rate is not replaced by 1: it brings the values down to zero.
    for (const ProdutoSaldoEstoque& l : stock::produtosSaldoEstoque(f, Decimal()))
        EXPECT_EQ(l.totalVenda, Decimal());  // an index without values

    // No save of the program writes the columns ending in _REAL: set here.
    exec(QStringLiteral("update PRODUTOS set PR_VLRCOMPRAREAL = 1.5, PR_VLRVENDAREAL = 2.25 where PR_REGISTRO = %1")
             .arg(P1));
    // With both flags off, prices come from the _REAL columns, while the label still reads
    // "Valores em reais".
    f.outraMoeda = false;
    f.emReais = false;
    EXPECT_EQ(stock::rotuloMoeda(f), "Valores em reais");
    const QList<ProdutoSaldoEstoque> reais = stock::produtosSaldoEstoque(f, Decimal(1));
    EXPECT_EQ(reais.at(0).compra, dec("1.5"));
    // The list keeps the full product; it is not rounded to two places here.
    EXPECT_EQ(reais.at(0).totalVenda, dec("16.875"));  // 7.5 x 2.25
}

TEST_F(OlderStockBalanceReportTest, TheWindowPadsCodesCopiesTheRangeAndPrints)
{
    // With "0" a typed product code is padded with zeros to six digits, with "2" it is left as
    // typed; codigoProdutoSaldo is checked for both below.
    configuracaoEmpresa().tipoCodigoCompras = "0";
    // Has to be there before the window is built, since the currency list is checked right after
    // construction.
    exec("insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO) values (1, 1, 'DOLAR')");
    stock::TFrmRelSaldoEstoque w;
    EXPECT_EQ(w.MaDataI->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(w.coMoeda->count(), 1);
    EXPECT_FALSE(w.coMoeda->isEnabled());
    const QString c1 = codigo(P1);
    // toInt drops the leading zeros, as a user would type the code.
    w.MaPR_Registro_ini->setText(QString::number(c1.toInt()));
    // The exit handlers are called directly, so the test does not depend on focus moving between
    // fields.
    w.MaPR_Registro_iniExit();
    EXPECT_EQ(w.MaPR_Registro_ini->text(), c1);  // "1" becomes "000001"
    EXPECT_EQ(w.StPR_Registro_ini->text(), "PARAFUSO");
    // Leaving the first code copies it, with its description, to the end of the range.
    EXPECT_EQ(w.MaPR_Registro_fim->text(), c1);
    EXPECT_EQ(w.StPR_Registro_fim->text(), "PARAFUSO");
    w.MaGr_Registro_ini->setText("10");
    w.MaGr_Registro_iniExit();
    EXPECT_EQ(w.St_grupo_fim->text(), "FERRAGENS");
    w.MaGr_Registro_fim->setText("99");
    w.MaGr_Registro_fimExit();
    // No group 99 exists, so the name left over from group 10 has to disappear.
    EXPECT_TRUE(w.St_grupo_fim->text().isEmpty());
    EXPECT_EQ(stock::codigoProdutoSaldo("0", "12"), "000012");
    EXPECT_EQ(stock::codigoProdutoSaldo("2", "12"), "12");

    w.cbMoeda->setChecked(true);
    EXPECT_TRUE(w.coMoeda->isEnabled());
    // Another currency is ticked but none is chosen, so printing stops at the warning.
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, "Selecione uma moeda.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);

    w.cbMoeda->setChecked(false);
    w.MaDataI->setText("05/03/2026");
    // Leaves only the first group typed, which does not group. The range from P1 to P1 is then
    // what keeps PORCA out.
    w.MaGr_Registro_fim->clear();
    QString t;
    // Takes the printer's place and receives the finished document, whose text goes into t for the
    // checks after the click. previa arrives true even though CBPreview is unchecked below.
    w.impressora->destino = [&t](const ui::ReportDocument& d, bool previa, int) {
        EXPECT_TRUE(previa);
        QTemporaryDir dir;
        d.savePdf(dir.filePath("w.pdf"));
        t = pdfPages(dir.filePath("w.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    };
    w.impressora->CBPreview->setChecked(false);
    ASSERT_TRUE(w.BitBtnImprimirClick());
    EXPECT_TRUE(t.contains("PARAFUSO " + c1)) << t.toStdString();
    EXPECT_FALSE(t.contains("PORCA"));
    fotografar(w, "TFrmRelSaldoEstoque");
}

}  // namespace
}  // namespace kv::test
