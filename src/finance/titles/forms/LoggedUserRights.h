#pragma once

#include "users/Rights.h"

#include <QString>

namespace kv::finance::titles {

// The logged user's rights on a menu item of this program (with `form`, the
// form the item names as well) or on a form, loaded fresh. Throws
// db::DatabaseError as the loaders do.
users::Rights direitosDoMenu(const QString& menu, const QString& form = QString());
users::Rights direitosDoForm(const QString& form);

}  // namespace kv::finance::titles
