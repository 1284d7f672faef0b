#pragma once

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::invoicing {

class TdmNotaSaida;

// A goods item under an ICMS situation with tax substitution whose ST rate
// came from nowhere (no product, fiscal class or state classification rate,
// and no internal rate of the destination state): its withheld ICMS would
// be the ICMS own value taken from nothing, a negative amount. Such an item
// is refused with a text naming the state whose internal rate is missing.
// An item without ICMS of its own (nothing withheld either) may stand.

// The refusal of the current item of `itens` to the party's state `uf`;
// empty when the item may stand.
QString RecusaSubstituicaoSemAliquota(const db::DataSet& itens, const QString& uf);

// The refusal of the first goods item of the open invoice that may not
// stand; empty when all may. Leaves the items on their first row.
QString RecusaSubstituicaoSemAliquota(TdmNotaSaida& dm);

}  // namespace kv::invoicing
