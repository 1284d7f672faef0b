#pragma once

#include "platform/MessageService.h"

#include <QList>

namespace kv::test {

// Answers message boxes in tests: records every box shown and replies with the
// queued answers in order (then with the box's default button).
class ScriptedAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer();
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

    void reply(MessageButton button) { replies_.append(button); }

    const QList<MessageRequest>& shown() const { return shown_; }
    const MessageRequest& last() const { return shown_.last(); }
    int count() const { return static_cast<int>(shown_.size()); }
    void clear() { shown_.clear(); }

private:
    QList<MessageRequest> shown_;
    QList<MessageButton> replies_;
};

}  // namespace kv::test
