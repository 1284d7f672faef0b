/*
 * Drives the four cheque windows from end to end: each test fills the widgets, calls the handlers
 * and checks the message boxes recorded in boxes_, the print written to a file, and the rows left
 * in FORTITULOS, COPIACHEQUE and BANCOMOV. Setting a field's text does not run its lookup, so a
 * test calls the field's Exit handler by hand before using what the lookup loads. Answers to
 * questions are queued with boxes_->reply before the handler that asks. Tests that emit or settle
 * open the user session before building the window.
 */
#include "ChequeFixture.h"
#include "db/DataSet.h"
#include "finance/bank/forms/BankForms.h"
#include "finance/bank/forms/TFRMCancelaCopiaCheque.h"
#include "finance/bank/forms/TFRMChequeAvulso.h"
#include "finance/bank/forms/TFRMEmissaoCheque.h"
#include "finance/bank/forms/TFrmCancelaCheque.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace kv::finance::bank {
namespace {

class ChequeWindowsTest : public test::ChequeFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the fixture is in place before the second connection is
        // opened.
        ChequeFixture::SetUp();
        openSecondConnection();  // where the user's accounts are checked
    }
    // Counts the boxes whose whole text equals texto. A count can show that a question was asked
    // once or not at all, which looking at the last box cannot do when others come after it.
    int perguntas(const QString& texto)
    {
        int n = 0;
        for (const auto& b : boxes_->shown())
            if (b.text == texto)
                ++n;
        return n;
    }
    static void periodo(TFRMEmissaoCheque& f)
    {
        f.maDTInicial->setText("01/03/2026");
        f.maDTFinal->setText("31/03/2026");
    }
    // Shared by the test that expects this question once and the one that expects it zero times.
    // With separate copies, a slip in the second would let its zero pass for the wrong reason.
    const QString baixaAutomatica =
        "A impressão foi concluída com sucesso? Deseja efetuar a Baixa Automática?";
};

TEST_F(ChequeWindowsTest, TheFourWindowsOpenByClassName)
{
    // Registers the classes first, since create looks them up by name.
    installBankForms();
    for (const char* nome :
         {"TFRMEmissaoCheque", "TFRMChequeAvulso", "TFRMCancelaCopiaCheque", "TFrmCancelaCheque"}) {
        QWidget* w = ui::RegisterForms::create(nome);
        ASSERT_NE(w, nullptr) << nome;
        // The object name is the class name without its leading T, so "FRMEmissaoCheque" stands
        // for TFRMEmissaoCheque.
        EXPECT_EQ("T" + w->objectName(), QString(nome));
        // With this attribute a window frees itself when closed. These are never closed, so the
        // test deletes them itself.
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        delete w;
    }
}

// The account proposes its next number; "Total por Dia" takes the bank's
// name as payee, and needs an account; an account without a layout is
// refused; the settlement needs the right to settle.
TEST_F(ChequeWindowsTest, TheEmissionWindowLoadsTheAccount)
{
    {
        // Built with no session open: the settlement box starts unchecked and its group disabled.
        // The block destroys this window before the session below begins.
        TFRMEmissaoCheque semDireito;
        EXPECT_FALSE(semDireito.ChBoBaixaAutomatica->isChecked());
        EXPECT_FALSE(semDireito.GroupBox1->isEnabled());
    }
    // The session must exist before the window is built, because the settlement box is already
    // checked on the fresh form, with no handler called in between.
    kv::test::LoggedUserSession su(users::kSuperUsuario);
    TFRMEmissaoCheque f;
    EXPECT_TRUE(f.ChBoBaixaAutomatica->isChecked());
    EXPECT_EQ(f.maDTEmissao->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    // With no account there is no bank name to use as payee, so the click is answered with a
    // message and the box goes back to unchecked.
    f.ckbDia->click();
    EXPECT_EQ(boxes_->last().text, "Favor informar uma conta.");
    EXPECT_FALSE(f.ckbDia->isChecked());
    // A refused account is erased from the field and conta() stays 0, so the window is not left
    // holding an account it cannot print for.
    f.EdConta->setText("80");
    f.EdContaExit();
    EXPECT_EQ(boxes_->last().text, "Não existe Lay-Out cadastrado para esta conta, verifique!!!");
    EXPECT_TRUE(f.EdConta->text().isEmpty());
    EXPECT_EQ(f.conta(), 0);
    f.EdConta->setText("70");
    f.EdContaExit();
    EXPECT_EQ(f.EdNumCheque->text(), "000001");
    EXPECT_TRUE(f.StConta->text().startsWith("BANCO UM - 1234 - 98765")) << f.StConta->text().toStdString();
    f.ckbDia->click();
    EXPECT_EQ(f.EdFavorecido->text(), "BANCO UM");
    // The type is padded to four digits on leaving the field: "3" shows as "0003", while
    // tipoRegistro() gives the plain 3.
    f.EdTipo->setText("3");
    f.EdTipoExit();
    EXPECT_EQ(f.EdTipo->text(), "0003");
    EXPECT_EQ(f.tipoRegistro(), 3);
    f.EdTipo->setText("99");
    f.EdTipoExit();
    EXPECT_EQ(boxes_->last().text, "Tipo não cadastrado.");
    f.maFornecedor->setText("00001");
    f.maFornecedorExit();
    EXPECT_EQ(f.stFornecedor->text(), "PAPELARIA CENTRAL LTDA");
    f.maFornecedor->setText("777");
    f.maFornecedorExit();
    EXPECT_EQ(boxes_->last().text, "Fornecedor não cadastrado.");
}

// An emission from the window: the cheques are written and printed, then one
// question settles the titles of every printed cheque; the next number is
// proposed.
TEST_F(ChequeWindowsTest, TheEmissionWritesPrintsAndSettlesOnOneAnswer)
{
    kv::test::LoggedUserSession su(users::kSuperUsuario);
    const QString arquivo = impressoraEmArquivo("cheques.prn");
    TFRMEmissaoCheque f;
    // With this box off the print goes to the file that the test reads below.
    f.ChBoVisualiza->setChecked(false);
    periodo(f);
    f.EdConta->setText("70");
    f.EdContaExit();
    // Replaces the number proposed by the account. Three titles fall in the period, so they take
    // 000100, 000101 and 000102, and 000103 is proposed afterwards.
    f.EdNumCheque->setText("100");
    f.EdTipo->setText("0003");
    f.EdTipoExit();
    f.edtHistorico->setText("PAGAMENTO");
    // An empty date mask still holds its slashes, so the text is not empty, yet it must be refused
    // as a date.
    f.maDTInicial->setText("  /  /    ");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Data inicial inválida.");
    periodo(f);
    // The replies are taken in the order the boxes appear: Ok for the success notice, then Yes for
    // the settlement question.
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::Yes);
    f.BtnImprimirClick();
    EXPECT_EQ(perguntas("Cheques emitidos com sucesso."), 1);
    // Asked once for the whole run, although three cheques were printed.
    EXPECT_EQ(perguntas(baixaAutomatica), 1);
    EXPECT_FALSE(ler(arquivo).isEmpty());
    EXPECT_EQ(
        scalar("select count(*) from FORTITULOS where TI_BAIXADO = 'S' and TI_REGISTRO in (101, 102, 103)")
            .toInt(),
        3);
    // The inner select puts the titles in key order, so the joined text shows which cheque paid
    // which: 101 got 000100, 102 got 000101 and 103 got 000102.
    EXPECT_EQ(scalar("select list(TI_CHEQUE) from (select TI_CHEQUE from FORTITULOS where TI_REGISTRO in "
                     "(101, 102, 103) order by TI_REGISTRO)")
                  .toString(),
              "000100,000101,000102");
    EXPECT_EQ(f.EdNumCheque->text(), "000103");
    EXPECT_EQ(f.Gauge1->value(), 100);

    // Nothing left in the period.
    f.BtnImprimirClick();
    // The dates are unchanged, but the first run settled the titles, and a settled title is not
    // picked for a new cheque.
    EXPECT_EQ(boxes_->last().text, "Não há titulos neste período.");
}

// A print that fails names its cheque; nothing printed, nothing asked.
TEST_F(ChequeWindowsTest, AFailedPrintNamesTheChequeAndSettlesNothing)
{
    kv::test::LoggedUserSession su(users::kSuperUsuario);
    // The folder does not exist, so the print fails when the file is to be written, after the
    // cheques have been recorded.
    impressoraEmArquivo("nao/existe/cheques.prn");
    TFRMEmissaoCheque f;
    f.ChBoVisualiza->setChecked(false);
    periodo(f);
    f.EdConta->setText("70");
    f.EdContaExit();
    f.EdNumCheque->setText("100");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Favor informar um tipo.");
    // The missing type is caught before anything is written, so the later count of three copies
    // comes from the second click alone.
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 0);
    f.EdTipo->setText("0003");
    f.EdTipoExit();
    f.BtnImprimirClick();
    // The printer's own reason follows.
    EXPECT_EQ(
        perguntas("Erro na impressão do cheque 000100\rfavor imprimir novamente.\rImpressora não preparada\r"
                  "A pasta do arquivo de impressão " +
                  home() + "/nao/existe/cheques.prn não existe."),
        1);
    // A failed print is not reported as a success.
    EXPECT_EQ(perguntas("Cheques emitidos com sucesso."), 0);
    EXPECT_EQ(perguntas(baixaAutomatica), 0);
    // The copies are recorded before printing and stay after the failure: three rows, although no
    // cheque came out.
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 3);
    // This one settled title is not from the emission, whose settlement question was never asked.
    EXPECT_EQ(scalar("select count(*) from FORTITULOS where TI_BAIXADO = 'S'").toInt(), 1);
}

// The one-off window: a blank number becomes 000001; "Nominal ao Banco"
// names the bank and clicking "Integrado" without it empties the payee;
// integrated, the print records the cheque and proposes the next number.
TEST_F(ChequeWindowsTest, TheOneOffWindowPrintsAndRecords)
{
    const QString arquivo = impressoraEmArquivo("avulso.prn");
    TFRMChequeAvulso f;
    EXPECT_EQ(f.MaEdDataEmissao->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    f.EdConta->setText("70");
    f.EdContaExit();
    EXPECT_EQ(f.layout(), 5);
    // An emptied number is filled with the first one on leaving the field, rather than left blank
    // for the print.
    f.EdNumCheque->clear();
    f.EdNumChequeExit();
    EXPECT_EQ(f.EdNumCheque->text(), "000001");
    f.ChBoNominalBanco->click();
    EXPECT_EQ(f.EdFavorecido->text(), "BANCO UM");
    // Switched off again before the next step, because "Integrado" empties the payee only while
    // the bank is not the payee.
    f.ChBoNominalBanco->click();
    f.EdFavorecido->setText("FULANO");
    f.ChBoIntegradoSistema->click();
    EXPECT_TRUE(f.EdFavorecido->text().isEmpty());
    // Typed again after the click, which has just erased the earlier name.
    f.EdFavorecido->setText("FULANO DE TAL");
    f.edValor->setText("1.500,00");
    f.edHistorico->setText("ADIANTAMENTO");
    f.MaEdDataEmissao->setText("15/03/2026");
    f.ChBoVisualiza->setChecked(false);
    // A blank locality stops the print. The other fields keep their values, so filling it in is
    // enough for the second try to succeed.
    f.EdLocalidade->clear();
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Favor informar a localidade.");
    f.EdLocalidade->setText("SAO PAULO");
    f.BtnImprimirClick();
    EXPECT_TRUE(ler(arquivo).contains("FULANO DE TAL"));
    // Number and payee are joined into one text so that a single scalar checks both columns of the
    // recorded cheque.
    EXPECT_EQ(scalar("select CC_NUMCHEQUE || CC_PORTADOR from COPIACHEQUE").toString(),
              "000001FULANO DE TAL");
    // The typed "1.500,00" uses a point for thousands and a comma for decimals. The cast cuts the
    // stored value to two decimals, giving 1500.00 in front of the history.
    EXPECT_EQ(scalar("select cast(MB_VALOR as numeric(15, 2)) || MB_HISTORICO from BANCOMOV").toString(),
              "1500.00ADIANTAMENTO");
    EXPECT_EQ(f.EdNumCheque->text(), "000002");
    EXPECT_EQ(f.edValor->text(), "0,00");
    // Goes back to the number just recorded. The value was reset to 0,00 by the print, yet the
    // duplicate number is what the window reports.
    f.EdNumCheque->setText("000001");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Cheque já Emitido.");

    f.EdConta->setText("80");
    f.EdContaExit();
    EXPECT_EQ(boxes_->last().text, "Não existe Lay-Out cadastrado para esta conta, verifique!!!");
    // Unlike the emission window, this one leaves the refused account in the field.
    EXPECT_EQ(f.EdConta->text(), "80");
}

// The copy list: dates required, the copies and their titles (a settled one
// painted light blue), the deletion asked and the list read again.
TEST_F(ChequeWindowsTest, TheCopyListShowsAndDeletes)
{
    // Copy 1 holds two titles, 101 still open and 104 already settled. Copy 2 has no titles, which
    // is what makes it deletable further on.
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA) VALUES "
         "(1, 7, '000150', 'PAPELARIA CENTRAL', '2026-03-10')");
    exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (1, 1, 101)");
    exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (2, 1, 104)");
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA) VALUES "
         "(2, 7, '000151', 'AVULSO', '2026-03-11')");
    TFRMCancelaCopiaCheque f;
    f.BtnLocalizarClick();
    EXPECT_EQ(boxes_->last().text, "Informe o Intervaldo de Data!");
    f.MaDataI->setText("01/03/2026");
    f.MaDataF->setText("31/03/2026");
    f.BtnLocalizarClick();
    // Asserted, not just expected, because item() returns null for a missing row and the next
    // lines would dereference it.
    ASSERT_EQ(f.DBGrid1->rowCount(), 2);
    EXPECT_EQ(f.DBGrid1->item(0, 0)->text(), "000150");
    EXPECT_EQ(f.DBGrid1->item(0, 3)->text(), "98765-4");
    // The second grid follows the current row of the first, which is the first copy right after
    // the search.
    ASSERT_EQ(f.DBGrid2->rowCount(), 2);
    // The value is padded on the left to twelve characters, so the figures line up in the column.
    EXPECT_EQ(f.DBGrid2->item(0, 5)->text(), "    1.234,56");
    EXPECT_EQ(f.DBGrid2->item(0, 5)->background().color(), QColor(Qt::white));
    EXPECT_EQ(f.DBGrid2->item(1, 0)->background().color(), QColor::fromRgb(0xC2, 0xF4, 0xFE));
    // The total adds the titles of the current copy: 1.234,56 and 50,00 make 1.284,56.
    EXPECT_EQ(f.LbValor->text(), "Valor: 1.284,56");

    // The current copy contains a settled title, so the deletion is refused outright and no
    // question is asked.
    f.Office97Button3Click();
    EXPECT_TRUE(boxes_->last().text.startsWith("Não é possível excluir esta cópia de cheque"));
    // Moving to copy 2 reloads the titles: none, so the grid empties and the total drops to zero.
    f.DBGrid1->setCurrentCell(1, 0);
    EXPECT_EQ(f.DBGrid2->rowCount(), 0);
    EXPECT_EQ(f.LbValor->text(), "Valor: 0,00");
    boxes_->reply(MessageButton::Yes);
    f.Office97Button3Click();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir esta cópia de cheque?");
    EXPECT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 1);

    const QString arquivo = impressoraEmArquivo("copia.prn");
    f.ChBoVisualiza->setChecked(false);
    f.SpEdVias->setValue(2);
    EXPECT_TRUE(f.Office97Button2Click());
    // Copy 000150 is the only one left after the deletion. Two copies are requested, so its
    // heading must appear twice in the file.
    EXPECT_EQ(QString::fromLatin1(ler(arquivo)).count("CHEQUE: 000150"), 2);
}

// The cancellation window: the cheque found by its number as typed, then
// cancelled on Yes; a number that settled nothing is not found.
TEST_F(ChequeWindowsTest, TheCancellationWindowCancelsACheque)
{
    // Makes title 101 look paid by cheque 000100. The account is stored by its key, 7, while the
    // user types its code, 70.
    exec("UPDATE FORTITULOS SET TI_CHEQUE = '000100', CT_REGISTRO = 7, TI_BAIXADO = 'S', TI_DTABAIXA = "
         "'2026-03-12', TP_REGISTRO = 3 WHERE TI_REGISTRO = 101");
    TFrmCancelaCheque f;
    EXPECT_EQ(f.windowTitle(), "Cancelamento de Cheque ");
    EXPECT_FALSE(f.BtnCancelarCheque->isEnabled());
    f.MaContaCorrente->setText("70");
    f.MaContaCorrenteExit();
    EXPECT_EQ(f.LbBancoNome->text(), "BANCO UM");
    f.MaskEdit_Cheque->setText("555");
    f.MaskEdit_ChequeExit();
    EXPECT_EQ(boxes_->last().text, "Cheque não encontrado.");
    EXPECT_EQ(boxes_->last().caption, "KV MARLO");
    // Typed without zeros, it still finds the cheque stored as 000100.
    f.MaskEdit_Cheque->setText("100");
    f.MaskEdit_ChequeExit();
    EXPECT_TRUE(f.BtnCancelarCheque->isEnabled());
    // Once found, the number is locked so that the cheque shown and the one cancelled stay the
    // same.
    EXPECT_FALSE(f.MaskEdit_Cheque->isEnabled());
    EXPECT_EQ(f.LbValor->text(), "1.234,56");
    EXPECT_EQ(f.LbPortador->text(), "JOAO DA SILVA");
    // No leaves the title settled and unlocks the number. The cheque has to be looked up again
    // before the next attempt.
    boxes_->reply(MessageButton::No);
    f.BtnCancelarChequeClick();
    EXPECT_TRUE(f.MaskEdit_Cheque->isEnabled());
    EXPECT_EQ(scalar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 101").toString(), "S");
    f.MaskEdit_Cheque->setText("100");
    f.MaskEdit_ChequeExit();
    boxes_->reply(MessageButton::Yes);
    f.BtnCancelarChequeClick();
    EXPECT_EQ(boxes_->last().text, "Cheque Cancelado Com Exíto");
    EXPECT_EQ(scalar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 101").toString(), "N");
    // Cancelling reopens the title and leaves exactly one movement under this number marked as
    // cancelled.
    EXPECT_EQ(scalar("select count(*) from BANCOMOV where MB_CHEQUE_CANCELADO = 'S' and MB_DOCUMENTO = "
                     "'000100'")
                  .toInt(),
              1);
    EXPECT_FALSE(f.BtnCancelarCheque->isEnabled());
    EXPECT_TRUE(f.MaskEdit_Cheque->text().isEmpty());
}

// F2 on the cheque number searches the pending debit documents (grid 47) and
// puts the one chosen in the field.
TEST_F(ChequeWindowsTest, TheDocumentSearchFillsTheChequeNumber)
{
    // Three movements of the same account, of which only 901 qualifies: 902 is of the other kind,
    // and 903 is already settled.
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_EFETIVADO) VALUES (901, 7, 'C', 10, '000100', '2026-03-01', 'N')");
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_EFETIVADO) VALUES (902, 7, 'D', 10, '000200', '2026-03-01', 'N')");
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_DATAEFETIVA, MB_EFETIVADO) VALUES (903, 7, 'C', 10, '000300', '2026-03-01', '2026-03-02', 'S')");
    QStringList listados;
    int grade = 0;
    // The driver stands in for the user while the dialog is modal, so it must be set before
    // BtnDocClick opens the search. Each early exit rejects the dialog, and the checks after the
    // call then fail instead of the test waiting for input.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
        if (!pesquisa)
            return int(QDialog::Rejected);
        grade = pesquisa->grid() ? pesquisa->grid()->CodGrid() : -1;
        pesquisa->show();
        pesquisa->SpBtPesquisaClick();
        db::DataSet* q = pesquisa->query();
        if (!q || !q->isOpen())
            return int(QDialog::Rejected);
        for (q->first(); !q->eof(); q->next())
            listados << q->field("MB_DOCUMENTO").asString();
        // The double click accepts the current row, so the cursor is moved to the wanted document
        // first.
        if (!q->locate("MB_DOCUMENTO", "000100"))
            return int(QDialog::Rejected);
        pesquisa->DBGrid1DblClick();
        return pesquisa->result();
    });
    TFrmCancelaCheque f;
    f.BtnDocClick();
    // The driver refers to local variables of this test and must not outlive them.
    ModalRunner::setDriver({});
    EXPECT_EQ(grade, 47);
    EXPECT_EQ(listados, QStringList{"000100"});
    EXPECT_EQ(f.MaskEdit_Cheque->text(), "000100");
}

TEST_F(ChequeWindowsTest, Screenshots)
{
    kv::test::LoggedUserSession su(users::kSuperUsuario);
    {
        TFRMEmissaoCheque f;
        periodo(f);
        f.EdConta->setText("70");
        f.EdContaExit();
        f.maFornecedor->setText("00001");
        f.maFornecedorExit();
        // A false return means no folder for the pictures was set, so the whole test is skipped
        // here and the later shots need no check of their own.
        if (!kv::test::takeShot(f, "TFRMEmissaoCheque"))
            GTEST_SKIP() << "KV_SHOTS not set";
    }
    {
        TFRMChequeAvulso f;
        f.EdConta->setText("70");
        f.EdContaExit();
        // Clicked before the payee is typed, because the click empties that field.
        f.ChBoIntegradoSistema->click();
        f.EdFavorecido->setText("FULANO DE TAL");
        kv::test::takeShot(f, "TFRMChequeAvulso");
    }
    {
        exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA) VALUES "
             "(1, 7, '000150', 'PAPELARIA CENTRAL', '2026-03-10')");
        exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (1, 1, 101)");
        exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (2, 1, 104)");
        TFRMCancelaCopiaCheque f;
        f.MaDataI->setText("01/03/2026");
        f.MaDataF->setText("31/03/2026");
        f.BtnLocalizarClick();
        kv::test::takeShot(f, "TFRMCancelaCopiaCheque");
    }
    {
        // Without a title settled by this cheque the window would find nothing and the picture
        // would show it empty.
        exec("UPDATE FORTITULOS SET TI_CHEQUE = '000100', CT_REGISTRO = 7, TI_BAIXADO = 'S', TI_DTABAIXA = "
             "'2026-03-12' WHERE TI_REGISTRO = 102");
        TFrmCancelaCheque f;
        f.MaContaCorrente->setText("70");
        f.MaContaCorrenteExit();
        f.MaskEdit_Cheque->setText("100");
        f.MaskEdit_ChequeExit();
        kv::test::takeShot(f, "TFrmCancelaCheque");
    }
}

}  // namespace
}  // namespace kv::finance::bank
