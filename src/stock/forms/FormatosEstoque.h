#pragma once

#include <QString>

#include <span>

namespace kv::db {
class DataSet;
class DataSetModel;
}  // namespace kv::db
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::stock {

// A grid column of a stock list: its field, title and number mask (none for
// texts and dates).
struct FormatoColuna {
    const char* campo;
    const char* titulo;
    const char* mascara;
};

// Shows the columns on the grid, in that order, amounts by their masks and
// dates as dd/mm/yyyy.
void mostrarColunas(ui::TKvDBGrid& grade, db::DataSet* dados, std::span<const FormatoColuna> colunas);
// The same columns, titles and masks on a model of the form's own.
void configurarColunas(db::DataSetModel& modelo, std::span<const FormatoColuna> colunas);

// A title click: the grid's data sorted by that column, in the direction the
// grid now shows.
void ordenarPeloTitulo(ui::TKvDBGrid& grade, int indice);

}  // namespace kv::stock
