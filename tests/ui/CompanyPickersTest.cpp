/*
 * Drives the company and invoice picker dialogs against a test database and checks what they show,
 * return and store. CompanyPickersTest seeds companies and logs a user in; InvoicePickerTest adds
 * invoices on top. Before a modal dialog is opened, a test installs a driver through ModalRunner,
 * which receives the dialog, works its controls and hands back its result. Message boxes are
 * collected in boxes_: a reply has to be queued before the click that raises the question, and the
 * request is read afterwards. The driver and the company configuration outlive a single test, so
 * TearDown resets them.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ParadoxTable.h"
#include "platform/Registry.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/CompanyChoice.h"
#include "ui/InvoiceChoice.h"
#include "ui/forms/TFRMSelecionaNota.h"
#include "ui/forms/TFgaRetornaEmpresa.h"
#include "ui/forms/TfrmSelecaoEmpresa.h"
#include "users/TGeneralStatus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace kv::test {
namespace {

// Five companies besides "0000"; the logged user (7) may work in 0001, 0003
// and 0007 only.
class CompanyPickersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // 000a is the odd one: its code is not a number and its CNPJ is empty. It serves the
        // checks on letter case and on codes that cannot become an integer.
        const char* empresas[][3] = {{"0001", "UM LTDA", "11111111000111"},
                                     {"0002", "DOIS SECRETA", "22222222000122"},
                                     {"0003", "TRES LTDA", "33333333000133"},
                                     {"0007", "SETE LTDA", "77777777000177"},
                                     {"000a", "LETRA LTDA", ""}};
        for (const auto& e : empresas)
            insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ) VALUES (?, ?, ?)", {e[0], e[1], e[2]});
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
        // Each seeded company except 0002 is linked to user 7, so 0002 is the one that exists but
        // must stay hidden.
        for (const char* c : {"0001", "0003", "0007", "000a"})
            insert("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, ?)", {c});
        session_.emplace(7);
        configuracaoEmpresa().caption = "KvMarlo";
    }
    void TearDown() override
    {
        // The drivers capture locals of the test by reference, so one left installed would reach
        // into a finished stack frame.
        ModalRunner::setDriver({});
        // The session ends before the base fixture is torn down, the reverse of the order in
        // SetUp.
        session_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // Runs Selecionar with a driver that shows the dialog and acts on it.
    bool selecionar(const std::function<void(ui::TFgaRetornaEmpresa&)>& act, QString& codigo, QString& nome,
                    QString& cnpj)
    {
        // This driver refers to act and stays installed after the method returns, so a test that
        // opens another dialog later must set a driver of its own first.
        ModalRunner::setDriver([&](QDialog& dialog) {
            dialog.show();
            if (auto* form = qobject_cast<ui::TFgaRetornaEmpresa*>(&dialog))
                act(*form);
            // An act that clicked a closing button has already hidden the dialog and its result
            // stands. Only a dialog still open is rejected here.
            if (dialog.isVisible())
                dialog.reject();  // the window's close button
            return dialog.result();
        });
        // All three start as "old", so an empty text after the call proves that Selecionar cleared
        // it rather than left it alone.
        codigo = nome = cnpj = "old";
        return ui::TFgaRetornaEmpresa::Selecionar(codigo, nome, cnpj);
    }

    // Types the text and then leaves the box, after which the tests read the outcome: "7" has
    // become "0007" and the label or an error box is there.
    static void digitar(ui::TFgaRetornaEmpresa& form, const QString& texto)
    {
        auto* edit = control<QLineEdit>(form, "EdCodigo");
        typeInto(edit, texto);
        leaveEdit(edit);
    }

    // Optional so that a test can end the session midway and log in as another user.
    std::optional<LoggedUserSession> session_;
};

TEST_F(CompanyPickersTest, OnlyTheUsersCompaniesAreFoundOrListed)
{
    struct Caso {
        const char* digitado;
        const char* codigo;  // empty: not found
    };
    // "7" is padded to "0007" and found, whereas "9" matches no seeded company at all.
    const Caso casos[] = {
        {"7", "0007"}, {"0001", "0001"}, {" 3 ", "0003"}, {"2", ""},  // 0002: the user may not see it
        {"0000", ""},  {"abc", ""},      {"", ""},        {"9", ""},  // not numbers become "0000"
    };
    for (const Caso& c : casos) {
        const QString normalizado = ui::CompanyChoice::normalizarCodigo(c.digitado);
        const auto achada = ui::CompanyChoice::buscar(normalizado);
        // A null QString compares equal to "", so a search without a result matches an empty
        // codigo.
        EXPECT_EQ(achada ? achada->codigo : QString(), c.codigo) << c.digitado;
    }
    EXPECT_EQ(ui::CompanyChoice::normalizarCodigo("abc"), "0000");
    // The code compares without regard to case.
    ASSERT_TRUE(ui::CompanyChoice::buscar("000A"));
    EXPECT_EQ(ui::CompanyChoice::buscar("000A")->razao, "LETRA LTDA");
    EXPECT_EQ(ui::CompanyChoice::buscar("0007")->cnpj, "77777777000177");

    QStringList codigos;
    for (const ui::EmpresaEscolhida& e : ui::CompanyChoice::listar())
        codigos << e.codigo;
    // Comparing whole lists also fixes the order: ascending by code, with 000a last.
    EXPECT_EQ(codigos, (QStringList{"0001", "0003", "0007", "000a"}));

    // A user without company rows may see every company but "0000".
    session_.reset();
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'GERENTE')");
    session_.emplace(8);
    // Five is the whole seeded set, with 0002 now included.
    EXPECT_EQ(ui::CompanyChoice::listar().size(), 5);
    EXPECT_TRUE(ui::CompanyChoice::buscar("0002"));
}

TEST_F(CompanyPickersTest, TypingACodeShowsTheCompanyAndOkReturnsIt)
{
    QString codigo, nome, cnpj;
    const bool escolheu = selecionar(
        [&](ui::TFgaRetornaEmpresa& form) {
            digitar(form, "7");
            EXPECT_EQ(control<QLineEdit>(form, "EdCodigo")->text(), "0007");
            // The label puts a space before the name; the name returned to the caller has none.
            EXPECT_EQ(control<QLabel>(form, "LbEmpresa")->text(), " SETE LTDA");
            takeShot(form, "TFgaRetornaEmpresa");
            control<QPushButton>(form, "BtnOk")->click();
        },
        codigo, nome, cnpj);
    EXPECT_TRUE(escolheu);
    EXPECT_EQ(codigo, "0007");
    EXPECT_EQ(nome, "SETE LTDA");
    EXPECT_EQ(cnpj, "77777777000177");
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(CompanyPickersTest, AnUnseenOrUnknownCompanyIsInvalidAndKeepsTheFocus)
{
    // 0002 exists but is hidden from the user, and 0009 does not exist. Both must get the same
    // answer.
    for (const char* digitado : {"2", "9"}) {
        QString codigo, nome, cnpj;
        // The first pass leaves two boxes behind. Without clearing them, the second pass would
        // count three where it expects one.
        boxes_->clear();
        const bool escolheu = selecionar(
            [&](ui::TFgaRetornaEmpresa& form) {
                digitar(form, digitado);
                // A failed ASSERT leaves only this lambda; selecionar then still rejects the
                // dialog, so the test does not hang on it.
                ASSERT_EQ(boxes_->count(), 1);
                EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
                EXPECT_EQ(boxes_->last().caption, "Folha de Pagamento");
                EXPECT_EQ(boxes_->last().text, "Empresa inválida.");
                EXPECT_TRUE(control<QLabel>(form, "LbEmpresa")->text().isEmpty());
                // "&OK" looks the code up again and stays open.
                control<QPushButton>(form, "BtnOk")->click();
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(boxes_->count(), 2);
                control<QPushButton>(form, "BtnFechar")->click();
            },
            codigo, nome, cnpj);
        EXPECT_FALSE(escolheu) << digitado;
        EXPECT_TRUE(codigo.isEmpty() && nome.isEmpty() && cnpj.isEmpty());
    }
}

TEST_F(CompanyPickersTest, OkWithAnEmptyBoxAsksWhetherToGoOnWithoutACompany)
{
    // Yes: nothing chosen, three empty texts.
    QString codigo, nome, cnpj;
    // Queued before the dialog opens, because the question is raised and answered inside the click
    // on BtnOk.
    boxes_->reply(MessageButton::Yes);
    EXPECT_FALSE(
        selecionar([&](ui::TFgaRetornaEmpresa& form) { control<QPushButton>(form, "BtnOk")->click(); },
                   codigo, nome, cnpj));
    EXPECT_TRUE(codigo.isEmpty() && nome.isEmpty() && cnpj.isEmpty());
    ASSERT_EQ(boxes_->count(), 1);
    const MessageRequest pergunta = boxes_->last();
    EXPECT_EQ(pergunta.kind, MessageKind::Warning);
    EXPECT_EQ(pergunta.caption, "KvMarlo");
    EXPECT_EQ(pergunta.text, "Deseja continuar sem selecionar uma empresa?");
    EXPECT_EQ(pergunta.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    // With No as the default, accepting the question unread keeps the user in the dialog.
    EXPECT_EQ(pergunta.defaultButton, MessageButton::No);

    // No, then the window's close button: chosen, with nothing found.
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    // After No the dialog stays open with Tag at 1, and selecionar then rejects it. The call still
    // returns true, so true alone does not mean that a company was found: callers have to look at
    // codigo too.
    EXPECT_TRUE(selecionar(
        [&](ui::TFgaRetornaEmpresa& form) {
            control<QPushButton>(form, "BtnOk")->click();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.Tag, 1);
        },
        codigo, nome, cnpj));
    EXPECT_TRUE(codigo.isEmpty() && nome.isEmpty() && cnpj.isEmpty());

    // No after a company was found and the box emptied: that company.
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    EXPECT_TRUE(selecionar(
        [&](ui::TFgaRetornaEmpresa& form) {
            digitar(form, "3");
            // clear() empties the box without leaving it, and the company found for "3" stays
            // remembered. That is why 0003 comes back although the box is empty.
            control<QLineEdit>(form, "EdCodigo")->clear();
            control<QPushButton>(form, "BtnOk")->click();
        },
        codigo, nome, cnpj));
    EXPECT_EQ(codigo, "0003");
    EXPECT_EQ(nome, "TRES LTDA");
}

TEST_F(CompanyPickersTest, FecharAndTheCloseButtonChooseNothing)
{
    QString codigo, nome, cnpj;
    EXPECT_FALSE(selecionar(
        [&](ui::TFgaRetornaEmpresa& form) {
            // The code is valid and its company has been found, yet closing discards it: the
            // result is false and the texts are empty.
            digitar(form, "1");
            control<QPushButton>(form, "BtnFechar")->click();
        },
        codigo, nome, cnpj));
    EXPECT_TRUE(codigo.isEmpty() && nome.isEmpty() && cnpj.isEmpty());
    // Nothing is clicked here, so it is the reject() in selecionar that closes the dialog.
    EXPECT_FALSE(selecionar([&](ui::TFgaRetornaEmpresa& form) { digitar(form, "1"); }, codigo, nome, cnpj));
    EXPECT_TRUE(codigo.isEmpty());
}

TEST_F(CompanyPickersTest, F2PutsTheAccountingCompanyInTheBox)
{
    QTemporaryDir dados;
    paradox::ParadoxTable t(dados.path(), "EMPRESA");
    t.setFieldDefs(
        {{"CEcodemp", paradox::FieldType::Alpha, 4, false}, {"CEnom", paradox::FieldType::Alpha, 20, false}});
    t.createTable(1, "i_CEcodemp");
    t.open();
    t.append();
    t.setValue("CEcodemp", "0003");
    t.setValue("CEnom", "Tres");
    t.post();
    // The row is posted and the table closed before the picker's search needs to read it from the
    // folder.
    t.close();
    configuracaoGlobal().dados = dados.path();
    // Kept to be put back at the end, since the global configuration outlives the test. The dados
    // path is cleared there too, as its folder goes away with the QTemporaryDir.
    const QString aplicacao = configuracaoGlobal().aplicacao;
    configuracaoGlobal().aplicacao = home() + "/";  // where the local search keeps its INI

    ui::TFgaRetornaEmpresa* picker = nullptr;
    // The driver runs nested. Clicking BtnPesquisa opens a second dialog, which enters this same
    // lambda and takes the else branch; only when that has returned does the click return and the
    // outer run go on to check EdCodigo.
    ModalRunner::setDriver([&](QDialog& dialog) {
        dialog.show();
        if (auto* form = qobject_cast<ui::TFgaRetornaEmpresa*>(&dialog)) {
            picker = form;
            control<QPushButton>(*form, "BtnPesquisa")->click();
            EXPECT_EQ(control<QLineEdit>(*form, "EdCodigo")->text(), "0003");
            control<QPushButton>(*form, "BtnOk")->click();
        } else {
            // The accounting module's company search.
            dialog.findChild<QLineEdit*>("Edit1")->setText("0003");
            pressKey(&dialog, Qt::Key_Return);
        }
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    });
    QString codigo, nome, cnpj;
    EXPECT_TRUE(ui::TFgaRetornaEmpresa::Selecionar(codigo, nome, cnpj));
    // The pointer is only compared with null, to prove that the picker's branch ran; it must not
    // be followed once Selecionar has returned.
    EXPECT_NE(picker, nullptr);
    EXPECT_EQ(codigo, "0003");
    // The name comes from EMPRESAS, not from the Paradox row, which says "Tres". The search
    // supplies just the code.
    EXPECT_EQ(nome, "TRES LTDA");
    configuracaoGlobal().dados.clear();
    configuracaoGlobal().aplicacao = aplicacao;
}

TEST_F(CompanyPickersTest, ADoubleClickMakesTheCompanyTheWorkstationsAndSavesIt)
{
    // Both start at company 1, so the later 3 and "0003" can only come from the double click.
    users::generalStatus().CodigoEmpresa = 1;
    configuracaoGlobal().codigo = "0001";
    // This form is shown without ModalRunner, so the test drives it directly and needs no driver.
    ui::TfrmSelecaoEmpresa form;
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    form.show();
    auto* grid = control<QTableWidget>(form, "DBGrid1");
    ASSERT_EQ(grid->rowCount(), 4) << "0000 and 0002 are left out";
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Código");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Razão");
    EXPECT_EQ(grid->item(1, 0)->text(), "0003");
    EXPECT_EQ(grid->item(1, 1)->text(), "TRES LTDA");

    // The navigation buttons move along the list.
    EXPECT_EQ(grid->currentRow(), 0);
    // With four rows the last index is 3. Next stays at 3 on the last row, and Previous stays at 0
    // on the first.
    control<QPushButton>(form, "SpBtnUltimo")->click();
    EXPECT_EQ(grid->currentRow(), 3);
    control<QPushButton>(form, "SpBtnProximo")->click();
    EXPECT_EQ(grid->currentRow(), 3);
    control<QPushButton>(form, "SpBtnPrimeiro")->click();
    control<QPushButton>(form, "SpBtnAnterior")->click();
    EXPECT_EQ(grid->currentRow(), 0);
    control<QPushButton>(form, "SpBtnProximo")->click();
    EXPECT_EQ(control<QPushButton>(form, "SpBtnProximo")->toolTip(), "Próximo registro");

    // The signal is emitted directly in place of a real mouse event. Row 1 is 0003, the second
    // company listed.
    emit grid->cellDoubleClicked(1, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Escolhida, "0003");
    EXPECT_EQ(users::generalStatus().CodigoEmpresa, 3);
    EXPECT_EQ(configuracaoGlobal().codigo, "0003");
    // Opened after the choice, so it reads what the form stored and not just the values in memory.
    Registry reg(registryFile());
    ASSERT_TRUE(reg.openKey(regkey::globalEmpresa, false));
    EXPECT_EQ(reg.readString("Codigo"), "0003");

    // A code that is not a number leaves the general status's code as it was.
    ui::TfrmSelecaoEmpresa outra;
    outra.show();
    emit control<QTableWidget>(outra, "DBGrid1")->cellDoubleClicked(3, 0);
    EXPECT_EQ(configuracaoGlobal().codigo, "000a");
    EXPECT_EQ(users::generalStatus().CodigoEmpresa, 3);
}

TEST_F(CompanyPickersTest, FecharChangesNothing)
{
    configuracaoGlobal().codigo = "0001";
    ui::TfrmSelecaoEmpresa form;
    form.show();
    control<QPushButton>(form, "BtnFechar")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Escolhida.isEmpty());
    EXPECT_EQ(configuracaoGlobal().codigo, "0001");
    Registry reg(registryFile());
    // Holds both when the key is absent and when it has another code. The && keeps readString from
    // running on a key that did not open.
    EXPECT_FALSE(reg.openKey(regkey::globalEmpresa, false) && reg.readString("Codigo") == "0003");
}

class InvoicePickerTest : public CompanyPickersTest {
protected:
    void SetUp() override
    {
        // The companies and the session come first: the invoices refer to those companies, and the
        // queries depend on who is logged in.
        CompanyPickersTest::SetUp();
        // Number 10 of kind M in 0001: two printable ones, one cancelled, one
        // of another kind; the same number in 0002, which the user may not see.
        const struct {
            int registro;
            const char* empresa;
            int numero;
            const char* tipo;
            const char* status;
            const char* emissao;
            double valor;
        } notas[] = {
            {1, "0001", 10, "M", "1", "2024-03-05", 1234.5}, {2, "0001", 10, "M", "2", "2024-01-01", 9},
            {3, "0001", 10, "M", "3", "2024-02-01", 99.9},   {4, "0001", 10, "S", "1", "2024-01-15", 5},
            {5, "0002", 10, "M", "1", "2024-01-02", 7},      {6, "0001", 11, "M", "1", "2024-01-02", 8},
        };
        for (const auto& n : notas)
            insert(
                "INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_TIPO, NF_STATUS, NF_DTAEMISSAO, "
                "NF_VLRTOTALNF) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {n.registro, n.empresa, n.numero, n.tipo, n.status, QDate::fromString(n.emissao, Qt::ISODate),
                 n.valor});
    }
};

TEST_F(InvoicePickerTest, TheCandidatesAreTheNumbersPrintableInvoicesByIssueDate)
{
    QList<int> registros;
    for (const ui::NotaCandidata& n : ui::notasComNumero("0001", 10, "M"))
        registros << n.registro;
    // Of the six rows, 2 drops out by status, 4 by kind, 5 by company and 6 by number. That leaves
    // 3, issued on 1 February, ahead of 1, issued on 5 March, so the order is not that of the
    // registro.
    EXPECT_EQ(registros, (QList<int>{3, 1}));
    EXPECT_TRUE(ui::notasComNumero("0002", 10, "M").isEmpty()) << "a company the user may not see";
    EXPECT_TRUE(ui::notasComNumero("0001", 12, "M").isEmpty());
}

TEST_F(InvoicePickerTest, ADoubleClickHidesTheDialogOnTheChosenRow)
{
    const QList<ui::NotaCandidata> notas = ui::notasComNumero("0001", 10, "M");
    ui::TFRMSelecionaNota* aberto = nullptr;
    ModalRunner::setDriver([&](QDialog& dialog) {
        dialog.show();
        aberto = qobject_cast<ui::TFRMSelecionaNota*>(&dialog);
        auto* grid = control<QTableWidget>(dialog, "DBGrid1");
        EXPECT_EQ(dialog.windowTitle(), "Seleção de Nota");
        EXPECT_EQ(control<QLabel>(dialog, "Label1")->text(), "Selecione a nota a ser impressa");
        // Hidden columns still count in the indexes, so the date is column 2 and the value column
        // 3.
        EXPECT_TRUE(grid->isColumnHidden(0));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Data Emissão");
        EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Valor");
        // Row 1 is registro 1, so 2024-03-05 and 1234.5 must appear in Brazilian format.
        EXPECT_EQ(grid->item(1, 2)->text(), "05/03/2024");
        EXPECT_EQ(grid->item(1, 3)->text(), "1.234,50");
        EXPECT_EQ(grid->currentRow(), 0) << "the caller moved to the first row";
        emit grid->cellDoubleClicked(1, 1);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    const std::optional<ui::NotaCandidata> escolhida = ui::TFRMSelecionaNota::Escolher(notas);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->registro, 1);
    EXPECT_EQ(escolhida->numero, 10);
    EXPECT_NE(aberto, nullptr);

    // Closed with the window's button: the row that was current.
    ModalRunner::setDriver([&](QDialog& dialog) {
        dialog.show();
        // Unlike in the company picker, rejecting is not the same as choosing nothing: the first
        // row is current, so registro 3 is returned. Only an empty list yields no invoice.
        dialog.reject();
        return dialog.result();
    });
    EXPECT_EQ(ui::TFRMSelecionaNota::Escolher(notas)->registro, 3);
    EXPECT_FALSE(ui::TFRMSelecionaNota::Escolher({}));

    // Read as the caller reads it, after the dialog was hidden.
    ui::TFRMSelecionaNota dialogo;
    // Without rows the accessor gives 0 instead of failing.
    EXPECT_EQ(dialogo.nf_registro(), 0);
    dialogo.adicionar(notas);
    dialogo.primeiro();
    EXPECT_EQ(dialogo.nf_registro(), 3);
    EXPECT_EQ(dialogo.nf_numero(), 10);
    takeShot(dialogo, "TFRMSelecionaNota");
}

}  // namespace
}  // namespace kv::test
