#pragma once

#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// What a code lookup asks of a search form: the generic search (a table
// searched on its own grid) or the grouped search (groups first, then their
// items). The answer is the returned field of the chosen row, or empty when
// the user chose nothing.
struct LookupSearchRequest {
    enum class Kind { Generic, Grouped };
    Kind kind = Kind::Generic;
    QString Titulo;  // shown after the search form's own caption
    QString Tabela;
    QString Empresa;                   // company that limits the search; empty: none
    QString CampoChave;                // key field of the rows searched
    QString CampoRegistro;             // field whose value is returned
    int CodGrid = 0;                   // grid layout number of the search grid
    kv::db::DataSet* Query = nullptr;  // the data set the form prepared, if any
    // Pre-filters (with MostrarTodos) for codes shared by several rows.
    QString CampoFiltro, ValorFiltro, CampoFiltro2, ValorFiltro2;
    bool MostrarTodos = false;
    // Supplier search: status panel and situation group.
    QString TituloStatus, CampoStatus, CampoSituacao;
};

using LookupSearchHook = std::function<QString(const LookupSearchRequest&)>;

// The search the base forms open; the search forms plug themselves in here
// at start-up. Empty (the default): every search returns nothing.
LookupSearchHook& lookupSearchHook();

// Runs the hook, or returns empty when none is installed.
QString runLookupSearch(const LookupSearchRequest& request);

}  // namespace kv::ui
