#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The stock panel under the goods grid ("Saldo Estoque:", "Lançado:",
// "Saldo Final:") for the current goods item: its product's balance, read
// once per product and remembered while the invoice is open
// (MemSaldoEstoque), the item's quantity, and what is left. Quantities are
// measures, shown "###,###,##0.000".
struct PainelSaldoEstoque {
    QString saldo;
    QString lancado;
    QString saldoFinal;
};

// Empty texts when the company does not show stock at invoicing
// (CO_MOSTRA_ESTOQUE_FATURAMENTO), on a service invoice or without a goods item.
PainelSaldoEstoque MostrarSaldoEstoque(TdmNotaSaida& dm);

// Forgets the remembered balances (after a save, a cancel, another invoice).
void LimparSaldoEstoque(TdmNotaSaida& dm);

}  // namespace kv::invoicing
