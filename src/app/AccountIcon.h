#pragma once

#include <QDate>
#include <QIcon>
#include <QString>

namespace kv::app {

enum class AccountState { Active, Inactive };

// Which icon a user row shows: inactive when the account is deactivated
// (US_DESATIVADA exactly "S") or when it has an expiry date (dd/mm/yyyy) that
// is not later than today. An expiry text that holds no digits (blank, or
// only the edit mask's slashes) means the account never expires; one that is
// no valid date counts as inactive, since that account cannot log in either.
AccountState accountState(const QString& usDesativada, const QString& usDataExpirar, const QDate& today);

// The list icons, drawn once and cached.
QIcon accountIcon(AccountState state);
QIcon groupIcon();

}  // namespace kv::app
