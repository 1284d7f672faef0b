// "Planilha de Custos de Produto".

#include "StockReportFixture.h"

#include "stock/PlanilhaCustos.h"
#include "stock/forms/TfrmPlanilhaCustosPro.h"
#include "support/FormPictures.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using stock::LinhaPlanilhaCustos;

// PARAFUSO in 0001/1: 10 in at 2,00, 3 out, a count of 7, +2 and -1
// adjustments at 2,00, the last at 23:00 of the 6th; one more on the 7th.
class ProductCostSheetTest : public StockReportTest {
protected:
    // The balance after each movement of division 1 runs 10, 7, 7, 9, 8 and then 9 on the 7th. The
    // tests rely on these figures, so a movement added here changes the expected cells.
    void SetUp() override
    {
        StockReportTest::SetUp();
        A = produto("PARAFUSO", 1, 2.5, 0, 0);
        mover("0001", 1, A, 1, "E", dia(2), "10", "2");
        mover("0001", 1, A, 2, "S", dia(3), "3", "2");
        mover("0001", 1, A, 3, "I", dia(4), "7", "0");
        mover("0001", 1, A, 5, "A", dia(5), "2", "2");
        // Same kind and same operation as the line above; the sign of the quantity alone makes
        // this one an exit on the sheet.
        mover("0001", 1, A, 5, "A", dia(6, 23), "-1", "2");
        mover("0001", 1, A, 1, "E", dia(7), "1", "2");
        mover("0001", 2, A, 1, "E", dia(3), "50", "9");  // another division
    }
    // Needs the product key that SetUp stores in A. The bounds are dates without a time, so the
    // last day has to be taken whole for the movement at 23:00 on the 6th to be listed.
    stock::FiltroPlanilhaCustos filtro() const
    {
        stock::FiltroPlanilhaCustos f;
        f.empresa = "0001";
        f.divisao = 1;
        f.produto = A;
        f.dataInicial = QDate(2026, 3, 1);
        f.dataFinal = QDate(2026, 3, 6);
        return f;
    }
};

TEST_F(ProductCostSheetTest, EntriesExitsAndAdjustmentsInTheirCells)
{
    const QList<LinhaPlanilhaCustos> l = stock::linhasPlanilhaCustos(filtro());
    ASSERT_EQ(l.size(), 5);  // the 23:00 of the last day in, the 7th out, the other division out
    // One row per expected line, in date order: entry and exit flags, quantity in, quantity out,
    // total out and the balance after the line. The totals are quantity times cost: 3 at 2 gives
    // 6, and the adjustment of -1 gives 1 at 2, which is 2.
    const struct {
        bool entrada, saida;
        const char *qe, *qs, *ts, *saldo;
    } esperado[] = {
        {true, false, "10", "0", "0", "10"},
        {false, true, "0", "3", "6", "7"},
        {false, false, "0", "0", "0", "7"},  // a count: both cells empty
        {true, false, "2", "0", "0", "9"},   // positive adjustment as an entry
        {false, true, "0", "1", "2", "8"},   // negative adjustment, positive, as an exit
    };
    // The size was asserted above, so indexing five lines is within range here.
    for (int i = 0; i < 5; ++i) {
        const stock::CelulasPlanilha c = stock::celulasPlanilha(l[i]);
        EXPECT_EQ(c.entrada, esperado[i].entrada) << i;
        EXPECT_EQ(c.saida, esperado[i].saida) << i;
        EXPECT_EQ(c.qtdeEntrada, dec(esperado[i].qe)) << i;
        EXPECT_EQ(c.qtdeSaida, dec(esperado[i].qs)) << i;
        EXPECT_EQ(c.totalSaida, dec(esperado[i].ts)) << i;
        EXPECT_EQ(l[i].SALDO_ATU, dec(esperado[i].saldo)) << i;
    }
    stock::CabecalhoPlanilha c;
    c.periodo = "01/03/2026 à 06/03/2026";
    c.empresa = "0001 - MATRIZ";
    c.produto = "000001 - PARAFUSO";
    c.processado = "Processado por: KORVANE";
    QTemporaryDir dir;
    ui::ReportStream(stock::relatorioPlanilhaCustos(l, c)).savePdf(dir.filePath("p.pdf"));
    // The temporary directory goes away with the test, so a copy is kept when the variable names a
    // folder. QFile::copy does not overwrite a file that is already there.
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        QFile::copy(dir.filePath("p.pdf"), qEnvironmentVariable("KV_SHOTS") + "/planilha-custos.pdf");
    // Runs of spaces become one, so the text can be matched without knowing the column widths.
    const QString t = pdfPages(dir.filePath("p.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
    // In the first figures the entry 10 at 2 is followed straight by the balance 10 at 2, because
    // the exit cells between them are blank. The last figures are the exit of 1 at 2 followed by
    // the balance of 8. Quantities print with three decimals and costs with four.
    for (const char* s : {"Planilha de Custos de Produto", "Período: 01/03/2026 à 06/03/2026", "000001 - PARAFUSO",
                          "Entradas", "Saídas", "FL.: 1 de 1", "10,000 2,0000 20,0000 10,000 2,0000 20,0000",
                          "1,000 2,0000 2,0000 8,000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// The print button checks the company, then the product, then the first date, and then whether
// there are movements. The test mends one field at a time, so each click gets one step further and
// shows the next message.
TEST_F(ProductCostSheetTest, TheWindowChecksItsFieldsAndKeepsThemPerCompany)
{
    {
        stock::TfrmPlanilhaCustosPro w;
        EXPECT_EQ(w.empresa.edit->text(), "0001");
        EXPECT_EQ(w.divisao.edit->text(), "1");
        EXPECT_EQ(w.divisao.nome->text(), "LOJA");
        w.empresa.edit->clear();
        EXPECT_FALSE(w.BitBtnImprimirClick());
        EXPECT_EQ(boxes_->last().text, "Selecionar uma empresa!");
        w.empresa.edit->setText("1");
        // setText does not emit editingFinished, so the signal is sent by hand to run the lookup,
        // which pads the code to 0001 and fills in the name.
        emit w.empresa.edit->editingFinished();
        EXPECT_EQ(w.empresa.edit->text(), "0001");
        EXPECT_EQ(w.empresa.nome->text(), "MATRIZ");
        EXPECT_FALSE(w.BitBtnImprimirClick());
        EXPECT_EQ(boxes_->last().text, "Selecionar um produto!");
        w.produto.edit->setText("999");
        emit w.produto.edit->editingFinished();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código não encontrado!"));
        // An unknown code is wiped from the field, so it cannot be left there for the print.
        EXPECT_TRUE(w.produto.edit->text().isEmpty());
        w.produto.edit->setText("000001");
        emit w.produto.edit->editingFinished();
        EXPECT_EQ(w.produto.nome->text(), "PARAFUSO");
        EXPECT_FALSE(w.BitBtnImprimirClick());
        EXPECT_EQ(boxes_->last().text, "Data Inicial em branco!");
        // Both dates are valid, but the last movement is on the 7th, so the search itself comes
        // back empty.
        w.MaDataI->setText("20/03/2026");
        w.MaDataF->setText("21/03/2026");
        EXPECT_FALSE(w.BitBtnImprimirClick());
        EXPECT_EQ(boxes_->last().text, "Não foram encontrados movimentos referentes a esta pesquisa.");
        w.MaDataI->setText("01/03/2026");
        w.MaDataF->setText("06/03/2026");
        w.Mem_Mensagem->setPlainText("Fechamento\nde março");
        QString t;
        w.impressora->CBPreview->setChecked(false);
        // Takes the report in place of a printer and reads its text back. It has to run before the
        // click returns, since t is checked right after.
        w.impressora->destino = [&t](const ui::ReportDocument& d, bool, int) {
            QTemporaryDir dir;
            d.savePdf(dir.filePath("w.pdf"));
            t = pdfPages(dir.filePath("w.pdf")).join("\f");
        };
        ASSERT_TRUE(w.BitBtnImprimirClick());
        EXPECT_TRUE(t.contains("0001 - MATRIZ")) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8("de março")));
        fotografar(w, "TfrmPlanilhaCustosPro");
        // The window is closed and destroyed while 0001 is still the current company; the values
        // typed above are expected back under that company at the end.
        w.close();
    }
    configuracaoGlobal().codigo = "0002";
    {
        stock::TfrmPlanilhaCustosPro w;  // another company: its own values
        EXPECT_EQ(w.empresa.edit->text(), "0002");
        EXPECT_TRUE(w.produto.edit->text().isEmpty());
        w.close();
    }
    // Back in the first company, a new window must show what was typed there, with the line break
    // of the message intact, although a window of 0002 was opened and closed in between.
    configuracaoGlobal().codigo = "0001";
    stock::TfrmPlanilhaCustosPro w;
    EXPECT_EQ(w.produto.edit->text(), "000001");
    EXPECT_EQ(w.MaDataF->text(), "06/03/2026");
    EXPECT_EQ(w.Mem_Mensagem->toPlainText(), QString::fromUtf8("Fechamento\nde março"));
}

}  // namespace
}  // namespace kv::test
