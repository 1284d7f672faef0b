#pragma once

#include <QString>

#include <array>
#include <vector>

class QTreeWidget;

namespace kv::users {

// The roles under which every node of the rights tree carries its two
// integers: the key GI_REGISTRO of its rights row and the kind ME_TIPO of its
// menu item (both 0 for module nodes and the "Outras rotinas" node).
inline constexpr int kRightsKeyRole = 0x0100;  // Qt::UserRole
inline constexpr int kMenuKindRole = 0x0101;

// One row of the tree source: a rights row of the group with its menu item.
struct RightsTreeRow {
    int giRegistro = 0;
    int meTipo = 0;
    QString sistema;
    QString descricao;
    QString disponivel;
    std::array<QString, 6> niveis;
};

// The depth of a menu item, 1 to 6: the number of its last level that is not
// "000".
int menuItemLevel(const std::array<QString, 6>& niveis);

// The group's rights rows on the module's items, in menu order.
std::vector<RightsTreeRow> loadRightsTreeRows(int grupo, const QString& sistema);

// Clears the tree and fills it: a node per module, the items below it by
// their levels, the items of branch "999" under "Outras rotinas"; items that
// are not available are left out.
void buildRightsTree(QTreeWidget& tree, const std::vector<RightsTreeRow>& rows);

}  // namespace kv::users
