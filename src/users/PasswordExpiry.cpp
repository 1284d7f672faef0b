/*
 * Sorts a password expiry text into none, valid or invalid, and decides from that whether the
 * account has expired.
 */
#include "users/PasswordExpiry.h"

namespace kv::users {

namespace {

QDate parsed(const QString& text)
{
    // MM is the month; lower-case mm would mean minutes.
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

ExpiryText checkExpiry(const QString& text)
{
    QString digits = text;
    // Strips what an empty edit mask holds, so "__/__/____" leaves nothing and counts as None,
    // while "12/03/" leaves "1203" and goes on to be parsed.
    digits.remove(u'/').remove(u' ').remove(u'_');
    if (digits.isEmpty())
        return ExpiryText::None;
    return parsed(text).isValid() ? ExpiryText::Valid : ExpiryText::Invalid;
}

bool passwordExpired(const QString& text, const QDate& today)
{
    switch (checkExpiry(text)) {
    case ExpiryText::None:
        return false;
    case ExpiryText::Invalid:
        return true;
    case ExpiryText::Valid:
        break;
    }
    return parsed(text) <= today;
}

QString invalidExpiryMessage(const QString& text)
{
    return QString::fromUtf8("A data de expiração da senha \"%1\" não é uma data válida.\n"
                             "Digite a data no formato dd/mm/aaaa ou deixe o campo em branco.")
        .arg(text);
}

}  // namespace kv::users
