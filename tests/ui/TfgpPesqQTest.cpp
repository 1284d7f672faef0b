/*
 * Runs the client search dialog from start to finish and checks what it lists, what it hands back
 * to its caller and what it remembers. A test fills a TSearchQuery, gives execute() a function
 * that works the controls while the dialog is up, and then reads the result from the returned key
 * and the request's own members. The form and the test share one data set, so rows and cursor can
 * be checked during the run and after it. What the form writes to the INI file carries over to the
 * next run within a test, and several tests depend on that order.
 */
#include "SearchFixture.h"
#include "support/FormDriving.h"

#include "db/DataSetModel.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/gui/ModalRunner.h"
#include "ui/SearchState.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace kv::test {
namespace {

// Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is emitted
// by hand after the index is set. The assertion leaves this helper and not the test that called
// it, so an unknown title marks the test as failed while its remaining steps still run.
void chooseColumn(QWidget& form, const QString& title)
{
    auto* cb = control<QComboBox>(form, "cbLisPes");
    const int i = cb->findText(title);
    ASSERT_GE(i, 0) << title.toStdString();
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

class TfgpPesqQTest : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // The path is process-wide state that outlives the fixture object, which is why TearDown
        // sets it back to empty.
        setExecutablePathForTesting("/opt/korvane/KVMARLO.EXE");
        query_ = std::make_unique<db::DataSet>();
    }
    void TearDown() override
    {
        // The driver goes first because it refers to locals of a call that has already returned.
        // The data set is destroyed while the base fixture is still set up.
        ModalRunner::setDriver({});
        setExecutablePathForTesting({});
        query_.reset();
        SearchFixture::TearDown();
    }

    // The request holds a plain pointer to query_, so it must not outlive the test. Key and record
    // share the column CFCODIGO, so Chave and Registro come back equal, while Auxiliar takes
    // CL_RAZAO: choosing client 1 gives "1", "1" and "ALFA".
    ui::TSearchQuery clientes()
    {
        ui::TSearchQuery d;
        d.Query = query_.get();
        d.Tabela = "CLIENTES";
        d.CampoChave = "CFCODIGO";
        d.CampoRegistro = "CFCODIGO";
        d.CampoAuxiliar = "CL_RAZAO";
        d.Titulo = "Clientes";
        return d;
    }

    // Runs the search with a driver that shows the form and then acts on it.
    QString execute(ui::TSearchQuery& d, const std::function<void(QDialog&)>& act)
    {
        // The lambda refers to act without copying it. That holds because Executar() calls the
        // driver before execute() returns.
        ModalRunner::setDriver([&](QDialog& dialog) {
            dialog.show();
            act(dialog);
            // A dialog that act has closed keeps its own result. One left open is rejected here,
            // so a test that merely looks at the form ends as a cancelled search.
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        });
        return d.Executar();
    }

    // A new IniFile is built at each call, so a test that calls this after a run reads what the
    // form wrote in that run.
    IniFile ini() const { return IniFile(iniFilePath("KVMARLO.INI")); }

    // The fixture owns the data set and the form merely borrows it, so rows can still be read once
    // the dialog is gone.
    std::unique_ptr<db::DataSet> query_;
};

// Return has two meanings here: in the edit it runs the search, in the grid it chooses the current
// row.
TEST_F(TfgpPesqQTest, TypeSearchAndChooseReturnsTheRow)
{
    ui::TSearchQuery d = clientes();
    QStringList seen;
    const QString chave = execute(d, [&](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), "Efetuando Pesquisa no Arquivo .:  Clientes");
        EXPECT_TRUE(query_->isOpen());
        EXPECT_TRUE(query_->isEmpty()) << "the first list is empty until a search";
        chooseColumn(form, "CL_RAZAO");
        auto* edit = control<QLineEdit>(form, "Edit1");
        typeKeys(edit, "alfa");
        EXPECT_EQ(edit->text(), "ALFA");
        pressKey(edit, Qt::Key_Return);  // searches
        for (query_->first(); !query_->eof(); query_->next())
            seen << query_->field("CL_RAZAO").asString();
        // The loop has moved the cursor past the last row. Going back to the first makes ALFA, key
        // 1, the row that Return chooses.
        query_->first();
        pressKey(control<ui::TKvDBGrid>(form, "DBGrid1"), Qt::Key_Return);  // chooses
    });
    // Company 0003 is not the user's: its row never appears.
    EXPECT_EQ(seen, (QStringList{"ALFA", "ALFABETO"}));
    EXPECT_EQ(chave, "1");
    EXPECT_EQ(d.Chave, "1");
    EXPECT_EQ(d.Registro, "1");
    EXPECT_EQ(d.Auxiliar, "ALFA");
}

// Row 5 is GAMA ALFA, which contains the text too, yet the result is 1 and 3. The text alone does
// not decide the list: the status and situation panels narrow it as well.
TEST_F(TfgpPesqQTest, ContainsSearchKeepsOtherCompaniesOut)
{
    ui::TSearchQuery d = clientes();
    d.MostrarStatus = true;
    d.MostrarSituacao = true;
    // The pairing is easy to swap: the status panel works on CL_TIPO, and the situation panel on
    // the column called CL_STATUS.
    d.CampoStatus = "CL_TIPO";
    d.CampoSituacao = "CL_STATUS";
    QSet<int> rows;
    execute(d, [&](QDialog& form) {
        chooseColumn(form, "CL_RAZAO");
        control<QRadioButton>(form, "RaConteudo")->setChecked(true);
        control<QLineEdit>(form, "Edit1")->setText("ALFA");
        control<QPushButton>(form, "SpBtPesquisa")->click();  // situation "Ativo": A or null
        rows = keys(*query_, "CFCODIGO");
    });
    EXPECT_EQ(rows, (QSet<int>{1, 3}));
}

// Typing GA places the cursor on row 5 in both runs, so the way of leaving is the one difference.
// The exit button drops the located row, while closing the window returns it.
TEST_F(TfgpPesqQTest, SairReturnsNothingAndTitleBarCloseReturnsTheLocatedRow)
{
    ui::TSearchQuery d = clientes();
    d.MostrarTodos = true;
    EXPECT_EQ(execute(d,
                      [&](QDialog& form) {
                          chooseColumn(form, "CL_RAZAO");
                          typeKeys(control<QLineEdit>(form, "Edit1"), "GA");
                          control<QPushButton>(form, "SpBtSair")->click();
                      }),
              "");
    // Auxiliar is checked between the runs because both use the same request, and the second one
    // fills it.
    EXPECT_EQ(d.Auxiliar, "");

    // After close() the dialog is no longer visible, so execute() does not reject it and the key 5
    // is the form's own answer.
    EXPECT_EQ(execute(d,
                      [&](QDialog& form) {
                          chooseColumn(form, "CL_RAZAO");
                          typeKeys(control<QLineEdit>(form, "Edit1"), "GA");
                          form.close();
                      }),
              "5");
    EXPECT_EQ(d.Auxiliar, "GAMA ALFA");
}

// Showing opens the list once; coming back to the form (after the register
// form) opens it again.
TEST_F(TfgpPesqQTest, TheListOpensOncePerShowAndAgainOnReturning)
{
    ui::TSearchQuery d = clientes();
    d.MostrarTodos = true;
    int opens = 0;
    // The hook is in place before the dialog is shown, so the opening caused by showing is counted
    // as well.
    query_->afterOpen = [&](db::DataSet&) { ++opens; };
    execute(d, [&](QDialog& form) {
        EXPECT_EQ(opens, 1);
        // The two events are sent directly, which delivers them at once and needs no window system
        // that really moves the focus. Leaving comes before returning, as it would for a user who
        // visits another window.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&form, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &activate);
        EXPECT_EQ(opens, 2);
    });
}

// Listing every row, a search keeps every row and the typed text only
// positions the cursor.
TEST_F(TfgpPesqQTest, WithEveryRowListedTheTypedTextPositionsTheCursor)
{
    ui::TSearchQuery d = clientes();
    d.MostrarTodos = true;
    QSet<int> rows;
    QString current;
    execute(d, [&](QDialog& form) {
        chooseColumn(form, "CL_RAZAO");
        // setText() does not emit textEdited(), so the text moves nothing yet. With the cursor
        // then put on the first row, it must be the button that brings it to GAMA ALFA.
        control<QLineEdit>(form, "Edit1")->setText("GA");
        query_->first();
        control<QPushButton>(form, "SpBtPesquisa")->click();
        current = query_->field("CL_RAZAO").asString();
        rows = keys(*query_, "CFCODIGO");
    });
    EXPECT_EQ(current, "GAMA ALFA");
    // Row 5 alone starts with GA, so a search that filtered would leave one key here instead of
    // four.
    EXPECT_EQ(rows, (QSet<int>{1, 2, 3, 5}));
}

// Each key typed moves the cursor to the first row listed that starts with
// the text so far, going on from the row found before; a text nothing starts
// with finds nothing however it goes on, and one made shorter looks again
// from the first row.
TEST_F(TfgpPesqQTest, TypingOnFindsTheFirstRowThatStartsWithTheTextSoFar)
{
    ui::TSearchQuery d = clientes();
    d.MostrarTodos = true;
    QStringList found;
    execute(d, [&](QDialog& form) {
        chooseColumn(form, "CL_RAZAO");
        auto* edit = control<QLineEdit>(form, "Edit1");
        // The cast gives access to Escolheu, which says whether the last text found a row.
        auto* pesquisa = dynamic_cast<ui::TfgpPesqQ*>(&form);
        ASSERT_NE(pesquisa, nullptr);
        // Traced: A and ALFA stay on ALFA, ALFAB moves on to ALFABETO, ALFABX finds nothing and
        // ALFABXY cannot find more. The shorter ALFA must find the first row again, although the
        // cursor had gone past it, and so must G find GAMA ALFA.
        for (const char* typed : {"A", "ALFA", "ALFAB", "ALFABX", "ALFABXY", "ALFA", "G"}) {
            edit->setText(typed);
            emit edit->textEdited(edit->text());  // as a key typed or erased would
            // The dash stands for a miss. Without it the row under the cursor would be noted as if
            // it had been found.
            found << (pesquisa->Escolheu ? query_->field("CL_RAZAO").asString() : QString("-"));
        }
    });
    EXPECT_EQ(found, (QStringList{"ALFA", "ALFA", "ALFABETO", "-", "-", "ALFA", "GAMA ALFA"}));
}

// However many rows match, the grid gets the first ones at once and the rest
// as it scrolls or the cursor moves; the caller's data set fetches all its
// rows again afterwards.
TEST_F(TfgpPesqQTest, ManyMatchesAreFetchedAsTheGridNeedsThem)
{
    // The block adds clients 100 to 399, which is 300 rows. With clients 1, 2, 3 and 5 the user's
    // companies then hold 304, the total expected below.
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 400) DO BEGIN "
         "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (:I, '0001', 'CLIENTE ' || :I); "
         "I = I + 1; END END");
    ui::TSearchQuery d = clientes();
    d.MostrarTodos = true;
    int first = 0, afterScroll = 0;
    QString last;
    execute(d, [&](QDialog& form) {
        auto* grid = control<ui::TKvDBGrid>(form, "DBGrid1");
        // While the form is up, recordCount() gives the rows fetched so far and not the size of
        // the result.
        first = query_->recordCount();
        EXPECT_TRUE(query_->canFetchMore());
        auto* model = grid->dataSetModel();
        ASSERT_NE(model, nullptr);
        // canFetchMore() and fetchMore() are the calls a Qt view makes on its model when it
        // scrolls near the end, so the test plays the view's part without scrolling.
        ASSERT_TRUE(model->canFetchMore({}));
        model->fetchMore({});
        afterScroll = model->rowCount();
        // Going to the last row needs all the rows before it, so this click fetches the remainder
        // and leaves nothing more to fetch.
        control<QPushButton>(form, "SpBtnUltimo")->click();
        last = query_->field("CFCODIGO").asString();
    });
    EXPECT_LT(first, 304);
    EXPECT_GT(first, 0);
    EXPECT_GT(afterScroll, first);
    EXPECT_EQ(last, "399");
    EXPECT_EQ(query_->recordCount(), 304);  // every row of the user's companies
    EXPECT_FALSE(query_->canFetchMore());
    // Reopening without the form shows that fetching in parts ended with the dialog: all 304 rows
    // arrive at once.
    query_->close();
    query_->open();
    EXPECT_EQ(query_->recordCount(), 304);
}

// Neither run searches or chooses anything, yet the mode, text and column are kept. Leaving the
// form is enough to save them.
TEST_F(TfgpPesqQTest, NeverSearchedOpensStartsWithAndRemembersContains)
{
    ui::TSearchQuery d = clientes();
    execute(d, [&](QDialog& form) {
        EXPECT_TRUE(control<QRadioButton>(form, "RaInicio")->isChecked());
        control<QRadioButton>(form, "RaConteudo")->setChecked(true);
        chooseColumn(form, "CL_RAZAO");
        control<QLineEdit>(form, "Edit1")->setText("BE");
    });
    // A key is the table's name followed by a suffix. Under TYPE, 1 stands for "contains" and 0
    // for "starts with".
    EXPECT_EQ(ini().readString("TSearchQuery", "CLIENTESTYPE"), "1");
    d.Tabela = "Clientes";  // keys ignore case
    execute(d, [&](QDialog& form) {
        EXPECT_TRUE(control<QRadioButton>(form, "RaConteudo")->isChecked());
        EXPECT_EQ(control<QLineEdit>(form, "Edit1")->text(), "BE");
        EXPECT_EQ(control<QComboBox>(form, "cbLisPes")->currentText(), "CL_RAZAO");
    });
}

// The first run sets the panels to values that differ from their defaults, and the second run,
// with the same request, must show them again. Between the two the stored text is checked key by
// key, because its form is not the one seen on screen.
TEST_F(TfgpPesqQTest, EveryPanelKeyIsWrittenAndRestored)
{
    exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, GR_DESCRICAO, CECODEMP) VALUES (7, 'PECAS', '0001')");
    // UPDATE OR INSERT with MATCHING works whether or not company 0001 is already there, so the
    // test does not depend on the fixture's rows.
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'UM LTDA', 'UM') "
         "MATCHING (CECODEMP)");
    ui::searchHooks().selectedCompany = [] { return QString("0001"); };

    ui::TSearchQuery d;
    d.Query = query_.get();
    d.Tabela = "NOTASAIDA";
    d.CampoChave = "NF_NUMERO";
    d.PainelSerie = 2;
    d.ValorFiltro = "S";
    d.MostrarStatus = true;
    d.MostrarSituacao = true;
    d.CampoStatus = "NF_STATUS";
    d.CampoSituacao = "NF_TIPO";
    // The last semicolon ends the third item and does not start a fourth, hence the count of 3
    // below.
    d.ItensStatus = "Todos;Um;Dois;";
    d.FiltroGrupoProduto = true;
    d.FiltroEmpresa = true;
    execute(d, [&](QDialog& form) {
        EXPECT_EQ(control<QComboBox>(form, "cbTipo")->currentIndex(), 2)
            << "the kind letter on a table never searched";
        EXPECT_EQ(control<QComboBox>(form, "cbStatus")->count(), 3);
        EXPECT_EQ(control<QComboBox>(form, "cbGrupoProduto")->currentIndex(), -1);
        chooseColumn(form, "NF_SERIE");
        control<QLineEdit>(form, "Edit1")->setText("12");
        control<QLineEdit>(form, "Edit2")->setText("A");
        // Index 3 is chosen because the letter S in ValorFiltro gives 2. Were they equal, the
        // second run could not tell the saved kind from the letter's.
        control<QComboBox>(form, "cbTipo")->setCurrentIndex(3);
        control<QCheckBox>(form, "chkCanceladas")->setChecked(true);
        control<QCheckBox>(form, "chk_Romaneio")->setChecked(true);
        control<QComboBox>(form, "cbAgente")->setCurrentIndex(2);
        control<QComboBox>(form, "cbStatus")->setCurrentIndex(2);
        control<QRadioButton>(form, "rgStatus1")->setChecked(true);
        control<QComboBox>(form, "cbGrupoProduto")->setCurrentIndex(0);
        control<QComboBox>(form, "cmbEmpresas")
            ->setCurrentIndex(control<QComboBox>(form, "cmbEmpresas")->findText("0001 - UM"));
        control<QComboBox>(form, "cbMesNotaFiscal")->setCurrentIndex(4);
        control<QComboBox>(form, "cbAnoNotaFiscal")
            ->setCurrentIndex(control<QComboBox>(form, "cbAnoNotaFiscal")->findText("2024"));
        // The exit button returns no row but still saves the panels.
        control<QPushButton>(form, "SpBtSair")->click();
    });
    const IniFile file = ini();
    // An empty suffix leaves the bare table name, which is the key that holds the search column.
    const auto key = [&](const char* k) { return file.readString("TSearchQuery", QString("NOTASAIDA") + k); };
    EXPECT_EQ(key(""), "NF_SERIE");
    EXPECT_EQ(key("TEXT"), "12");
    EXPECT_EQ(key("XX"), "A");
    EXPECT_EQ(key("TYPE"), "0");
    // Two keys that look alike: STATUS holds the situation radio button, here rgStatus1, and
    // COMBOSTATUS holds the index of cbStatus.
    EXPECT_EQ(key("STATUS"), "1");
    EXPECT_EQ(key("COMBOSTATUS"), "2");
    EXPECT_EQ(key("OPERACAO"), "3");
    // The ticked boxes are packed into one text. Canceladas and Romaneio give 23, and reading it
    // back ticks those two and leaves chkImpressas off.
    EXPECT_EQ(key("STATUSNF"), "23");
    EXPECT_EQ(key("AGENTE"), "2");
    EXPECT_EQ(key("GRUPOPRODUTO"), "7|   PECAS");  // the INI trims values
    EXPECT_EQ(key("cmbEmpresas"), "0001 - UM");
    EXPECT_EQ(key("cbMesNotaFiscal"), "4");
    // The year is stored as 24, and the second run must turn that back into the item 2024.
    EXPECT_EQ(key("cbAnoNotaFiscal"), "24");

    execute(d, [&](QDialog& form) {
        EXPECT_EQ(control<QComboBox>(form, "cbLisPes")->currentText(), "NF_SERIE");
        EXPECT_EQ(control<QLineEdit>(form, "Edit1")->text(), "12");
        EXPECT_EQ(control<QLineEdit>(form, "Edit2")->text(), "A");
        EXPECT_EQ(control<QComboBox>(form, "cbTipo")->currentIndex(), 3)
            << "the saved kind wins over the letter";
        EXPECT_FALSE(control<QCheckBox>(form, "chkImpressas")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(form, "chkCanceladas")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(form, "chk_Romaneio")->isChecked());
        EXPECT_EQ(control<QComboBox>(form, "cbAgente")->currentIndex(), 2);
        EXPECT_EQ(control<QComboBox>(form, "cbStatus")->currentIndex(), 2);
        EXPECT_TRUE(control<QRadioButton>(form, "rgStatus1")->isChecked());
        // The item begins with blanks that the stored text has lost, so restoring has to match
        // them without regard to leading blanks.
        EXPECT_EQ(control<QComboBox>(form, "cbGrupoProduto")->currentText(), "     7|   PECAS");
        EXPECT_EQ(control<QComboBox>(form, "cmbEmpresas")->currentText(), "0001 - UM");
        EXPECT_EQ(control<QComboBox>(form, "cbMesNotaFiscal")->currentIndex(), 4);
        EXPECT_EQ(control<QComboBox>(form, "cbAnoNotaFiscal")->currentText(), "2024");
    });
}

// Reads the saved state without a form. Text that is no number must give a default and not an
// error, because the INI file can hold anything.
TEST_F(TfgpPesqQTest, UnreadableSavedNumbers)
{
    IniFile file = ini();
    file.writeString("TSearchQuery", "XSTATUS", "abc");
    file.writeString("TSearchQuery", "XOPERACAO", "x");
    file.writeString("TSearchQuery", "XSTATUSNF", "zz");
    file.writeString("TSearchQuery", "XcbAnoNotaFiscal", "?");
    ui::SearchStateValues visible;
    // Marking the panels as visible rules out a hidden panel as the reason for the defaults below.
    visible.suffixPanel = visible.invoicePanel = visible.situacaoVisible = true;
    const auto v = ui::SearchState("X").read(visible);
    EXPECT_EQ(v.situacao, 0);
    // A kind that cannot be read is no value at all, not 0, so it stays distinct from a saved
    // index 0.
    EXPECT_FALSE(v.operacao.has_value());
    EXPECT_FALSE(v.impressas || v.canceladas || v.romaneio);
    EXPECT_EQ(v.ano, 0);
    // No TYPE key was written for X, and a missing one means "starts with".
    EXPECT_FALSE(v.contains);
}

// Covers the button twice: first with no form registered under the name, then with one that
// records the rights and the row it is given.
TEST_F(TfgpPesqQTest, RegisterButtonOpensTheFormWithItsOwnRightsSnapshot)
{
    ui::TSearchQuery d = clientes();
    d.FormCadastro = "frmCadClient";
    // A register form that is not built yet: the button says so in a box.
    execute(d, [&](QDialog& form) {
        auto* button = control<QPushButton>(form, "btnCadastro");
        EXPECT_TRUE(button->isEnabled());
        button->click();
    });
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("O formulário frmCadClient ainda não está disponível neste programa."));
    boxes_->clear();

    // The logged-in user (7) may insert and search clients, nothing more.
    exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (2, 'Caixa', 1)");
    exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (7, 2)");
    // The menu is stored as MNUCLIENTES while the request says mnuClientes, so the rights are
    // found whatever the case.
    exec("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_NOME, ME_TIPO) "
         "VALUES (100, 1, 'KVMARLO', 'MNUCLIENTES', 1)");
    exec("INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, GI_INCLUIR, "
         "GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) VALUES (2, 100, 'S', 'S', 'S', 'N', 'N', "
         "'S', 'N')");
    // What the opening form loaded for itself stays in the process's holder.
    users::TConfigModulos& opener = users::configModulos();
    // The opener's values are the reverse of what the group has: insert is denied here and granted
    // there, delete the other way round. If opening the form wrote to this holder, the checks at
    // the end would show it.
    opener.NomeMenu = "mnuOutro";
    opener.Incluir = false;
    opener.Excluir = true;

    int located = 0;
    ui::MenuRights received;
    ui::RegisterForms::add("frmCadClient", {[&](const ui::MenuRights& r) {
                                                received = r;
                                                auto* w = new QWidget;
                                                // With this attribute, closing the widget also
                                                // deletes it, so the close() that ends the test is
                                                // its clean-up and the pointer must not be used
                                                // afterwards.
                                                w->setAttribute(Qt::WA_DeleteOnClose);
                                                return w;
                                            },
                                            [&](QWidget&, const ui::RegisterForms::Context& c) {
                                                located = int(c.list->field("CFCODIGO").asInteger());
                                            },
                                            {}});
    d.NomeMenu = "mnuClientes";
    d.MostrarTodos = true;
    QWidget* opened = nullptr;
    execute(d, [&](QDialog& form) {
        auto* button = control<QPushButton>(form, "btnCadastro");
        EXPECT_TRUE(button->isEnabled());
        // The register form must open on the row under the cursor, so the cursor is moved to
        // client 3 before the click.
        query_->locate("CFCODIGO", 3);
        button->click();
        // The factory does not name its widget. The name looked for here is given by the code that
        // opens the form.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCadClient")
                opened = w;
    });
    // The registered functions refer to this test's locals, so they are removed before an
    // assertion can end the test.
    ui::RegisterForms::remove("frmCadClient");
    EXPECT_TRUE(received.Incluir);
    EXPECT_FALSE(received.Editar);
    EXPECT_FALSE(received.Excluir);
    EXPECT_TRUE(received.Localizar);
    EXPECT_TRUE(received.Visible);
    EXPECT_EQ(opener.NomeMenu, "mnuOutro");
    EXPECT_FALSE(opener.Incluir);
    EXPECT_TRUE(opener.Excluir);
    EXPECT_EQ(located, 3);
    ASSERT_NE(opened, nullptr);
    opened->close();
}

// "Cadastro" reuses the open instance of the form (maximising it when it is
// minimised) and positions only when the list has rows.
TEST_F(TfgpPesqQTest, RegisterButtonReusesTheOpenFormAndPositionsOnlyOnARow)
{
    int created = 0;
    QList<int> located;
    // This widget has no delete-on-close attribute: it must live through three runs of the search,
    // and the test deletes it at the end.
    ui::RegisterForms::add("frmCadReuso", {[&](const ui::MenuRights&) {
                                               ++created;
                                               auto* w = new QWidget;
                                               w->resize(200, 100);
                                               return w;
                                           },
                                           [&](QWidget&, const ui::RegisterForms::Context& c) {
                                               located << int(c.list->field("CFCODIGO").asInteger());
                                           },
                                           {}});
    ui::TSearchQuery d = clientes();
    d.FormCadastro = "frmCadReuso";
    d.MostrarTodos = true;
    const auto pressCadastro = [&](const QString& typed) {
        execute(d, [&](QDialog& form) {
            if (!typed.isEmpty()) {
                control<QLineEdit>(form, "Edit1")->setText(typed);
                control<QPushButton>(form, "SpBtPesquisa")->click();
            }
            control<QPushButton>(form, "btnCadastro")->click();
        });
    };
    pressCadastro({});
    QWidget* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCadReuso")
            form = w;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(located.size(), 1);

    form->showMinimized();
    pressCadastro({});
    EXPECT_EQ(created, 1) << "the minimised instance is taken";
    EXPECT_FALSE(form->isMinimized());
    // The form was 200 by 100 before it was minimised. It comes back maximised and not at that
    // size.
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(located.size(), 2);

    // A list without rows opens (brings forward) the form without positioning it.
    d.MostrarTodos = false;
    // MostrarTodos had to be turned off first: with it on, a search keeps all the rows and the
    // list would not be empty.
    pressCadastro("NINGUEM");
    EXPECT_EQ(created, 1);
    EXPECT_EQ(located.size(), 2);
    ui::RegisterForms::remove("frmCadReuso");
    delete form;
}

// A saved search column whose title the grid no longer has leaves the first
// column that is not calculated as the search column.
TEST_F(TfgpPesqQTest, ASavedColumnThatIsGoneFallsBackToTheFirstColumn)
{
    // The bare table name is the key of the search column, so this plants a column that the grid
    // does not have.
    ini().writeString("TSearchQuery", "CLIENTES", "CL_APELIDO_ANTIGO");
    ui::TSearchQuery d = clientes();
    execute(d, [&](QDialog& form) {
        auto* cb = control<QComboBox>(form, "cbLisPes");
        EXPECT_EQ(cb->currentIndex(), 0);
        EXPECT_EQ(control<ui::TKvDBGrid>(form, "DBGrid1")->NomeColOrd(), cb->itemText(0));
        control<QLineEdit>(form, "Edit1")->setText("3");
        control<QPushButton>(form, "SpBtPesquisa")->click();
        EXPECT_EQ(keys(*query_, cb->itemText(0)), (QSet<int>{3})) << "searched on the first column";
    });
    // Leaving the form has replaced the outdated name with the column really used.
    EXPECT_EQ(ini().readString("TSearchQuery", "CLIENTES"), "CFCODIGO");
}

// PesquisarSQL takes no TSearchQuery, so execute() does not fit and the test sets a driver of its
// own. The key and the company come back through the two reference arguments.
TEST_F(TfgpPesqQTest, CallerStatementClassMethod)
{
    QString chave, empresa;
    ModalRunner::setDriver([&](QDialog& dialog) {
        dialog.show();
        // The rows of the caller's statement are there as soon as the form is shown, with no
        // search run.
        EXPECT_EQ(keys(*query_, "CFCODIGO"), (QSet<int>{1, 3, 5}));
        query_->locate("CFCODIGO", 3);
        pressKey(dialog.findChild<ui::TKvDBGrid*>("DBGrid1"), Qt::Key_Return);
        return dialog.result();
    });
    ui::TfgpPesqQ::PesquisarSQL(query_.get(), "", "CLIENTES", "CFCODIGO", "Clientes",
                                "select * from clientes where CL_TIPO = '2' or CL_TIPO = '3'", "", chave,
                                empresa, 1);
    EXPECT_EQ(chave, "3");
    // The company is that of the chosen row: client 3 belongs to 0002.
    EXPECT_EQ(empresa, "0002");
}

}  // namespace
}  // namespace kv::test
