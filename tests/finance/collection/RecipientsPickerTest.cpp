/*
 * Follows e-mail addresses from the database to the e-mail form: LerEnderecosEmail reads them by
 * program type and register, TFrmEmailDestinatario lets the user collect them into Destinatarios,
 * and TFrm_Email puts them in its edits. The fixture fills a small set of clients, suppliers and
 * contacts that the expected lists rely on. Some tests change state that outlives them, such as
 * the ModalRunner driver, the executable path and ClienteEmail, and put it back before they end.
 * The tests press the real buttons and read the warnings from boxes_.
 */
#include "common/ConfiguracaoGlobal.h"
#include "finance/collection/EmailDestinatarios.h"
#include "finance/collection/forms/TFrmEmailDestinatario.h"
#include "finance/collection/forms/TFrm_Email.h"
#include "platform/AppPaths.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "common/EmailContacts.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QApplication>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::finance_collection {

namespace {

class RecipientsPickerTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the exec calls below work on the database it
        // provides.
        DatabaseTest::SetUp();
        exec("insert into CLIENTES (CFCODIGO, CL_FANTASIA, CL_EMAIL_NEW) values (1, 'Beta', 'beta@cli.br')");
        // An empty address must give no line in the lists; client 2 also serves later as the
        // chosen client with nothing to fill in.
        exec("insert into CLIENTES (CFCODIGO, CL_FANTASIA, CL_EMAIL_NEW) values (2, 'Sem email', '')");
        exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL) values (1, 1, 'Ana', "
             "'ana@cli.br')");
        // The same contact twice: one line.
        exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL) values (1, 2, 'Ana', "
             "'ana@cli.br')");
        exec(
            "insert into FORNECEDORES (CFCODIGO, FO_FANTASIA, FO_EMAIL) values (5, 'Delta', 'delta@for.br')");
        exec("insert into FORCONTATOS (CFCODIGO, FC_REGISTRO, FC_NOME, FC_EMAIL) values (5, 1, 'Carla', "
             "'c@for.br')");
        // An update, so the company row 0000 must already be there; its name, PADRAO, is expected
        // in the lists but not set here.
        exec("update EMPRESAS set EM_EMAIL = 'padrao@emp.br' where CECODEMP = '0000'");
    }
    static QStringList lines(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

TEST_F(RecipientsPickerTest, RegistersByProgramAndTheirListsSortedByName)
{
    EXPECT_EQ(TipoProgramaEmail("kvmarlo"), 1);
    EXPECT_EQ(TipoProgramaEmail("KVFOLHA"), 2);
    EXPECT_EQ(TipoProgramaEmail("USUARIOS"), 3);

    // Joins name and address in one text, so that a single comparison checks both and the order of
    // the rows too.
    auto names = [](const QList<EnderecoEmail>& rows) {
        QStringList out;
        for (const EnderecoEmail& r : rows)
            out << r.nome + "|" + r.email;
        return out;
    };
    // Clients and their contacts come merged in one list by name: Ana, a contact, stands before
    // Beta, the client she belongs to.
    EXPECT_EQ(names(LerEnderecosEmail(1, "Clientes")), QStringList({"Ana|ana@cli.br", "Beta|beta@cli.br"}));
    EXPECT_EQ(names(LerEnderecosEmail(1, "Todos")),
              QStringList({"Ana|ana@cli.br", "Beta|beta@cli.br", "Carla|c@for.br", "Delta|delta@for.br",
                           "PADRAO|padrao@emp.br"}));
    exec("insert into FUNCIONARIOS (FU_REGISTRO, FU_NOME, FU_EMAILCOMERCIAL) values (1, 'Edu', 'edu@rh.br')");
    EXPECT_EQ(names(LerEnderecosEmail(2, "Todos")), QStringList({"Edu|edu@rh.br", "PADRAO|padrao@emp.br"}));

    // Any other program reads the local company table of the data folder.
    QTemporaryDir dados;
    // The configuration is read first and its data folder replaced afterwards, so the temporary
    // folder is the one in force when the addresses are read.
    LerConfiguracoes();
    configuracaoGlobal().dados = dados.path();
    {
        // The inner block ends the table object's life before LerEnderecosEmail opens the same
        // table.
        paradox::ParadoxTable t(dados.path(), "Empresa");
        t.setFieldDefs({{"CEcodemp", paradox::FieldType::Alpha, 4},
                        {"CEnfa", paradox::FieldType::Alpha, 40},
                        {"CEEmail", paradox::FieldType::Alpha, 70}});
        t.createTable(1);
        t.open();
        t.append();
        t.setValue("CEcodemp", "0001");
        t.setValue("CEnfa", "Local");
        t.setValue("CEEmail", "local@emp.br");
        t.post();
        t.close();
    }
    EXPECT_EQ(names(LerEnderecosEmail(3, "Empresas")), QStringList({"Local|local@emp.br"}));

    // The name is padded to 35 characters, then come two blanks, the bar and the address: "Ana"
    // gets 32 blanks. A name of exactly 35 gets none, so the bars line up in both cases.
    EXPECT_EQ(LinhaEmail({"Ana", "a@b"}), "Ana" + QString(32, ' ') + "  |a@b");
    const QString longName(35, 'N');
    EXPECT_EQ(LinhaEmail({longName, "a@b"}), longName + "  |a@b");
}

TEST_F(RecipientsPickerTest, PickingAddingTwiceRemovingAndConfirming)
{
    TFrmEmailDestinatario picker(nullptr, "KVMARLO");
    picker.show();
    auto* geral = kv::test::control<QListWidget>(picker, "LBGeral");
    auto* chosen = kv::test::control<QListWidget>(picker, "LBSelecionados");
    EXPECT_EQ(picker.windowTitle(), "Selecionar Destinatários");
    ASSERT_TRUE(picker.registro("Clientes")->isChecked());
    ASSERT_EQ(geral->count(), 2);

    // Typing a name selects the first line that begins with it.
    kv::test::control<QLineEdit>(picker, "EditNome")->setText("be");
    // The match ignores case, as "be" finds "Beta", and rows count from 0 with Ana first.
    EXPECT_EQ(geral->currentRow(), 1);
    kv::test::control<QPushButton>(picker, "BtBtnAdicionar")->click();
    EXPECT_EQ(lines(chosen).size(), 1);
    kv::test::control<QPushButton>(picker, "BtBtnAdicionar")->click();  // already chosen
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Endereço de email já foi selecionado.");
    EXPECT_EQ(boxes_->last().caption, "ALERTA");

    // "Adicionar Todos" checks only the current line; with Ana current, Beta goes in a second time.
    geral->setCurrentRow(0);
    kv::test::control<QPushButton>(picker, "BtBtnAdicionarTodos")->click();
    // One line was there and two came in, which also shows that the refused second click added
    // nothing. The order is now Beta, Ana, Beta.
    EXPECT_EQ(lines(chosen).size(), 3);

    // Removal works on the selected lines, so with the selection cleared the button can only warn.
    chosen->clearSelection();
    kv::test::control<QPushButton>(picker, "BtBtnRemover")->click();
    EXPECT_EQ(boxes_->last().text, "Selecione um email para ser removido!");
    // The last line is the second Beta; without it, confirming gives two distinct addresses,
    // joined by semicolons in the order they were picked.
    chosen->item(2)->setSelected(true);
    kv::test::control<QPushButton>(picker, "BtBtnRemover")->click();
    kv::test::control<QPushButton>(picker, "BtBtnConfirmar")->click();
    EXPECT_EQ(picker.Destinatarios, "beta@cli.br;ana@cli.br");

    kv::test::control<QPushButton>(picker, "BtBtnRemoverTodos")->click();
    EXPECT_EQ(chosen->count(), 0);
    kv::test::control<QPushButton>(picker, "BtBtnRemoverTodos")->click();
    EXPECT_EQ(boxes_->last().text, "Não existem emails a serem removidos!");
    kv::test::control<QPushButton>(picker, "BtBtnConfirmar")->click();
    EXPECT_EQ(boxes_->last().text, "Adicione pelo menos um email na lista.");

    // A register without addresses warns and stays empty.
    exec("update EMPRESAS set EM_EMAIL = null");
    // Emptied so that the count of 1 below covers just the warning of the register change.
    boxes_->clear();
    // setChecked emits toggled but not clicked, so the list has to reload without a real click on
    // the button.
    picker.registro("Empresas")->setChecked(true);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Nenhum email cadastrado para essa pesquisa.");
    EXPECT_EQ(boxes_->last().caption, "ATENÇÃO");
    EXPECT_EQ(geral->count(), 0);
}

TEST_F(RecipientsPickerTest, TheEmailFormTakesThePickedAddressesAndACancelEmptiesTheEdit)
{
    // Set before the form is built, so that the program counts as KVMARLO and the picker opens on
    // the clients, where row 0 is Ana.
    setExecutablePathForTesting(QDir(home()).filePath("KVMARLO.EXE"));
    TFrm_Email form;
    auto* para = kv::test::control<QLineEdit>(form, "EditPara");
    auto* cc = kv::test::control<QLineEdit>(form, "EditCC");
    para->setText("typed@x.br");
    cc->setText("keep@x.br");
    // Plays the user while the dialog is modal: picks Ana, confirms and hands back the dialog's
    // own result. A dialog of another type is answered with 0, so it cannot hang the test.
    ModalRunner::setDriver([](QDialog& dialog) {
        auto* picker = dynamic_cast<TFrmEmailDestinatario*>(&dialog);
        if (!picker)
            return 0;
        picker->show();
        picker->findChild<QListWidget*>("LBGeral")->setCurrentRow(0);
        picker->findChild<QPushButton*>("BtBtnAdicionar")->click();
        picker->findChild<QPushButton*>("BtBtnConfirmar")->click();
        return picker->result();
    });
    kv::test::control<QPushButton>(form, "sbPara")->click();
    // The picked address replaces the typed one; it is not added to it.
    EXPECT_EQ(para->text(), "ana@cli.br");
    ModalRunner::setDriver([](QDialog& dialog) {
        dialog.reject();
        return 0;
    });
    kv::test::control<QPushButton>(form, "sbCC")->click();
    // The driver is shared by the whole program; left set, it would go on cancelling the dialogs
    // of later tests.
    ModalRunner::setDriver({});
    setExecutablePathForTesting({});
    EXPECT_TRUE(cc->text().isEmpty());
}

// The client chosen for e-mail fills "Para:" when the form shows, whatever
// the caller put there; a double click on an attachment line removes it.
TEST_F(RecipientsPickerTest, TheChosenClientPrefillsAndADoubleClickRemovesAnAttachment)
{
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_EMAIL) values (1, 3, 'Zeca', "
         "'zeca@cli.br')");
    // Shared state that the form reads when it shows, so it must be set before show().
    ClienteEmail() = QStringLiteral("1");
    {
        TFrm_Email form;
        auto* para = kv::test::control<QLineEdit>(form, "EditPara");
        para->setText("caller@x.br");
        form.show();
        // This list is joined by commas, unlike the semicolons of the picker's Destinatarios.
        EXPECT_EQ(para->text(), "ana@cli.br,beta@cli.br,zeca@cli.br");  // Ana, Beta, Zeca
    }
    ClienteEmail() = QStringLiteral("2");
    {
        TFrm_Email form;
        auto* para = kv::test::control<QLineEdit>(form, "EditPara");
        para->setText("caller@x.br");
        form.show();
        EXPECT_TRUE(para->text().isEmpty());  // a client without addresses
    }
    // Cleared, or the form below and those of later tests would be filled for client 2.
    ClienteEmail().clear();

    TFrm_Email form;
    form.TipoAnexo = 1;
    form.Anexo1 = home() + "/a.pdf";
    form.ListaAnexo1 = {home() + "/b.xml", home() + "/c.xml"};
    form.FormActivate();
    form.mmAnexosDblClick(1);
    EXPECT_EQ(form.anexos(), QStringList({home() + "/a.pdf", home() + "/c.xml"}));
    auto* box = kv::test::control<QPlainTextEdit>(form, "mmAnexos");
    EXPECT_EQ(box->toPlainText(), home() + "/a.pdf\n" + home() + "/c.xml");
    form.mmAnexosDblClick(7);  // no such line
    EXPECT_EQ(form.anexos().size(), 2);
    // The real double click on the box's first line.
    form.show();
    // The cursor rectangle is in viewport coordinates, and the viewport is what receives a text
    // box's mouse events, so the event goes there and not to the box. The result below holds just
    // c.xml, so showing the form must not bring b.xml back.
    const QPoint linha = box->cursorRect(QTextCursor(box->document()->firstBlock())).center();
    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(linha), box->viewport()->mapToGlobal(QPointF(linha)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &duplo);
    EXPECT_EQ(form.anexos(), QStringList({home() + "/c.xml"}));
}

// Pictures of the picker and the e-mail form: KV_SHOTS names the folder.
TEST_F(RecipientsPickerTest, Screenshots)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the pictures";
    TFrmEmailDestinatario picker(nullptr, "KVMARLO");
    kv::test::takeShot(picker, "destinatarios");
    TFrm_Email form;
    kv::test::takeShot(form, "email");
}

}  // namespace

}  // namespace kv::finance_collection
