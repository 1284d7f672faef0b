#pragma once

#include "users/Rights.h"

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The rights editor shows the seven rights as seven check boxes, in the order
// Visivel, Habilitado, Incluir, Editar, Excluir, Localizar, Visualiza Log.
inline constexpr int kRightsCount = 7;

// The rights stored in the current row of a data set that has the seven
// GRUPOUSUARIOSITENS columns.
StoredRights storedRightsOf(const db::DataSet& dataSet);

}  // namespace kv::users
