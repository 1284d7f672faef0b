/*
 * Turns a MessageRequest into a modal QMessageBox and the clerk's answer back into a
 * MessageButton. installMessageBoxPresenter() hands showBox() to the message service; the small
 * switches translate buttons and icons between the two sets of enums, so that callers of the
 * service need no widget types.
 */
#include "platform/gui/MessageBoxPresenter.h"

#include "platform/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kv {

namespace {

// None has no button of its own and becomes NoButton.
QMessageBox::StandardButton toStandard(MessageButton b)
{
    switch (b) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    case MessageButton::Abort:
        return QMessageBox::Abort;
    case MessageButton::Retry:
        return QMessageBox::Retry;
    case MessageButton::Ignore:
        return QMessageBox::Ignore;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

// Takes an int because exec() returns one. Values outside the seven buttons, NoButton among them,
// become None.
MessageButton fromStandard(int b)
{
    switch (b) {
    case QMessageBox::Ok:
        return MessageButton::Ok;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    case QMessageBox::Abort:
        return MessageButton::Abort;
    case QMessageBox::Retry:
        return MessageButton::Retry;
    case QMessageBox::Ignore:
        return MessageButton::Ignore;
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    default:
        return MessageButton::None;
    }
}

QMessageBox::Icon toIcon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enum; the box then shows no icon.
    return QMessageBox::NoIcon;
}

MessageButton showBox(const MessageRequest& request)
{
    QMessageBox box(toIcon(request.kind), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Added in the request's order, though the platform's style decides where each one stands.
    // With an empty list QMessageBox adds an OK button itself when shown, and the answer is Ok.
    for (MessageButton b : request.buttons)
        box.addButton(toStandard(b));
    if (request.defaultButton != MessageButton::None)
        box.setDefaultButton(toStandard(request.defaultButton));
    // Closing the box with Esc or the title bar answers the last button (No, Cancel, OK).
    if (!request.buttons.isEmpty())
        box.setEscapeButton(toStandard(request.buttons.last()));
    const int result = box.exec();
    // The clicked button is asked first; exec()'s result serves only when the box ended without
    // one.
    QAbstractButton* clicked = box.clickedButton();
    if (clicked)
        return fromStandard(box.standardButton(clicked));
    return fromStandard(result);
}

}  // namespace

void installMessageBoxPresenter()
{
    MessageService::setPresenter(showBox);
}

}  // namespace kv
