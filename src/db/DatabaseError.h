#pragma once

#include <QString>

#include <stdexcept>

namespace kv::db {

// The one error type of the data access layer. Every operation that reaches
// the server (open, execSql, post, delete, applyUpdates, execute ...) and every
// misuse (unknown field, writing outside edit mode, missing update statement)
// throws it. message() is the server's own text when the server refused, so a
// form can show "its fixed sentence + line break + message()".
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& sql = {})
        : std::runtime_error(message.toStdString()), message_(message), sql_(sql)
    {
    }

    QString message() const { return message_; }
    // The statement that failed, when there was one (with its :params, no values).
    QString sql() const { return sql_; }

private:
    QString message_;
    QString sql_;
};

}  // namespace kv::db
