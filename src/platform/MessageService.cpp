#include "platform/MessageService.h"

#include "platform/ApplicationTitle.h"

#include <cstdio>

namespace kv {

namespace {

MessageService::Answerer& answererSlot()
{
    static MessageService::Answerer answerer;
    return answerer;
}

MessageService::Answerer& presenterSlot()
{
    static MessageService::Answerer presenter;
    return presenter;
}

}  // namespace

MessageButton MessageService::show(const MessageRequest& given)
{
    // A box never goes out without a caption: one its caller left empty
    // carries the program's title (the module's name in a business module).
    MessageRequest request = given;
    if (request.caption.trimmed().isEmpty())
        request.caption = applicationTitle();
    if (answererSlot())
        return answererSlot()(request);
    if (presenterSlot())
        return presenterSlot()(request);
    // A program without windows (a command-line tool) has nobody to ask: the
    // text goes to the error stream and the box's default answer stands.
    std::fprintf(stderr, "%s: %s\n", qPrintable(request.caption), qPrintable(request.text));
    return request.defaultButton;
}
MessageButton MessageService::question(const QString& caption, const QString& text,
                                       QList<MessageButton> buttons, MessageButton defaultButton)
{
    return show({MessageKind::Question, caption, text, std::move(buttons), defaultButton});
}

void MessageService::warning(const QString& caption, const QString& text)
{
    show({MessageKind::Warning, caption, text, {MessageButton::Ok}, MessageButton::Ok});
}

void MessageService::error(const QString& caption, const QString& text)
{
    show({MessageKind::Error, caption, text, {MessageButton::Ok}, MessageButton::Ok});
}

void MessageService::information(const QString& caption, const QString& text)
{
    show({MessageKind::Information, caption, text, {MessageButton::Ok}, MessageButton::Ok});
}

void MessageService::setAnswerer(Answerer answerer)
{
    answererSlot() = std::move(answerer);
}

bool MessageService::hasAnswerer()
{
    return static_cast<bool>(answererSlot());
}

void MessageService::setPresenter(Answerer presenter)
{
    presenterSlot() = std::move(presenter);
}

}  // namespace kv
