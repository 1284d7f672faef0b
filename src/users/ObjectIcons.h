#pragma once

#include <QDate>
#include <QIcon>
#include <QString>

namespace kv::users {

// The image indexes of the pickers' and member lists' icons.
enum ObjectImage { ImageGroup = 0, ImageActiveUser = 1, ImageInactiveUser = 2 };

// The icon a user row shows: inactive when the account is deactivated
// (US_DESATIVADA exactly "S") or when its expiry date (dd/mm/yyyy) is not
// later than today. An expiry text without digits (blank, or only the edit
// mask's slashes) never expires; one that is no valid date counts as
// inactive, since that account cannot log in either.
ObjectImage userImage(const QString& usDesativada, const QString& usDataExpirar, const QDate& today);

// The 19 by 19 pixel icon of an image index (a blank icon for any other index).
QIcon objectIcon(int image);

}  // namespace kv::users
