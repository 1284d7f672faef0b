#pragma once

#include "incoming/ItemNotaEntradaClassica.h"
#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::incoming {

// What the item's computations need of the invoice being typed.
struct ContextoItemClassico {
    Decimal aliquotaEstado;  // the ICMS rate from the supplier's state
    int casas = 2;           // places of quantities and unit values
    bool ipiNaBase = false;  // "Incluir IPI na Base ICMS"
};

// A value an item column does not take: the question asked (Yes/No). Yes
// refuses the value with `outro` and another is typed; No cancels the row.
struct PerguntaItemClassico {
    QString legenda, texto, outro;
};

// A number as typed in the grid: "1.234,56", "12,5" or "12.5"; blank is 0.
// Throws std::runtime_error on a text that is no number.
Decimal ValorDigitadoItem(const QString& texto);

// A value typed into one column of the item (IT_PRODUTO, IT_QUANTIDADE,
// IT_VLRUNITARIO, IT_RTIPI, IT_ALQIPI, IT_RTICMS, IT_ALQICMS, IT_DESCRICAO,
// IT_UNIDADE) with that column's checks and what follows from it: a product
// brings its defaults and its IPI and ICMS situations, a quantity or a unit
// value the subtotal and the product's rates again, an ICMS situation its
// key, type and rate. nullopt when taken; the item is left as it was when
// not.
std::optional<PerguntaItemClassico> DigitarCampoItem(ItemNotaClassica& item, const QString& campo,
                                                     const QString& texto, const ContextoItemClassico& contexto);

// What every column left recomputes: the IPI by its situation, then the
// taxes. True when the item is taxed by IPI (its columns are then shown).
bool RecalcularItemClassico(ItemNotaClassica& item, const ContextoItemClassico& contexto);

}  // namespace kv::incoming
