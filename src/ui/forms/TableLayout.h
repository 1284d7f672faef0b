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

// The table keeps the user's layout as a TKvDBGrid does: the stored one is
// applied now, and what the user changes (a column hidden, moved or widened,
// by hand or through the column menu) is stored a moment later and when the
// table is hidden, its window closing. A layout that cannot be stored is let
// go without a word, as a grid's.
void manterLayoutDaTabela(QTableView& tabela, int usuario, int grid, const QStringList& colunas);

}  // namespace kv::ui
