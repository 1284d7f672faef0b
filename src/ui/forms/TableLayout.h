#pragma once

#include <QStringList>

class QTableView;

namespace kv::ui {

// A user's stored column layout (GRIDPERFUSU) on a table that is not a
// TKvDBGrid: `colunas` names the view's logical columns in design order, the
// names the layout is stored under.

// Applies the stored widths, visibility and order; a user below 1, or a
// layout that cannot be read, leaves the design layout.
void carregarLayoutDaTabela(QTableView& tabela, int usuario, int grid, const QStringList& colunas);
// Stores every column as shown; database errors propagate as DatabaseError.
void gravarLayoutDaTabela(const QTableView& tabela, int usuario, int grid, const QStringList& colunas);

}  // namespace kv::ui
