#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kv {

// The four kinds of modal box the suite shows.
enum class MessageKind { Question, Warning, Error, Information };

// Button identities carry the Windows message-box results, since callers
// compare against them (OK 1, Yes 6, No 7 ...).
enum class MessageButton { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString caption;
    QString text;
    QList<MessageButton> buttons{MessageButton::Ok};
    MessageButton defaultButton = MessageButton::Ok;
};

// Every message box of the program goes through here. The program shows real
// boxes; tests install an answerer that records each request and replies.
// Nothing here needs Qt Widgets, so services below the forms report through it.
class MessageService {
public:
    using Answerer = std::function<MessageButton(const MessageRequest&)>;

    // A request without a caption is captioned with applicationTitle().
    static MessageButton show(const MessageRequest& request);

    static MessageButton question(const QString& caption, const QString& text,
                                  QList<MessageButton> buttons = {MessageButton::Yes, MessageButton::No},
                                  MessageButton defaultButton = MessageButton::No);
    static void warning(const QString& caption, const QString& text);
    static void error(const QString& caption, const QString& text);
    static void information(const QString& caption, const QString& text);

    // Installs an answerer in place of the real boxes; an empty one restores them.
    static void setAnswerer(Answerer answerer);
    static bool hasAnswerer();

    // Installs what shows the boxes when no answerer is set: the windowing
    // layer puts real boxes here (installMessageBoxPresenter). Without one a
    // box goes to the error stream and returns its default button.
    static void setPresenter(Answerer presenter);
};

}  // namespace kv
