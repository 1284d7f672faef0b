// The stock query window of the older stock model, driven offscreen.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/SpreadsheetExport.h"
#include "db/UnitOfWork.h"
#include "stock/SaldoInicial.h"
#include "stock/forms/TFrmConsultaEstoque.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/DecimalText.h"
#include "support/PdfText.h"
#include "support/ProductSave.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/RegistryForms.h"
#include "registries/forms/TfrmCadProdutos.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ReportPrinterBox.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

namespace kv::test {
namespace {

using stock::TFrmConsultaEstoque;

// Sets up two companies, a user allowed in the first of them, and two products with opening
// balances dated 2 March 2026. The tests set the date, call LocalizarClick and then compare the
// grid, the printed text or the workbook with those balances. Whether the purchase price appears
// depends on the logged user, so the session is part of the fixture.
class StockQueryWindowTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ESTOQUE')");
        // The user is linked to company 0001 and not to 0002, which is what makes the search in
        // company 2 a refusal.
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        // Opened after the user's rows exist. The optional allows this late start, and lets
        // TearDown end the session before the base class takes the database down.
        session_.emplace(7);
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        ProdutoDeTeste p;
        p.descricao = "PARAFUSO";
        p.colunas = {{"PR_CODIGO", "000042"}, {"PR_VLRVENDA", QVariant::fromValue(dec("9.9"))}};
        parafuso = gravarProduto(p);
        p.descricao = "PORCA";
        p.colunas = {{"PR_CODIGO", "000043"}, {"PR_VLRVENDA", QVariant::fromValue(dec("2"))}};
        porca = gravarProduto(p);
        // A failed ASSERT in SetUp ends it at once and the test body isn't run, so no balance is
        // posted for a product whose key is 0.
        ASSERT_GT(parafuso, 0);
        ASSERT_GT(porca, 0);
        // The balances as opening balances, which also give the products
        // their purchase price.
        db::UnitOfWork work;
        const QDateTime dia(QDate(2026, 3, 2), QTime(10, 0));
        // Posts one opening balance in the shared unit of work. The result converts to true when
        // the posting was refused, and its texto then gives the reason in the test's output.
        const auto saldo = [&](const char* empresa, int produto, const char* qtde, const char* valor) {
            stock::SaldoInicial s;
            s.CECODEMP = QString::fromLatin1(empresa);
            s.PR_REGISTRO = produto;
            s.momento = dia;
            s.quantidade = dec(qtde);
            s.valor = dec(valor);
            const stock::RecusaSaldoInicial r = stock::gravarSaldoInicial(work, s);
            EXPECT_FALSE(r) << r.texto.toStdString();
        };
        // The quantity has both thousands and a fraction, so the grid's "1.234.567,50" can be told
        // from the plain number 1234567.5 in the workbook.
        saldo("0001", parafuso, "1234567.5", "4.5");
        saldo("0002", porca, "8", "1");
        saldo("0001", porca, "3", "1");
        // One commit ends the unit of work for all three balances; it has to come before a window
        // searches.
        work.commit();
    }
    void TearDown() override
    {
        session_.reset();
        DatabaseTest::TearDown();
    }
    // Prints the window's current list and returns its text, the pages joined by form feeds. With
    // the preview unticked the report goes to destino, replaced here by a function that saves a
    // PDF in a temporary folder and reads it back. If destino is never called the result is empty.
    static QString pdf(TFrmConsultaEstoque& f)
    {
        QTemporaryDir dir;
        QString texto;
        f.impressora->CBPreview->setChecked(false);
        f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
            d.savePdf(dir.filePath("saldo.pdf"));
            texto = pdfPages(dir.filePath("saldo.pdf")).join("\f");
        };
        f.ImprimirClick();
        return texto;
    }
    std::optional<LoggedUserSession> session_;
    int parafuso = 0, porca = 0;
};

TEST_F(StockQueryWindowTest, ThePurchasePriceIsShownOnlyWithTheRight)
{
    ScriptedAnswerer answers;
    {
        // The first window lives in its own block, before the user is changed; the second is
        // constructed afterwards and finds the other right.
        TFrmConsultaEstoque f;
        EXPECT_FALSE(f.verCompra());
        EXPECT_FALSE(f.ImprimirClick());  // before a search: nothing, no message
        EXPECT_EQ(answers.count(), 0);
        f.show();
        f.maData->setText("31/03/2026");
        ASSERT_TRUE(f.LocalizarClick());
        ASSERT_EQ(f.grdSaldo->rowCount(), 2);
        // The column is hidden, not removed, so the column constants point to the same cells with
        // or without the right.
        EXPECT_TRUE(f.grdSaldo->isColumnHidden(TFrmConsultaEstoque::cCompra));
        EXPECT_EQ(f.grdSaldo->item(0, TFrmConsultaEstoque::cSaldo)->text(), "1.234.567,50");
        EXPECT_EQ(f.lblEmpresa->text(), "0001 - MATRIZ");
        const QString texto = pdf(f);
        // A hidden grid column says nothing about the paper, so the report is checked on its own.
        // The quantity expected next proves that the text was read and that the missing title
        // isn't due to an empty page.
        EXPECT_FALSE(texto.contains("Valor Compra")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("1.234.567,50")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Usuário : ESTOQUE")) << texto.toStdString();
    }
    users::configModulos().Usuario = users::kSuperUsuario;
    TFrmConsultaEstoque f;
    EXPECT_TRUE(f.verCompra());
    f.show();
    f.maData->setText("31/03/2026");
    ASSERT_TRUE(f.LocalizarClick());
    EXPECT_FALSE(f.grdSaldo->isColumnHidden(TFrmConsultaEstoque::cCompra));
    EXPECT_EQ(f.grdSaldo->item(0, TFrmConsultaEstoque::cCompra)->text(), "4,50");
    fotografar(f, "TFrmConsultaEstoque");
    const QString texto = pdf(f);
    EXPECT_TRUE(texto.contains("Valor Compra")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("4,50")) << texto.toStdString();
}

TEST_F(StockQueryWindowTest, RefusalsAndOneProduct)
{
    ScriptedAnswerer answers;
    TFrmConsultaEstoque f;
    f.show();
    // What a date mask leaves when nothing is typed: the text isn't empty, yet it must count as no
    // date.
    f.maData->setText("  /  /    ");
    EXPECT_FALSE(f.LocalizarClick());
    EXPECT_EQ(answers.last().text, "Favor informar uma data.");

    f.maData->setText("01/03/2026");
    // The day before the opening balances. The search is accepted and returns true, but leaves no
    // rows, so printing now answers with a message, whereas printing before any search is silent.
    ASSERT_TRUE(f.LocalizarClick());  // before the movements
    EXPECT_EQ(answers.last().text, "Produto sem movimentação.");
    EXPECT_FALSE(f.ImprimirClick());
    EXPECT_EQ(answers.last().text, "Nenhum produto selecionado.");

    f.maData->setText("31/03/2026");
    f.maProduto->setText("000043");
    // setText doesn't move the focus, so the exit handler is called by hand to look up the
    // product's name.
    f.maProdutoExit();
    EXPECT_EQ(f.descricaoProduto(), "PORCA");
    ASSERT_TRUE(f.LocalizarClick());
    ASSERT_EQ(f.linhas().size(), 1);
    EXPECT_EQ(f.linhas().at(0).PR_REGISTRO, porca);

    // A company the user may not use shows nothing.
    f.maEmpresa->setText("2");
    const int antes = answers.count();
    EXPECT_FALSE(f.LocalizarClick());
    EXPECT_GT(answers.count(), antes);
    EXPECT_EQ(f.linhas().size(), 1);  // the last search's rows stay as they were
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Returns one entry of the workbook, so that the test can check the shared texts and the cell
// values separately; it is empty when unzip fails.
QString parteDaPlanilha(const QString& arquivo, const char* parte)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", arquivo, QString::fromLatin1(parte)});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST_F(StockQueryWindowTest, TheGridGoesToAWorkbookWithTheSameRight)
{
    setSpreadsheetOpener({});
    QTemporaryDir dir;
    // The pass without the right has to come first, since the user set in the second pass stays in
    // force.
    for (const bool supervisor : {false, true}) {
        if (supervisor)
            users::configModulos().Usuario = users::kSuperUsuario;
        TFrmConsultaEstoque f;
        f.maData->setText("31/03/2026");
        ASSERT_TRUE(f.LocalizarClick());
        const QString arquivo = dir.filePath(supervisor ? "com.xlsx" : "sem.xlsx");
        ASSERT_TRUE(f.exportarClick(arquivo));
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação Concluída!!!"));
        const QString textos = parteDaPlanilha(ArquivoPlanilha(arquivo), "xl/sharedStrings.xml");
        const QString folha = parteDaPlanilha(ArquivoPlanilha(arquivo), "xl/worksheets/sheet1.xml");
        // Must hold in both passes: an unreadable file would give an empty text, in which "Valor
        // Compra" is missing as well.
        EXPECT_TRUE(textos.contains("PARAFUSO")) << textos.toStdString();
        EXPECT_EQ(textos.contains("Valor Compra"), supervisor);
        EXPECT_TRUE(folha.contains("<v>1234567.5</v>")) << folha.toStdString();  // a number cell
        // The title alone could be left out while the figures remained, so the price 4.5 itself is
        // looked for too.
        EXPECT_EQ(folha.contains("<v>4.5</v>"), supervisor);
    }
    restoreDefaultSpreadsheetOpener();
}

TEST_F(StockQueryWindowTest, ADoubleClickOpensTheRowsProductInTheProductRegistry)
{
    registries::installRegistryForms();
    ScriptedAnswerer answers;
    TFrmConsultaEstoque f;
    f.show();
    f.maData->setText("31/03/2026");
    ASSERT_TRUE(f.LocalizarClick());
    ASSERT_EQ(f.grdSaldo->rowCount(), 2);
    // Row 1 is PORCA, so finding that name in the registry proves that the clicked row was used
    // and not simply the first.
    ASSERT_EQ(f.linhas().at(1).PR_REGISTRO, porca);

    QVariant mostrado;
    int abertos = 0;
    // The driver takes the place of the user while the dialog is modal. It counts each dialog,
    // finds the registry either as the dialog itself or as a child inside it, and copies the
    // description while the form still exists.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* cadastro = qobject_cast<registries::TfrmCadProdutos*>(&d);
        if (!cadastro)
            cadastro = d.findChild<registries::TfrmCadProdutos*>();
        ++abertos;
        if (cadastro && cadastro->QuProdutos->isOpen() && !cadastro->QuProdutos->isEmpty())
            mostrado = cadastro->QuProdutos->value("PR_DESCRICAO");
        return int(QDialog::Accepted);
    });
    emit f.grdSaldo->cellDoubleClicked(1, TFrmConsultaEstoque::cDescricao);
    // The driver refers to local variables, so it is taken out as soon as the double click has
    // been handled.
    ModalRunner::setDriver({});
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(mostrado.toString().trimmed(), "PORCA");

    // Without the registry form built nothing opens, and the window says so.
    ui::RegisterForms::remove("frmCadProdutos");
    EXPECT_FALSE(f.abrirProduto(1));
    ASSERT_EQ(answers.count(), 1);
    EXPECT_TRUE(answers.last().text.contains(QString::fromUtf8("ainda não está disponível"))) << answers.last().text.toStdString();
    // The grid has rows 0 and 1, so row 5 has no product and the call returns false.
    EXPECT_FALSE(f.abrirProduto(5));
}

}  // namespace
}  // namespace kv::test
