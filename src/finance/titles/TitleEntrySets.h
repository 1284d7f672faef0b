#pragma once

#include "finance/titles/TitleTotals.h"

#include <QString>

class QObject;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvQuery;
}

namespace kv::finance::titles {

// The tables of a title form's two data sets: the title (keyed by
// TI_REGISTRO) and its lines (keyed by TI_REGISTRO and IT_REGISTRO), and the
// object names the form's code finds them by.
struct TitleEntryTables {
    QString tabelaTitulo;   // FORTITULOS, CLITITULOS
    QString tabelaLinhas;   // FORTITITENS, CLITITITENS
    QString objetoTitulo;   // QuPagarTit, QuTitulosR
    QString objetoLinhas;   // QuForTitItens, QuCliTitItens
};

struct TitleEntrySets {
    ui::TKvQuery* titulo = nullptr;
    ui::TKvQuery* linhas = nullptr;
};

// The title and line data sets of a title form, owned by `dono`: cached,
// written back to their tables by key and audited under the workstation's
// company.
TitleEntrySets criarConjuntos(QObject* dono, const TitleEntryTables& tabelas);

// The totals the title row holds (all 0 when no row is shown).
TitleTotals lerTotais(const db::DataSet& titulo);
// Writes the totals into the title row while it is in edit; otherwise does
// nothing.
void gravarTotais(db::DataSet& titulo, const TitleTotals& totais);

// Drops the pending line and title edits and every cached change of both.
// The caller silences its line events around it.
void descartarPendentes(db::DataSet& titulo, db::DataSet& linhas);

// Appends a line; false when the line events refused it.
bool acrescentarLinha(db::DataSet& linhas);
// Posts the line in edit (true when none is); false when the line events
// refused it, which then stays pending as typed.
bool postarLinha(db::DataSet& linhas);
// The current line into edit (when it is not) with the value typed.
void definirValor(db::DataSet& linhas, const Decimal& valor);
// The highest line number (IT_REGISTRO) of the lines; 0 for none.
int maiorItem(const db::DataSet& linhas);

// Runs `f` with the flag set, restoring it afterwards, also after an error.
template <typename F> void comSinal(bool& flag, F&& f)
{
    const bool antes = flag;
    flag = true;
    try {
        f();
    } catch (...) {
        flag = antes;
        throw;
    }
    flag = antes;
}

}  // namespace kv::finance::titles
