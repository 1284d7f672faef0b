/*
 * Drives the bank windows from code against the fixture's database and checks three things: what
 * their fields show, which message boxes appear, and what ends up in the tables or the print file.
 * Windows opened modally are answered by a driver function that inspects the dialog and returns a
 * result; the others are built on the stack and their handlers called directly. Answers to
 * questions are queued before the click that asks them. Fields are filled first and their exit
 * handler run next, because later steps depend on what that handler looked up. The printer is
 * chosen through saved settings, so printing tests set those before the click.
 */
#include "ChequeFixture.h"
#include "finance/bank/BankServices.h"
#include "finance/bank/forms/BankForms.h"
#include "finance/bank/forms/TFrmSelecaoCheque.h"
#include "finance/bank/forms/TFrmSelecaoCopia.h"
#include "finance/bank/forms/TFrmTransfRec.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/OpenForm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kv::finance::bank {
namespace {

class ChequeFormsTest : public test::ChequeFixture {
protected:
    // The drivers capture locals of the test body by reference. One left installed would write to
    // dead variables if a later test opened a dialog, so it is cleared before the database is torn
    // down.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        ChequeFixture::TearDown();
    }
    // Copies the list's lines out as text, so that they can still be checked once the dialog is
    // gone.
    QStringList textos(const QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
};

// From the payable title form's "&Emissão Cheques": the list holds exactly
// that title.
TEST_F(ChequeFormsTest, TheTitleFormsRequestFillsTheList)
{
    installBankForms();
    QStringList mostrado;
    // Runs in place of the user while the dialog is alive; its fields must be read here, since the
    // dialog belongs to the opening call.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* f = qobject_cast<TFrmSelecaoCheque*>(&d))
            mostrado = textos(f->LiBoLancamentos);
        return int(QDialog::Rejected);
    });
    ChequeIssueRequest pedido;
    pedido.titulo = 102;
    const auto aberto =
        ui::openForm<ChequeIssueRequest, ChequeIssueResult>(nullptr, "TFrmSelecaoCheque", pedido);
    // The driver rejects the dialog and a value is still expected: it tells that the window was
    // opened, not that it was accepted.
    EXPECT_TRUE(aberto.has_value());
    ASSERT_EQ(mostrado.size(), 1);
    // The title's key fills a column of ten, left aligned: 102 and seven spaces.
    EXPECT_TRUE(mostrado.at(0).startsWith("102       "));

    // The portfolio's selection with the type of its current row.
    int tipo = -1;
    QString codigoTipo;
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* f = qobject_cast<TFrmSelecaoCheque*>(&d)) {
            mostrado = textos(f->LiBoLancamentos);
            // Starting from -1, the 3 checked below can come only from this read.
            tipo = f->tipoRegistro();
            codigoTipo = f->EdTipo->text();
        }
        return int(QDialog::Rejected);
    });
    ChequeIssueRequest carteira;
    carteira.titulos = {101, 103, 104};  // 104 is settled
    carteira.tipoCodigo = "0003";
    carteira.tipoRegistro = 3;
    const auto daCarteira =
        ui::openForm<ChequeIssueRequest, ChequeIssueResult>(nullptr, "TFrmSelecaoCheque", carteira);
    EXPECT_TRUE(daCarteira.has_value());
    // Three titles were asked for and two are listed: the settled 104 is dropped without making
    // the request fail.
    EXPECT_EQ(mostrado.size(), 2);
    EXPECT_EQ(tipo, 3);
    EXPECT_EQ(codigoTipo, "0003");
    bool copia = false;
    ModalRunner::setDriver([&](QDialog& d) {
        copia = qobject_cast<TFrmSelecaoCopia*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    const auto copiaAberta =
        ui::openForm<ChequeCopyRequest, ChequeCopyResult>(nullptr, "TFrmSelecaoCopia", {});
    EXPECT_TRUE(copiaAberta.has_value());
    EXPECT_TRUE(copia);
}

// The account proposes its next number and the payee; an account without a
// layout is refused; a second company empties and disables the type.
TEST_F(ChequeFormsTest, TheIssueWindowChecksTheAccountAndTheType)
{
    TFrmSelecaoCheque form;
    form.show();
    form.adicionarTitulo(101);
    form.EdConta->setText("70");
    // Setting the text does not fire the field's end of editing, so the exit handler that looks up
    // the account is called by hand.
    form.EdContaExit();
    // Account 70 has no last cheque, so its numbering starts at 1, padded to six digits.
    EXPECT_EQ(form.EdNumCheque->text(), "000001");
    EXPECT_EQ(form.EdFavorecido->text(), "JOAO DA SILVA");  // one title: its bearer
    EXPECT_EQ(form.layout(), 5);
    form.adicionarTitulo(103);
    // Leaving the account again works out the payee afresh, now with two titles in the list.
    form.EdContaExit();
    EXPECT_EQ(form.EdFavorecido->text(), "PAGUE-SE A");  // more: the layout's text
    // 1.234,56 of title 101 plus 10,00 of title 103.
    EXPECT_EQ(form.LbTotal->text(), "Total dos Lançamentos -> 1.244,56");

    form.EdConta->setText("80");
    form.EdContaExit();
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Não existe Lay-Out cadastrado para esta conta, verifique!!!");
    // The number is still proposed without a layout: 000123 plus one.
    EXPECT_EQ(form.EdNumCheque->text(), "000124");
    // The layout 5 found for account 70 must not survive the change of account, or the cheque
    // would print in the wrong positions.
    EXPECT_EQ(form.layout(), -1);
    const int antes = boxes_->count();
    form.BtnImprimirClick();  // nothing prints on another bank's layout
    // The count must grow, because the last box alone could be the one left by the account check.
    ASSERT_GT(boxes_->count(), antes);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 0);

    form.ChBoBaixaAutomatica->setChecked(true);
    form.EdTipo->setText("3");
    form.EdTipoExit();
    EXPECT_EQ(form.tipoRegistro(), 3);
    // The typed 3 is padded to the four digits under which the type is stored.
    EXPECT_EQ(form.EdTipo->text(), "0003");
    // Title 105 belongs to 0002 while the others are of 0001, so no single company is left in
    // which to look up the type.
    form.adicionarTitulo(105);
    EXPECT_TRUE(form.EdTipo->text().isEmpty());
    EXPECT_FALSE(form.EdTipo->isEnabled());
    EXPECT_EQ(form.tipoRegistro(), 0);

    form.LiBoLancamentos->selectAll();
    form.Button1Click();
    EXPECT_EQ(form.LiBoLancamentos->count(), 0);
    // Removing every line leaves a total of 0,00; the label without a figure belongs to a list
    // that was cleared.
    EXPECT_EQ(form.LbTotal->text(), "Total dos Lançamentos -> 0,00");
    // With the lines gone there is no second company, so the type can be chosen again.
    EXPECT_TRUE(form.EdTipo->isEnabled());

    // "Verso do Cheque" and "Cheque Avulso" exclude each other.
    form.ChBoVerso->setChecked(true);
    EXPECT_FALSE(form.ChBoAvulso->isEnabled());
    form.ChBoVerso->setChecked(false);
    EXPECT_TRUE(form.ChBoAvulso->isEnabled());
    form.ChBoAvulso->setChecked(true);
    EXPECT_FALSE(form.ChBoVerso->isEnabled());
}

// "&Imprimir" prints the cheque and records it; the ATIVA question stops the
// print of another company's account on No; an issued number is refused.
TEST_F(ChequeFormsTest, PrintingRecordsTheChequeAndAsksBeforeSettling)
{
    // Saved before the click, so that the cheque's bytes land in a file whose presence shows
    // whether anything was printed.
    const QString arquivo = impressoraEmArquivo("cheque.prn");
    TFrmSelecaoCheque form;
    form.show();
    form.adicionarTitulo(101);
    form.adicionarTitulo(103);
    form.EdConta->setText("70");
    form.EdContaExit();
    form.ChBoBaixaAutomatica->setChecked(true);
    form.EdTipo->setText("0003");
    form.EdTipoExit();
    form.edtHistorico->setText("PAGAMENTO");
    // Replies are taken in the order they are queued, which has to match the order of the titles
    // in the list.
    boxes_->reply(MessageButton::Yes);  // title 101
    boxes_->reply(MessageButton::No);   // title 103
    form.BtnImprimirClick();
    EXPECT_FALSE(ler(arquivo).isEmpty());
    EXPECT_EQ(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").toString(), "000001");
    EXPECT_EQ(scalar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 101").toString(), "S");
    // N and the number together: answering No leaves the title open but still marks it with the
    // cheque that pays it.
    EXPECT_EQ(scalar("select TI_BAIXADO || TI_CHEQUE from FORTITULOS where TI_REGISTRO = 103").toString(),
              "N000001");
    // The question is counted by its exact text, since other boxes may be shown too; two titles
    // must give two questions.
    int perguntas = 0;
    for (const auto& b : boxes_->shown())
        if (b.text == "A impressão foi concluída com sucesso? Deseja efetuar a Baixa Automática?")
            ++perguntas;
    EXPECT_EQ(perguntas, 2);
    // The window is ready for the next cheque.
    EXPECT_EQ(form.LiBoLancamentos->count(), 0);
    EXPECT_EQ(form.LbTotal->text(), "Total dos Lançamentos ->");
    // Proposed from the 000001 just recorded on the account, without leaving the field again.
    EXPECT_EQ(form.EdNumCheque->text(), "000002");
    EXPECT_TRUE(form.EdFavorecido->text().isEmpty());

    // The same number again: refused before anything prints.
    QFile::remove(arquivo);
    form.adicionarTitulo(102);
    // Types over the proposed 000002 to force a number that account 7 has already used.
    form.EdNumCheque->setText("000001");
    form.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Cheque já Emitido.");
    EXPECT_FALSE(QFile::exists(arquivo));

    // An account of another company: No stops silently.
    exec("UPDATE CONTAS SET CECODEMP = '0002' WHERE CT_REGISTRO = 7");
    // 000002 is still free, so the refusal of a repeated number cannot be what stops this print.
    form.EdNumCheque->setText("000002");
    boxes_->reply(MessageButton::No);
    const int antes = boxes_->count();
    form.BtnImprimirClick();
    // Exactly one more box, the question itself: no error or notice follows the No.
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_TRUE(boxes_->last().text.contains("Conta selecionada não pertence à empresa ATIVA!"));
    EXPECT_FALSE(QFile::exists(arquivo));
    // The one copy is that of the first print; neither refused attempt added another.
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 1);
}

// A print that fails records nothing and says why: the printer's own reason
// (a folder or a port this computer lacks) follows the window's sentence.
TEST_F(ChequeFormsTest, AFailedPrintRecordsNothingAndSaysWhy)
{
    const QString pasta = home() + "/nao/existe/cheque.prn";
    // Pairs of printer path and expected reason; an empty path stands for printing to a port.
    QList<std::pair<QString, QString>> destinos{
        {pasta, "A pasta do arquivo de impressão " + pasta + " não existe."}};
    // Port names count from 1 and devices from 0, so lpt9 is /dev/lp8. The case is left out where
    // that device exists, as the print could then succeed.
    if (!QFile::exists("/dev/lp8"))
        destinos.append({QString(), "A porta de impressão lpt9 não existe neste computador (/dev/lp8)."});
    for (const auto& [caminho, motivo] : destinos) {
        TConfigurarImpressora c;
        c.Tipo = "1";
        c.Porta = caminho.isEmpty() ? "9" : "1";
        c.PathImpressora = caminho;
        c.Gravar();
        TFrmSelecaoCheque form;
        form.adicionarTitulo(101);
        form.EdConta->setText("70");
        form.EdContaExit();
        form.BtnImprimirClick();
        EXPECT_EQ(boxes_->last().text,
                  "O cheque não foi impresso; nada foi gravado.\rImpressora não preparada\r" + motivo);
        EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 0);
        // Still null: the failed print uses up no number, and 000001 stays the next one.
        EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
        // The title stays in the list, so the user can correct the printer and print again.
        EXPECT_EQ(form.LiBoLancamentos->count(), 1);
    }
    // The missing folder must not be created along the way.
    EXPECT_FALSE(QFile::exists(pasta));
}

// Copies the emission saved, printed to a port this computer lacks: the
// window says why and none is marked printed.
TEST_F(ChequeFormsTest, TheCopiesWindowSaysWhyThePortCannotPrintAndMarksNothing)
{
    if (QFile::exists("/dev/lp8"))
        GTEST_SKIP() << "this computer has /dev/lp8";
    // Titles 101, 102 and 103 get one cheque each from 000100 to 000102; 104 is settled and 105
    // belongs to another company.
    ASSERT_EQ(ChequeEmission::emitir(emissaoDeMarco()).size(), 3);
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Porta = "9";
    c.Gravar();
    TFrmSelecaoCopia form;
    form.EdConta->setText("70");
    form.EdContaExit();
    form.EdChequeInicial->setText("000100");
    form.EdChequeFinal->setText("000102");
    // Unchecked, so that the click goes to the configured printer, whose failure is what this test
    // needs.
    form.ChBoVisualiza->setChecked(false);
    EXPECT_FALSE(form.BtnImprimirClick());
    EXPECT_EQ(boxes_->last().text,
              "Impressora não preparada\rA porta de impressão lpt9 não existe neste computador (/dev/lp8).");
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 3);
    // The three copies exist, and a failed print must leave them unmarked so that they still count
    // as not printed.
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE where CC_IMPRESSO = 'S'").toInt(), 0);
    // Opening a missing device path for writing could create an ordinary file there; none may
    // appear.
    EXPECT_FALSE(QFile::exists("/dev/lp8"));
}

// The copies window proposes the account's last cheque, prints, and gives
// the signatures back to the company on closing.
TEST_F(ChequeFormsTest, TheCopiesWindowPrintsAndKeepsTheSignatures)
{
    const QString arquivo = impressoraEmArquivo("copias.prn");
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA, "
         "CC_LOCALIDADE) "
         "VALUES (1, 7, '000001', 'FULANO', '2026-03-15', 'SAO PAULO')");
    exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (1, 1, 101)");
    exec("UPDATE EMPRESAS SET EM_ASSINATURA1 = 'ANA' WHERE CECODEMP = '0001'");
    {
        TFrmSelecaoCopia form;
        EXPECT_EQ(form.EdAssinatura1->text(), "ANA");
        form.EdConta->setText("70");
        form.EdContaExit();
        // Both ends of the range start at the same number, so by default one cheque is printed.
        EXPECT_EQ(form.EdChequeInicial->text(), "000001");
        EXPECT_EQ(form.EdChequeFinal->text(), "000001");
        form.EdAssinatura2->setText("BIA");
        form.ChBoVisado->setChecked(true);
        form.SpEdVias->setValue(2);
        EXPECT_TRUE(form.BtnImprimirClick());
        const QString impresso = QString::fromLatin1(ler(arquivo));
        // Two copies were asked for, so the heading of the single cheque appears twice in the
        // file.
        EXPECT_EQ(impresso.count("| CHEQUE: 000001"), 2);
        EXPECT_TRUE(impresso.contains("Visado..: Sim"));
        kv::test::takeShot(form, "TFrmSelecaoCopia");
        // Closing is what writes the signatures to the company, so it comes before the query on
        // EMPRESAS, even though the dialog is rejected.
        form.reject();
    }
    EXPECT_EQ(scalar("select EM_ASSINATURA1 || '|' || EM_ASSINATURA2 from EMPRESAS where CECODEMP = '0001'")
                  .toString(),
              "ANA|BIA");
    // Printed, endorsed and the second signature in one text. A null in any of them would make the
    // whole concatenation null and fail the check.
    EXPECT_EQ(scalar("select CC_IMPRESSO || CC_VISADO || CC_ASSINATURA2 from COPIACHEQUE").toString(),
              "SSBIA");
}

// The transfer window: lookups on leaving each field, then "&Processar".
TEST_F(ChequeFormsTest, TheTransferWindowLooksUpAndProcesses)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (9, '0001', '00009', "
         "'FILIAL')");
    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (4, '0001', 12, 5, "
         "'RECEBIDA')");
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (6, '0001', 3, 1, "
         "'ENVIADA')");
    TFrmTransfRec form;
    form.show();
    // Setting the text does not emit the signal, so it is emitted by hand to run the lookup a user
    // triggers by leaving the field.
    const auto digitar = [](QLineEdit* e, const QString& t) {
        e->setText(t);
        emit e->editingFinished();
    };
    digitar(form.MaEdConta, "0");
    EXPECT_EQ(form.legenda(form.MaEdConta)->text(), "0 - Carteira");
    digitar(form.EdFilialOrigem, "1");
    EXPECT_EQ(form.EdFilialOrigem->text(), "0001");
    EXPECT_EQ(form.legenda(form.EdFilialOrigem)->text(), "MATRIZ LTDA");
    digitar(form.MaEdReceita, "");
    // A blank code is turned into the zeroed mask as well as being refused.
    EXPECT_EQ(form.MaEdReceita->text(), "000.000");
    EXPECT_EQ(boxes_->last().text, "Receita inválida");
    digitar(form.MaEdCliente, "");
    EXPECT_EQ(boxes_->last().text, "Cliente inválido");
    // A blank type must raise no box, which only the count can show: the last box is still the
    // client's.
    const int antes = boxes_->count();
    digitar(form.EdTipo, "");  // a blank type is accepted
    EXPECT_EQ(boxes_->count(), antes);
    digitar(form.MaEdReceita, "12.5");
    // The parts on either side of the point are padded to three digits separately: 12.5 is the
    // revenue with codes 12 and 5, not 12.500.
    EXPECT_EQ(form.MaEdReceita->text(), "012.005");
    digitar(form.MaEdCliente, "9");
    digitar(form.EdFilialDestino, "2");
    digitar(form.MaEdDespesa, "3.1");
    digitar(form.MaEdFornecedor, "1");
    EXPECT_EQ(form.legenda(form.MaEdFornecedor)->text(), "PAPELARIA");
    form.mObsOrigem->setPlainText("LINHA UM\nLINHA DOIS");

    // The other fields are valid by now, so the refusal can come only from the zero value.
    form.NuValor->setText("0");
    form.BtnProcessarClick();
    EXPECT_EQ(boxes_->last().text, "Valor inválido");
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 0);
    form.NuValor->setText("1.500,00");
    form.BtnProcessarClick();
    EXPECT_EQ(boxes_->last().text, "Processo concluido");
    // The fields keep their contents after a transfer, so a second click repeats it and the counts
    // below are two.
    form.BtnProcessarClick();  // a second transfer
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 2);
    // Both rows fold into one entry: account 0, the first line of the note in the first remark,
    // and an empty third remark.
    EXPECT_EQ(
        scalar("select list(distinct CT_REGISTRO || TI_OBSERVACAO1 || '|' || TI_OBSERVACAO3) from CLITITULOS")
            .toString(),
        "0LINHA UM|");
    // The payable side is created in the destination company. The fixture's own title of 0002 is
    // worth 70, so the value keeps it out of the count.
    EXPECT_EQ(
        scalar("select count(*) from FORTITULOS where CECODEMP = '0002' and TI_VLRTITULO = 1500").toInt(), 2);
    kv::test::takeShot(form, "TFrmTransfRec");
}

// The class-level entry shows the window modally; a loose cheque opens 260 high.
TEST_F(ChequeFormsTest, TheClassEntryShowsTheWindow)
{
    int altura = 0;
    ModalRunner::setDriver([&](QDialog& d) {
        // Read while the dialog is open, as the window no longer exists once the call returns.
        altura = d.height();
        return int(QDialog::Rejected);
    });
    TFrmSelecaoCheque::Executar("Cheque Avulso", "KVFIN", 2);
    EXPECT_EQ(altura, 260);
    // The same call with 1 as its last argument must not take the reduced height, so 260 depends
    // on that argument.
    TFrmSelecaoCheque::Executar("Cheque", "KVFIN", 1);
    EXPECT_NE(altura, 260);
}

// Checks no values; it fills the window with two titles and an account with a layout, so that the
// picture shows a typical state.
TEST_F(ChequeFormsTest, Screenshot)
{
    TFrmSelecaoCheque form;
    form.adicionarTitulo(101);
    form.adicionarTitulo(102);
    form.EdConta->setText("70");
    form.EdContaExit();
    kv::test::takeShot(form, "TFrmSelecaoCheque");
}

}  // namespace
}  // namespace kv::finance::bank
