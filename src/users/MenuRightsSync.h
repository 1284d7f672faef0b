#pragma once

namespace kv::users {

// Brings a group's rights rows in line with the whole menu catalogue (every
// module): an item without a row gets one, a row of an item that is no longer
// available is hidden and disabled, and a hidden and disabled row of an
// available item is shown and enabled again (a data form also regains its
// action rights). Group 2 never gets the delete right this way.
//
// Each statement commits on its own; the first error stops the walk, leaves
// what was written, and is thrown as db::DatabaseError.
void atualizarMenus(int grupo);

}  // namespace kv::users
