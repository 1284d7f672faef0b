/*
 * Drives the receivable title form against a test database the way a clerk would, then checks the
 * widgets, the form's entry datasets and the rows written. A fixture seeds companies, a client and
 * title types, and opens one form per test. Helpers type into fields, start a title and read the
 * last message box. Message boxes are answered by a scripted answerer and modal dialogs by a
 * driver function, so a test has to set its reply or driver before the click that needs it. A
 * derived fixture adds a driver that picks a row in the search window, for the look-up tests.
 */
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TFrmBaixaAutoReceber.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "finance/receivables/forms/TfrmReceberTit.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/TKvQuery.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace kv::finance::receivables {
namespace {

using test::dec;

// The receivable title form on company 0001, revenues in 0009 (001.001
// plain), type 12 'CARTEIRA', 21 with 10 days kept off the week, 22 with
// automatic settlement.
class ReceivableTitleFormTest : public test::TitlesTest {
protected:
    // The base fixture goes first because the statements below need its database and rows. The
    // answerer is created before the form and outlives it, so a box the form raises at any point
    // of its life finds an answer. The form starts with the four title rights and as user 5, the
    // number that later tests compare with US_REGISTRO_LANCAMENTO to decide whether a title is the
    // user's own.
    void SetUp() override
    {
        TitlesTest::SetUp();
        // The account rights are read on the second connection.
        openSecondConnection();
        // All three code columns point at company 0009, so revenues, departments and suppliers are
        // looked up there while the titles themselves belong to 0001. That is why rows inserted
        // later for those tables carry CECODEMP '0009'.
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0009', EM_DEPARTAMENTOCOD = '0009', EM_FORNECEDORCOD = "
             "'0009'");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) VALUES (1, '0001', '/')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (12, '0009', '00012', "
             "'DOZE LTDA')");
        // Key and code differ on purpose: key 21 has code 0007, and key 22 below has code 0008. A
        // test that reads TP_REGISTRO therefore can't pass by finding the typed code there.
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_DIASVENCIMENTO, "
             "TP_DIASFORASEMANA) "
             "VALUES (21, '0001', '0007', 'DEZ DIAS', 10, 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_BAIXA_AUTOMATICA) "
             "VALUES (22, '0001', '0008', 'A VISTA', 'S')");
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        form = std::make_unique<TfrmReceberTit>();
        users::Rights todos;
        todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
        form->setDireitos(todos);
        form->entrada->usuario = 5;
    }
    // Undoes SetUp in reverse. The driver goes first because tests install lambdas that capture
    // their own locals by reference, and those are gone by now. The user number lives in an object
    // shared between tests, so it is put back to 0. The form is destroyed before the answerer, and
    // the base fixture closes last.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        users::frmUsuFiles().Usuario = 0;
        form.reset();
        respostas.reset();
        TitlesTest::TearDown();
    }
    // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand to run the
    // look-ups and formatting tied to leaving the field. Where a test calls setText alone, it
    // places a text without that step.
    static void digitar(QLineEdit* e, const QString& texto)
    {
        e->setText(texto);
        emit e->editingFinished();
    }
    // A new title of client 1, due on `vencimento`, with one line.
    void novo(const char* valor = "100", const QString& vencimento = QStringLiteral("10/04/2026"),
              const char* parcela = "001/001")
    {
        // The type is entered before the due date because leaving the type field can fill an empty
        // due date; the setText that follows then puts in the wanted one. An empty `vencimento`
        // leaves the field blank for the save to deal with. The form is left inserting, not saved.
        form->TBtnIncluirClick();
        digitar(form->MaCl_Reduzido, QStringLiteral("1"));
        digitar(form->EdTp_Codigo, QStringLiteral("2"));
        form->DBEdTI_DTAVENCIMENTO->setText(vencimento);
        form->DBEdTI_DUPLICATA->setText(QStringLiteral("555"));
        digitar(form->MaParcela, QString::fromLatin1(parcela));
        // A fatal assertion inside a helper returns from the helper only. The calling test carries
        // on, so a line refused here shows up as a failure at this point and usually as further
        // ones in the caller.
        ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.1"), QString::fromLatin1(valor)));
    }
    // The text of the last box shown, empty when none was.
    QString ultima() const { return respostas->count() ? respostas->last().text : QString(); }

    // Declared before the form, so that even without TearDown the form would be destroyed first,
    // members going in reverse order of declaration.
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    std::unique_ptr<TfrmReceberTit> form;
};

TEST_F(ReceivableTitleFormTest, ANewTitleAndTheInstalmentTotal)
{
    form->TBtnIncluirClick();
    EXPECT_EQ(form->DBEdTI_DTAEMISSAO->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(form->Edt_Empresa->text(), QStringLiteral("0001"));
    EXPECT_TRUE(form->Edt_Empresa->isEnabled());
    EXPECT_TRUE(form->MaCl_Reduzido->isEnabled());
    EXPECT_FALSE(form->TBtnIncluir->isEnabled());
    EXPECT_TRUE(form->BtnGravar->isEnabled());
    // isHidden is asked instead of isVisible because the form is never shown in this test. A child
    // of an unshown window is not visible in any case, while isHidden tells whether the form
    // itself hid the field.
    EXPECT_TRUE(form->RxEdValor->isHidden());
    // The blanks are what a partly filled mask leaves. Each side is padded with zeros to three
    // digits, so "1  /3  " becomes 001/003, and more than one instalment brings up the total
    // field. Going back to 1/1 below hides it again.
    digitar(form->MaParcela, QStringLiteral("1  /3  "));
    EXPECT_FALSE(form->RxEdValor->isHidden());
    EXPECT_EQ(form->MaParcela->text(), QStringLiteral("001/003"));
    // The first line with no value typed takes its share of "Valor Total".
    form->RxEdValor->setText(QStringLiteral("300,00"));
    ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.1"), QString()));
    // 300,00 over the 3 instalments of 001/003 gives 100,00 for the line. Column 0 of the grid is
    // the revenue code, 1 its description and 2 the value.
    EXPECT_EQ(form->DBGrid2->item(0, 2)->text(), QStringLiteral("100,00"));
    digitar(form->MaParcela, QStringLiteral("1  /1  "));
    EXPECT_TRUE(form->RxEdValor->isHidden());
}

// The revenue lines typed as a clerk types them: Enter through code and
// value to the next line, out of the grid after a line without code; Tab
// out, End to the observations, Esc keeps the window; Ctrl+Del asks first.
TEST_F(ReceivableTitleFormTest, TheRevenueGridsKeys)
{
    // Focus is what this test measures, and QApplication::focusWidget returns a widget only when a
    // window of the application is active. So the form is shown and made active before any key is
    // sent.
    form->show();
    QApplication::setActiveWindow(form.get());
    form->TBtnIncluirClick();
    digitar(form->MaCl_Reduzido, QStringLiteral("1"));
    auto celula = [&](int linha, int coluna, const QString& texto, int tecla) {
        form->DBGrid2->setFocus();
        form->DBGrid2->setCurrentCell(linha, coluna);
        // Opening the cell's editor moves the focus to a temporary child widget, and the keys have
        // to go there. The assertion two lines down catches the case where no editor opened; the
        // text would otherwise be typed at the grid itself. It ends this lambda only, not the
        // test.
        form->DBGrid2->editItem(form->DBGrid2->item(linha, coluna));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, form->DBGrid2);
        kv::test::typeKeys(editor, texto);
        kv::test::pressKey(editor, tecla);
    };
    // Enter on the code looks up the revenue, rewrites 1.1 as 001.001, creates the record and
    // jumps over the description to the value in column 2.
    celula(0, 0, QStringLiteral("1.1"), Qt::Key_Return);
    ASSERT_EQ(form->entrada->QuCliTitItens->recordCount(), 1) << ultima().toStdString();
    EXPECT_EQ(form->DBGrid2->item(0, 0)->text(), QStringLiteral("001.001"));
    EXPECT_EQ(form->DBGrid2->currentRow(), 0);
    EXPECT_EQ(form->DBGrid2->currentColumn(), 2);
    celula(0, 2, QStringLiteral("150,00"), Qt::Key_Return);
    EXPECT_EQ(form->DBGrid2->item(0, 2)->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form->DBEdTI_VLRTITULO->text(), QStringLiteral("150,00"));
    // Enter on the value moves to the blank row that the grid keeps after the last line. That row
    // is not a record, as the count of 1 further down confirms.
    EXPECT_EQ(form->DBGrid2->currentRow(), 1);
    EXPECT_EQ(form->DBGrid2->currentColumn(), 0);
    // On the empty line: Enter to its value, then out of the grid.
    kv::test::pressKey(form->DBGrid2, Qt::Key_Return);
    EXPECT_EQ(form->DBGrid2->currentColumn(), 2);
    kv::test::pressKey(form->DBGrid2, Qt::Key_Return);
    EXPECT_FALSE(form->DBGrid2->hasFocus());
    EXPECT_FALSE(form->DBGrid2->isAncestorOf(QApplication::focusWidget()));

    form->DBGrid2->setFocus();
    kv::test::pressKey(form->DBGrid2, Qt::Key_Tab);
    EXPECT_FALSE(form->DBGrid2->hasFocus());
    form->DBGrid2->setFocus();
    kv::test::pressKey(form->DBGrid2, Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    form->DBGrid2->setFocus();
    kv::test::pressKey(form->DBGrid2, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->entrada->QuCliTitItens->recordCount(), 1);
    // Tab out of a cell being typed takes the value and leaves the grid.
    celula(0, 2, QStringLiteral("120,00"), Qt::Key_Tab);
    // The title's value follows the lines at once: replacing 150,00 by 120,00 changes the header
    // total without a save.
    EXPECT_EQ(form->DBEdTI_VLRTITULO->text(), QStringLiteral("120,00"));
    EXPECT_FALSE(form->DBGrid2->hasFocus());

    // Ctrl+Del asks first: No keeps the line, Yes deletes it.
    auto ctrlDel = [&] {
        // The event is built by hand because the Control modifier has to travel with the key. The
        // cell is set each time so that both rounds aim at the first line, and sendEvent returns
        // only after the question was answered, which makes the count readable straight
        // afterwards.
        form->DBGrid2->setFocus();
        form->DBGrid2->setCurrentCell(0, 0);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        QApplication::sendEvent(form->DBGrid2, &e);
    };
    respostas->reply(MessageButton::No);
    ctrlDel();
    EXPECT_EQ(ultima(), QStringLiteral("Deseja excluir este item?"));
    EXPECT_EQ(form->entrada->QuCliTitItens->recordCount(), 1);
    respostas->reply(MessageButton::Yes);
    ctrlDel();
    EXPECT_EQ(form->entrada->QuCliTitItens->recordCount(), 0);
    // Deleting the last line takes its 120,00 out of the header too, so the total is worked out
    // again from the lines left and is 0,00 with none.
    EXPECT_EQ(form->DBEdTI_VLRTITULO->text(), QStringLiteral("0,00"));
}

TEST_F(ReceivableTitleFormTest, NoticeNumberFromTheClientAndTheFourObservationLines)
{
    // Both the company switch and the client's own number are set here, as the fixture's client 12
    // has no CL_COD_ATEND. The number goes to the notice and to the document field alike.
    exec("UPDATE CODIGOS SET CO_ALTERAR_NUMERO_AVISO = 'S' WHERE CECODEMP = '0001'");
    exec("UPDATE CLIENTES SET CL_COD_ATEND = 'AT77' WHERE CFCODIGO = 12");
    form->TBtnIncluirClick();
    digitar(form->MaCl_Reduzido, QStringLiteral("12"));
    EXPECT_EQ(form->DBEdTI_AVISO->text(), QStringLiteral("AT77"));
    EXPECT_EQ(form->DBEdTI_DUPLICATA->text(), QStringLiteral("AT77"));
    EXPECT_TRUE(form->DBEdTI_AVISO->isEnabled());
    // Once the title has a notice, the client does not change it.
    digitar(form->MaCl_Reduzido, QStringLiteral("1"));
    EXPECT_EQ(form->DBEdTI_AVISO->text(), QStringLiteral("AT77"));
    EXPECT_FALSE(form->DBEdTI_AVISO->isEnabled());

    // The box keeps four lines of at most 40 characters, and cuts as the text changes instead of
    // at the save. Five lines lose the fifth, and 50 characters on one line become 40.
    form->Memo1->setPlainText(QStringLiteral("1\n2\n3\n4\n5"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("1\n2\n3\n4"));
    form->Memo1->setPlainText(QString(50, QLatin1Char('x')));
    EXPECT_EQ(form->Memo1->toPlainText().size(), 40);
}

TEST_F(ReceivableTitleFormTest, HeaderLookUps)
{
    form->TBtnIncluirClick();
    digitar(form->MaCl_Reduzido, QStringLiteral("12"));
    EXPECT_EQ(form->MaCl_Reduzido->text(), QStringLiteral("00012"));
    EXPECT_EQ(form->StCliente->text(), QStringLiteral("DOZE LTDA"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CFCODIGO")).asInteger(), 12);
    // A code that isn't found clears the client key to 0. The 12 from the look-up before must not
    // survive, or the title would be saved for a client no longer on the screen.
    digitar(form->MaCl_Reduzido, QStringLiteral("99"));
    EXPECT_EQ(ultima(), QStringLiteral("Cliente não encontrado."));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CFCODIGO")).asInteger(), 0);

    digitar(form->EdTp_Codigo, QStringLiteral("7"));
    EXPECT_EQ(form->EdTp_Codigo->text(), QStringLiteral("0007"));
    // Type 0007 has TP_DIASVENCIMENTO 10 and TP_DIASFORASEMANA 'S', and together they give 17 days
    // from today, whichever weekday the test runs on. Ten days alone would be the result without
    // the second setting.
    EXPECT_EQ(form->DBEdTI_DTAVENCIMENTO->text(),
              QDate::currentDate().addDays(17).toString(QStringLiteral("dd/MM/yyyy")));
    // The field holds a date with a time, so this checks that the time of day was not carried
    // along when the due date was counted from today.
    EXPECT_EQ(
        form->entrada->QuTitulosR->field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDateTime().time(),
        QTime(0, 0));
    // A due date already there stays.
    form->DBEdTI_DTAVENCIMENTO->setText(QStringLiteral("01/05/2026"));
    digitar(form->EdTp_Codigo, QStringLiteral("7"));
    EXPECT_EQ(form->DBEdTI_DTAVENCIMENTO->text(), QStringLiteral("01/05/2026"));
    // A code with a letter in it can't be a type. The field falls back to 0000 instead of keeping
    // the text, and the not-found message appears.
    digitar(form->EdTp_Codigo, QStringLiteral("A1"));
    EXPECT_EQ(form->EdTp_Codigo->text(), QStringLiteral("0000"));
    EXPECT_EQ(ultima(), QStringLiteral("Tipo não encontrado."));

    digitar(form->MaParcela, QStringLiteral("2  /5  "));
    EXPECT_EQ(form->MaParcela->text(), QStringLiteral("002/005"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("TI_PARCELATOTAL")).asInteger(), 5);
    // The switch is set in the configuration held in memory, not in the table, so it applies from
    // the next time the field is left. Digits are then padded to six, 123 becoming 000123, while a
    // document with letters such as NF123 stays as typed.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"), QStringLiteral("S"));
    digitar(form->DBEdTI_DUPLICATA, QStringLiteral("123"));
    EXPECT_EQ(form->DBEdTI_DUPLICATA->text(), QStringLiteral("000123"));
    digitar(form->DBEdTI_DUPLICATA, QStringLiteral("NF123"));
    EXPECT_EQ(form->DBEdTI_DUPLICATA->text(), QStringLiteral("NF123"));
}

TEST_F(ReceivableTitleFormTest, OneInstalmentIsSavedWithoutTheDialogAndShown)
{
    bool dialogo = false;
    // The hook replaces the instalment dialog. Returning an empty optional means no plan was
    // delivered, so if the form did call it the flag would tell and no instalments would come
    // back.
    form->dialogoParcelas = [&](const InstalmentDialogRequest&) {
        dialogo = true;
        return std::optional<InstalmentDialogResult>();
    };
    titulo(900, "1");  // a higher key of another save must not be shown
    novo("100");
    form->BitBtnGravarClick();
    EXPECT_FALSE(dialogo);
    ASSERT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO <> 900"), 1);
    // The new key is found by excluding 900, then compared with the key on the form. A form that
    // reloaded the highest key after saving would show 900 and a value of 1,00.
    const int chave = contar("select TI_REGISTRO from CLITITULOS where TI_REGISTRO <> 900");
    EXPECT_EQ(form->DBEdTI_REGISTRO->text().toInt(), chave);
    EXPECT_EQ(form->DBEdTI_VLRTITULO->text(), QStringLiteral("100,00"));
    EXPECT_FALSE(form->entrada->editando());
    // Three columns are read as one string: document 555, TI_BAIXADO 'N' for still open, and user
    // 5 as the one who entered it.
    EXPECT_EQ(scalar(QStringLiteral(
                         "select TI_DUPLICATA || TI_BAIXADO || US_REGISTRO_LANCAMENTO from CLITITULOS where "
                         "TI_REGISTRO = %1")
                         .arg(chave))
                  .toString(),
              QStringLiteral("555N5"));
}

TEST_F(ReceivableTitleFormTest, ATotalThatDiffersFromTheLinesAsks)
{
    InstalmentDialogRequest recebido;
    // Stands in for a user who accepts the proposed plan unchanged. The request is copied out so
    // that the test can look at the plan after the save has finished.
    form->dialogoParcelas = [&](const InstalmentDialogRequest& p) {
        recebido = p;
        InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return std::optional<InstalmentDialogResult>(r);
    };
    // The line of 90 is one instalment's worth, so three of them make 270 against the 300 typed as
    // total. "No" leaves the title unsaved and still being inserted, which is why the same save
    // can simply be clicked again with "Yes".
    novo("90", QStringLiteral("10/04/2026"), "001/003");
    form->RxEdValor->setText(QStringLiteral("300,00"));
    respostas->reply(MessageButton::No);
    form->BitBtnGravarClick();
    EXPECT_EQ(ultima(), QStringLiteral("O Valor Recebido é diferente do Valor Total. Continua ?"));
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_TRUE(form->entrada->inserindo());
    respostas->reply(MessageButton::Yes);
    form->BitBtnGravarClick();
    // After "Yes" the plan is built on what the lines add up to, 3 x 90 = 270, and not on the 300
    // typed. That gives three equal titles of 90.
    EXPECT_EQ(recebido.plano.ValorTotal, dec("270"));
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_VLRTITULO = 90"), 3);
}

// "Baixar Titulo" settles the title shown: hidden with no title, disabled
// while a new one is typed, shown and enabled once it is saved and shown.
TEST_F(ReceivableTitleFormTest, TheSettleButtonWantsATitleShown)
{
    users::Rights baixa;
    baixa.Visible = baixa.Enable = true;
    form->setDireitosBaixa(baixa);
    form->dialogoParcelas = [](const InstalmentDialogRequest&) {
        return std::optional<InstalmentDialogResult>();
    };
    // Both rights are granted already, so the button is hidden and disabled here purely because no
    // title is shown.
    EXPECT_FALSE(form->btn_baixatitulo->isEnabled());
    EXPECT_TRUE(form->btn_baixatitulo->isHidden());
    novo("100");
    EXPECT_FALSE(form->btn_baixatitulo->isEnabled());
    // The settlement panel only shows: its date, amount and key are never typed.
    for (QLineEdit* e : {form->DBEdTI_DTABAIXA, form->DBEdTI_VLRBAIXADO, form->DBEdTI_REGISTRO})
        EXPECT_FALSE(e->isEnabled()) << qPrintable(e->objectName());
    form->BitBtnGravarClick();
    ASSERT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_TRUE(form->btn_baixatitulo->isEnabled());
    EXPECT_FALSE(form->btn_baixatitulo->isHidden());
    // The two rights act separately: Visible without Enable shows the button greyed out, and
    // neither of them hides it even though a saved title is on the form.
    users::Rights sem;
    sem.Visible = true;
    form->setDireitosBaixa(sem);
    EXPECT_FALSE(form->btn_baixatitulo->isEnabled());
    EXPECT_FALSE(form->btn_baixatitulo->isHidden());
    form->setDireitosBaixa(users::Rights());
    EXPECT_TRUE(form->btn_baixatitulo->isHidden());
}

// A total of 1.000,00 in three: the line takes its share, 333,33, the save
// asks nothing and the last instalment takes the remainder, so the titles add
// up to the total typed.
TEST_F(ReceivableTitleFormTest, TheInstalmentsOfATotalAddUpToIt)
{
    InstalmentDialogRequest recebido;
    form->dialogoParcelas = [&](const InstalmentDialogRequest& p) {
        recebido = p;
        InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return std::optional<InstalmentDialogResult>(r);
    };
    form->TBtnIncluirClick();
    digitar(form->MaCl_Reduzido, QStringLiteral("1"));
    digitar(form->EdTp_Codigo, QStringLiteral("2"));
    form->DBEdTI_DTAVENCIMENTO->setText(QStringLiteral("10/04/2026"));
    form->DBEdTI_DUPLICATA->setText(QStringLiteral("556"));
    digitar(form->MaParcela, QStringLiteral("001/003"));
    // The total has to be in its field before the line is added, since the blank value in the next
    // statement is filled from it. This order is also why the title is typed step by step here
    // instead of through `novo`, which adds its line with a value.
    form->RxEdValor->setText(QStringLiteral("1.000,00"));
    ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.1"), QString()));
    EXPECT_EQ(form->DBGrid2->item(0, 2)->text(), QStringLiteral("333,33"));
    form->BitBtnGravarClick();
    // Three shares of 333,33 make 999,99, a cent short of the total. That cent comes from rounding
    // and doesn't count as a difference, so the question asked for 270 against 300 must not
    // appear.
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();
    EXPECT_EQ(recebido.plano.ValorTotal, dec("1000"));
    // The inner query sorts before the list is joined, so the expected text has a fixed order.
    // Each item is checked beside its title because the extra cent has to reach the line as well:
    // 333.34 in both for the third instalment.
    EXPECT_EQ(scalar("select list(TI_PARCELA || ':' || TI_VLRTITULO || ':' || IT_VLRTOTAL, ' ') from (select "
                     "t.TI_PARCELA, t.TI_VLRTITULO, i.IT_VLRTOTAL from CLITITULOS t join CLITITITENS i on "
                     "i.TI_REGISTRO = t.TI_REGISTRO order by t.TI_PARCELA)")
                  .toString(),
              QStringLiteral("1:333.3300:333.3300 2:333.3300:333.3300 3:333.3400:333.3400"));
    EXPECT_EQ(valor("select sum(TI_VLRTITULO) from CLITITULOS"), dec("1000"));
}

// Instalments the user altered in the dialog: each line takes its share of
// the typed title value, that percentage rounded once (50.01 of 100.01 is
// 50.00%, not 50.01%), times the instalment.
TEST_F(ReceivableTitleFormTest, AlteredInstalmentsTakeEachLinesShareRoundedOnce)
{
    form->dialogoParcelas = [&](const InstalmentDialogRequest& p) {
        InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        // Indexing is done only for a plan of the expected two parts. With another size the plan
        // goes back unaltered and the comparison of rows below fails with a readable message
        // instead of an access outside the list.
        if (r.plano.parcelas.size() == 2) {
            r.plano.parcelas[0].TI_VLRTITULO = dec("50.00");
            r.plano.parcelas[1].TI_VLRTITULO = dec("80.16");
        }
        return std::optional<InstalmentDialogResult>(r);
    };
    novo("50.01", QStringLiteral("10/04/2026"), "001/002");
    ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.1"), QStringLiteral("50,00")));
    form->BitBtnGravarClick();
    // 50.01 of 100.01 is 50.0049995%, which rounds to 50.00%. Rounding first to four places gives
    // 50.0050 and then 50.01%, and the second instalment's line would become 40.09. With 50.00%
    // for both lines the shares are 25.00 of 50.00 and 40.08 of 80.16. Sorting by IT_REGISTRO as
    // well keeps the two lines of a title in order.
    EXPECT_EQ(scalar("select list(TI_PARCELA || ':' || TI_VLRTITULO || ':' || IT_VLRTOTAL, ' ') from (select "
                     "t.TI_PARCELA, t.TI_VLRTITULO, i.IT_VLRTOTAL from CLITITULOS t join CLITITITENS i on "
                     "i.TI_REGISTRO = t.TI_REGISTRO order by t.TI_PARCELA, i.IT_REGISTRO)")
                  .toString(),
              QStringLiteral("1:50.0000:25.0000 1:50.0000:25.0000 2:80.1600:40.0800 2:80.1600:40.0800"))
        << ultima().toStdString();
}

// Instalments marked to settle: the instalment dialog proposes the title's
// own account and type in its settlement dialog, looked up by their keys.
TEST_F(ReceivableTitleFormTest, TheInstalmentDialogProposesTheTitlesAccountAndType)
{
    // This test needs the real dialogs, so they are registered before the save opens them. The due
    // date is counted from today because type 0008 settles automatically and a settlement date
    // before the emission is refused.
    installReceivablesForms();
    novo("100", QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy")), "001/002");
    digitar(form->EdTp_Codigo, QStringLiteral("8"));
    digitar(form->maCT_Codigo, QStringLiteral("80"));
    QString conta, tipo, descricao;
    int parcelas = 0;
    InstalmentDialogRequest entregue;
    // The form's own function is copied before it is replaced. The wrapper notes the request and
    // then passes it on, so the real dialog still opens.
    const auto abrir = form->dialogoParcelas;
    form->dialogoParcelas = [&](const InstalmentDialogRequest& p) {
        entregue = p;
        return abrir(p);
    };
    // One driver serves both dialogs, and it is entered again while the first is still open: the
    // clicks in the instalment dialog bring up the settlement dialog. The pointer cast picks out
    // the inner one, reads its proposals and cancels it. Anything else has to be the instalment
    // dialog, as the reference cast throws std::bad_cast for a different type.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* baixa = dynamic_cast<TFrmBaixaAutoReceber*>(&d)) {
            conta = baixa->MaConta->text();
            tipo = baixa->MaTipo->text();
            descricao = baixa->StTipo->text();
            baixa->BtnCancelar->click();
            return baixa->result();
        }
        auto& dialogo = dynamic_cast<TfrmGerarTitulo&>(d);
        parcelas = dialogo.findChild<QTableWidget*>(QStringLiteral("DG_Dados"))->rowCount();
        dialogo.findChild<QCheckBox*>(QStringLiteral("CK_MarcarTodas"))->click();
        dialogo.findChild<QPushButton*>(QStringLiteral("BT_Gravar"))->click();
        dialogo.findChild<QPushButton*>(QStringLiteral("BtnCancelar"))->click();
        return dialogo.result();
    });
    form->BitBtnGravarClick();
    ModalRunner::setDriver({});
    EXPECT_EQ(parcelas, 2);
    // The request carries keys, 8 for account 80 and 22 for type 0008, while the dialog shows the
    // codes. Seeing 80 and 0008 on the screen therefore proves the translation from key to code.
    EXPECT_EQ(entregue.contaBaixa, 8);
    EXPECT_EQ(entregue.tipoBaixa, 22);
    EXPECT_EQ(entregue.codigoTipoBaixa, QStringLiteral("0008"));
    EXPECT_EQ(conta.trimmed(), QStringLiteral("80"));
    EXPECT_EQ(tipo, QStringLiteral("0008"));
    EXPECT_EQ(descricao, QStringLiteral("A VISTA"));
    // Both dialogs were cancelled, so no instalment is written and the title stays open for a
    // further attempt.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_TRUE(form->entrada->inserindo());
}

TEST_F(ReceivableTitleFormTest, SaveChecks)
{
    // An automatic-settlement type needs an account, then settles on the due
    // date (which may not be earlier than the emission).
    const QDate vence = QDate::currentDate().addDays(10);
    novo("100", vence.toString(QStringLiteral("dd/MM/yyyy")));
    digitar(form->EdTp_Codigo, QStringLiteral("8"));
    form->BitBtnGravarClick();
    EXPECT_EQ(ultima(), QStringLiteral("É necessário informar a conta."));
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    digitar(form->maCT_Codigo, QStringLiteral("80"));
    // With the account given, the next check is reached. The settlement date is the due date, here
    // yesterday, and the emission is today, so the save is refused; moving the due date ten days
    // ahead clears it.
    form->DBEdTI_DTAVENCIMENTO->setText(
        QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    form->BitBtnGravarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Data de emissão esta maior que a data da baixa."));
    form->DBEdTI_DTAVENCIMENTO->setText(vence.toString(QStringLiteral("dd/MM/yyyy")));
    form->BitBtnGravarClick();
    ASSERT_EQ(contar("select count(*) from CLITITULOS"), 1) << ultima().toStdString();
    // Saving a title of an automatic type settles it in the same go: TI_BAIXADO is 'S', the amount
    // paid is the full 100 and the settlement date is the due date, not today.
    EXPECT_EQ(scalar("select TI_BAIXADO || TI_VLRBAIXADO from CLITITULOS").toString(),
              QStringLiteral("S100.0000"));
    EXPECT_EQ(scalar("select TI_DTABAIXA from CLITITULOS").toDate(), vence);

    // Emission eleven years back is refused, ten passes.
    const int ano = QDate::currentDate().year();
    // The dates are built from the current year so that the limit stays at the same distance
    // whenever the test runs. The refused title remains in insertion, and only its emission date
    // is changed before the second save.
    novo("100", QStringLiteral("10/04/%1").arg(ano));
    form->DBEdTI_DTAEMISSAO->setText(QStringLiteral("01/01/%1").arg(ano - 11));
    form->BitBtnGravarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Data de Emissão Inválida."));
    EXPECT_TRUE(form->entrada->inserindo());
    form->DBEdTI_DTAEMISSAO->setText(QStringLiteral("01/01/%1").arg(ano - 10));
    form->BitBtnGravarClick();
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);

    // No line.
    form->TBtnIncluirClick();
    // The document, type and line are left out, so the message about the missing item shows which
    // check answers for a title with a client and due date only.
    digitar(form->MaCl_Reduzido, QStringLiteral("1"));
    form->DBEdTI_DTAVENCIMENTO->setText(QStringLiteral("10/04/2026"));
    form->BitBtnGravarClick();
    EXPECT_EQ(ultima(), QStringLiteral("É necessário especificar pelo menos 1 item."));
}

// A title owes something: lines adding up to 0,00 or less are refused and
// nothing is written.
TEST_F(ReceivableTitleFormTest, ATitleOfNothingOrLessIsRefused)
{
    for (const char* valor : {"0", "-100"}) {
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
        novo(valor);
        form->BitBtnGravarClick();
        EXPECT_EQ(ultima(), QString::fromUtf8("O valor do título deve ser maior que zero.")) << valor;
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0) << valor;
        EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0) << valor;
        EXPECT_TRUE(form->entrada->inserindo());
        // The refused title is still being inserted, so it is cancelled before the next round
        // starts a new one.
        form->BtnCancelarClick();
    }
    // One cent is the smallest amount that passes, which fixes the limit at strictly more than
    // zero.
    novo("0,01");
    form->BitBtnGravarClick();
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_VLRTITULO = 0.01"), 1)
        << ultima().toStdString();
}

// A due or emission date that does not exist is refused with the date's
// message, not saved as another day.
TEST_F(ReceivableTitleFormTest, ADateThatDoesNotExistIsRefused)
{
    // A null `emissao` keeps the date that the form proposes for a new title, so the first two
    // cases can fail on the due date alone. 2027 is not a leap year, which makes 29/02/2027 a
    // plausible slip of typing.
    struct Caso {
        const char* vencimento;
        const char* emissao;
        const char* texto;
    };
    for (const Caso& c : {Caso{"29/02/2027", nullptr, "Data de Vencimento Inválida."},
                          Caso{"31/02/2026", nullptr, "Data de Vencimento Inválida."},
                          Caso{"10/04/2026", "30/02/2026", "Data de Emissão Inválida."}}) {
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
        novo("100", QString::fromLatin1(c.vencimento));
        if (c.emissao)
            form->DBEdTI_DTAEMISSAO->setText(QString::fromLatin1(c.emissao));
        form->BitBtnGravarClick();
        EXPECT_EQ(ultima(), QString::fromUtf8(c.texto)) << c.vencimento;
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0) << c.vencimento;
        // The typed text stays in the field as it was. A date rolled over to the next month, such
        // as 31/02 turned into 03/03, would show here.
        EXPECT_EQ(form->DBEdTI_DTAVENCIMENTO->text(), QString::fromLatin1(c.vencimento));
        EXPECT_TRUE(form->entrada->inserindo());
        form->BtnCancelarClick();
    }
    // A blank due date still takes the type's.
    novo("100", QString());
    // Type 2 adds no days, so the blank due date is stored as today.
    form->BitBtnGravarClick();
    EXPECT_EQ(scalar("select TI_DTAVENCIMENTO from CLITITULOS").toDate(), QDate::currentDate())
        << ultima().toStdString();
}

// A user who may only find titles inserts, edits and deletes nothing, by
// the tool buttons, the hidden Button1 or the Insert key.
TEST_F(ReceivableTitleFormTest, OnlyFindingRightsInsertEditAndDeleteNothing)
{
    titulo(1, "100");
    users::Rights localizar;
    localizar.Localizar = true;
    form->setDireitos(localizar);
    form->LocalizarRegistro(1);
    // Number of titles, keys and amounts are packed into one string, "1/1:100.0000", and compared
    // again at the end. An insertion, a deletion or a changed amount would each alter it.
    const QString antes =
        scalar("select count(*) || '/' || list(TI_REGISTRO || ':' || TI_VLRTITULO) from CLITITULOS")
            .toString();
    EXPECT_EQ(antes, "1/1:100.0000");
    for (const char* nome : {"TBtnIncluir", "TBtnEditar", "TBtnExcluir", "Button1"})
        EXPECT_FALSE(kv::test::control<QWidget>(*form, nome)->isEnabled()) << nome;
    EXPECT_TRUE(form->TBtnLocalizar->isEnabled());
    // A "Yes" is ready so that a deletion could not fail just for want of a confirmation. The
    // handlers are called directly, past the disabled buttons, because the rights have to hold
    // inside the handlers too.
    respostas->reply(MessageButton::Yes);
    form->TBtnIncluirClick();
    EXPECT_FALSE(form->entrada->editando());
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &insert);
    EXPECT_FALSE(form->entrada->editando());
    form->TBtnEditarClick();
    EXPECT_FALSE(form->entrada->editando());
    form->TBtnExcluirClick();
    // Nor is the title settled without the settlement right.
    installReceivablesForms();
    int abertos = 0;
    ModalRunner::setDriver([&](QDialog&) {
        ++abertos;
        return int(QDialog::Rejected);
    });
    form->btn_baixatituloClick();
    EXPECT_EQ(abertos, 0);
    ModalRunner::setDriver({});
    // Not even a question was asked: the rights are looked at before the confirmation of a
    // deletion.
    EXPECT_EQ(respostas->count(), 0);
    EXPECT_EQ(scalar("select count(*) || '/' || list(TI_REGISTRO || ':' || TI_VLRTITULO) from CLITITULOS")
                  .toString(),
              antes);
}

TEST_F(ReceivableTitleFormTest, AFailedSaveShowsItsMessageAndKeepsTheTitleTyped)
{
    // A trigger that raises an exception makes the insert fail in the database itself, after the
    // form's own checks have passed. The box has to carry both the form's sentence and the
    // server's text, since the latter is what tells the user the cause.
    exec("CREATE EXCEPTION E_TESTE_GRAVAR 'recusado pelo servidor'");
    exec("CREATE TRIGGER T_TESTE_GRAVAR FOR CLITITULOS BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_GRAVAR; END");
    novo("100");
    form->BitBtnGravarClick();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Não foi possível Gravar este registro no momento.")));
    EXPECT_TRUE(ultima().contains(QStringLiteral("recusado pelo servidor"))) << ultima().toStdString();
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_TRUE(form->entrada->inserindo());
    EXPECT_EQ(form->MaCl_Reduzido->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->DBGrid2->item(0, 2)->text(), QStringLiteral("100,00"));
}

TEST_F(ReceivableTitleFormTest, LockedFieldsOfAnInvoiceTitleAndOfASettledOne)
{
    titulo(40, "100");
    // A value in NF_REGISTRO ties the title to an invoice, which locks company and client but
    // leaves the due date open. The author is set to 5, the form's own user.
    exec("UPDATE CLITITULOS SET NF_REGISTRO = 3, US_REGISTRO_LANCAMENTO = 5 WHERE TI_REGISTRO = 40");
    form->LocalizarRegistroGravado(40);
    form->TBtnEditarClick();
    ASSERT_TRUE(form->entrada->editando());
    EXPECT_FALSE(form->Edt_Empresa->isEnabled());
    EXPECT_FALSE(form->MaCl_Reduzido->isEnabled());
    EXPECT_TRUE(form->DBEdTI_DTAVENCIMENTO->isEnabled());
    form->BtnCancelarClick();

    titulo(41, "100");
    receber(41, QDate(2026, 4, 10));
    form->LocalizarRegistroGravado(41);
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_ALTERATITULOBAIXADO"), QStringLiteral("N"));
    form->TBtnEditarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Título já baixado, não é possível alterar."));
    EXPECT_FALSE(form->entrada->editando());
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_ALTERATITULOBAIXADO"), QStringLiteral("S"));
    // The same title is refused or opened depending only on the configuration value, read at the
    // click. When opened, dates, document, instalment, account, type and company stay locked.
    form->TBtnEditarClick();
    ASSERT_TRUE(form->entrada->editando());
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->DBEdTI_DTAEMISSAO, form->DBEdTI_DTAVENCIMENTO, form->DBEdTI_DUPLICATA, form->MaParcela,
             form->maCT_Codigo, form->EdTp_Codigo, form->Edt_Empresa})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->EdDe_Registro->isEnabled());
    // The grid stays enabled so that its lines can be reached, while the value cell itself loses
    // the editable flag. The amounts of a settled title thus stay as they were.
    EXPECT_TRUE(form->DBGrid2->isEnabled());
    EXPECT_FALSE(form->DBGrid2->item(0, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(ReceivableTitleFormTest, DeleteRules)
{
    int autorizacoes = 0;
    bool autoriza = false;
    // Replaces the authorisation dialog. The counter tells "not asked" apart from "asked and
    // refused", which look the same in the table when a title remains.
    form->autorizarTitulo = [&](int) {
        ++autorizacoes;
        return autoriza;
    };
    // The author's own title: only the confirmation.
    titulo(40, "100");
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 5 WHERE TI_REGISTRO = 40");
    form->LocalizarRegistroGravado(40);
    respostas->reply(MessageButton::Yes);
    form->TBtnExcluirClick();
    EXPECT_EQ(autorizacoes, 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 40"), 0);
    // The title's items go with it, so none are left behind without a title.
    EXPECT_EQ(contar("select count(*) from CLITITITENS where TI_REGISTRO = 40"), 0);
    // Another user's meets the authorisation; refused, it stays.
    titulo(41, "100");
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 6 WHERE TI_REGISTRO = 41");
    form->LocalizarRegistroGravado(41);
    respostas->reply(MessageButton::Yes);
    form->TBtnExcluirClick();
    EXPECT_EQ(autorizacoes, 1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 41"), 1);
    // A settled title is refused.
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 5, TI_BAIXADO = 'S' WHERE TI_REGISTRO = 41");
    // The row was changed by SQL behind the form's back, so it is loaded again for the form to see
    // it. The author is back to 5, which leaves the settlement as the one reason for the refusal.
    form->LocalizarRegistroGravado(41);
    respostas->reply(MessageButton::Yes);
    form->TBtnExcluirClick();
    EXPECT_EQ(ultima(), QStringLiteral("Favor excluir a baixa antes de excluir o título."));
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 41"), 1);
}

TEST_F(ReceivableTitleFormTest, OpenedByClassNameOnOneTitleAndInReplication)
{
    installReceivablesForms();
    titulo(40, "100");
    TfrmReceberTit::Request pedido;
    pedido.registro = 40;
    pedido.empresa = QStringLiteral("0001");
    // The caller asks for this one title only, so the form opens on it with the search button
    // disabled.
    pedido.semLocalizar = true;
    TfrmReceberTit mostrado;
    mostrado.applyRequest(pedido);
    EXPECT_EQ(mostrado.DBEdTI_REGISTRO->text(), QStringLiteral("40"));
    EXPECT_EQ(mostrado.MaCl_Reduzido->text(), QStringLiteral("00001"));
    EXPECT_EQ(mostrado.StCecodEmp->text(), QStringLiteral("EMPRESA UM"));
    EXPECT_FALSE(mostrado.TBtnLocalizar->isEnabled());
    EXPECT_TRUE(ui::RegisterForms::contains(QStringLiteral("frmReceberTit")));

    // A payable copied as a receivable of the client made from its supplier.
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_RAZAO, FO_CNPJ) "
         "VALUES (3, '0009', '00030', 'J', 'FORNECEDOR SA', '99888777000166')");
    // Replication passes the supplier and the payable's data in place of a key. No client exists
    // for that supplier yet, so the save has to create one in company 0009, matched afterwards by
    // its CNPJ.
    TfrmReceberTit::Request r;
    r.empresa = QStringLiteral("0001");
    TfrmReceberTit::Request::Replicacao rep;
    rep.fornecedorReduzido = QStringLiteral("00030");
    rep.fornecedorRazao = QStringLiteral("FORNECEDOR SA");
    rep.emissao = QDate(2026, 4, 1);
    rep.vencimento = QDate(2026, 4, 10);
    rep.documento = QStringLiteral("777");
    rep.receita = QStringLiteral("001001");
    rep.tipo = QStringLiteral("2");
    rep.valor = dec("250");
    r.replicacao = rep;
    TfrmReceberTit replica;
    replica.applyRequest(r);
    EXPECT_FALSE(replica.TBtnIncluir->isEnabled());
    EXPECT_FALSE(replica.MaCl_Reduzido->isEnabled());
    // The caller learns the outcome from handBack: replicado is 0 until the save and 1 after it,
    // and registro then gives the key of the new title, used in the queries below.
    EXPECT_EQ(replica.handBack().replicado, 0);
    replica.BitBtnGravarClick();
    EXPECT_EQ(replica.handBack().replicado, 1);
    EXPECT_EQ(contar("select count(*) from CLIENTES where CL_CNPJ = '99888777000166' and CECODEMP = '0009'"),
              1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS c join CLIENTES k on k.CFCODIGO = c.CFCODIGO "
                     "where k.CL_CNPJ = '99888777000166' and c.TI_VLRTITULO = 250"),
              1);
    // The copy is issued on the payable's due date, and carries the client as bearer.
    EXPECT_EQ(scalar("select TI_DTAEMISSAO from CLITITULOS where TI_REGISTRO = " +
                     QString::number(replica.handBack().registro))
                  .toDate(),
              QDate(2026, 4, 10));
    EXPECT_EQ(scalar("select TI_PORTADOR from CLITITULOS where TI_REGISTRO = " +
                     QString::number(replica.handBack().registro))
                  .toString()
                  .trimmed(),
              QStringLiteral("FORNECEDOR SA"));
    ui::RegisterForms::remove(QStringLiteral("FrmTrocaReceitaTitulos"));
}

TEST_F(ReceivableTitleFormTest, AnEditAsksForTheAuthorisationOnlyWhenItMust)
{
    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (102, '0009', 1, "
         "2, 'OUTRA')");
    // The hook receives the number of the user who entered the title, not a yes or no, so the list
    // shows both how often and for whom the form asked.
    QList<int> pedidos;
    bool autoriza = false;
    form->autorizarTitulo = [&](int usuario) {
        pedidos << usuario;
        return autoriza;
    };
    titulo(40, "100");
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 6 WHERE TI_REGISTRO = 40");
    // Another user's title with only its observation changed.
    form->LocalizarRegistroGravado(40);
    form->TBtnEditarClick();
    form->Memo1->setPlainText(QStringLiteral("NOTA NOVA"));
    form->BitBtnGravarClick();
    EXPECT_EQ(pedidos, QList<int>{6});
    EXPECT_TRUE(form->entrada->editando());
    // The text 'NOTA' comes with the title made by the fixture. Finding it unchanged shows that
    // the refusal stopped the write, while the form keeps the new text for the second save.
    EXPECT_EQ(scalar("select TI_OBSERVACAO1 from CLITITULOS where TI_REGISTRO = 40").toString(),
              QStringLiteral("NOTA"));
    autoriza = true;
    form->BitBtnGravarClick();
    EXPECT_FALSE(form->entrada->editando());
    EXPECT_EQ(scalar("select TI_OBSERVACAO1 from CLITITULOS where TI_REGISTRO = 40").toString(),
              QStringLiteral("NOTA NOVA"));

    // The author changes the header freely, but a new revenue needs it too.
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 5 WHERE TI_REGISTRO = 40");
    // The list is cleared so that the next check counts from here, and the title is loaded again
    // because its author was just changed by SQL.
    pedidos.clear();
    form->LocalizarRegistroGravado(40);
    form->TBtnEditarClick();
    form->DBEdTI_DUPLICATA->setText(QStringLiteral("D41"));
    form->BitBtnGravarClick();
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(scalar("select TI_DUPLICATA from CLITITULOS where TI_REGISTRO = 40").toString(),
              QStringLiteral("D41"));
    form->TBtnEditarClick();
    // User 5 is the author now, yet adding revenue 1.2 still needs the authorisation. Refused, the
    // save leaves just the original item in the table.
    ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.2"), QStringLiteral("5")));
    autoriza = false;
    form->BitBtnGravarClick();
    EXPECT_EQ(pedidos, QList<int>{5});
    EXPECT_EQ(contar("select count(*) from CLITITITENS where TI_REGISTRO = 40"), 1);
}

// Each search lists its rows in the real search window and picks the row
// whose `coluna` holds `valor`; the searches shown are counted.
class ReceivableTitleSearchTest : public ReceivableTitleFormTest {
protected:
    void escolher(const char* coluna, const QString& valor)
    {
        // Installing a driver replaces the one before, so each call arms the choice for the
        // searches that follow it. The dialog is cast without a check, so no other kind of dialog
        // may open while this driver is in place. `coluna` is kept as a pointer and has to outlive
        // the driver, which string literals do.
        ModalRunner::setDriver([this, coluna, valor](QDialog& dialog) {
            ++buscas;
            auto& pesquisa = static_cast<ui::TfgpPesqQ&>(dialog);
            pesquisa.show();
            pesquisa.SpBtPesquisaClick();
            db::DataSet* q = pesquisa.query();
            // A search that gave no open query, or no row with the wanted value, ends as a
            // cancelled dialog, so the caller sees a field left unchanged.
            if (!q || !q->isOpen())
                return int(QDialog::Rejected);
            // The loop stops with the query standing on the matching row, and the double click
            // then takes the row that is current. Values are trimmed because fixed-length columns
            // come back padded with blanks.
            for (q->first(); !q->eof(); q->next())
                if (q->field(QString::fromLatin1(coluna)).asString().trimmed() == valor) {
                    pesquisa.DBGrid1DblClick();
                    return pesquisa.result();
                }
            return int(QDialog::Rejected);
        });
    }
    int buscas = 0;
};

TEST_F(ReceivableTitleSearchTest, HeaderSearchesByButtonAndF2)
{
    exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (31, '0009', 4, "
         "'VENDAS SUL')");
    form->TBtnIncluirClick();
    escolher("CECODEMP", QStringLiteral("0002"));
    kv::test::pressKey(form->Edt_Empresa, Qt::Key_F2);
    EXPECT_EQ(form->Edt_Empresa->text(), QStringLiteral("0002"));
    EXPECT_EQ(form->StCecodEmp->text(), QStringLiteral("EMPRESA DOIS"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CECODEMP")).asString(),
              QStringLiteral("0002"));
    // setText alone doesn't run the company look-up, so the exit handler is called by hand. It
    // takes the title back from 0002 to 0001 for the searches that follow.
    form->Edt_Empresa->setText(QStringLiteral("0001"));
    form->Edt_EmpresaExit();

    escolher("CL_REDUZIDO", QStringLiteral("00012"));
    form->SpCliente->click();
    EXPECT_EQ(form->MaCl_Reduzido->text(), QStringLiteral("00012"));
    EXPECT_EQ(form->StCliente->text(), QStringLiteral("DOZE LTDA"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CFCODIGO")).asInteger(), 12);
    EXPECT_EQ(form->DBEdTI_PORTADOR->text(), QStringLiteral("DOZE LTDA"));

    escolher("TP_CODIGO", QStringLiteral("0007"));
    kv::test::pressKey(form->EdTp_Codigo, Qt::Key_F2);
    EXPECT_EQ(form->EdTp_Codigo->text(), QStringLiteral("0007"));
    EXPECT_EQ(form->StTipo->text(), QStringLiteral("DEZ DIAS"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("TP_REGISTRO")).asInteger(), 21);

    escolher("DE_CODIGO", QStringLiteral("4"));
    form->SpDe_Registro->click();
    EXPECT_EQ(form->StDe_Registro->text(), QStringLiteral("VENDAS SUL"));

    escolher("CT_CODIGO", QStringLiteral("80"));
    kv::test::pressKey(form->maCT_Codigo, Qt::Key_F2);
    EXPECT_EQ(form->maCT_Codigo->text(), QStringLiteral("80"));
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CT_REGISTRO")).asInteger(), 8);
    // One search each for company, client, type, department and account makes five. Had a field
    // opened its window twice, the count would show it even though the texts were right.
    EXPECT_EQ(buscas, 5);
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();

    // A search closed without a choice changes nothing.
    ModalRunner::setDriver([this](QDialog&) {
        ++buscas;
        return int(QDialog::Rejected);
    });
    form->SpTipo->click();
    form->SpConta->click();
    EXPECT_EQ(form->EdTp_Codigo->text(), QStringLiteral("0007"));
    EXPECT_EQ(form->maCT_Codigo->text(), QStringLiteral("80"));
    EXPECT_EQ(buscas, 7);
    // The type search needs the company first.
    form->Edt_Empresa->clear();
    // The count stays at 7 because the missing company is noticed before the window opens.
    form->SpTipo->click();
    EXPECT_EQ(buscas, 7);
    EXPECT_EQ(ultima(), QStringLiteral("Informe a empresa primeiro!"));
}

TEST_F(ReceivableTitleSearchTest, TheRevenueSearchOfTheGridAddsALine)
{
    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (102, '0009', 1, "
         "2, 'SERVICOS')");
    // Browsing: the search does not open.
    escolher("RE_REGISTRO", QStringLiteral("102"));
    form->SpReceitaItem->click();
    EXPECT_EQ(buscas, 0);

    form->TBtnIncluirClick();
    form->DBGrid2->setCurrentCell(0, 0);
    kv::test::pressKey(form->DBGrid2, Qt::Key_F2);
    ASSERT_EQ(form->entrada->QuCliTitItens->recordCount(), 1) << ultima().toStdString();
    EXPECT_EQ(form->entrada->QuCliTitItens->field(QStringLiteral("IT_RECEITA")).asString(),
              QStringLiteral("001002"));
    EXPECT_EQ(form->DBGrid2->item(0, 0)->text(), QStringLiteral("001.002"));
    EXPECT_EQ(form->DBGrid2->item(0, 1)->text(), QStringLiteral("SERVICOS"));
    // A line at 0 takes no other after it: its value first.
    form->DBGrid2->item(0, 2)->setText(QStringLiteral("10,00"));
    escolher("RE_REGISTRO", QStringLiteral("101"));
    form->SpReceitaItem->click();
    ASSERT_EQ(form->entrada->QuCliTitItens->recordCount(), 2) << buscas << ultima().toStdString();
    EXPECT_EQ(form->DBGrid2->item(1, 0)->text(), QStringLiteral("001.001"));
    EXPECT_EQ(form->DBGrid2->currentRow(), 1);
    EXPECT_EQ(buscas, 2);
    // F2 on another column is no search.
    form->DBGrid2->setCurrentCell(0, 2);
    kv::test::pressKey(form->DBGrid2, Qt::Key_F2);
    EXPECT_EQ(buscas, 2);
    // The button sits on the first column's title.
    const int direita = form->SpReceitaItem->geometry().right();
    // The positions allow a margin around the right edge of the first column: the button's right
    // side lies beyond width - 20 and its left side before width + 30, so it follows the column's
    // width without being tied to exact pixels.
    EXPECT_GT(direita, form->DBGrid2->columnWidth(0) - 20);
    EXPECT_LT(form->SpReceitaItem->geometry().left(), form->DBGrid2->columnWidth(0) + 30);
}

TEST_F(ReceivableTitleFormTest, AnAccountOfACompanyTheUserMayNotUseIsRefused)
{
    // Account 90 belongs to company 0003, while user 11 is linked to 0001 alone. Company 0003 has
    // to exist for the refusal to be about the right and not about an unknown account.
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0003', 'EMPRESA TRES', '0009')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (9, '0003', 90)");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (11, 'BIA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (11, '0001')");
    users::frmUsuFiles().Usuario = 11;
    form->TBtnIncluirClick();
    digitar(form->maCT_Codigo, QStringLiteral("90"));
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Este Usuário não tem direito de acessar esta Conta")))
        << ultima().toStdString();
    EXPECT_EQ(form->maCT_Codigo->text(), QString());
    EXPECT_TRUE(form->entrada->QuTitulosR->field(QStringLiteral("CT_REGISTRO")).isNull());
    // The refusal is already counted, so the second attempt is compared with this number and not
    // with zero. Account 80 then raises no new box and its key 8 is stored.
    const int antes = respostas->count();
    digitar(form->maCT_Codigo, QStringLiteral("80"));
    EXPECT_EQ(respostas->count(), antes);
    EXPECT_EQ(form->entrada->QuTitulosR->field(QStringLiteral("CT_REGISTRO")).asInteger(), 8);
}

TEST_F(ReceivableTitleFormTest, TheChangeLogOfTheTitleAndOfALine)
{
    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (102, '0009', 1, "
         "2, 'OUTRA')");
    titulo(40, "100");
    exec("UPDATE CLITITULOS SET US_REGISTRO_LANCAMENTO = 5 WHERE TI_REGISTRO = 40");
    // The added revenue line needs an authorisation even from the title's author, so it is granted
    // here to let the save through.
    form->autorizarTitulo = [](int) { return true; };
    form->LocalizarRegistroGravado(40);
    form->TBtnEditarClick();
    form->DBEdTI_DUPLICATA->setText(QStringLiteral("D41"));
    ASSERT_TRUE(form->lancarLinha(QStringLiteral("1.2"), QStringLiteral("5")));
    form->BitBtnGravarClick();
    ASSERT_FALSE(form->entrada->editando()) << ultima().toStdString();

    // Keeps what each log window was asked to show, copied while the window is alive, since the
    // dialog can't be relied on after the driver returns.
    struct Visto {
        QString tabela, chave, codigo;
        int linhas = 0;
    };
    QList<Visto> vistos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& viewer = dynamic_cast<ui::TfrmAnaliseLog&>(d);
        vistos << Visto{viewer.data().request().table, viewer.data().request().keyText,
                        viewer.data().request().codeField, viewer.data().entries().recordCount()};
        return int(QDialog::Accepted);
    });
    // Without the right neither opens it.
    EXPECT_TRUE(form->sbVerLog->isHidden());
    form->VerLog1Click();
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_FALSE(form->VerLog1->isEnabled());

    users::Rights direitos;
    // setDireitos takes the whole set of rights, so those given in SetUp are listed again beside
    // the log right.
    direitos.Incluir = direitos.Editar = direitos.Excluir = direitos.Localizar = direitos.VisualizaLog = true;
    form->setDireitos(direitos);
    EXPECT_FALSE(form->sbVerLog->isHidden());
    form->sbVerLog->click();
    // The current row decides whose log the menu opens; row 1 is the line added above. The size is
    // asserted next because the checks after it index both entries.
    form->DBGrid2->setCurrentCell(1, 0);
    form->VerLog1->trigger();
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].tabela, QStringLiteral("CLITITULOS"));
    EXPECT_EQ(vistos[0].chave, QStringLiteral("TI_REGISTRO=40"));
    EXPECT_EQ(vistos[0].codigo, QStringLiteral("TI_DUPLICATA"));
    EXPECT_GE(vistos[0].linhas, 1);
    EXPECT_EQ(vistos[1].tabela, QStringLiteral("CLITITITENS"));
    EXPECT_TRUE(vistos[1].chave.contains(QStringLiteral("TI_REGISTRO=40"))) << vistos[1].chave.toStdString();
    EXPECT_EQ(vistos[1].codigo, QStringLiteral("IT_RECEITA"));
    // The new line (the second) was inserted under the log.
    EXPECT_EQ(vistos[1].linhas, 1);
}

TEST_F(ReceivableTitleFormTest, Screenshots)
{
    users::Rights baixa;
    baixa.Visible = baixa.Enable = true;
    form->setDireitosBaixa(baixa);
    // takeShot returns false when KV_SHOTS isn't set, and the test is then reported as skipped
    // before any title is created.
    if (!kv::test::takeShot(*form, QStringLiteral("TfrmReceberTit-vazio")))
        GTEST_SKIP() << "KV_SHOTS not set";
    titulo(40, "100", {"60", "40"});
    exec("UPDATE CLITITULOS SET TI_OBSERVACAO2 = 'SEGUNDA LINHA' WHERE TI_REGISTRO = 40");
    form->LocalizarRegistroGravado(40);
    if (!kv::test::takeShot(*form, QStringLiteral("TfrmReceberTit")))
        GTEST_SKIP() << "KV_SHOTS not set";
    form->TBtnEditarClick();
    form->lancarLinha(QStringLiteral("1.1"), QStringLiteral("12,50"));
    kv::test::takeShot(*form, QStringLiteral("TfrmReceberTit-edicao"));
    form->BtnCancelarClick();
    novo("90", QStringLiteral("10/04/2026"), "001/003");
    kv::test::takeShot(*form, QStringLiteral("TfrmReceberTit-novo"));
    form->DBGrid2->setCurrentCell(0, 0);
    // popup returns at once, unlike exec, so the picture can be taken with the menu open. It is
    // hidden afterwards, before the form is destroyed.
    form->ppmLog->popup(form->DBGrid2->viewport()->mapToGlobal(QPoint(30, 30)));
    kv::test::takeShot(*form, QStringLiteral("TfrmReceberTit-pesquisas"));
    form->ppmLog->hide();
}

}  // namespace
}  // namespace kv::finance::receivables
