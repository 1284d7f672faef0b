#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The seven rights of a group on a menu item, in the order the rights editor
// shows them: Visivel, Habilitado, Incluir, Editar, Excluir, Localizar,
// Visualiza Log.
inline constexpr int kRightsCount = 7;

// The columns of GRUPOUSUARIOSITENS holding the seven rights, in that order.
const std::array<QString, kRightsCount>& rightsColumns();

// The seven flags of one rights row ("S", "N" or empty).
struct RightsFlags {
    std::array<QString, kRightsCount> values;

    // Read from the current row of a data set that has the seven columns.
    static RightsFlags of(const db::DataSet& dataSet);
};

}  // namespace kv::users
