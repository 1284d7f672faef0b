#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// One item of a service invoice: the item line of service layouts 1-13 and
// 15-19 (12 and 19, 17 and 18 alike), the complement lines of layouts 16-18
// when the product asks for them, and the item's observations. Counts the
// complement and observation lines into LinhaCorpo (the run counts the item
// line). Any other layout number prints nothing.
void ItemServico(EstadoImpressao& e);

// The item's observations that are not empty, in order, each on its own
// line indented by `coluna` condensed blanks; condensed when the settings'
// CondensadoObs is "S". One LinhaCorpo per line.
void ObservacoesItem(EstadoImpressao& e, int coluna);

}  // namespace kv::invoiceprint
