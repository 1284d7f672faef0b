/*
 * Drives the print form, and the invoice's print dialog that opens it, by filling in edits and
 * clicking buttons, then checks the database, the recorded previews and the printer path. A modal
 * driver accepts the dialogs as they open, so a click runs to its end with no user present. Tests
 * save their invoices first, click, and then read the status: "1" is unprinted, "2" cancelled and
 * "3" printed. Message boxes are collected by the base fixture and read through textos().
 */
#include "PrintFixture.h"

#include "invoiceprint/forms/TfrmPrintNfSaida.h"
#include "invoicing/BarraNota.h"
#include "invoicing/ImpressaoNota.h"
#include "invoicing/forms/InvoicingForms.h"
#include "invoicing/forms/TFrmPrint.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TextPreviewForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using invoiceprint::TfrmPrintNfSaida;

// The print form driven as the user and the invoice's print dialog drive it;
// each preview it shows is recorded with the bytes of its file.
class PrintFormTest : public PrintFixture {
protected:
    // The base fixture goes first; the form is then registered, which is how the invoice's dialog
    // finds it by class name, and the driver is installed last, before a test can open a dialog.
    void SetUp() override
    {
        PrintFixture::SetUp();
        invoiceprint::installInvoiceprintForms();
        // Stands in for the modal loop: a preview is loaded and recorded, and whatever dialog was
        // opened is then accepted, so the caller continues as if the user had confirmed it.
        ModalRunner::setDriver([this](QDialog& d) {
            if (auto* p = qobject_cast<ui::TextPreviewForm*>(&d)) {
                p->carregar();
                previas << bytes(p->arquivoCarregado());
                // False also when formulario is null, so a test that checks this list has to set
                // the pointer before it clicks.
                botoesDuranteAPrevia << (formulario && formulario->BtnPrint->isEnabled());
                if (fotografarPrevia)
                    takeShot(*p, "TfrmPrintNfSaida_preview", 600);
            }
            d.accept();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The driver captures this fixture by pointer; it is dropped before the fixture is torn
        // down so that no later dialog calls into a dead object.
        ModalRunner::setDriver({});
        // Undoes the registration made in SetUp, which would otherwise outlive the test in the
        // shared registry.
        ui::RegisterForms::remove("frmPrintNfSaida");
        PrintFixture::TearDown();
    }
    QStringList textos() const
    {
        QStringList t;
        for (const MessageRequest& r : boxes_->shown())
            t << r.text;
        return t;
    }
    QList<QByteArray> previas;
    // One entry for each preview, in step with previas: whether the print button was enabled while
    // that preview was open.
    QList<bool> botoesDuranteAPrevia;
    TfrmPrintNfSaida* formulario = nullptr;
    bool fotografarPrevia = false;
};

TEST_F(PrintFormTest, TheInvoicesPrintDialogReachesTheRegisteredFormWhichPrintsAndShowsThePreview)
{
    // The two sides know each other by a class name and a pair of request and result types; a
    // mismatch in either would leave the dialog unable to open the form, so both are checked
    // before the click.
    const ui::RegisterForms::Entry* entry =
        ui::RegisterForms::find(QString::fromLatin1(invoicing::kPrintNfSaida.className));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->entryPoint.has_value());
    EXPECT_EQ(entry->entryPoint->types.describe(),
              (ui::FormEntryTypes::of<invoicing::ImpressaoNotaRequest, invoicing::ImpressaoNotaResult>()
                   .describe()));

    // 21 items on a body of 20 lines take two sheets, hence "Folha 1/2" in the preview below.
    const int nota = salvar(12, 21);
    invoicing::TFrmPrint dialogo;
    dialogo.Registro = nota;
    dialogo.Numero = 12;
    dialogo.Tipo = "M";
    dialogo.BtnImprimir->click();
    EXPECT_EQ(status(nota), "3");
    ASSERT_EQ(previas.size(), 1);
    EXPECT_TRUE(previas[0].contains("Folha 1/2 - Continua "));
    EXPECT_TRUE(boxes_->shown().isEmpty()) << textos().join("|").toStdString();
}

TEST_F(PrintFormTest, ARangeOfCancelledInvoicesOpensThePreviewOfTheOpeningAndMovesTheEditsToOne)
{
    salvar(1, 1, {}, "2");
    TfrmPrintNfSaida form;
    formulario = &form;
    EXPECT_EQ(form.Nu1->text(), "1");
    EXPECT_EQ(form.Nu2->text(), "1");
    EXPECT_TRUE(form.CheckBoxVisualizar->isChecked());
    form.BtnPrint->click();
    ASSERT_EQ(previas.size(), 1);
    // The cancelled invoice is skipped, so the file holds the opening byte alone, and the preview
    // is still shown.
    EXPECT_EQ(previas[0], QByteArray("\x0f"));
    EXPECT_EQ(botoesDuranteAPrevia, QList<bool>{false});
    EXPECT_TRUE(form.BtnPrint->isEnabled());
    EXPECT_EQ(form.Nu1->text(), "1");
    EXPECT_EQ(form.Nu2->text(), "1");
    EXPECT_EQ(form.ModoSaida, 2);
}

TEST_F(PrintFormTest, AFailedInvoiceShowsItsMessageAndNeitherThePreviewNorTheEditsMove)
{
    const int a = salvar(1);
    const int b = salvar(2);
    const int c = salvar(3);
    // Makes the marking of the second invoice fail in the middle of the range 1 to 3: the first
    // keeps its "3", the third is never reached, and both edits keep their text so that the user
    // can see the range.
    falharMarca(b, "A nota 2 está bloqueada");
    TfrmPrintNfSaida form;
    form.TipoNota = "M";
    form.Nu1->setText("1");
    form.Nu2->setText("3");
    form.BtnPrint->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(textos()[0].contains("A nota 2 está bloqueada")) << textos()[0].toStdString();
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(form.Nu1->text(), "1");
    EXPECT_EQ(form.Nu2->text(), "3");
    EXPECT_EQ(status(a), "3");
    EXPECT_EQ(status(b), "1");
    EXPECT_EQ(status(c), "1");
    EXPECT_TRUE(form.BtnPrint->isEnabled());
}

TEST_F(PrintFormTest, ANumberEditThatIsNoWholeNumberIsNamedAndNothingIsPrinted)
{
    const int a = salvar(1);
    TfrmPrintNfSaida form;
    const QDir dados(home());
    // The temporary files present before the clicks; comparing the list afterwards shows that a
    // refused number does not even create a print file.
    const QStringList antes = dados.entryList({"TMP*"}, QDir::Files);
    // Trailing letters, an empty edit and a decimal are all refused, and the message starts with
    // the caption of the edit at fault. In the first case the other edit is valid, so the name
    // must come from the bad one.
    for (const auto& [inicial, final, campo] :
         {std::tuple{"1x", "1", "Nota Fiscal Inicial"}, std::tuple{"1", "", "Nota Fiscal Final"},
          std::tuple{"1.5", "2", "Nota Fiscal Inicial"}}) {
        boxes_->clear();
        form.Nu1->setText(inicial);
        form.Nu2->setText(final);
        form.BtnPrint->click();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_TRUE(textos()[0].startsWith(campo)) << textos()[0].toStdString();
    }
    EXPECT_EQ(status(a), "1");
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(dados.entryList({"TMP*"}, QDir::Files), antes);

    // A first number above the last prints none.
    boxes_->clear();
    form.Nu1->setText("2");
    form.Nu2->setText("1");
    form.BtnPrint->click();
    EXPECT_EQ(status(a), "1");
    // The refused clicks left previas empty, so this single entry belongs to the range 2 to 1: a
    // valid but empty range still opens a preview with the opening byte.
    EXPECT_EQ(previas, QList<QByteArray>{QByteArray("\x0f")});
}

TEST_F(PrintFormTest, TheCaptionTakesTheKindOnceAndThePrinterModeKeepsTheCheckBox)
{
    {
        TfrmPrintNfSaida form;
        form.TipoNota = "C";
        form.show();
        // Shown a second time on purpose: the kind is added to the caption at the first show and
        // must not be added again.
        form.hide();
        form.show();
        EXPECT_EQ(form.windowTitle(), "Impressão de Nota Fiscal CONSOLIDADA");
    }
    salvar(1);
    TfrmPrintNfSaida form;
    formulario = &form;
    form.TipoNota = "M";
    // Mode 1 prints to the printer and mode 2 to the preview; the mode set here wins over the
    // check box, which ends up unchecked.
    form.ModoSaida = 1;
    form.Nu1->setText("1");
    form.Nu2->setText("1");
    form.BtnPrint->click();
    EXPECT_FALSE(form.CheckBoxVisualizar->isChecked());
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_EQ(form.destino(), porta);
    EXPECT_TRUE(bytes(porta).startsWith("\x0f\r\n"));
    form.show();
    EXPECT_EQ(form.windowTitle(), "Impressão de Nota Fiscal M");
    takeShot(form, "TfrmPrintNfSaida");
}

// Opened on its own the form prints with no invoice kind, on the combined
// forms: goods layout 1 has none, so the invoice is refused by the layout's
// number, it stays unprinted and no blank preview is shown.
TEST_F(PrintFormTest, WithoutAnInvoiceKindALayoutWithoutCombinedFormIsRefusedAndNothingIsMarked)
{
    const int nota = salvar(602);
    TfrmPrintNfSaida form;
    formulario = &form;
    form.Nu1->setText("602");
    form.Nu2->setText("602");
    form.BtnPrint->click();
    EXPECT_EQ(status(nota), "1");
    EXPECT_TRUE(previas.isEmpty());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(textos()[0],
              "O layout 1 não imprime nota fiscal consolidada: a nota 602 não foi impressa nem marcada "
              "como impressa. Escolha o layout da nota na configuração da empresa.");
    EXPECT_EQ(form.Nu1->text(), "602");
    EXPECT_TRUE(form.BtnPrint->isEnabled());
}

TEST_F(PrintFormTest, ThePreviewOfAContinuedInvoiceAsTheUserSeesIt)
{
    fotografarPrevia = true;
    // Fixes the goods layout, so the picture taken of the preview does not depend on the fixture's
    // setting.
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '1'");
    salvar(1, 21);
    TfrmPrintNfSaida form;
    formulario = &form;
    form.TipoNota = "M";
    form.Nu1->setText("1");
    form.Nu2->setText("1");
    form.BtnPrint->click();
    // Two sheets, but one file and therefore one preview.
    EXPECT_EQ(previas.size(), 1);
}

TEST_F(PrintFormTest, WithoutAPrinterNothingIsWrittenOrMarkedAndTheDialogSaysWhereAPrintGoes)
{
    const int nota = salvar(14, 1);
    {
        invoicing::TFrmPrint dialogo;
        EXPECT_EQ(dialogo.lblImpressora->text(), "Porta 1");
        EXPECT_EQ(dialogo.lblCaminho->text(), porta);
    }
    PrinterQueues::choose(QString());
    // With no queue chosen and neither port nor path in the settings, a print has nowhere to go.
    // The dialog is built after this change because its labels are read straight after
    // construction.
    impressora("1", true, "", "");
    invoicing::TFrmPrint dialogo;
    EXPECT_EQ(dialogo.lblImpressora->text(), "Nenhuma impressora configurada");
    EXPECT_EQ(dialogo.lblCaminho->text(), "");
    dialogo.Registro = nota;
    dialogo.Numero = 14;
    dialogo.Tipo = "M";
    // Preview off, so the click needs a real destination and runs into the missing printer.
    dialogo.ChBoVisualiza->setChecked(false);
    dialogo.BtnImprimir->click();
    EXPECT_EQ(status(nota), "1");
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().last().startsWith("Nenhuma impressora configurada"))
        << textos().join("|").toStdString();
    EXPECT_TRUE(previas.isEmpty());
}

}  // namespace
}  // namespace kv::test
