#pragma once

#include <QString>

namespace kv::invoiceprint {

struct EstadoImpressao;

// One goods line of a combined invoice, layouts 8, 10, 14, 15, 19, 20, 23
// and 25 (the run counts it). Layout 8 prints the quantity as loaded and,
// when the item has a complement, a second line that it counts itself; the
// others print the quantity's integer part centred. Any other layout prints
// nothing.
void ItemConsolidada(EstadoImpressao& e);

// A quantity text read with the decimal comma, cut toward zero: "1234,99"
// is "1234", "-2,50" "-2". With `semPontos` every "." goes first. A text
// that is no number throws ConversionError.
QString QuantidadeInteira(const QString& quantidade, bool semPontos);

}  // namespace kv::invoiceprint
