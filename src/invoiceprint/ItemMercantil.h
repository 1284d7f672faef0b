#pragma once

#include <QString>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The lines of one goods item (layouts 1-7, 9, 11-13, 16-18, 21, 22,
// 26-31; any other number prints nothing and changes nothing): the item
// line, and the complement (2, 4), the discount (29, 31) or, on layout 18,
// the complement, the extra descriptions with the stamp texts at the right
// and the fill lines of the body. LinhaCorpo grows by the extra lines.
void ItemMercantil(EstadoImpressao& e);

// The item line of layout 2 alone, with the item fields as they stand
// (the invoice's discount prints through it as a pseudo-item).
void LinhaItemLayout2(EstadoImpressao& e);

// The stamp text at the right of body line `linhaCorpo` of layout 18.
QString CarimboDaLinha(const EstadoImpressao& e, int linhaCorpo);

}  // namespace kv::invoiceprint
