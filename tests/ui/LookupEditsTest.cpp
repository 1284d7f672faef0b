/*
 * Checks two edit fields of the forms: the key list kept by a lookup edit, and how an aligned edit
 * changes alignment, colour and font with the focus. Focus events are sent straight to the widget,
 * so those tests need no window. The Enter test does use one, because the focus has to find a next
 * field.
 */
#include "ui/forms/TAlignEdit.h"
#include "ui/forms/TLookupMaskEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

TEST(TLookupMaskEditTest, DefinirChavePrimariaKeepsOnlyKeysAboveZero)
{
    TLookupMaskEdit edit;
    DefinirChavePrimaria(&edit, 15);
    EXPECT_EQ(edit.ValoresChavePrimaria, QStringList{"15"});
    DefinirChavePrimaria(&edit, 0);
    EXPECT_TRUE(edit.ValoresChavePrimaria.isEmpty());
    // The second key replaces the first; the list does not grow.
    DefinirChavePrimaria(&edit, 7);
    DefinirChavePrimaria(&edit, 8);
    EXPECT_EQ(edit.ValoresChavePrimaria, QStringList{"8"});
}

// Only the widget sees this event: the application's own record of the focused widget does not
// change.
void focus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

TEST(TAlignEditTest, AlignmentAppliesOnlyWhileNotFocused)
{
    TAlignEdit edit;
    edit.setText("123,45");
    edit.setAlignment(TAlignEdit::taRightJustify);
    // The qualified call reads the alignment that Qt draws with, not the one requested through
    // TAlignEdit.
    EXPECT_TRUE(edit.QLineEdit::alignment() & Qt::AlignRight);
    focus(&edit, QEvent::FocusIn);
    EXPECT_TRUE(edit.QLineEdit::alignment() & Qt::AlignLeft);
    focus(&edit, QEvent::FocusOut);
    EXPECT_TRUE(edit.QLineEdit::alignment() & Qt::AlignRight);
    edit.setAlignment(TAlignEdit::taCenter);
    EXPECT_TRUE(edit.QLineEdit::alignment() & Qt::AlignHCenter);
}

TEST(TAlignEditTest, ColoursAndFontsFollowTheFocus)
{
    TAlignEdit edit;
    QFont bold = edit.font();
    bold.setBold(true);
    QFont italic = edit.font();
    italic.setItalic(true);
    edit.setColorOnFocus(Qt::yellow);  // not focused: kept for later
    EXPECT_NE(edit.currentColor(), QColor(Qt::yellow));
    edit.setFontOnFocus(bold);
    edit.setFontOnNoFocus(italic);  // copied into the font at once
    EXPECT_TRUE(edit.font().italic());

    focus(&edit, QEvent::FocusIn);
    EXPECT_EQ(edit.currentColor(), QColor(Qt::yellow));
    EXPECT_TRUE(edit.font().bold());
    edit.setColorOnNoFocus(Qt::cyan);  // applied at once, focused or not
    EXPECT_EQ(edit.currentColor(), QColor(Qt::cyan));
    // Applied at once because the edit has the focus now, unlike the yellow set earlier.
    edit.setColorOnFocus(Qt::green);
    EXPECT_EQ(edit.currentColor(), QColor(Qt::green));

    focus(&edit, QEvent::FocusOut);
    // Cyan was set during the focus and is also the colour to return to. The italic font replaces
    // the bold one, they are not merged.
    EXPECT_EQ(edit.currentColor(), QColor(Qt::cyan));
    EXPECT_TRUE(edit.font().italic());
    EXPECT_FALSE(edit.font().bold());
}

TEST(TAlignEditTest, ExitOnReturnMovesToTheNextFieldAndSwallowsEnter)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new TAlignEdit;
    auto* second = new TAlignEdit;
    // The order in which the fields join the window makes second the next one in the tab chain.
    layout->addWidget(first);
    layout->addWidget(second);
    int returns = 0;
    QObject::connect(first, &QLineEdit::returnPressed, [&] { ++returns; });
    first->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);

    QApplication::sendEvent(first, &enter);  // off: the usual Enter
    EXPECT_EQ(returns, 1);
    // The window is never shown, so the focus is asked of the window and not of the application.
    EXPECT_EQ(window.focusWidget(), first);

    first->ExitOnReturn = true;
    QApplication::sendEvent(first, &enter);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(window.focusWidget(), second);
}

}  // namespace
}  // namespace kv::ui
