#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace kv::incoming {

// The serial numbers of the units an incoming item brings in: one
// CONTROLESERIE row per unit, pending (entry invoice 0) under the mark of the
// invoice being typed until its save links them.

// How many rows an item of that quantity asks for: the whole number nearest,
// halves to even (2.5 → 2, 3.5 → 4); none for 0 or less.
int QuantidadeSeries(const Decimal& quantidade);

// "Insira o número de série:" for one, "Insira os números de série:" else.
QString PromptSeries(int quantidade);

// Whether the product (PR_REGISTRO) is tracked by serial number.
bool ProdutoControlaSerie(int produto);

// After an item is posted: how many new rows the serial dialog opens with,
// or nullopt when it opens not at all (a product not tracked, or the save
// re-posting its items).
std::optional<int> SeriesDoItem(int produto, const Decimal& quantidade, bool gravando);

struct SerieEntrada {
    int registro = 0;  // CS_REGISTRO; 0 for a row not yet stored
    int produto = 0;
    QString serie;     // up to 15 characters; may stay blank
};

// The code and description the serial dialog shows for the product
// (PR_REGISTRO); blank when unknown.
struct ProdutoSerieEntrada {
    QString codigo;     // PR_CODIGO
    QString descricao;  // PR_DESCRICAO
};
ProdutoSerieEntrada ProdutoSeriesEntrada(int produto);

// The dialog's rows: what is already pending for that product under that
// mark, then `novas` new blank rows.
std::vector<SerieEntrada> SeriesParaDigitar(int produto, int marca, int novas);

// The dialog's rows stored in one unit of work on the main connection: new
// rows inserted pending (company, product, status "A", entry invoice 0, the
// mark), stored ones given their typed number, and the stored rows the user
// deleted (`excluidas`, CS_REGISTRO) removed while still pending under that
// mark. Numbers are not checked.
void GravarSeriesEntrada(int marca, const std::vector<SerieEntrada>& linhas, const QList<int>& excluidas = {});

// In the caller's unit of work: the rows pending under the mark become the
// invoice's.
void LigarSeriesPendentes(int nota, int marca);
// The rows still pending under the mark go (a cancelled entry or edit);
// rows already linked to an invoice stay.
void ExcluirSeriesPendentes(int marca);

}  // namespace kv::incoming
