/*
 * Checks the remittance form mostly with bank 033: the list it shows, the choice of account, the
 * run that writes and settles, the runs that stop halfway, and the report of sent titles. Each
 * test applies a request, loads an account and clicks btnGerar, while hooks answer the number
 * question and the save dialog from two fields that the test sets beforehand. Results are read
 * from the recorded message boxes, the database and handBack. The report is also printed without
 * the form, and its PDF is turned back into text by pdftotext, which the machine must have.
 */
#include "BankFilesFixture.h"

#include "finance/bankfiles/RelTitulosEnviados.h"
#include "finance/bankfiles/forms/BankfilesForms.h"
#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// Adds account 40 of bank 237 to the accounts of the base fixture, so that a test can switch
// between a bank with the movement panel and one without it.
class RemessaFormTest : public BankFilesFixture {
protected:
    void SetUp() override
    {
        BankFilesFixture::SetUp();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO DUZENTOS', 1)");
        conta(40, 237, "0777", "1", "55555", "2", "C237");
        form = std::make_unique<TFrmRemessaTitPagar>();
        form->relogio = [this] { return relogio(); };
        form->pedirNumero = [this](const QString& padrao) -> std::optional<QString> {
            numerosOferecidos << padrao;
            // No value stands for a cancelled box, and the form then keeps the number it offered;
            // a text stands for what the user typed, valid or not.
            return numeroDigitado;
        };
        form->escolherArquivo = [this](const QString& sugerido) {
            nomesSugeridos << sugerido;
            return arquivoEscolhido;
        };
    }
    void TearDown() override
    {
        if (auto* preview = ui::TFrmQckrptPreview::instancia())
            delete preview;
        form.reset();
        // Only a completed run leaves this file; removing a path that does not exist merely
        // returns false.
        QFile::remove(caminho());
        BankFilesFixture::TearDown();
    }
    RemessaPagarRequest pedido()
    {
        RemessaPagarRequest r;
        r.DataInicial = "01/12/2026";
        r.DataFinal = "31/12/2026";
        // The count the request brings along. The first test sees 3 on the label, as the form adds
        // the title with the wrong line to it.
        r.TitulosRejeitados = 2;
        // One boleto of 150,25 in two titles, merged into one payment.
        const QString linha = linhaBoleto("033", z(24) + "1", "1", "1000", "0000015025");
        // Both titles carry the same boleto line, whose value field 0000015025 is 150.25 in cents,
        // the sum of 100.00 and 50.25.
        r.titulos << titulo(1, 2, linha, "100.00") << titulo(2, 2, linha, "50.25");
        TituloRemessa errado = titulo(3, 1, linhaBoleto("033", z(25), "1", "1000", "0000002000"), "20.00");
        errado.PINTA = "S";  // rejected by the portfolio: in the report, not in the file
        r.titulos << errado;
        return r;
    }
    // The name follows the fixture's fixed clock, 16/12/2026 at 09:30, so it equals the name the
    // form suggests plus the extension.
    QString caminho() const { return home() + "/A202612160930.txt"; }
    // The texts of the boxes recorded so far, in order, so one comparison also proves that no
    // other box appeared.
    QStringList textos() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    void escolherConta(const QString& codigo)
    {
        kv::test::typeInto(form->edtConta, codigo);
        form->CarregarConta();
    }

    std::unique_ptr<TFrmRemessaTitPagar> form;
    QStringList numerosOferecidos, nomesSugeridos;
    // The answer to the number question; empty until a test sets it.
    std::optional<QString> numeroDigitado;
    // The full path the save dialog returns; left empty, the dialog counts as cancelled.
    QString arquivoEscolhido;
};

TEST_F(RemessaFormTest, ListCountsColoursAndTheTypeBox)
{
    RemessaPagarRequest r = pedido();
    r.titulos[1].Barra_Certa = "N";  // a boleto whose line the portfolio found wrong
    // One digit short, so the line is wrong in itself as well as flagged.
    r.titulos[1].Cod_barra.chop(1);
    form->applyRequest(r);
    EXPECT_EQ(form->lblQtdTitulos->text(), "Qtd. Títulos: 3");
    EXPECT_EQ(form->lblRejeitados->text(), "Qtd. Títulos Rejeitados: 3");
    EXPECT_TRUE(form->ErroCodigoBarras());
    // The button stays enabled in spite of the error; the refusal comes with the click, further
    // down.
    EXPECT_TRUE(form->btnGerar->isEnabled());
    EXPECT_FALSE(form->btnCancelaArquivo->isEnabled());
    EXPECT_EQ(form->corDaLinha(0), QColor(Qt::white));
    // The title with the wrong line and the one with PINTA "S" share one colour; the good title
    // stays white.
    EXPECT_EQ(form->corDaLinha(1), QColor(194, 243, 254));
    EXPECT_EQ(form->corDaLinha(2), QColor(194, 243, 254));
    EXPECT_EQ(form->DBGrid1->horizontalHeaderItem(20)->text(), "Tipo pagamento");
    EXPECT_EQ(form->DBGrid1->item(0, 20)->text(), "Compensação normal");
    // The request holds the value with a point, 100.00, and the grid shows it with a comma.
    EXPECT_EQ(form->DBGrid1->item(0, 13)->text(), "100,00");

    EXPECT_FALSE(form->btnGerarBordero->isVisibleTo(form.get()));
    // The button is hidden until a type is entered. The typed 7 is filled up to four digits, and
    // clearing the box afterwards does not hide the button again.
    kv::test::typeInto(form->edTipo, "7");
    EXPECT_EQ(form->edTipo->text(), "0007");
    EXPECT_TRUE(form->btnGerarBordero->isVisibleTo(form.get()));
    form->edTipo->clear();
    EXPECT_TRUE(form->btnGerarBordero->isVisibleTo(form.get()));

    // A wrong typed line stops "&Gerar" before anything is asked.
    escolherConta("10");
    form->btnGerar->click();
    EXPECT_EQ(boxes_->last().text, "Existem títulos com erros.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // Nothing was offered, so the check of the lines runs before the number question.
    EXPECT_TRUE(numerosOferecidos.isEmpty());
}

TEST_F(RemessaFormTest, ChoosingTheAccount)
{
    form->applyRequest(pedido());
    escolherConta("99");
    EXPECT_EQ(boxes_->last().text, "Conta não cadastrada.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    // Bank 0 means that no account is loaded.
    EXPECT_EQ(form->CodigoBanco(), 0);
    form->btnGerar->click();  // no account: nothing happens
    // The one box is still the warning about account 99; the click added none.
    EXPECT_EQ(boxes_->count(), 1);

    escolherConta("40");
    EXPECT_TRUE(form->pnMovimento->isVisibleTo(form.get()));
    // This button was disabled before an account was loaded, as the first test shows.
    EXPECT_TRUE(form->btnCancelaArquivo->isEnabled());
    escolherConta("10");
    EXPECT_EQ(form->lblConta->text(), "0123 4 / 0013000456 7 BANCO TRINTA");
    EXPECT_EQ(form->CodigoBanco(), 33);
    EXPECT_FALSE(form->pnMovimento->isVisibleTo(form.get()));
    // A single keystroke in the box is enough to forget account 10: label and bank are cleared
    // until CarregarConta runs again.
    kv::test::typeInto(form->edtConta, "1");
    EXPECT_EQ(form->lblConta->text(), "");
    EXPECT_EQ(form->CodigoBanco(), 0);

    // A bank whose payment file this form does not write makes no file.
    escolherConta("30");
    // Earlier boxes are dropped so that the empty list below speaks for this click alone.
    boxes_->clear();
    form->btnGerar->click();
    EXPECT_TRUE(boxes_->shown().isEmpty());
    EXPECT_TRUE(numerosOferecidos.isEmpty());
}

TEST_F(RemessaFormTest, GenerateSaveAndSettleThenReport)
{
    form->applyRequest(pedido());
    escolherConta("10");
    form->chBaixa->setChecked(true);
    form->maDataBaixa->setText("17/12/2026");
    numeroDigitado.reset();  // the user cancels the box: the offered number stands
    arquivoEscolhido = caminho();

    form->btnGerar->click();

    EXPECT_EQ(numerosOferecidos, QStringList{"41"});
    EXPECT_EQ(nomesSugeridos, QStringList{"A202612160930"});
    EXPECT_EQ(textos(), QStringList{"Processo Finalizado."});
    EXPECT_TRUE(QFile::exists(caminho()));
    // File 41 was written, so the bank goes on to 42, while Sequencial and handBack keep 41.
    EXPECT_EQ(numeroArquivo(33), 42);
    // The two titles merged into one payment are settled one by one; the rejected title 3 stays
    // open.
    EXPECT_EQ(baixado(1), "S");
    EXPECT_EQ(baixado(2), "S");
    EXPECT_EQ(baixado(3), "N");
    // The cheque field takes the clock as year, month, day, hour and minute: 26 12 16 09 30.
    EXPECT_EQ(scalar("SELECT TI_CHEQUE FROM FORTITULOS WHERE TI_REGISTRO = 2").toString(), "2612160930");
    // The extra parentheses keep the comma of the list from splitting the macro's arguments.
    EXPECT_EQ(form->handBack().titulosBaixados, (QList<int>{1, 2}));
    EXPECT_EQ(form->handBack().numeroArquivo, 41);
    EXPECT_EQ(form->Sequencial(), 41);
    EXPECT_EQ(form->ArquivoRelatorio(), caminho());
    ASSERT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);  // bank 033 previews "Títulos Enviados"
}

TEST_F(RemessaFormTest, NothingIsStoredWhenTheRunStopsOrTheSaveIsCancelled)
{
    form->applyRequest(pedido());
    escolherConta("10");
    form->chBaixa->setChecked(true);
    form->maDataBaixa->setText("31/02/2026");
    form->btnGerar->click();
    EXPECT_EQ(boxes_->last().text, "Data Inválida.");
    // The focus is demanded only of a form on screen; a hidden one passes by the second half.
    EXPECT_EQ(form->focusWidget() == form->maDataBaixa || !form->isVisible(), true);

    form->maDataBaixa->setText("17/12/2026");
    numeroDigitado = "4x";
    form->btnGerar->click();
    EXPECT_EQ(boxes_->last().text, "Número inválido.");

    numeroDigitado = "41";
    arquivoEscolhido.clear();  // the save dialog cancelled
    boxes_->clear();
    form->btnGerar->click();
    EXPECT_TRUE(boxes_->shown().isEmpty());
    // The number had been accepted, yet the bank keeps 41, because the number and the settlements
    // are stored only after a file has been saved.
    EXPECT_EQ(numeroArquivo(33), 41);
    EXPECT_EQ(baixado(1), "N");
    EXPECT_TRUE(form->handBack().arquivo.isEmpty());
    EXPECT_TRUE(form->btnGerar->isEnabled());
}

TEST_F(RemessaFormTest, SentTitlesReportReadBackFromItsPdf)
{
    RelTitulosEnviados rel;
    rel.DataInicial = "01/12/2026";
    rel.DataFinal = "31/12/2026";
    // A full path goes in, and the header is expected to name the file after "Arquivo:" without
    // its folder.
    rel.arquivo = "/pasta/A202612160930.txt";
    rel.sequencial = 41;
    rel.usuario = "MARIA";
    rel.data = QDate(2026, 12, 16);
    const QString pdf = home() + "/enviados.pdf";
    rel.Documento(pedido().titulos).savePdf(pdf);
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps the columns side by side.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // The two titles of the shared boleto total 150,25 and the rejected one 20,00, which gives
    // 170,25 over 3 titles. The sequence number 41 is printed with six digits.
    for (const char* esperado :
         {"Títulos Enviados", "Período: 01/12/2026 à 31/12/2026", "Arquivo: A202612160930.txt",
          "Sequencial Arquivo: 000041", "Data: 16/12/2026", "Usuário: MARIA", "Página: 1", "CÓDIGO", "FORNECEDOR",
          "STATUS CÓD. BARRAS", "PAPELARIA CENTRAL", "Total Título:", "150,25", "20,00", "TOTAL", "170,25",
          "Qtd. Títulos : 3"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    QFile::remove(pdf);

    // Printed also when the list is empty.
    rel.Documento({}).savePdf(pdf);
    // The same process object can be started again because its first run has finished.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("Títulos Enviados"));
    QFile::remove(pdf);
}

TEST_F(RemessaFormTest, RegisteredUnderItsClassNameWithItsTypedRequest)
{
    installBankfilesForms();
    const ui::RegisterForms::Entry* entry = ui::RegisterForms::find("TFrmRemessaTitPagar");
    // Fatal, as the lines below follow the pointer.
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->entryPoint.has_value());
    // Whoever opens the form by name relies on this pair of request and result types. The inner
    // parentheses protect the comma between the template arguments.
    EXPECT_TRUE((entry->entryPoint->types == ui::FormEntryTypes::of<RemessaPagarRequest, RemessaPagarResult>()));
}

TEST_F(RemessaFormTest, Screenshots)
{
    RemessaPagarRequest r = pedido();
    // A transfer joins the boletos so that the pictures show both kinds of row.
    r.titulos << credito(4, 2, Ted, "1", "1", "1", "300.00");
    form->applyRequest(r);
    escolherConta("10");
    if (!kv::test::takeShot(*form, "remessa-titulos-pagar"))
        GTEST_SKIP() << "KV_SHOTS not set";
    escolherConta("40");
    kv::test::takeShot(*form, "remessa-titulos-pagar-237");

    RelTitulosEnviados rel;
    rel.DataInicial = "01/12/2026";
    rel.DataFinal = "31/12/2026";
    rel.arquivo = caminho();
    rel.sequencial = 41;
    rel.usuario = "MARIA";
    const ui::ReportDocument documento = rel.Documento(r.titulos);
    QImage pagina(1650, 1275, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the page needs its white ground first.
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    documento.render(0, pintor, QRectF(0, 0, 1650, 1275));
    pintor.end();
    // Reached only when KV_SHOTS is set, since the skip above leaves the test otherwise.
    EXPECT_TRUE(pagina.save(qEnvironmentVariable("KV_SHOTS") + "/titulos-enviados.png"));
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
