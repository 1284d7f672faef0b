/*
 * Checks the menu catalogue form in two layers: the pure rules that compute and normalise
 * six-level menu codes, then the form itself against the test database. The form tests insert
 * MENUS rows, open the form on a catalogue dataset shared with the test, drive its edits and
 * buttons, and compare the widgets, the datasets and the stored rows. Rows must be inserted before
 * the button that reads them is clicked. Message boxes are recorded and answered by the fixture,
 * and the modal search runs through a driver installed just for that call.
 */
#include "users/forms/TfrmMenus.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/MenuCodeRules.h"

#include "UsersFixture.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QPushButton>

#include <functional>

namespace kv::test {
namespace {

using users::MenuCodeRules;
using users::MenuLevels;
using users::TfrmMenus;

// Splits a dotted code into exactly six levels. QStringList::value gives an empty string past the
// end, so a short code leaves its last levels empty, and an empty part as in "001..000" is kept as
// an empty level.
MenuLevels menuLevels(const QString& code)
{
    const QStringList parts = code.split('.');
    MenuLevels result;
    for (int i = 0; i < 6; ++i)
        result[i] = parts.value(i);
    return result;
}

// Reverse of menuLevels, so results can be compared as a single string; an empty level shows up as
// two adjacent dots.
QString code(const MenuLevels& l)
{
    return QStringList(l.begin(), l.end()).join('.');
}

TEST(MenuCodeRulesTest, NextCodeIncrementsTheDeepestLevelInUse)
{
    // The level column counts from 0. In 002.003.000 the deepest used level is 1, so 003 becomes
    // 004 and the zeros after it stay. In 001.009.099 the step to 100 still fits in three digits.
    // A level that is empty or not a number restarts at 001 in its own position.
    const struct {
        const char* last;
        const char* next;
        int level;
    } cases[] = {
        {"002.003.000.000.000.000", "002.004.000.000.000.000", 1},
        {"004.000.000.000.000.000", "005.000.000.000.000.000", 0},
        {"001.002.003.004.005.006", "001.002.003.004.005.007", 5},
        {"001.009.099.000.000.000", "001.009.100.000.000.000", 2},
        {"001.0x2.000.000.000.000", "001.001.000.000.000.000", 1},  // not a number
        {"001..000.000.000.000", "001.001.000.000.000.000", 1},
    };
    for (const auto& c : cases) {
        const MenuCodeRules::NextCode next = MenuCodeRules::nextCode(menuLevels(c.last));
        EXPECT_TRUE(next.available) << c.last;
        EXPECT_EQ(code(next.levels), c.next) << c.last;
        EXPECT_EQ(next.level, c.level) << c.last;
    }
}

TEST(MenuCodeRulesTest, AFullLevelHasNoNextCode)
{
    // Each code has 999 in its deepest used level, at the middle, first and last position in turn.
    // The increment does not carry into the level before it.
    for (const char* last :
         {"002.999.000.000.000.000", "999.000.000.000.000.000", "001.001.001.001.001.999"}) {
        const MenuCodeRules::NextCode next = MenuCodeRules::nextCode(menuLevels(last));
        EXPECT_FALSE(next.available) << last;
        EXPECT_TRUE(next.levels[next.level].isEmpty()) << "never a fourth digit: " << last;
        // Apart from the emptied level the code must come back unchanged, so the user has just one
        // level left to fill.
        for (int i = 0; i < 6; ++i) {
            if (i != next.level)
                EXPECT_EQ(next.levels[i], menuLevels(last)[i]) << last;
        }
    }
}

TEST(MenuCodeRulesTest, TypedLevelsGetThreeDigits)
{
    // Valid input is trimmed and padded to three digits, as " 12 " becomes 012. Unusable input
    // depends on the level: the first one, index 0, becomes empty, while the deeper ones fall back
    // to 000, which marks them as unused. A negative number such as -5 counts as unusable.
    const struct {
        int level;
        const char* typed;
        const char* kept;
    } cases[] = {
        {1, "7", "007"}, {0, " 12 ", "012"}, {3, "999", "999"}, {4, "0", "000"}, {2, "007", "007"},
        {0, "x", ""},    {2, "x", "000"},    {0, "", ""},       {5, "", "000"},  {1, "-5", "000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuCodeRules::normalizeLevel(c.level, c.typed), c.kept)
            << c.level << " '" << c.typed << "'";
}

// Gives each test a fresh catalogue dataset and a form built on it. The test and the form share
// that dataset, so a test can see what the form reopens, filters or restores. The strict guard
// lives as long as the fixture object and therefore covers setup, the test body and teardown.
class TfrmMenusTest : public UsersFixture {
protected:
    // Every save of the form writes inside a unit of work.
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    void SetUp() override
    {
        UsersFixture::SetUp();
        // The database's keys and codes come after the items written here.
        exec("ALTER SEQUENCE GEN_MENUS RESTART WITH 100");
        exec("ALTER SEQUENCE GEN_MENUS_CODIGO RESTART WITH 100");
        // The dataset gets its statement but is not opened here, because opening it is the form's
        // job and one test checks exactly that.
        catalogo = std::make_unique<db::DataSet>();
        catalogo->setSql("select * from menus");
        catalogo->setCachedUpdates(true);
    }

    void TearDown() override
    {
        // The order matters: the driver goes first because it may capture this fixture, then the
        // form, which was built on a reference to the catalogue, then the catalogue, and the base
        // fixture last.
        ModalRunner::setDriver({});
        form.reset();
        catalogo.reset();
        UsersFixture::TearDown();
    }

    // Inserts a row directly, bypassing the form. The one name fills both ME_DESCRICAO and
    // ME_NOME, and the item is marked available. Key and ordering code are explicit, so a test can
    // make their orders differ.
    void addItem(int id, int codigo, const QString& sistema, const QString& codigoNiveis, const QString& nome)
    {
        const MenuLevels l = menuLevels(codigoNiveis);
        insert("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, "
               "ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL) "
               "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 'S')",
               {id, codigo, sistema, nome, nome, l[0], l[1], l[2], l[3], l[4], l[5]});
    }

    // Builds and shows the form; edit, button, shownCode and search dereference it, so they may be
    // used only after this call.
    TfrmMenus& open()
    {
        form = std::make_unique<TfrmMenus>(*catalogo);
        form->show();
        return *form;
    }

    QLineEdit* edit(const char* name) { return control<QLineEdit>(*form, name); }
    QPushButton* button(const char* name) { return control<QPushButton>(*form, name); }

    // Joins the six level edits as displayed, so a code that reached the dataset but not the
    // widgets would be noticed.
    QString shownCode()
    {
        QStringList parts;
        for (const char* name : {"EdNivel1", "EdNivel2", "EdNivel3", "EdNivel4", "EdNivel5", "EdNivel6"})
            parts << edit(name)->text();
        return parts.join('.');
    }

    // Runs the search, choosing the row with this ME_REGISTRO (0: cancels).
    void search(int registro)
    {
        // The driver stands in for the modal loop and runs during the click on BtnLocalizar below.
        // The dialog lists its hits in the shared catalogue, which is why the row is located
        // there; Return in the grid then accepts the current row. Even the cancelling case
        // searches first, so the catalogue is already filled when the dialog is rejected.
        ModalRunner::setDriver([this, registro](QDialog& dialog) {
            dialog.show();
            EXPECT_EQ(dialog.windowTitle(), "Efetuando Pesquisa no Arquivo .:  Pesquisa de Menus");
            EXPECT_TRUE(catalogo->isEmpty()) << "the list starts empty";
            control<QPushButton>(dialog, "SpBtPesquisa")->click();
            if (registro == 0) {
                dialog.reject();
            } else {
                EXPECT_TRUE(catalogo->locate("ME_REGISTRO", registro));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(control<ui::TKvDBGrid>(dialog, "DBGrid1"), &enter);
            }
            return dialog.result();
        });
        button("BtnLocalizar")->click();
        // The driver is dropped at once so that a later modal dialog in the same test cannot run
        // this search again.
        ModalRunner::setDriver({});
    }

    // Declared before the form, so that the form is destroyed first even if teardown did not reset
    // the two.
    std::unique_ptr<db::DataSet> catalogo;
    std::unique_ptr<TfrmMenus> form;
};

TEST_F(TfrmMenusTest, OpensWithNoRowAndTheBrowseButtons)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    TfrmMenus& f = open();
    EXPECT_EQ(f.windowTitle(), "Cadastro de Menus");
    // The form's own dataset is open yet empty although a menu row exists: a row appears only
    // after a search or an insert.
    EXPECT_TRUE(f.QuMenus().isOpen());
    EXPECT_TRUE(f.QuMenus().isEmpty());
    EXPECT_TRUE(catalogo->isOpen()) << "the shared catalogue is reopened";
    EXPECT_EQ(button("BtnIncluir")->text(), "&Incluir");
    EXPECT_EQ(button("BtnIncluir")->toolTip(), "Inclui um Novo Registro");
    EXPECT_EQ(button("BtnLocalizar")->text(), "  Localizar  ");
    EXPECT_EQ(button("BtnExcluir")->text(), "E&xcluir");
    for (const char* name : {"BtnIncluir", "BtnEditar", "BtnExcluir", "BtnLocalizar", "BtnSair"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    for (const char* name : {"BtnGravar", "BtnCancelar"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(edit("EdNivel1")->isEnabled());
    EXPECT_FALSE(edit("EdDescricao")->isEnabled());

    // The delete button is enabled even without a row, so the click itself has to do nothing and
    // not even ask.
    button("BtnExcluir")->click();
    EXPECT_EQ(boxes_->count(), 0) << "nothing to delete";
}

// The code follows the item registered last (highest ME_CODIGO), not the
// row the server happens to return last nor the highest levels.
TEST_F(TfrmMenusTest, IncluirProposesTheCodeAfterTheLatestItem)
{
    // This item has the lowest key but the highest ME_CODIGO, 40 against 20 and 10. So 002.003
    // leads to 002.004, and its system KVFOLHA is carried over as well.
    addItem(1, 40, "KVFOLHA", "002.003.000.000.000.000", "FUNCIONARIOS");
    addItem(2, 10, "KVMARLO", "001.007.000.000.000.000", "CLIENTES");
    addItem(3, 20, "KVMARLO", "009.001.000.000.000.000", "OUTROS");
    TfrmMenus& f = open();
    button("BtnIncluir")->click();
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Insert);
    EXPECT_EQ(shownCode(), "002.004.000.000.000.000");
    EXPECT_EQ(edit("EdSistema")->text(), "KVFOLHA");
    // A new item starts as available, and the check box and the field behind it must agree on
    // that.
    EXPECT_TRUE(control<QCheckBox>(f, "CkDisponivel")->isChecked());
    EXPECT_EQ(f.QuMenus().field("ME_DISPONIVEL").asString(), "S");
    EXPECT_TRUE(edit("EdNivel1")->isEnabled());
    EXPECT_FALSE(button("BtnIncluir")->isEnabled());
    EXPECT_TRUE(button("BtnGravar")->isEnabled());
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TfrmMenusTest, IncluirOnAnEmptyCatalogueStartsAtTheFirstItem)
{
    open();
    button("BtnIncluir")->click();
    // With no item to follow, the first level starts at 001 and the others stay at zero.
    EXPECT_EQ(shownCode(), "001.000.000.000.000.000");
}

TEST_F(TfrmMenusTest, AFullLevelIsRefusedWithAMessage)
{
    // Level 003.999 has no successor. The form warns once, leaves the second level blank and stays
    // in insert state, so the user can type a code instead of starting over.
    addItem(1, 1, "KVMARLO", "003.999.000.000.000.000", "ULTIMO");
    TfrmMenus& f = open();
    button("BtnIncluir")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não há próximo código disponível neste nível."));
    EXPECT_EQ(shownCode(), "003..000.000.000.000") << "the full level is left to be typed";
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Insert);
}

TEST_F(TfrmMenusTest, LevelsAreNormalisedOnLeavingTheirEdits)
{
    addItem(1, 1, "KVMARLO", "002.003.000.000.000.000", "CADASTROS");
    TfrmMenus& f = open();
    button("BtnIncluir")->click();

    // Typing alone does not pad the level; losing the focus does. The padded value has to reach
    // the field too, since the field is what gets saved.
    typeInto(edit("EdNivel2"), "7");
    leaveEdit(edit("EdNivel2"));
    EXPECT_EQ(edit("EdNivel2")->text(), "007");
    EXPECT_EQ(f.QuMenus().field("ME_NIVEL2").asString(), "007");

    typeInto(edit("EdNivel3"), "x");
    leaveEdit(edit("EdNivel3"));
    EXPECT_EQ(edit("EdNivel3")->text(), "000");

    // The first level becomes empty where the third one above became 000, because a code cannot
    // begin with an unused level.
    typeInto(edit("EdNivel1"), "x");
    leaveEdit(edit("EdNivel1"));
    EXPECT_EQ(edit("EdNivel1")->text(), "");
    EXPECT_EQ(f.QuMenus().field("ME_NIVEL1").asString(), "");
}

TEST_F(TfrmMenusTest, GravarOfANewRowWritesItAndProposesTheNext)
{
    addItem(1, 1, "KVMARLO", "002.003.000.000.000.000", "CADASTROS");
    TfrmMenus& f = open();
    button("BtnIncluir")->click();
    typeInto(edit("EdDescricao"), "Clientes");
    typeInto(edit("EdNome"), "mnuclientes");
    EXPECT_EQ(edit("EdNome")->text(), "MNUCLIENTES") << "typed in upper case";
    typeInto(edit("EdBotao"), "btnclientes");
    typeInto(edit("EdNomeForm"), "tfrmclientes");
    typeInto(edit("EdTipo"), "1");
    button("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), 0);

    // Reads the table itself rather than the form's dataset, which proves that the row was
    // written. In SQL a null operand makes the whole concatenation null, so the code comparison
    // also shows that all six levels are filled.
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec("SELECT ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_BOTAO, ME_NOME_FORM, "
               "ME_TIPO, ME_DISPONIVEL, ME_NIVEL1 || '.' || ME_NIVEL2 || '.' || ME_NIVEL3 || '.' || "
               "ME_NIVEL4 || '.' || ME_NIVEL5 || '.' || ME_NIVEL6 FROM MENUS WHERE ME_NOME = 'MNUCLIENTES'"));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).isNull()) << "the database assigns the key";
    EXPECT_FALSE(q.value(1).isNull()) << "and the ordering code";
    // The system was not typed; it comes from item 1, which the new row follows.
    EXPECT_EQ(q.value(2).toString(), "KVMARLO");
    EXPECT_EQ(q.value(3).toString(), "Clientes");
    EXPECT_EQ(q.value(5).toString(), "BTNCLIENTES");
    EXPECT_EQ(q.value(6).toString(), "TFRMCLIENTES");
    EXPECT_EQ(q.value(7).toInt(), 1);
    EXPECT_EQ(q.value(8).toString(), "S");
    EXPECT_EQ(q.value(9).toString(), "002.004.000.000.000.000");

    // At once the next new row, after the one just written.
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Insert);
    // The saved 002.004 is now the latest item, so the proposal moves on to 002.005 and the typed
    // texts are cleared.
    EXPECT_EQ(shownCode(), "002.005.000.000.000.000");
    EXPECT_EQ(edit("EdDescricao")->text(), "");
    EXPECT_TRUE(catalogo->locate("ME_NOME", "MNUCLIENTES")) << "the shared catalogue sees the new item";

    // Cancelling drops just the proposed row that was never saved: the two left are the inserted
    // item and the saved one.
    button("BtnCancelar")->click();
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Browse);
    EXPECT_TRUE(f.QuMenus().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 2);
}

TEST_F(TfrmMenusTest, SearchEditAndGravarChangesTheRow)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    addItem(2, 2, "KVMARLO", "001.001.000.000.000.000", "CLIENTES");
    TfrmMenus& f = open();
    // After the search the form holds the one chosen row, while the shared catalogue is back to
    // its full list of two.
    search(2);
    ASSERT_EQ(f.QuMenus().recordCount(), 1);
    EXPECT_EQ(edit("EdNome")->text(), "CLIENTES");
    EXPECT_EQ(shownCode(), "001.001.000.000.000.000");
    EXPECT_EQ(catalogo->sqlText(), "select * from menus") << "the catalogue gets its own statement back";
    EXPECT_EQ(catalogo->recordCount(), 2);

    button("BtnEditar")->click();
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Edit);
    typeInto(edit("EdDescricao"), "Clientes e prospects");
    // The level is left before saving, so the stored value is the padded 004 and not the typed 4.
    typeInto(edit("EdNivel3"), "4");
    leaveEdit(edit("EdNivel3"));
    control<QCheckBox>(f, "CkDisponivel")->setChecked(false);
    button("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT ME_DESCRICAO FROM MENUS WHERE ME_REGISTRO = 2").toString(),
              "Clientes e prospects");
    EXPECT_EQ(scalar("SELECT ME_NIVEL3 FROM MENUS WHERE ME_REGISTRO = 2").toString(), "004");
    EXPECT_EQ(scalar("SELECT ME_DISPONIVEL FROM MENUS WHERE ME_REGISTRO = 2").toString(), "N");
    // An edit keeps the ordering code; otherwise the changed item could become the one that the
    // next proposal follows.
    EXPECT_EQ(scalar("SELECT ME_CODIGO FROM MENUS WHERE ME_REGISTRO = 2").toInt(), 2);
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Browse);
    // Unlike the save of a new row, this one does not go on to another insert.
    EXPECT_TRUE(f.QuMenus().isEmpty()) << "an edit's save leaves no row";
}

TEST_F(TfrmMenusTest, CancelledSearchLeavesNoRow)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    TfrmMenus& f = open();
    // A first search loads a row, so that the cancelled one has something to clear.
    search(1);
    ASSERT_FALSE(f.QuMenus().isEmpty());
    search(0);
    EXPECT_TRUE(f.QuMenus().isEmpty());
    EXPECT_EQ(catalogo->sqlText(), "select * from menus");
    EXPECT_EQ(catalogo->recordCount(), 1);
}

TEST_F(TfrmMenusTest, ExcluirAsksAndDeletesOnlyOnYes)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    addItem(2, 2, "KVMARLO", "001.001.000.000.000.000", "CLIENTES");
    TfrmMenus& f = open();
    search(2);

    // The answer has to be set before the click, because the question is asked and answered while
    // the click runs.
    boxes_->reply(MessageButton::No);
    button("BtnExcluir")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 2);
    EXPECT_FALSE(f.QuMenus().isEmpty());

    boxes_->reply(MessageButton::Yes);
    button("BtnExcluir")->click();
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS WHERE ME_REGISTRO = 2").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 1);
    EXPECT_TRUE(f.QuMenus().isEmpty());
    // The deleted row must also be gone from the shared catalogue, not only from the table and the
    // form.
    EXPECT_FALSE(catalogo->locate("ME_REGISTRO", 2));
}

TEST_F(TfrmMenusTest, FailedExcluirKeepsTheRow)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    // The trigger raises an exception on each delete from MENUS, so the refusal comes from the
    // database after the user has said yes.
    exec("CREATE EXCEPTION E_MENU_PRESO 'preso'");
    exec(
        "CREATE TRIGGER TBD_MENUS_TESTE FOR MENUS ACTIVE BEFORE DELETE AS BEGIN EXCEPTION E_MENU_PRESO; END");
    TfrmMenus& f = open();
    search(1);
    boxes_->reply(MessageButton::Yes);
    button("BtnExcluir")->click();
    // Two boxes appear: the question and then the error.
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível Excluir este registro no momento."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 1);
    EXPECT_EQ(edit("EdNome")->text(), "CADASTROS");
    // The refused delete must not stay in the cached updates, or a later save would try it again.
    EXPECT_FALSE(f.QuMenus().updatesPending());
}

// A save the database refuses keeps the form open with what was typed; once
// corrected, the same row saves.
TEST_F(TfrmMenusTest, FailedGravarKeepsTheTypedRow)
{
    addItem(1, 1, "KVMARLO", "002.003.000.000.000.000", "CLIENTES");
    // The unique index makes the save fail: "clientes" is turned into CLIENTES, which item 1
    // already has.
    exec("CREATE UNIQUE INDEX UX_MENUS_NOME_TESTE ON MENUS (ME_NOME)");
    TfrmMenus& f = open();
    bool closed = false;
    QObject::connect(&f, &QDialog::finished, [&] { closed = true; });

    button("BtnIncluir")->click();
    typeInto(edit("EdDescricao"), "Repetido");
    typeInto(edit("EdNome"), "clientes");
    button("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, kUserManagerCaption);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível Gravar este registro no momento."));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(f.isVisible());
    // The row is still being edited and can be saved again, so the user corrects the name without
    // retyping the rest.
    EXPECT_TRUE(f.QuMenus().isEditing());
    EXPECT_TRUE(button("BtnGravar")->isEnabled());
    EXPECT_EQ(edit("EdDescricao")->text(), "Repetido");
    EXPECT_EQ(edit("EdNome")->text(), "CLIENTES");
    EXPECT_EQ(shownCode(), "002.004.000.000.000.000");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 1);

    // Only the name changes. The box count stays at 1, which shows that the second save raised no
    // new message.
    typeInto(edit("EdNome"), "fornecedores");
    button("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MENUS").toInt(), 2);
    EXPECT_EQ(scalar("SELECT ME_NIVEL2 FROM MENUS WHERE ME_NOME = 'FORNECEDORES'").toString(), "004");
    // The failed try used up no code: the row was stored as 002.004 and the next proposal is
    // 002.005.
    EXPECT_EQ(shownCode(), "002.005.000.000.000.000");
}

TEST_F(TfrmMenusTest, FailedGravarOfAnEditSaysAlterarAndCancelRestores)
{
    addItem(1, 1, "KVMARLO", "001.000.000.000.000.000", "CADASTROS");
    addItem(2, 2, "KVMARLO", "001.001.000.000.000.000", "CLIENTES");
    exec("CREATE UNIQUE INDEX UX_MENUS_NOME_TESTE ON MENUS (ME_NOME)");
    TfrmMenus& f = open();
    search(2);
    button("BtnEditar")->click();
    typeInto(edit("EdNome"), "cadastros");
    button("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    // The wording depends on the operation: a refused edit says "alterar", a refused insert says
    // "Gravar".
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi possível alterar este registro no momento."));
    EXPECT_TRUE(f.QuMenus().isEditing());
    EXPECT_EQ(edit("EdNome")->text(), "CADASTROS");

    button("BtnCancelar")->click();
    EXPECT_EQ(f.QuMenus().state(), db::DataSet::State::Browse);
    // Cancel brings back the stored name and leaves no cached change behind, so the collision
    // cannot return with a later save.
    EXPECT_EQ(edit("EdNome")->text(), "CLIENTES");
    EXPECT_FALSE(f.QuMenus().updatesPending());
    EXPECT_EQ(scalar("SELECT ME_NOME FROM MENUS WHERE ME_REGISTRO = 2").toString(), "CLIENTES");
}

}  // namespace
}  // namespace kv::test
