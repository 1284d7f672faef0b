// "Relatório Saldo Estoque com Custo Médio".

#include "StockReportFixture.h"

#include "db/UnitOfWork.h"
#include "stock/RecalculoCustoMedio.h"
#include "stock/RelatorioEstoqueCusto.h"
#include "stock/SaldoInicial.h"
#include "stock/forms/TFrmRelEstoqueCusto.h"
#include "support/FormPictures.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::FiltroEstoqueCusto;
using stock::ProdutoEstoqueCusto;

// P1 PARAFUSO: opening balance 10 at 2,00 (its first cost row holds no
// cost); P2 PORCA: opening balance in 0002 at 0,80, stock in 0001 posted
// without any cost row there; P3 TINTA: opening balance 5 at 40,00 with its
// average cost rebuilt by the recalculation.
class StockCostBalanceReportTest : public StockReportTest {
protected:
    // Leaves three states of average cost behind, one per product. The order matters: each product
    // needs its key before its balance, and the recalculation comes after the balance of P3.
    void SetUp() override
    {
        StockReportTest::SetUp();
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        P1 = produto("PARAFUSO", 1, 3, 0, 0);
        P2 = produto("PORCA", 1, 1.2, 0, 0);
        P3 = produto("TINTA", 2, 60, 0, 0);
        abrir(P1, "0001", "2026-03-01T10:00:00", "10", "2");
        abrir(P2, "0002", "2026-03-01T10:00:00", "3", "0.8");
        // Posts 4 at 0.8 in 0001 through the procedure, without an opening balance there. This
        // leaves P2 with stock in 0001 while its single cost row belongs to 0002.
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('0001', %1, '2026-03-02 10:00:00', 4, 0.8, 1, 1, 7, "
                            "0)")
                 .arg(P2));
        abrir(P3, "0001", "2026-03-01T10:00:00", "5", "40");
        db::UnitOfWork work;
        // Names P3 alone. Including P1 would fill its empty cost and take away the case that the
        // first test is about.
        stock::RecalculoCustoMedio(QStringLiteral("0001")).executar(work, {P3});
        work.commit();
    }
    // Saves one opening balance in a unit of work of its own, committed before the next step reads
    // the data.
    void abrir(int p, const char* empresa, const char* quando, const char* qtde, const char* valor)
    {
        stock::SaldoInicial s;
        s.CECODEMP = QString::fromLatin1(empresa);
        s.PR_REGISTRO = p;
        s.momento = QDateTime::fromString(QLatin1String(quando), Qt::ISODate);
        s.quantidade = dec(qtde);
        s.valor = dec(valor);
        db::UnitOfWork work;
        // A result that converts to true means that the balance was refused. ASSERT leaves just
        // this helper, before the commit; SetUp carries on with its next line.
        ASSERT_FALSE(stock::gravarSaldoInicial(work, s));
        work.commit();
    }
    // A new filter for each call, so a test may change its copy freely. 5 March lies after all
    // postings of SetUp.
    static FiltroEstoqueCusto filtro()
    {
        FiltroEstoqueCusto f;
        f.data = QDate(2026, 3, 5);
        f.empresa = "0001";
        return f;
    }
    // Returns "company:cost" for the cost rows of a product, such as "0001:2.0000". The coalesce
    // is needed because joining text with NULL gives NULL, which list() leaves out, and a row
    // without cost would look like no row.
    QString custos(int p)
    {
        return scalar(QStringLiteral("select list(CECODEMP || ':' || coalesce(cast(CP_CUSTOMEDIO as varchar(20)), "
                                     "'null'), ' ') from CUSTO_MEDIO_PRODUTO where PR_REGISTRO = %1")
                          .arg(p))
            .toString();
    }
    // Prints to a temporary PDF and returns the text of all pages as one string, a form feed
    // between pages and runs of blanks made one. The copy for KV_SHOTS has to be made before dir
    // is destroyed.
    static QString texto(ui::BandedReport r, const char* nome)
    {
        QTemporaryDir dir;
        ui::ReportStream(std::move(r)).savePdf(dir.filePath("c.pdf"));
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            QFile::copy(dir.filePath("c.pdf"), qEnvironmentVariable("KV_SHOTS") + "/" + nome + ".pdf");
        return pdfPages(dir.filePath("c.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    }
    // Product keys, given by produto() in SetUp. Each test runs on a new fixture object and so
    // starts again from 0.
    int P1 = 0, P2 = 0, P3 = 0;
};

// Reading the report also writes: a cost row without a value receives the purchase price. The test
// therefore compares the cost rows before and after the reading.
TEST_F(StockCostBalanceReportTest, TheAverageCostOrThePurchasePriceWhichRepairsOnlyAnExistingRow)
{
    // Has to stand before the first reading, which fills this row.
    ASSERT_EQ(custos(P1), "0001:null");
    ASSERT_EQ(custos(P2), "0002:null");
    // One row per product with stock in 0001. This call does the repair that the checks of
    // custos() below look for.
    const QList<ProdutoEstoqueCusto> p = stock::produtosEstoqueCusto(filtro());
    ASSERT_EQ(p.size(), 3);
    QMap<int, ProdutoEstoqueCusto> por;
    for (const ProdutoEstoqueCusto& l : p)
        por.insert(l.PR_REGISTRO, l);
    // No cost in its row: the purchase price, which the row then keeps.
    EXPECT_EQ(por[P1].CustoMedio, dec("2"));
    EXPECT_EQ(custos(P1), "0001:2.0000");
    // No row of its company: the purchase price; the other company's row untouched.
    EXPECT_EQ(por[P2].CustoMedio, dec("0.8"));
    // The 3 of P2 in company 0002 are not added: the quantity belongs to the company of the
    // filter.
    EXPECT_EQ(por[P2].QTDE, dec("4"));
    EXPECT_EQ(custos(P2), "0002:null");
    // A cost above 0 counts as it is.
    const Decimal medio = Decimal::fromString(
        scalar(QStringLiteral("select first 1 CP_CUSTOMEDIO from CUSTO_MEDIO_PRODUTO where PR_REGISTRO = %1 order by "
                              "CP_DATA desc, CP_REGISTRO desc")
                   .arg(P3))
            .toString());
    // If the cost were 0 or missing, the report would fall back on the purchase price and the
    // branch for an existing cost would go untested.
    ASSERT_GT(medio, Decimal());
    EXPECT_EQ(por[P3].CustoMedio, medio);
    // Two totals over the same quantity: this one uses the average cost, the next one the purchase
    // price.
    EXPECT_EQ(por[P3].CustoMedioTotal, por[P3].QTDE * medio);
    EXPECT_EQ(por[P3].CustoTotal, por[P3].QTDE * por[P3].PR_VLRCOMPRA);
    EXPECT_EQ(por[P3].QTDE, dec("5"));

    // One product; positive balances only; a company the user may not use.
    FiltroEstoqueCusto f = filtro();
    f.produto = P2;
    ASSERT_EQ(stock::produtosEstoqueCusto(f).size(), 1);
    // Product 0 means all products, and an empty company means all companies: three rows of 0001
    // and P2 in 0002 make four.
    f.produto = 0;
    f.empresa.clear();
    EXPECT_EQ(stock::produtosEstoqueCusto(f).size(), 4);  // P2 of 0002 too
    // With todasEmpresas off, the empty company stands for the user's list, which leaves P2 in
    // 0002.
    f.todasEmpresas = false;
    f.empresasDoUsuario = {"0002"};
    EXPECT_EQ(stock::produtosEstoqueCusto(f).size(), 1);
    // Choosing a company outside the user's list gives no rows; the choice does not widen the
    // list.
    f.empresa = "0001";
    EXPECT_TRUE(stock::produtosEstoqueCusto(f).isEmpty());
}

// Passes the same rows and groups to all three layouts, so differences in the text come from the
// layout alone.
TEST_F(StockCostBalanceReportTest, TheThreeLayouts)
{
    const QList<ProdutoEstoqueCusto> p = stock::produtosEstoqueCusto(filtro());
    const QList<stock::GrupoEstoqueCusto> g = stock::gruposEstoqueCusto(FiltroEstoqueCusto{});
    ASSERT_EQ(g.size(), 2);
    // PARAFUSO shows 10 x 2,00 = 20,00 twice, once by purchase price and once by average cost,
    // which are equal for it. PORCA is 4 x 0,80 = 3,20.
    const QString plano = texto(stock::relatorioEstoqueCusto(stock::LayoutEstoqueCusto::EstoqueCusto, p, g, "ANA",
                                                             "05/03/2026", stock::filtroEstoqueCusto(filtro())),
                                "estoque-custo");
    for (const char* s : {"Relatório Saldo Estoque com Custo Médio", "Data: 05/03/2026", "Empresa 0001",
                          "Usuário: ANA", "PARAFUSO 0001 UN 10,00 2,00 20,00 2,00 20,00", "PORCA 0001 UN 4,00 0,80 3,20"})
        EXPECT_TRUE(plano.contains(QString::fromUtf8(s))) << s << "\n" << plano.toStdString();
    const QString agrupado = texto(stock::relatorioEstoqueCusto(stock::LayoutEstoqueCusto::EstoqueCustoAgrupado, p, g,
                                                                "ANA", "05/03/2026", "Todas as empresas."),
                                   "estoque-custo-grupo");
    EXPECT_TRUE(agrupado.contains("Grupo: 10 - FERRAGENS")) << agrupado.toStdString();
    // Group 10 holds PARAFUSO and PORCA: 10 + 4 = 14 and 20,00 + 3,20 = 23,20. Both money totals
    // agree because both products take the purchase price as their average cost.
    EXPECT_TRUE(agrupado.contains("Total do Grupo: 14,00 23,20 23,20")) << agrupado.toStdString();
    const QString inventario = texto(stock::relatorioEstoqueCusto(stock::LayoutEstoqueCusto::EstoqueINventario, p, g,
                                                                  "ANA", "05/03/2026", "Todas as empresas."),
                                     "estoque-inventario");
    EXPECT_TRUE(inventario.contains(QString::fromUtf8("Inventário de Estoque")));
    EXPECT_TRUE(inventario.contains("Grupo: 20 - TINTAS"));
    EXPECT_TRUE(inventario.contains("0001 - MATRIZ"));
}

// Drives the window through its handlers, in one run: missing date, product lookup, grouping, a
// company without stock and at last a printed report.
TEST_F(StockCostBalanceReportTest, TheWindowClearsTheProductWhenGroupedAndLeavesTheStatementOnTheClipboard)
{
    stock::TFrmRelEstoqueCusto w;
    EXPECT_EQ(w.maEmpresa->text(), "0001");
    // Without a date the handler refuses, returns false and shows its message before any report is
    // made.
    w.maData->clear();
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, "Favor informar uma data.");

    w.maData->setText("05/03/2026");
    w.maProduto->setText("2");
    // setText does not move the focus, so the exit handler is called by hand. It pads the code to
    // six digits and looks up the name and key of the product.
    w.maProdutoExit();
    EXPECT_EQ(w.maProduto->text(), "000002");
    EXPECT_EQ(w.stProduto->text(), "PORCA");
    EXPECT_EQ(w.produto(), P2);
    // Grouping and a single product exclude each other: checking the box must clear the text and
    // also the key, or the report would still be limited to P2.
    w.ckbAgrupado->setChecked(true);
    EXPECT_TRUE(w.maProduto->text().isEmpty());
    EXPECT_EQ(w.produto(), 0);
    // Unchecking does not bring the product back, so the reports below cover all products.
    w.ckbAgrupado->setChecked(false);

    QString t;
    w.impressora->CBPreview->setChecked(false);
    // Takes the place of the printer and keeps the text of the report in t. t is captured by
    // reference and stays as it was when nothing is printed.
    w.impressora->destino = [&t](const ui::ReportDocument& d, bool, int) {
        QTemporaryDir dir;
        d.savePdf(dir.filePath("w.pdf"));
        t = pdfPages(dir.filePath("w.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    };
    w.maEmpresa->setText("9");
    w.maEmpresaExit();
    EXPECT_EQ(w.maEmpresa->text(), "0009");
    // Company 0009 has no stock, so nothing reaches destino. The statement is put on the clipboard
    // even so, with the company code in it.
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Produto sem movimentação."));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("SP_SALDO_ESTOQUE_PRODUTOS"));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("0009"));

    w.maEmpresa->setText("0001");
    // Switches the printout to the inventory layout, recognised below by its title.
    w.CheckBox1->setChecked(true);
    // An ASSERT, because t is filled only when the report is really printed.
    ASSERT_TRUE(w.BitBtnImprimirClick());
    EXPECT_TRUE(t.contains(QString::fromUtf8("Inventário de Estoque"))) << t.toStdString();
    EXPECT_TRUE(t.contains("TINTA"));
    fotografar(w, "TFrmRelEstoqueCusto");
}

}  // namespace
}  // namespace kv::test
