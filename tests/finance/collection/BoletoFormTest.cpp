/*
 * Drives the boleto printing form as a user would: typing an account, switching between printing
 * and remittance, clicking the buttons and closing. Modal dialogs are not waited for: a driver
 * installed in SetUp notes the class of each and dismisses it, so a test checks which dialogs came
 * up and in what order. Refusals are read from the recorded message boxes, and results from the
 * form's own issuing run, the written file, the INI settings or the database. Some steps also save
 * pictures of the forms.
 */
#include "BoletoFixture.h"
#include "common/IniRoutines.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "finance/collection/forms/TFrmBoletoErroEnd.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/SearchDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <any>

#include <gtest/gtest.h>

namespace kv::finance_collection {

namespace {

// Adds the dialog driver to the database fixture. The driver writes into the members below, which
// the tests read after the click that opened the dialogs has returned.
class BoletoFormTest : public kv::finance_collection::test::BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        ModalRunner::setDriver([this](QDialog& d) {
            dialogos << d.metaObject()->className();
            if (auto* lista = qobject_cast<TFrmBoletoErroEnd*>(&d)) {
                // Read while the dialog exists; the form that opened it gives the test no other
                // way to reach the grid.
                linhasDaLista = lista->Grid->rowCount();
                kv::test::takeShot(d, "TFrmBoletoErroEnd");
            } else if (qobject_cast<ui::TFrmQckrptPreview*>(&d) && !previewTirado) {
                // Only the first preview of a test is pictured; setting the flag beforehand
                // suppresses the picture altogether.
                previewTirado = true;
                d.resize(900, 1000);
                kv::test::takeShot(d, "TfrmBoletoprint-preview");
            }
            // Zero is QDialog::Rejected, so each dialog ends as if cancelled.
            return 0;
        });
    }
    void TearDown() override
    {
        // The driver holds a pointer to this fixture and must be gone before the fixture is.
        ModalRunner::setDriver({});
        BoletoFixture::TearDown();
    }
    std::unique_ptr<TFRMPrintBoleto> abrir()
    {
        auto f = std::make_unique<TFRMPrintBoleto>();
        f->show();
        return f;
    }
    // Types the code and leaves the edit, since leaving is what makes the form look the account
    // up. This overload hides the helper of the base class, which is why the tests write
    // BoletoFixture::conta when they insert an account.
    void conta(TFRMPrintBoleto& f, const char* codigo)
    {
        kv::test::typeInto(f.edtConta, codigo);
        kv::test::leaveEdit(f.edtConta);
    }
    QStringList dialogos;
    // Stays at -1 when the address list never opened, which tells that apart from a list with no
    // rows.
    int linhasDaLista = -1;
    bool previewTirado = false;
};

TEST_F(BoletoFormTest, AnAccountLoadsItsTextCarteiraAndTheBanksInstructions)
{
    BoletoFixture::conta(1, 33);
    auto f = abrir();
    EXPECT_EQ(f->cbInstrucao1->count(), 9);  // the design's list until an account is loaded
    conta(*f, "1");
    EXPECT_EQ(f->staticTextConta->text(), "001234 5 / 0005678901 6 BANCO 33");
    EXPECT_EQ(f->edtCarteira->text(), "101");
    EXPECT_EQ(f->CodigoBanco, "033");
    EXPECT_EQ(f->cbInstrucao1->count(), 1);
    // No account has code 9, so the lookup must answer with a message.
    conta(*f, "9");
    EXPECT_EQ(textos(), QStringList({"Conta não cadastrada."}));
}

// The printer tab's "Propriedades" opens the print system's dialog of the
// printer shown, "Configura" the text printer's settings.
TEST_F(BoletoFormTest, ThePrinterTabOpensThePrintersPropertiesAndTheTextPrinterSettings)
{
    auto f = abrir();
    EXPECT_EQ(f->BitBtnSetup->text(), "Propriedades");
    EXPECT_EQ(f->BitBtn4->text(), "Configura");
    QStringList abertos;
    // Replaces the fixture's driver for this test and refers to a local list, so it is removed
    // again before that list goes out of scope.
    ModalRunner::setDriver([&abertos](QDialog& d) {
        abertos << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    });
    f->BitBtnSetup->click();
    f->BitBtn4->click();
    ModalRunner::setDriver({});
    EXPECT_EQ(abertos, (QStringList{"QPrintDialog", "kv::ui::TFgaPrint"}));
}

// The receivables portfolio opens the form by class name with the title
// under its cursor: the request fills what the user would have typed.
TEST_F(BoletoFormTest, ThePortfoliosRequestFillsTheTitleTheClientTheAccountAndTheDates)
{
    BoletoFixture::conta(1, 33);
    // The register is shared by the whole process; clearing the entry first makes sure the one
    // found below comes from this registration, and it is cleared again at the end.
    ui::RegisterForms::remove("FRMPrintBoleto");
    TFRMPrintBoleto::registrar();
    finance::receivables::BoletoPrintRequest pedido;
    pedido.umTitulo = true;
    pedido.registroTitulo = 10;
    pedido.empresa = "0001";
    pedido.clienteReduzido = "00012";
    pedido.clienteFantasia = "PADARIA";
    pedido.contaCodigo = "1";
    pedido.codigoBanco = "033";
    pedido.vencimento = QDate(2025, 3, 10);
    pedido.porVencimento = true;
    const ui::RegisterForms::Entry* entrada = ui::RegisterForms::find("TFRMPrintBoleto");
    ASSERT_TRUE(entrada && entrada->entryPoint);
    std::unique_ptr<QWidget> w(ui::RegisterForms::create("TFRMPrintBoleto"));
    ASSERT_TRUE(w);
    // The request travels in a std::any, which yields its content only for the exact type stored,
    // so it must be a BoletoPrintRequest and not something convertible to one.
    entrada->entryPoint->start(*w, std::any(pedido));
    auto& f = static_cast<TFRMPrintBoleto&>(*w);
    EXPECT_EQ(f.RegistroTitulo, 10);
    EXPECT_EQ(f.EmpresaTitulos, "0001");
    EXPECT_EQ(f.edtClienteInicial->text(), "00012");
    EXPECT_EQ(f.staticTextConta->text(), "001234 5 / 0005678901 6 BANCO 33");
    // The request has a single due date, which becomes both ends of the interval, so just that day
    // is selected.
    EXPECT_EQ(f.maDataInicial->text(), "10/03/2025");
    EXPECT_EQ(f.maDataFinal->text(), "10/03/2025");
    EXPECT_TRUE(f.ckVencimento->isChecked());
    // Several titles: no single title is fixed.
    pedido.umTitulo = false;
    pedido.porVencimento = false;
    // Started again on the same form, so the title fixed by the first request must be reset to 0
    // and not merely left alone.
    entrada->entryPoint->start(*w, std::any(pedido));
    EXPECT_EQ(f.RegistroTitulo, 0);
    EXPECT_TRUE(f.ckEmissao->isChecked());
    ui::RegisterForms::remove("FRMPrintBoleto");
}

TEST_F(BoletoFormTest, PrintingPreviewsEachBoletoAndTheChecksComeFirst)
{
    BoletoFixture::conta(1, 33);
    titulo(10, 1, "123");
    titulo(11, 1, "124");
    auto f = abrir();
    // No account has been chosen yet; the titles exist, so the message can only come from that
    // check.
    f->BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList({"Favor selecionar uma conta."}));
    boxes_->clear();
    conta(*f, "1");
    f->mmInstrucoes->setPlainText("NAO RECEBER APOS O VENCIMENTO");
    kv::test::takeShot(*f, "TFRMPrintBoleto");
    f->BtnImprimir->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join("|").toStdString();
    // One preview per title, two titles.
    EXPECT_EQ(dialogos, QStringList({"kv::ui::TFrmQckrptPreview", "kv::ui::TFrmQckrptPreview"}));

    // Has the shape of a date but February has no 31st. No message had been shown since the last
    // clear, so this must be the only one.
    f->maDataInicial->setText("31/02/2025");
    f->BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList({"Data inválida."}));
}

// A fine, interest or discount typed so that it does not read as a number is
// refused naming the edit, with its tab in front, and no boleto goes; typed
// properly, the value reaches the boleto.
TEST_F(BoletoFormTest, ATypedFineInterestOrDiscountThatDoesNotReadIsRefused)
{
    // Bank 237 answers with the test module, so the remittance at the end does not depend on a
    // real bank's layout.
    BoletoFixture::conta(1, 237, "09");
    titulo(10, 1, "123");
    auto f = abrir();
    conta(*f, "1");
    auto* abas = f->findChild<QTabWidget*>("PageControl");
    ASSERT_NE(abas, nullptr);
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"edtMulta", "5%", "Multa inválida."}, Caso{"edtMora", "0,1 ao dia", "Mora inválida."},
          Caso{"edDesc1", "5%", "Desconto 1 inválido."}, Caso{"edDesc2", "R$ 3", "Desconto 2 inválido."}}) {
        SCOPED_TRACE(c.campo);
        auto* edit = f->findChild<QLineEdit*>(c.campo);
        ASSERT_NE(edit, nullptr);
        // Puts the last tab in front, so that for an edit on another tab the check below holds
        // only if the refusal changed tabs.
        abas->setCurrentIndex(abas->count() - 1);
        boxes_->clear();
        dialogos.clear();
        edit->setText(QString::fromUtf8(c.digitado));
        f->BtnImprimir->click();
        EXPECT_EQ(textos(), QStringList({QString::fromUtf8(c.mensagem)}));
        EXPECT_TRUE(abas->currentWidget()->isAncestorOf(edit));
        EXPECT_TRUE(dialogos.isEmpty());
        // Emptied so that the next case is refused for its own edit and not for this one.
        edit->clear();
    }
    boxes_->clear();
    f->edtMulta->setText("2,50");
    f->rgRemessa->click();
    f->edtArquivo->setText(home() + "/cb0101.rem");
    f->BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList({"Arquivo gerado com sucesso."}));
    ASSERT_EQ(f->emissao().Cobranca.Titulos.size(), 1);
    // 1234.56 * 0.025 is 30.864, kept with two decimals.
    EXPECT_EQ(f->emissao().Cobranca.Titulos.first().ValorMulta,
              Decimal::fromString("30.86"));  // 2,50% of 1234,56
}

TEST_F(BoletoFormTest, RemittanceModeAsksForTheFileAndListsTheLongAddresses)
{
    BoletoFixture::conta(1, 237, "09");
    titulo(1, 1, "1");
    // The fixture's address is short; this one has 42 characters, enough to put the client on the
    // list of long addresses.
    exec("UPDATE CLIENTES SET CL_ENDERECO = 'RUA DAS FLORES AMARELAS DO JARDIM BOTANICO'");
    auto f = abrir();
    conta(*f, "1");
    f->rgRemessa->click();
    EXPECT_EQ(f->BtnImprimir->text(), "Gerar Remessa");
    EXPECT_TRUE(f->gbInstrucoesRemessa->isEnabled());
    EXPECT_FALSE(f->edtImprimeItens->isChecked());
    // With no file name the run must stop before it creates anything; the title is still there for
    // the second click.
    f->BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList({"Informe o nome do arquivo remessa."}));
    boxes_->clear();
    f->edtArquivo->setText(home() + "/cb0101.rem");
    f->BtnImprimir->click();
    EXPECT_EQ(textos(), QStringList({"Arquivo gerado com sucesso."}));
    EXPECT_TRUE(QFile::exists(home() + "/cb0101.rem"));
    // The order counts: the preview comes first and the address list after it.
    EXPECT_EQ(dialogos, QStringList({"kv::ui::TFrmQckrptPreview", "kv::finance_collection::TFrmBoletoErroEnd"}));
    EXPECT_EQ(linhasDaLista, 1);
    EXPECT_EQ(f->emissao().Cobranca.Titulos.size(), 1);
    // The title had no aviso before, so the remittance is what marked it.
    EXPECT_FALSE(scalar("SELECT TI_AVISO FROM CLITITULOS").toString().isEmpty());

    f->rgImprimir->click();
    EXPECT_EQ(f->BtnImprimir->text(), "&Imprimir");
    EXPECT_FALSE(f->gbInstrucoesRemessa->isEnabled());
    // Going back to printing drops the file name, so a later remittance has to ask for it again.
    EXPECT_TRUE(f->edtArquivo->text().isEmpty());
}

TEST_F(BoletoFormTest, ClosingKeepsTheOptionsAndReleasesTheAccount)
{
    BoletoFixture::conta(1, 237, "09");
    titulo(1, 1, "1");
    {
        auto f = abrir();
        conta(*f, "1");
        f->mmInstrucoes->setPlainText("LINHA UM\nLINHA DOIS");
        f->edtMulta->setText("2");
        f->edtProtesto->setText("05");
        f->BtnImprimir->click();
        // Set by hand after the printing, so that the 'N' read below can only have been written by
        // closing the form.
        exec("UPDATE CONTAS SET CT_LOCADO = 'S'");
        f->close();
    }
    EXPECT_EQ(scalar("SELECT CT_LOCADO FROM CONTAS").toString(), "N");
    // Each line of the memo has its own numbered key; the second line is under mmInstrucoes2.
    EXPECT_EQ(LerIni("FRMPrintBoleto", "mmInstrucoes2", "", "KVMARLO.INI"), "LINHA DOIS");
    auto g = abrir();
    EXPECT_EQ(g->mmInstrucoes->toPlainText(), "LINHA UM\nLINHA DOIS");
    EXPECT_EQ(g->edtMulta->text(), "2");
    EXPECT_EQ(g->edtProtesto->text(), "05");
}

// Printing, the company issues the boleto itself whatever the remittance
// last remembered; the remittance takes the remembered choice.
TEST_F(BoletoFormTest, ClienteEmiteBoletoIsCheckedForPrintingAndRememberedForTheRemittance)
{
    // The empty case must come first: it stands for nothing remembered, and the later cases leave
    // their value in the INI file.
    for (const char* lembrado : {"", "N", "S"}) {
        if (*lembrado)
            GravarIni("FRMPrintBoleto", "cbEmissao", lembrado, "KVMARLO.INI");
        auto f = abrir();
        ASSERT_TRUE(f->rgImprimir->isChecked());
        EXPECT_TRUE(f->cbEmissao->isChecked()) << lembrado;
        f->rgRemessa->click();
        // Only a remembered "S" checks the box; with nothing remembered it is unchecked, like "N".
        EXPECT_EQ(f->cbEmissao->isChecked(), QByteArray(lembrado) == "S") << lembrado;
        f->rgImprimir->click();
        EXPECT_TRUE(f->cbEmissao->isChecked()) << lembrado;
    }
}

// The client, type and account edits have their search buttons, as F2 does;
// a form fixed on one title offers none.
TEST_F(BoletoFormTest, TheClientTypeAndAccountSearchButtonsFillTheirFields)
{
    BoletoFixture::conta(1, 33);
    // The fixture's client has no such name, and it is what the form shows beside the code.
    exec("UPDATE CLIENTES SET CL_FANTASIA = 'PAGADOR'");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (81, '0001', '0003', "
         "'BOLETO')");
    auto f = abrir();
    f->EmpresaTitulos = "0001";
    for (QAction* a : {f->spCliente, f->spTipo, f->spConta}) {
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled()) << qPrintable(a->objectName());
    }
    // Prepares the row that the next search will pick, so it has to come before the trigger.
    kv::test::escolherNaPesquisa("CFCODIGO", 1);
    f->spCliente->trigger();
    EXPECT_EQ(f->edtClienteInicial->text(), "00001");
    EXPECT_EQ(f->stClienteInicial->text(), "PAGADOR");
    EXPECT_EQ(f->edtClienteInicial->property("tag").toInt(), 1);
    kv::test::escolherNaPesquisa("TP_REGISTRO", 81);
    f->spTipo->trigger();
    EXPECT_EQ(f->edtTipo->text(), "0003");
    EXPECT_EQ(f->sTipo->text(), "BOLETO");
    // The edit shows the code 0003, while its tag keeps the record number 81; the two differ here
    // so that a mix-up would show.
    EXPECT_EQ(f->edtTipo->property("tag").toInt(), 81);
    kv::test::escolherNaPesquisa("CT_CODIGO", 1);
    f->spConta->trigger();
    EXPECT_EQ(f->edtConta->text(), "1");
    EXPECT_EQ(f->staticTextConta->text(), "001234 5 / 0005678901 6 BANCO 33");
    EXPECT_EQ(f->CodigoBanco, "033");
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    f->resize(700, 600);
    kv::test::takeShot(*f, "TFRMPrintBoleto-pesquisas");

    auto um = std::make_unique<TFRMPrintBoleto>();
    // Set before the form is shown, as a caller that fixes one title does.
    um->RegistroTitulo = 10;
    um->show();
    for (QAction* a : {um->spCliente, um->spTipo, um->spConta})
        EXPECT_FALSE(a->isEnabled()) << qPrintable(a->objectName());
}

TEST_F(BoletoFormTest, TheLongAddressListPrintsOnlyWhenItHasEntries)
{
    // Keeps this preview from being saved under the file name used for the boleto's picture.
    previewTirado = true;
    TFrmBoletoErroEnd lista;
    // The list is still empty, so the button must not open a preview.
    lista.BtnImprimirClick();
    EXPECT_TRUE(dialogos.isEmpty());
    lista.Carregar({{"00001", "CLIENTE", "A", "A B"}});
    EXPECT_EQ(lista.Grid->item(0, 3)->text(), "A B");
    lista.BtnImprimirClick();
    EXPECT_EQ(dialogos, QStringList({"kv::ui::TFrmQckrptPreview"}));
}

}  // namespace

namespace {

TEST_F(BoletoFormTest, TheMessageMemoTakesFourLinesAndEnterElsewhereMovesOn)
{
    BoletoFixture::conta(1, 33);
    auto f = abrir();
    conta(*f, "1");
    f->mmInstrucoes->setFocus();
    f->mmInstrucoes->setPlainText("UM\nDOIS\nTRES");
    // Return splits the text at the cursor, so the cursor goes to the end to add an empty fourth
    // line.
    f->mmInstrucoes->moveCursor(QTextCursor::End);
    kv::test::pressKey(f->mmInstrucoes, Qt::Key_Return);
    EXPECT_EQ(f->mmInstrucoes->blockCount(), 4);
    EXPECT_TRUE(textos().isEmpty());
    // Four lines are the limit: the key is swallowed, the text stays as it was and the message
    // appears.
    kv::test::pressKey(f->mmInstrucoes, Qt::Key_Return);
    EXPECT_EQ(f->mmInstrucoes->blockCount(), 4);
    EXPECT_EQ(textos(), QStringList({"O número máximo de linhas permitido são 4 com 80 colunas."}));

    f->edtTipo->setFocus();
    kv::test::pressKey(f->edtTipo, Qt::Key_Return);
    // In a one-line edit Return acts like Tab, so the focus must have left it.
    EXPECT_NE(QApplication::focusWidget(), f->edtTipo);
}

}  // namespace

}  // namespace kv::finance_collection
