#include "app/AccountIcon.h"

#include "users/ObjectIcons.h"

namespace kv::app {

// The main window shows the same icons, by the same rule, as the pickers and
// member lists of the user administration.

AccountState accountState(const QString& usDesativada, const QString& usDataExpirar, const QDate& today)
{
    return users::userImage(usDesativada, usDataExpirar, today) == users::ImageInactiveUser
               ? AccountState::Inactive
               : AccountState::Active;
}

QIcon accountIcon(AccountState state)
{
    return users::objectIcon(state == AccountState::Active ? users::ImageActiveUser
                                                           : users::ImageInactiveUser);
}

QIcon groupIcon()
{
    return users::objectIcon(users::ImageGroup);
}

}  // namespace kv::app
