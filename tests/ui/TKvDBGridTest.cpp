/*
 * Drives a real grid widget over a small company query and checks both what it shows and what it
 * leaves in the GRIDPERFUSU table. The fixture holds the open data set and builds grids whose four
 * columns have known widths, so a test can compare a grid with that design. Once a grid has its
 * grid number and user number, stored rows are laid over the design; calling GravarLayout or
 * destroying the grid writes them back. That is why tests reset the grid or close a block before
 * they count rows. The later tests cover the popup menu, the column dialog, the sort arrow and the
 * keyboard.
 */
#include "ui/forms/TKvDBGrid.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfConfItens.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace kv::ui {
namespace {

// One column of a layout; its index in the vector is its position on screen, so comparing two
// vectors also compares the order.
struct Col {
    QString field;
    int width;
    bool visible;
};

// The two companies inserted here ensure the query has a second row, which the Enter test needs in
// order to step down from the first.
class GridTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA, EM_CIDADE) VALUES ('0007', 'Empresa "
             "Sete', 'Sete', 'Recife')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA, EM_CIDADE) VALUES ('0008', 'Empresa "
             "Oito', 'Oito', 'Natal')");
        query_ = std::make_unique<db::DataSet>(
            "select CECODEMP, EM_RAZAO, EM_FANTASIA, EM_CIDADE from EMPRESAS order by CECODEMP");
        query_->open();
    }
    void TearDown() override
    {
        // A test's driver captures its local variables by reference, so it must not stay installed
        // once the test has returned.
        kv::ModalRunner::setDriver({});
        // The grids are locals of the test bodies and are gone by now, so nothing still points at
        // the data set when it is released; it goes before the base fixture takes down the
        // database.
        query_.reset();
        DatabaseTest::TearDown();
    }

    // A grid as a form designs it: four columns with their own widths.
    std::unique_ptr<TKvDBGrid> makeGrid(int codUsu)
    {
        auto grid = std::make_unique<TKvDBGrid>();
        grid->resize(800, 300);
        grid->setDataSet(query_.get(), {"CECODEMP", "EM_RAZAO", "EM_FANTASIA", "EM_CIDADE"});
        // The widths are set before the grid has its numbers, which makes them the design:
        // RestaurarColunas comes back to these values, not to changes made after the numbers were
        // given.
        const int widths[] = {50, 200, 100, 80};
        for (int i = 0; i < 4; ++i)
            grid->setColumnLayout(i, widths[i], true);
        grid->setCodGrid(53);
        // Given last, when data set, design and grid number are in place; on return the stored
        // rows of this user, if there are some, already show in the layout.
        grid->setCodUsu(codUsu);
        return grid;
    }

    // Reads by position on screen, so a moved column appears at its new index, and a hidden one is
    // still listed with the width it keeps.
    static std::vector<Col> layout(const TKvDBGrid& grid)
    {
        std::vector<Col> cols;
        for (int i = 0; i < grid.columnCount(); ++i)
            cols.push_back({grid.fieldNameAt(i), grid.widthAt(i), grid.visibleAt(i)});
        return cols;
    }

    static void expectLayout(const TKvDBGrid& grid, const std::vector<Col>& expected)
    {
        const auto actual = layout(grid);
        // ASSERT_EQ returns from this helper only: a wrong column count skips the loop, which
        // would otherwise index past the shorter vector, but the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].field, expected[i].field) << "column " << i;
            EXPECT_EQ(actual[i].width, expected[i].width) << "column " << i;
            EXPECT_EQ(actual[i].visible, expected[i].visible) << "column " << i;
        }
    }

    // The condition is pasted into the SQL as it stands. The default is true for any row, so
    // rows() counts the whole table across users and grid numbers.
    int rows(const QString& where = "1 = 1")
    {
        return scalar("select count(*) from gridperfusu where " + where).toInt();
    }

    // Must agree with the field list and the widths in makeGrid, position by position.
    const std::vector<Col> design_{
        {"CECODEMP", 50, true}, {"EM_RAZAO", 200, true}, {"EM_FANTASIA", 100, true}, {"EM_CIDADE", 80, true}};
    // Grids receive this as a raw pointer, so it has to outlive each grid a test builds.
    std::unique_ptr<db::DataSet> query_;
};

TEST_F(GridTest, LayoutSavedByOneUserIsRestoredForHimAndNotForAnother)
{
    {
        auto grid = makeGrid(1);
        // Nothing is stored yet, and still the layout counts as loaded: the flag says that the
        // query worked, not that it found rows.
        EXPECT_TRUE(grid->layoutLoaded());
        expectLayout(*grid, design_);
        grid->setColumnLayout(0, 120, true);
        grid->setColumnLayout(2, 100, false);  // EM_FANTASIA hidden
        grid->moveColumn(3, 0);                // EM_CIDADE first
    }                                          // saved when destroyed: one row per column
    EXPECT_EQ(rows("codusu = 1 and codgrid = 53"), 4);
    // The width of a hidden column is stored as 100 and not as zero, so the column has its old
    // size when it is shown again.
    EXPECT_EQ(
        scalar("select visible || '/' || width from gridperfusu where codusu = 1 and nomcamp = 'EM_FANTASIA'")
            .toString(),
        "N/100");

    // Moving position 3 to 0 pushes the other three columns one place to the right, so the width
    // of 120 that was set at index 0 is expected at index 1.
    const std::vector<Col> saved{{"EM_CIDADE", 80, true},
                                 {"CECODEMP", 120, true},
                                 {"EM_RAZAO", 200, true},
                                 {"EM_FANTASIA", 100, false}};
    auto again = makeGrid(1);
    expectLayout(*again, saved);
    // The rows of user 1 are in the table at this point, so seeing the plain design shows that the
    // read filters by user.
    auto other = makeGrid(2);
    expectLayout(*other, design_);

    // Saving again updates the same rows.
    again->setColumnLayout(1, 140, true);
    // Index 1 is CECODEMP in the restored order, hence the name under which the 140 is looked up.
    // This call saves while the grid is still alive.
    again->GravarLayout();
    EXPECT_EQ(rows("codusu = 1"), 4);
    EXPECT_EQ(scalar("select width from gridperfusu where codusu = 1 and nomcamp = 'CECODEMP'").toInt(), 140);
}

TEST_F(GridTest, UserBelowOneShowsDesignAndWritesNothing)
{
    // The row belongs to user 0 itself. Had the grid read it, CECODEMP would be at position 3, 10
    // wide and hidden, so the unchanged design proves that it was not read.
    exec("INSERT INTO GRIDPERFUSU VALUES (53, 'CECODEMP', 0, 3, 10, 'N')");
    auto grid = makeGrid(0);
    expectLayout(*grid, design_);
    EXPECT_FALSE(grid->layoutLoaded());
    grid->GravarLayout();
    grid.reset();
    // Both ways of saving, the explicit call and the destruction, have run by now, and the only
    // row is the one inserted above.
    EXPECT_EQ(rows(), 1);
}

TEST_F(GridTest, RowsApplyWhereTheyExistAndOddValuesAreHandled)
{
    // 'x' hides; a position out of range is ignored; EM_CIDADE has no row (a
    // column added to the form later) and keeps its design layout; a row of
    // another grid number does not count.
    exec("INSERT INTO GRIDPERFUSU VALUES (53, 'CECODEMP', 1, 2, 70, 'x')");
    exec("INSERT INTO GRIDPERFUSU VALUES (53, 'EM_RAZAO', 1, 99, 150, 'S')");
    // The name is in lower case but has to match EM_FANTASIA, both on loading and on saving: a
    // second row under the upper-case name would make the count below 5 instead of 4.
    exec("INSERT INTO GRIDPERFUSU VALUES (53, 'em_fantasia', 1, 0, 90, 'S')");
    exec("INSERT INTO GRIDPERFUSU VALUES (54, 'EM_CIDADE', 1, 0, 10, 'N')");
    auto grid = makeGrid(1);
    // From the design order, EM_FANTASIA goes to 0 and CECODEMP to 2. The position 99 of EM_RAZAO
    // is dropped while its width of 150 still counts, so that column ends at 1, between the two.
    expectLayout(*grid, {{"EM_FANTASIA", 90, true},
                         {"EM_RAZAO", 150, true},
                         {"CECODEMP", 70, false},
                         {"EM_CIDADE", 80, true}});
    grid.reset();
    EXPECT_EQ(rows("codusu = 1 and codgrid = 53"), 4);  // EM_CIDADE got its row
    // Stored positions start at zero, so 3 is the last of the four columns.
    EXPECT_EQ(scalar("select pos from gridperfusu where codgrid = 53 and nomcamp = 'EM_CIDADE'").toInt(), 3);
    // The 'x' was read as hidden, and saving replaces it with the regular flag.
    EXPECT_EQ(scalar("select visible from gridperfusu where nomcamp = 'CECODEMP'").toString(), "N");
}

// The layout failures the grid keeps from the user, as the log receives them.
class LayoutWarnings {
public:
    // The list is static and outlives each instance, so it is emptied here; otherwise messages of
    // an earlier test would be counted in this one.
    LayoutWarnings() : previous_(qInstallMessageHandler(&LayoutWarnings::handle)) { captured().clear(); }
    ~LayoutWarnings() { qInstallMessageHandler(previous_); }
    // A copy would put the previous handler back a second time when it is destroyed, so copying is
    // ruled out.
    LayoutWarnings(const LayoutWarnings&) = delete;
    LayoutWarnings& operator=(const LayoutWarnings&) = delete;
    // Qt takes a plain function as its message handler, with no pointer to an object, so both the
    // handler and the list it fills have to be static.
    static QStringList& captured()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Messages of other types or categories are dropped here, not passed to the previous
        // handler, as long as an instance lives.
        if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("kv.grid.layout"))
            captured() << message;
    }
    QtMessageHandler previous_;
};

TEST_F(GridTest, FailedLayoutQueryLeavesDesignAndTurnsOffSaving)
{
    LayoutWarnings warnings;
    auto grid = std::make_unique<TKvDBGrid>();
    grid->setDataSet(query_.get(), {"CECODEMP", "EM_RAZAO"});
    // Set before the numbers, so that the very first attempt to read the layout already goes to a
    // connection that does not exist.
    grid->setDataBaseNameMenu("NoSuchConnection");
    grid->setCodGrid(53);
    grid->setCodUsu(1);
    EXPECT_FALSE(grid->layoutLoaded());
    grid.reset();
    EXPECT_EQ(rows(), 0);
    // ASSERT because first() below needs an element. The one message is about the read; a save
    // tried over the same connection would have failed as well.
    ASSERT_EQ(warnings.captured().size(), 1);
    EXPECT_TRUE(warnings.captured().first().startsWith("grid 53, user 1: layout not read"))
        << warnings.captured().first().toStdString();
}

TEST_F(GridTest, AColumnThatCannotBeSavedIsLoggedAndTheOthersAreSaved)
{
    LayoutWarnings warnings;
    auto grid = makeGrid(1);
    // Created after the grid has loaded, so only the writing is refused. The exception must exist
    // before the trigger that names it.
    exec("CREATE EXCEPTION E_COLUNA_RECUSADA 'coluna recusada'");
    exec("CREATE TRIGGER GRIDPERFUSU_RECUSA FOR GRIDPERFUSU BEFORE INSERT OR UPDATE AS BEGIN "
         "IF (NEW.NOMCAMP = 'EM_RAZAO') THEN EXCEPTION E_COLUNA_RECUSADA; END");
    grid.reset();
    // Each column is written on its own: the refused EM_RAZAO leaves the other three of the four
    // stored.
    EXPECT_EQ(rows("codusu = 1 and codgrid = 53"), 3);
    EXPECT_EQ(rows("nomcamp = 'EM_RAZAO'"), 0);
    // The user sees no message box for this; the failure goes to the log alone.
    EXPECT_EQ(boxes_->count(), 0);
    ASSERT_EQ(warnings.captured().size(), 1);
    EXPECT_TRUE(warnings.captured().first().startsWith("grid 53, user 1: layout of EM_RAZAO not saved"))
        << warnings.captured().first().toStdString();
}

// A layout is written under its key whatever the grid read when it loaded:
// the grid's own earlier save, or another grid of the same number (a window
// with two grids under one number, sharing field names), wrote the rows
// meanwhile, and writing them again updates them.
TEST_F(GridTest, ALayoutAlreadyStoredIsUpdatedNotInsertedAgain)
{
    LayoutWarnings warnings;
    {
        auto grid = makeGrid(1);
        grid->setColumnLayout(1, 150, true);
        grid->GravarLayout();
        EXPECT_EQ(rows("codusu = 1 and codgrid = 53"), 4);
        grid->setColumnLayout(1, 170, false);
    }  // saved again as it goes
    EXPECT_EQ(rows("codusu = 1 and codgrid = 53"), 4);
    EXPECT_EQ(
        scalar("select visible || '/' || width from gridperfusu where codusu = 1 and nomcamp = 'EM_RAZAO'")
            .toString(),
        "N/170");

    // Builds a grid with two or more chosen fields under number 999, without setting widths, so
    // that two grids can share a number and part of their fields.
    auto grade = [this](const QStringList& campos) {
        auto g = std::make_unique<TKvDBGrid>();
        g->setDataSet(query_.get(), campos);
        g->setCodGrid(999);
        g->setCodUsu(2);  // nothing stored yet: both grids read no rows
        return g;
    };
    auto notas = grade({"CECODEMP", "EM_RAZAO"});
    // Both grids exist before either is destroyed, so neither has seen the CECODEMP row that the
    // other is going to write.
    auto agrupado = grade({"CECODEMP", "EM_CIDADE"});
    notas->setColumnLayout(0, 60, true);
    agrupado->setColumnLayout(0, 90, true);
    // The order decides the result: the first grid inserts CECODEMP with 60, the second finds the
    // key taken and updates it to 90. Two columns each with one in common make three rows.
    notas.reset();
    agrupado.reset();
    EXPECT_EQ(rows("codusu = 2 and codgrid = 999"), 3);
    EXPECT_EQ(scalar("select width from gridperfusu where codusu = 2 and nomcamp = 'CECODEMP'").toInt(), 90);
    // A third grid loads what the other two left behind, and its first column has the width that
    // was written last.
    EXPECT_EQ(grade({"CECODEMP", "EM_RAZAO"})->widthAt(0), 90);
    EXPECT_TRUE(warnings.captured().isEmpty()) << warnings.captured().join('|').toStdString();
}

TEST_F(GridTest, RemoverHidesTheRightClickedColumnAndRestaurarBringsBackTheDesign)
{
    QWidget form;
    // Built by hand and not by makeGrid because it needs the form as its parent; the form deletes
    // both the grid and the menu.
    auto* grid = new TKvDBGrid(&form);
    grid->resize(800, 300);
    grid->setDataSet(query_.get(), {"CECODEMP", "EM_RAZAO", "EM_FANTASIA", "EM_CIDADE"});
    const int widths[] = {50, 200, 100, 80};
    for (int i = 0; i < 4; ++i)
        grid->setColumnLayout(i, widths[i], true);
    grid->setCodGrid(53);
    grid->setCodUsu(1);
    auto* menu = new QMenu(&form);
    grid->setPopupMenu(menu);
    grid->setAddMenu(true);
    ASSERT_EQ(menu->actions().size(), 3);
    // findChild searches all descendants of the form, so the test need not know which of them owns
    // the action.
    auto* remover = form.findChild<QAction*>("Remover");
    ASSERT_NE(remover, nullptr);

    remover->trigger();  // no right click yet: nothing
    expectLayout(*grid, design_);

    // Right button released over the second column.
    const QPointF at(grid->columnViewportPosition(1) + 10, 5);
    // On a release the button that went up is no longer among those held, hence NoButton as the
    // second button argument.
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // Item views receive mouse events through their viewport, so the event is sent there and not
    // to the grid itself.
    QApplication::sendEvent(grid->viewport(), &release);
    EXPECT_EQ(grid->lastRightClickColumn(), 1);
    remover->trigger();
    EXPECT_FALSE(grid->visibleAt(1));
    EXPECT_EQ(grid->widthAt(1), 200);

    // With EM_RAZAO hidden already, order, width and visibility all differ from the design now, so
    // restoring has each of the three to undo.
    grid->moveColumn(3, 0);
    grid->setColumnLayout(0, 33, true);
    form.findChild<QAction*>("Restaurar")->trigger();
    expectLayout(*grid, design_);

    // Adding the menu again replaces the three items rather than doubling them.
    grid->setAddMenu(true);
    EXPECT_EQ(menu->actions().size(), 3);
}

TEST_F(GridTest, ConfigurarAppliesTheDialogAndCancelChangesNothing)
{
    auto grid = makeGrid(1);
    // One hidden column is enough for the dialog's CkMarcarTodas box to start unchecked.
    grid->setColumnLayout(2, 100, false);
    grid->setNomeColOrd("EM_RAZAO");

    // Starts as true so that the later EXPECT_FALSE also shows that the driver ran.
    bool marcarTodasStart = true;
    QStringList titles;
    // The driver acts in place of the user and its return value is the dialog's result. The cast
    // to a reference throws if a different dialog comes up.
    kv::ModalRunner::setDriver([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfConfItens&>(d);
        auto* list = dialog.findChild<QListWidget*>("chItens");
        marcarTodasStart = dialog.findChild<QCheckBox*>("CkMarcarTodas")->isChecked();
        for (int i = 0; i < list->count(); ++i)
            titles << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
        // Moving the first item down swaps items 0 and 1 only, so indexes 2 and 3 below still mean
        // EM_FANTASIA and EM_CIDADE.
        list->setCurrentRow(0);
        dialog.findChild<QToolButton*>("SbDesce")->click();  // CECODEMP goes second
        list->item(3)->setCheckState(Qt::Unchecked);         // EM_CIDADE hidden
        list->item(2)->setCheckState(Qt::Checked);           // EM_FANTASIA shown
        return QDialog::Accepted;
    });
    grid->ConfigurarColunas();
    EXPECT_FALSE(marcarTodasStart);
    EXPECT_EQ(titles, QStringList({"CECODEMP+", "EM_RAZAO+", "EM_FANTASIA-", "EM_CIDADE+"}));
    expectLayout(*grid, {{"EM_RAZAO", 200, true},
                         {"CECODEMP", 50, true},
                         {"EM_FANTASIA", 100, true},
                         {"EM_CIDADE", 80, false}});
    // EM_RAZAO went from position 1 to 0, and the index has to move with the field or the arrow
    // would stand over CECODEMP.
    EXPECT_EQ(grid->sortColumn(), 0);  // the sort column followed EM_RAZAO

    kv::ModalRunner::setDriver([](QDialog& d) {
        d.findChild<QCheckBox*>("CkMarcarTodas")->click();  // unchecks every item
        return QDialog::Rejected;
    });
    grid->ConfigurarColunas();
    EXPECT_TRUE(grid->visibleAt(0));

    // EM_FANTASIA was hidden before the dialog opened, yet it comes back: the target is the
    // design, not the layout at the time of opening.
    grid->RestaurarColunas();
    expectLayout(*grid, design_);
}

// Needs no database and no fixture: the dialog is never run, and its list and buttons are used
// directly.
TEST(TfConfItensTest, ArrowButtonsExchangeItemsKeepingChecksAndSelection)
{
    TfConfItens dialog;
    dialog.addItem("A", true);
    dialog.addItem("B", false);
    dialog.addItem("C", true);
    auto* list = dialog.itemList();
    auto* sobe = dialog.findChild<QToolButton*>("SbSobe");
    auto* desce = dialog.findChild<QToolButton*>("SbDesce");
    EXPECT_EQ(sobe->toolTip(), "Sobe o item");
    sobe->click();  // no selection: nothing
    list->setCurrentRow(1);
    sobe->click();
    EXPECT_EQ(list->item(0)->text(), "B");
    // The check goes with the text, so B arrives unchecked, and the selection follows the item, so
    // further clicks move the same one.
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentRow(), 0);
    sobe->click();  // first item: nothing
    EXPECT_EQ(list->item(0)->text(), "B");
    list->setCurrentRow(2);
    desce->click();  // last item: nothing
    EXPECT_EQ(list->item(2)->text(), "C");
    EXPECT_EQ(dialog.windowTitle(), "Configurador");
}

TEST_F(GridTest, SortArrowFollowsTitleClicksAndNomeColOrd)
{
    auto grid = makeGrid(0);
    // The grid is never shown here, so isVisible would be false in any case; isHidden tells what
    // the grid itself decided.
    EXPECT_TRUE(grid->sortArrow()->isHidden());  // not shown without ShowImageTitle
    grid->setShowImageTitle(true);
    EXPECT_FALSE(grid->sortArrow()->isHidden());

    grid->setNomeColOrd("EM_FANTASIA");
    EXPECT_EQ(grid->sortColumn(), 2);
    // This text names none of the fields, and both the sort column and the stored name stay as
    // they were.
    grid->setNomeColOrd("Nenhuma");
    EXPECT_EQ(grid->sortColumn(), 2);
    EXPECT_EQ(grid->NomeColOrd(), "EM_FANTASIA");

    QList<int> clicked;
    QObject::connect(grid.get(), &TKvDBGrid::titleClicked, [&](int i) { clicked << i; });
    // Emitting the header's signal does the work of a mouse click on the title.
    emit grid->horizontalHeader()->sectionClicked(1);
    // A click on another column sorts it ascending; each further click on the same column reverses
    // the direction.
    EXPECT_EQ(grid->sortColumn(), 1);
    EXPECT_TRUE(grid->sortAscending());
    emit grid->horizontalHeader()->sectionClicked(1);
    EXPECT_FALSE(grid->sortAscending());
    emit grid->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(grid->sortAscending());
    EXPECT_EQ(clicked, QList<int>({1, 1, 1}));
    EXPECT_EQ(grid->NomeColOrd(), "EM_FANTASIA");  // title clicks leave it

    grid->setColumnLayout(1, 200, false);  // the sort column hidden: no arrow
    EXPECT_TRUE(grid->sortArrow()->isHidden());
}

TEST_F(GridTest, EnterAdvancesColumnsAndInsertAppendsARow)
{
    auto grid = makeGrid(0);
    // Puts a gap at index 2, so that Enter has to go from 1 straight to 3.
    grid->setColumnLayout(2, 100, false);
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &event);
    };
    grid->setCurrentIndex(grid->model()->index(0, 0));

    press(Qt::Key_Return);  // without EnterAvanca: stays
    EXPECT_EQ(grid->currentIndex().column(), 0);
    grid->EnterAvanca = true;
    press(Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    press(Qt::Key_Return);  // the hidden column is skipped: last column
    EXPECT_EQ(grid->currentIndex().column(), 3);
    press(Qt::Key_Enter);  // last column: next row, first column
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    // recNo counts from one, so grid row 1 is record 2: the data set has followed the grid's
    // current cell.
    EXPECT_EQ(query_->recNo(), 2);

    const int before = query_->recordCount();
    press(Qt::Key_Insert);
    // With InsertInsereReg still off, the Insert key leaves the data set browsing.
    EXPECT_EQ(query_->state(), db::DataSet::State::Browse);
    grid->InsertInsereReg = true;
    press(Qt::Key_Insert);
    EXPECT_EQ(query_->state(), db::DataSet::State::Insert);
    // The new row counts as a record before it is posted.
    EXPECT_EQ(query_->recordCount(), before + 1);
    // Gives up the pending row before the grid and the data set are released.
    query_->cancel();
}

}  // namespace
}  // namespace kv::ui
