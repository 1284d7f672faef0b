#pragma once

class QTableView;

namespace kv::registries {

// Widens each column of a grid that is narrower than its title, so no
// heading shows cut; wider columns keep their width.
void caberTitulos(QTableView* grade);

}  // namespace kv::registries
