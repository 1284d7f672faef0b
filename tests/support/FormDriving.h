#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::test {

// Finds a form's control by its component name.
template <typename T> T* control(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Presses a key on a widget.
inline void pressKey(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Sends each character as a key press, where the widget's cursor stands.
inline void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Types into an edit as a user would, so that it emits textEdited.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (!edit->selectedText().isEmpty())
        pressKey(edit, Qt::Key_Backspace);
    typeKeys(edit, text);
}

// Leaves an edit as the user does when the focus goes elsewhere.
inline void leaveEdit(QLineEdit* edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

// Selects the list's item with this caption (the first one, or the n-th).
inline void selectCaption(QListWidget* list, const QString& caption, int occurrence = 0)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == caption && occurrence-- == 0) {
            list->setCurrentItem(list->item(i));
            return;
        }
    }
    ADD_FAILURE() << "no item " << caption.toStdString();
}

inline QStringList captions(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Shows the form, lets it settle (a text preview loads after a second) and
// saves its picture as KV_SHOTS/<name>.png, for a look at its layout. False
// when KV_SHOTS is not set: the caller skips.
inline bool takeShot(QWidget& form, const QString& name, int settleMs = 300)
{
    const QString folder = qEnvironmentVariable("KV_SHOTS");
    if (folder.isEmpty())
        return false;
    form.show();
    QDeadlineTimer settle(settleMs);
    while (!settle.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QDir().mkpath(folder);
    EXPECT_TRUE(form.window()->grab().save(folder + "/" + name + ".png"));
    return true;
}

}  // namespace kv::test
