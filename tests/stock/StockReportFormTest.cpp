// "Parâmetros Relatório - Estoque": its rules, its kept values and its prints.

#include "StockReportFixture.h"

#include "stock/forms/TfrmParamRelEstoque.h"
#include "support/FormPictures.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {
namespace {

using stock::TfrmParamRelEstoque;

// Tests build the form on the stock fixture and drive its controls directly. Where printing
// matters, capturar() replaces the printer with a PDF that is read back as text, so texto and
// copias tell what was printed and in how many copies.
class StockReportFormTest : public StockReportTest {
protected:
    // The pages the form hands the printer box, as text.
    void capturar(TfrmParamRelEstoque& w)
    {
        w.impressora->CBPreview->setChecked(false);
        // The lambda keeps a pointer to the fixture, so a form must not print after the fixture is
        // gone. The forms here are locals of a test body and are destroyed first.
        w.impressora->destino = [this](const ui::ReportDocument& d, bool, int vias) {
            d.savePdf(dir.filePath("r.pdf"));
            // Pages are joined with form feeds and runs of spaces shrink to one, so an expected
            // line such as "Total: 125,000 156,00 202,50" does not depend on column widths.
            texto = pdfPages(dir.filePath("r.pdf")).join("\f").replace(QRegularExpression(" {2,}"), " ");
            copias = vias;
        };
    }
    QTemporaryDir dir;
    // Stays empty until a document reaches destino, which is how the refusal test knows that
    // nothing was printed.
    QString texto;
    int copias = 0;
};

TEST_F(StockReportFormTest, FirstOpeningAndTheRulesOfTheReportAndKindChoices)
{
    TfrmParamRelEstoque w;
    EXPECT_TRUE(w.rgRelatorioSaldo->isChecked());
    // An empty date field may still hold the slashes of its mask, so they are removed before the
    // check for blanks.
    EXPECT_TRUE(w.MaDataF->text().remove('/').trimmed().isEmpty());
    EXPECT_TRUE(w.rgOrdemProduto->isChecked());
    EXPECT_TRUE(w.saldos[0]->isChecked());  // "Positivo"
    EXPECT_FALSE(w.cbMovTod->isChecked());
    for (QCheckBox* c : {w.cbMovEnt, w.cbMovSai, w.cbMovRet, w.cbMovAju, w.cbMovInv, w.cbMovDev, w.cbMovTrf})
        EXPECT_FALSE(c->isChecked());
    // The balance needs the final date alone, so the start date, the movement kinds and the order
    // are all disabled while it is chosen.
    EXPECT_FALSE(w.MaDataI->isEnabled());
    EXPECT_FALSE(w.gbMovimentacoes->isEnabled());
    EXPECT_FALSE(w.rgOrdem->isEnabled());
    EXPECT_TRUE(w.rgSaldo->isEnabled());
    EXPECT_TRUE(w.Frame1->isHidden());

    // The movement report reverses which groups are enabled and puts the grouping on product,
    // because grouping by group is not offered for movements.
    w.rgRelatorioMov->setChecked(true);
    EXPECT_TRUE(w.MaDataI->isEnabled());
    EXPECT_TRUE(w.gbMovimentacoes->isEnabled());
    EXPECT_TRUE(w.rgOrdem->isEnabled());
    EXPECT_FALSE(w.rgSaldo->isEnabled());
    EXPECT_TRUE(w.rgrAgruparProduto->isChecked());
    EXPECT_FALSE(w.rgrAgruparGrupo->isEnabled());
    w.cbMovTod->setChecked(true);
    EXPECT_FALSE(w.cbMovEnt->isEnabled());
    w.cbMovTod->setChecked(false);
    w.cbMovEnt->setChecked(true);
    w.cbMovSai->setChecked(true);
    EXPECT_EQ(w.filtro().tipos, "ES");
    w.cbMovTod->setChecked(true);  // takes the others off
    EXPECT_FALSE(w.cbMovEnt->isChecked());
    w.cbMovTod->setChecked(false);
    w.cbMovInv->setChecked(true);  // any other kind takes "Todos" off
    EXPECT_FALSE(w.cbMovTod->isChecked());
    // Moves the order off product so that the return to the balance below has something to reset.
    w.rgOrdemData->setChecked(true);

    w.rgRelatorioSaldo->setChecked(true);  // back to the balance: every kind, by product
    EXPECT_TRUE(w.cbMovTod->isChecked());
    EXPECT_FALSE(w.cbMovInv->isChecked());
    EXPECT_TRUE(w.rgOrdemProduto->isChecked());
    EXPECT_TRUE(w.rgrAgruparGrupo->isEnabled());

    // Entering an empty date fills it: the month's first day, today.
    w.rgRelatorioMov->setChecked(true);
    w.show();
    for (QLineEdit* e : {w.MaDataI, w.MaDataF}) {
        // The focus event is sent straight to the field, so the result does not depend on the
        // window system really giving it the focus.
        QFocusEvent entrada(QEvent::FocusIn);
        QCoreApplication::sendEvent(e, &entrada);
    }
    const QDate hoje = QDate::currentDate();
    // Run on 17/05/2026, the fields would read 01/05/2026 and 17/05/2026.
    EXPECT_EQ(w.MaDataI->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(w.MaDataF->text(), hoje.toString("dd/MM/yyyy"));
    fotografar(w, "TfrmParamRelEstoque");
}

TEST_F(StockReportFormTest, TheValuesComeBackPerCompanyAndAStoredMovementReportResetsTheOrder)
{
    {
        // The block destroys the first form before the next one is built: the values are stored on
        // the way out and read back during construction.
        TfrmParamRelEstoque w;
        w.rgRelatorioMov->setChecked(true);
        w.MaDataI->setText("01/03/2026");
        w.MaDataF->setText("06/03/2026");
        w.cbMovSai->setChecked(true);
        // Chosen because it must not survive: restoring the movement report puts the order back on
        // product.
        w.rgOrdemData->setChecked(true);
        w.saldos[3]->setChecked(true);
        // Mixes a real line break with a typed backslash followed by n and a final backslash. All
        // must come back unchanged, so the stored form has to tell a line break from those two
        // typed characters.
        w.Mem_Mensagem->setPlainText("Linha 1\nC:\\n\\");
        w.close();
    }
    {
        TfrmParamRelEstoque w;
        EXPECT_TRUE(w.rgRelatorioMov->isChecked());
        EXPECT_EQ(w.MaDataI->text(), "01/03/2026");
        EXPECT_EQ(w.MaDataF->text(), "06/03/2026");
        EXPECT_TRUE(w.cbMovSai->isChecked());
        EXPECT_FALSE(w.cbMovTod->isChecked());
        EXPECT_TRUE(w.saldos[3]->isChecked());
        EXPECT_TRUE(w.rgOrdemProduto->isChecked());  // the stored report choice ran its rule
        EXPECT_EQ(w.Mem_Mensagem->toPlainText(), "Linha 1\nC:\\n\\");
    }
    configuracaoGlobal().codigo = "0002";  // another company keeps values of its own
    TfrmParamRelEstoque w;
    EXPECT_TRUE(w.rgRelatorioSaldo->isChecked());
    EXPECT_TRUE(w.MaDataF->text().remove('/').trimmed().isEmpty());
    EXPECT_TRUE(w.Mem_Mensagem->toPlainText().isEmpty());
}

TEST_F(StockReportFormTest, AKindThatIsNotANumberIsToldAndReadsTheProductCode)
{
    configuracaoEmpresa().tipoCodigoCompras = "X";
    TfrmParamRelEstoque w;
    // The message appears while the form is being built, before any click, and just once.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(w.coluna(), "PR_CODIGO");
    configuracaoEmpresa().tipoCodigoCompras = "3";
    TfrmParamRelEstoque w3;
    EXPECT_EQ(w3.coluna(), "PR_CHAVE02");
}

TEST_F(StockReportFormTest, RefusalsPrintNothing)
{
    movimentos();
    TfrmParamRelEstoque w;
    // Set up before the first refusal, so that a document printed by mistake would show in texto.
    capturar(w);
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, "Preencher Data");
    // Complete as typed but not a calendar date, so it is refused with the same message as an
    // empty field.
    w.MaDataF->setText("31/02/2026");
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, "Preencher Data");
    // With a valid final date the movement report still lacks its start date, which has a message
    // of its own.
    w.rgRelatorioMov->setChecked(true);
    w.MaDataF->setText("06/03/2026");
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Preencher intervalo de datas."));
    // The range itself is valid here, so the refusal comes from finding no rows.
    w.MaDataI->setText("20/03/2026");
    w.MaDataF->setText("21/03/2026");
    EXPECT_FALSE(w.BitBtnImprimirClick());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Sem Dados Para Impressão Com Esta Pesquisa."));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_TRUE(texto.isEmpty());
}

TEST_F(StockReportFormTest, PrintsTheBalanceWithTheCompanyLabelAndTheMovementsOfThePeriod)
{
    movimentos();
    TfrmParamRelEstoque w;
    capturar(w);
    w.MaDataF->setText("06/03/2026");
    w.saldos[4]->setChecked(true);
    w.frmEmpresa->meText->setText("0001");
    w.frmEmpresa->SpeedButton1Click();
    ASSERT_EQ(w.frmEmpresa->lbItens->count(), 1);
    // With one company chosen, the header repeats this whole list line; with two, it shows only
    // the codes, "0001, 0002", as checked further down.
    const QString item = w.frmEmpresa->lbItens->item(0)->text().trimmed();
    w.impressora->SpEdVias->setValue(2);
    ASSERT_TRUE(w.BitBtnImprimirClick());
    EXPECT_EQ(copias, 2);
    EXPECT_TRUE(texto.contains("Empresa: " + item)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total: 125,000 156,00 202,50")) << texto.toStdString();  // 0001 alone
    EXPECT_TRUE(texto.contains("Usuário:"));

    w.frmEmpresa->meText->setText("0002");
    w.frmEmpresa->SpeedButton1Click();
    w.rgrAgruparGrupo->setChecked(true);
    w.saldos[0]->setChecked(true);
    ASSERT_TRUE(w.BitBtnImprimirClick());
    EXPECT_TRUE(texto.contains("Empresa: 0001, 0002")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Relatório de Saldo do Produto - Positivo"));
    EXPECT_TRUE(texto.contains("Grupo: 20 - TINTAS"));

    // The final date typed for the balance, 06/03/2026, stays in place, so only the start date is
    // needed to complete the period.
    w.rgRelatorioMov->setChecked(true);
    w.MaDataI->setText("02/03/2026");
    w.cbMovTod->setChecked(false);
    w.cbMovSai->setChecked(true);
    w.rgOrdemData->setChecked(true);
    ASSERT_TRUE(w.BitBtnImprimirClick());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Período: 02/03/2026 à 06/03/2026"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("03/03/2026")) << texto.toStdString();  // grouped by date
    EXPECT_EQ(texto.count("SAIDA"), 2);
    EXPECT_FALSE(texto.contains("ENTRADA"));
}

}  // namespace
}  // namespace kv::test
