#pragma once

#include <QString>

#include <stdexcept>

namespace kv::finance::recurring {

// A save or delete the recurring revenues refuse, with the text the user is
// shown and nothing written.
class RecurringRuleError : public std::runtime_error {
public:
    explicit RecurringRuleError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    QString message() const { return message_; }

private:
    QString message_;
};

}  // namespace kv::finance::recurring
