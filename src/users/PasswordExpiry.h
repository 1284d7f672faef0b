#pragma once

#include <QDate>
#include <QString>

namespace kv::users {

// The password expiry date of a user (US_DATAEXPIRAR), dd/mm/yyyy as the
// edit mask leaves it.
enum class ExpiryText {
    None,     // nothing typed (the mask's slashes alone, or empty)
    Valid,    // a real date
    Invalid,  // digits that make no date ("99/99/9999", "12/03/")
};

ExpiryText checkExpiry(const QString& text);

// Whether an account with this expiry text is expired today: a date on or
// before today, or a value that is no date at all (it cannot be trusted to
// lie in the future). No date set never expires.
bool passwordExpired(const QString& text, const QDate& today);

// The message for an expiry that is no date.
QString invalidExpiryMessage(const QString& text);

}  // namespace kv::users
