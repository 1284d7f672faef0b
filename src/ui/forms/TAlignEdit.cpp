/*
 * Gives a line edit one look while it has the focus and another while it does not. The focus
 * events set focused_ and then apply the matching colour, font and alignment. The setters store
 * their value for those events.
 */
#include "ui/forms/TAlignEdit.h"

#include "ui/forms/ProximoCampo.h"

#include <QKeyEvent>

namespace kv::ui {

// Both pairs start from the widget's current palette and font, so gaining focus changes neither
// until a setter is called.
TAlignEdit::TAlignEdit(QWidget* parent)
    : QLineEdit(parent), colorOnFocus_(palette().color(QPalette::Base)),
      colorOnNoFocus_(palette().color(QPalette::Base)), fontOnFocus_(font()), fontOnNoFocus_(font())
{
}

void TAlignEdit::setAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    applyAlignment();
}

// The text is aligned as asked only while not edited: typing always starts at
// the left.
void TAlignEdit::applyAlignment()
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (!focused_ && alignment_ == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (!focused_ && alignment_ == taCenter)
        horizontal = Qt::AlignHCenter;
    // The call is qualified because this class's own setAlignment() takes a TAlignment and hides
    // the base one.
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

void TAlignEdit::applyColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor TAlignEdit::currentColor() const
{
    return palette().color(QPalette::Base);
}

void TAlignEdit::setColorOnFocus(const QColor& color)
{
    colorOnFocus_ = color;
    if (focused_)
        applyColor(color);
}

void TAlignEdit::setColorOnNoFocus(const QColor& color)
{
    colorOnNoFocus_ = color;
    applyColor(color);
}

void TAlignEdit::setFontOnFocus(const QFont& font)
{
    fontOnFocus_ = font;
    if (focused_)
        setFont(font);
}

void TAlignEdit::setFontOnNoFocus(const QFont& font)
{
    fontOnNoFocus_ = font;
    setFont(font);
}

void TAlignEdit::focusInEvent(QFocusEvent* event)
{
    // The flag changes first because applyAlignment() reads it.
    focused_ = true;
    applyColor(colorOnFocus_);
    setFont(fontOnFocus_);
    applyAlignment();
    QLineEdit::focusInEvent(event);
}

void TAlignEdit::focusOutEvent(QFocusEvent* event)
{
    focused_ = false;
    applyColor(colorOnNoFocus_);
    setFont(fontOnNoFocus_);
    applyAlignment();
    QLineEdit::focusOutEvent(event);
}

void TAlignEdit::keyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the keypad key. Returning before the base class handles the key also means that
    // returnPressed is not emitted for it.
    if (ExitOnReturn && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // As a Tab: the next field in tab order; the Enter itself goes no further.
        focarProximoCampo(this);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace kv::ui
