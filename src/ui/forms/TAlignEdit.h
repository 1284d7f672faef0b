#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>

namespace kv::ui {

// An edit that shows its text right-aligned or centred while it does not have
// the focus (and left-aligned while it is edited), takes a colour and a font
// of its own while focused and another pair otherwise, and can turn Enter into
// a move to the next field.
class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TAlignEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment);

    QColor ColorOnFocus() const { return colorOnFocus_; }
    void setColorOnFocus(const QColor& color);
    QColor ColorOnNoFocus() const { return colorOnNoFocus_; }
    void setColorOnNoFocus(const QColor& color);
    QFont FontOnFocus() const { return fontOnFocus_; }
    void setFontOnFocus(const QFont& font);
    QFont FontOnNoFocus() const { return fontOnNoFocus_; }
    void setFontOnNoFocus(const QFont& font);

    bool ExitOnReturn = false;  // Enter moves to the next field

    // The edit's current background colour.
    QColor currentColor() const;
    bool focused() const { return focused_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColor(const QColor& color);
    void applyAlignment();

    TAlignment alignment_ = taLeftJustify;
    QColor colorOnFocus_;
    QColor colorOnNoFocus_;
    QFont fontOnFocus_;
    QFont fontOnNoFocus_;
    bool focused_ = false;
};

}  // namespace kv::ui
