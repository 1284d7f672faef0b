#pragma once

#include "users/GroupRightsFlags.h"

#include <QString>

#include <array>

namespace kv::users {

// The menu item whose rights were saved last, with the rights it now has.
struct PropagatedItem {
    int guRegistro = 0;
    QString sistema;
    std::array<QString, 6> niveis;
    QString nomeForm;
    StoredRights flags;
};

// Carries an item's rights to the group's other rows that must follow it:
// - when the item is hidden or disabled and lies at level 1 to 4, to every
//   item below it in the same module;
// - to every item of any module that opens the same form (whatever the
//   letter case of the form name).
// Runs on the main connection inside the caller's transaction; throws
// db::DatabaseError on failure.
void propagateRights(const PropagatedItem& item);

// The filter that selects the descendants of an item: the parent levels it
// must match and the level that must be filled, for the first "000" among
// levels 2 to 5. Empty when the item has no such level (level 5 or 6).
// Exposed for tests: the text binds :ME_NIVEL1.. as parameters.
QString descendantsCondition(const std::array<QString, 6>& niveis);

}  // namespace kv::users
