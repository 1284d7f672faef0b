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

    DatabaseError(const QString& message, const QString& sql, int engineCode)
        : DatabaseError(message, sql)
    {
        engineCode_ = engineCode;
    }

    QString message() const { return message_; }
    // The statement that failed, when there was one (with its :params, no values).
    QString sql() const { return sql_; }
    // The engine's SQLCODE of a statement the server refused (the driver's
    // native error code), 0 when the failure did not come from the server.
    // A caller that must tell one refusal from another asks this, not the
    // text, whose wording differs between engine versions and languages.
    int engineCode() const { return engineCode_; }
    // A PRIMARY or UNIQUE key (or unique index) already holds the value.
    bool isUniqueKeyViolation() const { return engineCode_ == kSqlCodeDuplicateKey; }

    static constexpr int kSqlCodeDuplicateKey = -803;

private:
    QString message_;
    QString sql_;
    int engineCode_ = 0;
};

}  // namespace kv::db
