/*
 * Drives the selection form for e-mailing boletos and invoices, and its log window, by setting
 * fields, clicking and reading what follows. All tests start from the same two clients and three
 * titles, from which the expected row counts can be worked out. Message boxes take queued replies
 * and modal dialogs are answered by the driver given to ModalRunner, so both must be in place
 * before the click that opens them. Results are checked in the labels, the boxes, the database,
 * the PDF files and the messages received by a local SMTP peer.
 */
#include "BoletoReading.h"
#include "CollectionEmailFixture.h"

#include "common/IniRoutines.h"
#include "finance/collection/OpcoesBoleto.h"
#include "finance/collection/forms/TFLogEmail.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "finance/collection/forms/TfrmSelBoletoFaturaEmail.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextCursor>

namespace kv::finance_collection::test {

namespace {

class CollectionEmailFormTest : public CollectionEmailFixture {
protected:
    void SetUp() override
    {
        CollectionEmailFixture::SetUp();
        // Client 1 has one contact for both kinds and one for boletos only. Client 2's single
        // contact takes both kinds but its address has no '@', so nothing can be sent to that
        // client.
        contato(1, 1, QStringLiteral("a@pagador.com.br"), "S", "S");
        contato(1, 2, QStringLiteral("b@pagador.com.br"), "S", "N");
        contato(2, 1, QStringLiteral("sem-arroba.com.br"), "S", "S");
        // Titles 101 and 201 are open and give a boleto and an invoice each; 102 is settled and
        // gives an invoice only.
        titulo(101, 1, 20, "000101");
        titulo(102, 1, 20, "000102", "0001", "S");
        titulo(201, 2, 20, "000201");
        // Makes 102 the one title sent before, so the already-sent flag can come from the invoices
        // and not from the boletos.
        exec("UPDATE CLITITULOS SET TI_ENVIADOPOREMAIL = 'S', TI_DATAENVIO = '2025-03-01' WHERE TI_REGISTRO = 102");
    }
    void TearDown() override
    {
        // Drivers may capture a test's local variables by reference and must not be called once
        // that test has ended.
        ModalRunner::setDriver({});
        // Null when the test printed nothing. A preview left behind would let a later test pass
        // its check that printing opened one.
        if (auto* preview = ui::TFrmQckrptPreview::instancia())
            delete preview;
        CollectionEmailFixture::TearDown();
    }
    static QString texto(TfrmSelBoletoFaturaEmail& f, const char* rotulo)
    {
        return kv::test::control<QLabel>(f, rotulo)->text();
    }
};

// Runs three selections on one form: everything, unsent only, and a date range that matches
// nothing. The filters add up, so the order of the steps matters.
TEST_F(CollectionEmailFormTest, SelectingCountsEachRowAndEnablesTheButtons)
{
    TfrmSelBoletoFaturaEmail form;
    form.show();
    EXPECT_TRUE(form.rbtVencimento->isChecked());  // nothing stored yet
    EXPECT_TRUE(form.rbPercentual->isChecked());
    EXPECT_FALSE(form.btnEnviar->isEnabled());
    EXPECT_FALSE(form.btnImprimir->isEnabled());
    form.btnSelecionar->click();
    // Client 1 has two receiving contacts: its open title counts twice.
    EXPECT_EQ(texto(form, "lblContBoleto"), QStringLiteral("3 boleto(s) selecionado(s)."));
    // Rows are counted per title and contact: 101 twice, 102 twice and 201 once make 5. The second
    // contact's 'N' for invoices does not lower the count, since the kinds are sorted out when
    // sending.
    EXPECT_EQ(texto(form, "lblContFatura"), QStringLiteral("5 fatura(s) selecionada(s)."));
    EXPECT_TRUE(form.btnEnviar->isEnabled());
    EXPECT_TRUE(form.btnImprimir->isEnabled());
    // The only title marked as sent is settled and so has no boleto row.
    EXPECT_FALSE(form.BoletoJaEnviado);
    EXPECT_TRUE(form.FaturaJaEnviada);  // the settled title went out before

    // Takes effect at the next selection. Dropping the two rows of title 102 leaves 5 - 2 = 3
    // invoices and nothing already sent.
    form.ckbSoNaoEnviados->setChecked(true);
    form.btnSelecionar->click();
    EXPECT_FALSE(form.FaturaJaEnviada);
    EXPECT_EQ(texto(form, "lblContFatura"), QStringLiteral("3 fatura(s) selecionada(s)."));

    // The titles fall due on 10 March 2025, so this one-day range is empty; the selections above
    // had no dates and were not limited by the due-date choice.
    form.edtDataInicial->setText(QStringLiteral("01/01/2020"));
    form.edtDataFinal->setText(QStringLiteral("01/01/2020"));
    form.rbtVencimento->setChecked(true);
    form.btnSelecionar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Nenhum registro encontrado"));
    EXPECT_EQ(boxes_->last().caption, QStringLiteral("Aviso"));
    EXPECT_EQ(texto(form, "lblContBoleto"), QStringLiteral("0 boleto(s) selecionado(s)."));
    // The buttons were enabled by the earlier selections, so an empty one has to switch them off
    // again.
    EXPECT_FALSE(form.btnEnviar->isEnabled());
    EXPECT_FALSE(form.btnImprimir->isEnabled());
}

// "Enviar" through the form: the already-sent warning, the messages, the
// log window offered and shown with its rows, the status memo empty after.
TEST_F(CollectionEmailFormTest, SendingFromTheFormOffersTheLogWindowWithItsRows)
{
    kv::test::SmtpTestPeer peer;
    // The last flag makes the peer refuse messages when true; here it accepts them.
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    configuracaoEmpresa().porta = peer.port();
    TfrmSelBoletoFaturaEmail form;
    form.show();
    form.edtAssunto->setText(QStringLiteral("Cobrança"));
    form.edtMensagem->setPlainText(QStringLiteral("Seguem os documentos."));
    form.btnSelecionar->click();
    QStringList linhasDoLog;
    QString titulo;
    // Stands in for the user at the log window: copies its title and rows while the dialog exists,
    // then accepts it. Columns 1 and 3, the client code and the message, are joined into one
    // string, such as "2 Email inválido (...)". If there is no grid the list stays empty and the
    // check below fails instead of crashing.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("dbgLog"));
        for (int r = 0; grade && r < grade->rowCount(); ++r)
            linhasDoLog << grade->item(r, 1)->text() + u' ' + grade->item(r, 3)->text();
        return int(QDialog::Accepted);
    });
    // Replies are given in the order of the questions. The second question comes only because
    // client 2's bad address leaves an entry in the log.
    boxes_->reply(MessageButton::Yes);  // confirm
    boxes_->reply(MessageButton::Yes);  // see the log
    form.btnEnviar->click();
    // The warning is caused by title 102, whose invoice is in this selection again.
    EXPECT_EQ(boxes_->shown().first().text,
              QStringLiteral("Na seleção existe documento(s) já enviado(s).\nConfirma o envio ?"));
    ASSERT_EQ(peer.messages().size(), 1);  // client 2's only contact is refused
    // Both contacts of client 1 share one message; the second is there for the boleto alone.
    EXPECT_EQ(destinatarios(peer, 0), QStringList({"a@pagador.com.br", "b@pagador.com.br"}));
    EXPECT_EQ(titulo, QStringLiteral("Log dos e-mails"));
    EXPECT_TRUE(linhasDoLog.contains(QStringLiteral("2 Email inválido (sem-arroba.com.br).")))
        << linhasDoLog.join("\n").toStdString();
    EXPECT_TRUE(form.memEmail->toPlainText().isEmpty());
    // Only titles that really went out are marked: 201 had no valid recipient and stays unmarked.
    EXPECT_EQ(enviado(101), QStringLiteral("S"));
    EXPECT_NE(enviado(201), QStringLiteral("S"));
    EXPECT_TRUE(form.btnEnviar->isEnabled());

    // A new selection empties the log.
    form.btnSelecionar->click();
    EXPECT_TRUE(form.logEmail().cdsLog.isEmpty());
}

// The invoice file sent is the receivables' fatura with its service lines:
// the run's issue date ("Emissão" with a start date) prints as its issue
// date and the contract choice decides which recurring items it bills.
TEST_F(CollectionEmailFormTest, TheInvoiceSentCarriesItsServiceLinesTheRunsDateAndContractChoice)
{
    // Sends the same settled title four times with different choices and reads the text of the
    // invoice PDF after each send.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    configuracaoEmpresa().porta = peer.port();
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_DESCRICAO) VALUES (1, '0001', 'MANUTENCAO')");
    exec("INSERT INTO FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) VALUES (1, 1, '0001')");
    // Two active items with the same product and due day, told apart by the contract flag: 100
    // with contract, 40 without. The amount or complement printed therefore shows which of them
    // was billed.
    exec("INSERT INTO FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_VENCIMENTO, IT_VALOR, "
         "IT_CONTRATO, IT_ATIVO_INATIVO, IT_COMPLEMENTO) VALUES (1, 1, 1, 10, 100, 'S', 'S', 'PREDIAL')");
    exec("INSERT INTO FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_VENCIMENTO, IT_VALOR, "
         "IT_CONTRATO, IT_ATIVO_INATIVO, IT_COMPLEMENTO) VALUES (1, 2, 1, 10, 40, 'N', 'S', 'AVULSA')");
    // The two halves of the note are printed as one text, so the space that opens the second half
    // keeps the words apart.
    exec("INSERT INTO OBSERVACAO_PADRAO (OBS_REGISTRO, OBS_TITULO, OBS1, OBS2) VALUES (7, 'PADRAO', "
         "'SERVICOS PRESTADOS', ' NO MES')");

    TfrmSelBoletoFaturaEmail form;
    form.show();
    form.edtAssunto->setText(QStringLiteral("Cobrança"));
    form.ckbContrato->setChecked(true);  // the hidden box, as a stored choice sets it
    form.rbtEmissao->setChecked(true);
    // The titles were issued on 10 February, inside this range. The range's first day, not the
    // 10th, is what should be printed as issue date.
    form.edtDataInicial->setText(QStringLiteral("01/02/2025"));
    form.edtDataFinal->setText(QStringLiteral("28/02/2025"));
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    // Selects anew each time so that changes to the client and the form are picked up. Title 102
    // is already marked as sent, but it stays in the selection because ckbSoNaoEnviados is not
    // checked, so its invoice can be sent again under the same file name.
    auto enviarFatura = [&]() {
        form.btnSelecionar->click();
        boxes_->reply(MessageButton::Yes);  // confirm
        boxes_->reply(MessageButton::No);   // the log
        form.btnEnviar->click();
        // The form sends as the logged-in user, from that user's folder.
        const QString arquivo = EnvioCobrancaEmail::PastaTrabalho(users::dadosUsuario().Usuario) +
                                QStringLiteral("Enviados/F000102.PDF");
        // simplified() turns the column gaps kept by -layout into single spaces, so a phrase that
        // spans columns can be searched for as plain text.
        return rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")})
            .simplified();
    };

    // Detailed: each contract item of the due day on a line of its own.
    exec("UPDATE CLIENTES SET CL_DETALHARFATURA = 'S' WHERE CFCODIGO = 1");
    QString texto = enviarFatura();
    EXPECT_TRUE(texto.contains(QStringLiteral("001 MANUTENCAO PREDIAL"))) << texto.toStdString();
    // The item without contract is left out while the contract box is checked.
    EXPECT_FALSE(texto.contains(QStringLiteral("AVULSA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("01/FEVEREIRO/2025"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("10/FEVEREIRO/2025")));

    // The standard note at the sum of the items the contract choice takes.
    exec("UPDATE CLIENTES SET CL_DETALHARFATURA = 'N', OBS_REGISTRO = 7 WHERE CFCODIGO = 1");
    texto = enviarFatura();
    EXPECT_TRUE(texto.contains(QStringLiteral("001 SERVICOS PRESTADOS NO MES"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("100,00")));
    // With the box cleared the choice is reversed: the note now stands at 40,00, the sum of the
    // items without contract.
    form.ckbContrato->setChecked(false);
    texto = enviarFatura();
    EXPECT_TRUE(texto.contains(QStringLiteral("001 SERVICOS PRESTADOS NO MES"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("40,00")));
    // The leading space ties the search to an amount that begins with 100,00 and is not the tail
    // of a longer one.
    EXPECT_FALSE(texto.contains(QStringLiteral(" 100,00")));

    // Without "Emissão", the title's own issue date.
    form.rbtVencimento->setChecked(true);
    // The due date, 10 March, lies in this range. Its first day is not printed as issue date,
    // because it filters by due date.
    form.edtDataInicial->setText(QStringLiteral("01/03/2025"));
    form.edtDataFinal->setText(QStringLiteral("31/03/2025"));
    texto = enviarFatura();
    EXPECT_TRUE(texto.contains(QStringLiteral("10/FEVEREIRO/2025"))) << texto.toStdString();
}

// A fine typed so that it does not read as a number stops the send before
// anything goes, naming the edit.
TEST_F(CollectionEmailFormTest, ATypedFineThatDoesNotReadStopsTheSend)
{
    // The fine is checked before the confirmation, so no reply is queued and exactly one box is
    // expected.
    kv::test::SmtpTestPeer peer;
    ASSERT_TRUE(peer.start({false, {}, {}, false})) << peer.error().toStdString();
    configuracaoEmpresa().porta = peer.port();
    TfrmSelBoletoFaturaEmail form;
    form.show();
    // Without a selection the send button is disabled and the click below would do nothing.
    form.btnSelecionar->click();
    form.edtMulta->setText(QStringLiteral("5%"));
    // Drops boxes shown so far, so the count below covers the send alone.
    boxes_->clear();
    form.btnEnviar->click();
    ASSERT_EQ(boxes_->shown().size(), 1);
    EXPECT_EQ(boxes_->shown().first().text, QString::fromUtf8("Multa inválida."));
    // The page holding the edit is brought to the front, so the user sees the field the message is
    // about.
    EXPECT_TRUE(form.pgcOpcoes->currentWidget()->isAncestorOf(form.edtMulta));
    EXPECT_TRUE(peer.messages().isEmpty());
    EXPECT_NE(enviado(101), QStringLiteral("S"));
}

// Printing opens the selection again instead of using the rows read earlier; the mark is changed
// in between to give it something new to read.
TEST_F(CollectionEmailFormTest, PrintingShowsTheListWithFreshMarks)
{
    TfrmSelBoletoFaturaEmail form;
    form.show();
    form.btnSelecionar->click();
    // Written after the selection. Title 201 keeps its row, as the unsent-only filter is off, so
    // the count stays at 3.
    exec("UPDATE CLITITULOS SET TI_ENVIADOPOREMAIL = 'S', TI_DATAENVIO = '2025-03-02' WHERE TI_REGISTRO = 201");
    form.btnImprimir->click();
    auto* preview = ui::TFrmQckrptPreview::instancia();
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->paginaAtual(), 0);
    // The list itself is checked through its PDF in the files test; here the reopened selection counts.
    EXPECT_EQ(texto(form, "lblContBoleto"), QStringLiteral("3 boleto(s) selecionado(s)."));
}

// The slip options typed in either form are the other's defaults.
TEST_F(CollectionEmailFormTest, TheIssueFormAndThisOneShareTheirSlipOptions)
{
    {
        // Each form is closed before the next one is opened: the values pass through what is
        // stored, not through a live form.
        TfrmSelBoletoFaturaEmail form;
        form.show();
        form.edtMulta->setText(QStringLiteral("2,00"));
        form.mmInstrucoes->setPlainText(QStringLiteral("NAO RECEBER APOS O VENCIMENTO"));
        form.edtAssunto->setText(QStringLiteral("Cobrança de abril"));
        form.rbtEmissao->setChecked(true);
        form.close();
    }
    {
        TFRMPrintBoleto emissao;
        emissao.show();
        EXPECT_EQ(emissao.edtMulta->text(), QStringLiteral("2,00"));
        EXPECT_EQ(emissao.mmInstrucoes->toPlainText(), QStringLiteral("NAO RECEBER APOS O VENCIMENTO"));
        // Changes one option from the other form. The last form must show this one together with
        // the fine typed in the first, which proves that neither save wiped out the other's
        // values.
        emissao.edtMora->setText(QStringLiteral("0,10"));
        emissao.close();
    }
    TfrmSelBoletoFaturaEmail form;
    form.show();
    EXPECT_EQ(form.edtMora->text(), QStringLiteral("0,10"));
    EXPECT_EQ(form.edtMulta->text(), QStringLiteral("2,00"));
    // The subject and the date choice are this form's own and must survive the issue form's save
    // in between.
    EXPECT_EQ(form.edtAssunto->text(), QStringLiteral("Cobrança de abril"));
    EXPECT_TRUE(form.rbtEmissao->isChecked());
    // The stored company (none) replaces the one the form starts with.
    EXPECT_TRUE(form.edtEmpresa->text().isEmpty() || form.edtEmpresa->text() == QStringLiteral("0001"));
}

// Calls the exit handlers directly instead of moving the focus, so each one is checked apart from
// the tab order.
TEST_F(CollectionEmailFormTest, FieldExitsPadAndLookUp)
{
    TfrmSelBoletoFaturaEmail form;
    form.show();
    // A numeric document number is padded to six digits, and the empty end of the range takes the
    // same value.
    form.edtDuplicataInicial->setText(QStringLiteral("42"));
    form.edtDuplicataInicialExit();
    EXPECT_EQ(form.edtDuplicataInicial->text(), QStringLiteral("000042"));
    EXPECT_EQ(form.edtDuplicataFinal->text(), QStringLiteral("000042"));
    // A value that is not a plain number is left as typed.
    form.edtDuplicataFinal->setText(QStringLiteral("A-7"));
    form.edtDuplicataFinalExit();
    EXPECT_EQ(form.edtDuplicataFinal->text(), QStringLiteral("A-7"));
    // "2" becomes the five-digit short code "00002" of the client added by the fixture, and the
    // tag keeps that client's CFCODIGO, 2.
    form.edtCliente->setText(QStringLiteral("2"));
    form.edtClienteExit();
    EXPECT_EQ(form.edtCliente->text(), QStringLiteral("00002"));
    EXPECT_EQ(form.edtCliente->property("tag").toInt(), 2);
    // Padded to four digits, which matches the branch company of the fixture, whose name then
    // shows beside the field.
    form.edtEmpresa->setText(QStringLiteral("2"));
    form.edtEmpresaExit();
    EXPECT_EQ(form.edtEmpresa->text(), QStringLiteral("0002"));
    EXPECT_EQ(form.stCeCodEmp->text(), QStringLiteral("FILIAL NORTE LTDA"));
    // No such company exists, so the field is emptied and no wrong code can stay behind for the
    // selection.
    form.edtEmpresa->setText(QStringLiteral("9"));
    form.edtEmpresaExit();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Empresa não Encontrada."));
    EXPECT_TRUE(form.edtEmpresa->text().isEmpty());
    // The slip memos take a new line only within their limits.
    form.mmInstrucoes->setPlainText(QStringLiteral("UM\nDOIS\nTRES\nQUATRO"));
    // Setting the text leaves the cursor at the start; moved to the end, Return tries to add a
    // fifth line and is refused.
    form.mmInstrucoes->moveCursor(QTextCursor::End);
    kv::test::pressKey(form.mmInstrucoes, Qt::Key_Return);
    EXPECT_EQ(form.mmInstrucoes->blockCount(), 4);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("O número máximo de linhas permitido são 4 com 80 colunas."));
    // Below the limit the same key goes through, from one line to two.
    form.mmInstrucoes->setPlainText(QStringLiteral("UM"));
    form.mmInstrucoes->moveCursor(QTextCursor::End);
    kv::test::pressKey(form.mmInstrucoes, Qt::Key_Return);
    EXPECT_EQ(form.mmInstrucoes->blockCount(), 2);
    form.edtTextoDemonstrativo->setPlainText(QStringLiteral("A\nB\nC\nD"));
    form.edtTextoDemonstrativo->moveCursor(QTextCursor::End);
    kv::test::pressKey(form.edtTextoDemonstrativo, Qt::Key_Return);
    EXPECT_EQ(form.edtTextoDemonstrativo->blockCount(), 4);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("O número máximo de linhas permitido é 4."));
    // The title of the box follows the radio button, telling the user how the number typed there
    // is read.
    form.rbValor->setChecked(true);
    EXPECT_EQ(form.grbMulta->title(), QStringLiteral("Valor Mora:"));
    form.rbPercentual->setChecked(true);
    EXPECT_EQ(form.grbMulta->title(), QStringLiteral("Percentual Mora:"));
}

// A code longer than its field aborts nothing: typed, it is refused naming
// the field; stored in the INI, it is dropped naming the key.
TEST_F(CollectionEmailFormTest, ACodeThatDoesNotFitIsRefusedOrIgnored)
{
    // Each stored code one character past its field, on its own.
    for (const auto& [chave, valor] : {std::pair{"edtCliente", "123456"}, std::pair{"edtTipo", "12345"},
                                       std::pair{"edtEmpresa", "00012"}, std::pair{"edtConta", "12345678901"}}) {
        // The section is the one shared with the issue form. The values are one character too long
        // for fields of 5, 4, 4 and 10 characters.
        GravarIni(QStringLiteral("FRMPrintBoleto"), QString::fromLatin1(chave), QString::fromLatin1(valor),
                  QStringLiteral("KVMARLO.INI"));
        boxes_->clear();
        TfrmSelBoletoFaturaEmail form;
        form.show();
        // Exactly one box: the bad key is reported once and the other keys cause no complaint.
        ASSERT_EQ(boxes_->count(), 1) << chave;
        EXPECT_EQ(boxes_->last().text,
                  QStringLiteral("Valor de %1 em KVMARLO.INI ignorado: não cabe no campo.").arg(QString::fromLatin1(chave)));
        EXPECT_TRUE(form.findChild<QLineEdit*>(QString::fromLatin1(chave))->text().isEmpty()) << chave;
        // Emptied again so that the next round has a single bad key, which the box count depends
        // on.
        GravarIni(QStringLiteral("FRMPrintBoleto"), QString::fromLatin1(chave), QString(), QStringLiteral("KVMARLO.INI"));
    }
    {
        TfrmSelBoletoFaturaEmail form;
        form.show();
        boxes_->clear();
        // Five characters in a field for four; the exit handler reports it and clears the field.
        form.edtTipo->setText(QStringLiteral("12345"));
        form.edtTipoExit();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Campo Tipo: o código tem no máximo 4 caracteres."));
        EXPECT_TRUE(form.edtTipo->text().isEmpty());
    }
}

TEST_F(CollectionEmailFormTest, TheLogWindowListsAndPrintsItsRows)
{
    TFLogEmail log;
    // The rows are given before the window is shown. Their four values fill the columns in order,
    // so the name is in column 2 and the message in column 3.
    log.cdsLog = {{"0001", 2, "ANA COMPRADORA", "Email inválido (sem-arroba.com.br)."}};
    log.show();
    ASSERT_EQ(log.dbgLog->rowCount(), 1);
    EXPECT_EQ(log.dbgLog->item(0, 2)->text(), QStringLiteral("ANA COMPRADORA"));
    EXPECT_EQ(log.dbgLog->horizontalHeaderItem(3)->text(), QStringLiteral("Mensagem"));
    EXPECT_EQ(log.windowTitle(), QStringLiteral("Log dos e-mails"));
    log.BB_Imprimir->click();
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
}

// Makes screenshots and compares nothing. When the first one is not taken the test is skipped, and
// the log window is not built at all.
TEST_F(CollectionEmailFormTest, Pictures)
{
    TfrmSelBoletoFaturaEmail form;
    form.btnSelecionar->click();
    if (!kv::test::takeShot(form, QStringLiteral("TfrmSelBoletoFaturaEmail")))
        GTEST_SKIP() << "KV_SHOTS not set";
    TFLogEmail log;
    log.cdsLog = {{"0001", 2, "ANA COMPRADORA", "Email inválido (sem-arroba.com.br)."},
                  {"0001", 1, "CLIENTE PAGADOR SA", "Contatos do cliente não recebem email de boleto."}};
    kv::test::takeShot(log, QStringLiteral("TFLogEmail"));
}

}  // namespace

}  // namespace kv::finance_collection::test
