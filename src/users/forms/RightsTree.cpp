/*
 * Reads a group's rights for one module and shows them as a menu tree. loadRightsTreeRows() copies
 * the query result into plain rows, and buildRightsTree() turns them into nodes in a single pass.
 * That pass remembers the last node added at each level, so the rows must arrive in menu order,
 * parents before children. Each node carries the key of its rights row and its menu kind in column
 * 0, where users of the tree can read them back.
 */
#include "users/forms/RightsTree.h"

#include "db/DataSet.h"

#include <QTreeWidget>

namespace kv::users {

namespace {

QString none()
{
    return QStringLiteral("000");
}
QString otherRoutines()
{
    return QStringLiteral("999");
}

// A null parent makes a top-level node; otherwise the node is appended to the parent, and the tree
// owns it either way.
QTreeWidgetItem* addNode(QTreeWidgetItem* parent, QTreeWidget& tree, const QString& caption, int key,
                         int kind)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    node->setText(0, caption);
    node->setData(0, kRightsKeyRole, key);
    node->setData(0, kMenuKindRole, kind);
    return node;
}

}  // namespace

int menuItemLevel(const std::array<QString, 6>& niveis)
{
    // Searches from the deepest level, so a gap does not matter: "001", "000", "003" followed by
    // "000" gives 3. If levels 2 to 6 are all "000", the result is 1, whatever the first holds.
    for (int level = 6; level >= 2; --level) {
        if (niveis[level - 1] != none())
            return level;
    }
    return 1;
}

std::vector<RightsTreeRow> loadRightsTreeRows(int grupo, const QString& sistema)
{
    db::DataSet quMenus;
    quMenus.sql() =
        QStringList{"select gui.*, m.* from GrupoUsuariosItens gui",
                    "left join Menus m",
                    "on (gui.ME_REGISTRO = m.ME_REGISTRO)",
                    "where gui.GU_REGISTRO = :Grupo",
                    "and ME_SISTEMA = :SISTEMA",
                    "order by ME_SISTEMA, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6"};
    quMenus.setParam(QStringLiteral("Grupo"), grupo);
    quMenus.setParam(QStringLiteral("SISTEMA"), sistema.trimmed());
    quMenus.open();
    std::vector<RightsTreeRow> rows;
    for (quMenus.first(); !quMenus.eof(); quMenus.next()) {
        RightsTreeRow row;
        row.giRegistro = quMenus.value(QStringLiteral("GI_REGISTRO")).toInt();
        row.meTipo = quMenus.value(QStringLiteral("ME_TIPO")).toInt();
        row.sistema = quMenus.value(QStringLiteral("ME_SISTEMA")).toString();
        row.descricao = quMenus.value(QStringLiteral("ME_DESCRICAO")).toString();
        row.disponivel = quMenus.value(QStringLiteral("ME_DISPONIVEL")).toString();
        for (int i = 0; i < 6; ++i)
            row.niveis[i] = quMenus.value(QStringLiteral("ME_NIVEL%1").arg(i + 1)).toString();
        rows.push_back(std::move(row));
    }
    quMenus.close();
    return rows;
}

void buildRightsTree(QTreeWidget& tree, const std::vector<RightsTreeRow>& rows)
{
    tree.clear();
    QString previousModule;
    bool previousWasOther = false;
    std::array<QTreeWidgetItem*, 7> last{};  // the last node added at each level; 0 is the module

    for (const RightsTreeRow& row : rows) {
        // Skipped before the module is looked at, so a module without available items gets no
        // node.
        if (row.disponivel != QLatin1String("S"))
            continue;
        // A new module forgets all remembered nodes, so its items cannot hang under the previous
        // module.
        if (!last[0] || row.sistema != previousModule) {
            last = {};
            last[0] = addNode(nullptr, tree, row.sistema, 0, 0);
            previousWasOther = false;
        }
        const bool other = row.niveis[0] == otherRoutines();
        QTreeWidgetItem* node = nullptr;
        if (!other) {
            const int level = menuItemLevel(row.niveis);
            // An item whose parent level is missing hangs under the nearest
            // ancestor there is, rather than being lost.
            QTreeWidgetItem* parent = nullptr;
            // last[0] is set by now, so the search finds at least the module node. A level 3 item
            // with no level 2 node goes under last[1], or under the module if that is empty too.
            for (int up = level - 1; up >= 0 && !parent; --up)
                parent = last[up];
            const QString caption =
                row.descricao.startsWith(QLatin1Char('-')) ? QStringLiteral("---DIVISOR---") : row.descricao;
            node = addNode(parent, tree, caption, row.giRegistro, row.meTipo);
            last[level] = node;
            // Deeper nodes belong to the branch just left. After a new level 2 item, a level 4 row
            // must attach to that item and not to an older level 3 node.
            for (int below = level + 1; below <= 6; ++below)
                last[below] = nullptr;
        } else {
            // Consecutive "999" rows share one collecting node, which is created at the first of
            // them. Their items all sit directly below it, whatever their own depth.
            if (!previousWasOther || !last[1])
                last[1] = addNode(last[0], tree, QStringLiteral("Outras rotinas"), 0, 0);
            node = addNode(last[1], tree, row.descricao, row.giRegistro, row.meTipo);
            last[2] = node;
            for (int below = 3; below <= 6; ++below)
                last[below] = nullptr;
        }
        previousModule = row.sistema;
        previousWasOther = other;
    }
    tree.expandAll();
}

}  // namespace kv::users
