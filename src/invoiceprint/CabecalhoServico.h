#pragma once

#include <QString>

#include <utility>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The header of a service invoice on every sheet. On every layout number it
// sets the operation's description, the payment condition (a dd/mm/yyyy
// date shortened to dd/mm/yy) and the client's IRRF discount flag; then it
// prints the lines of service layouts 1-13 and 15-19 (17 and 18 alike; any
// other number prints nothing). Layout 5 keeps its amount in words for its
// footer, layout 8 collects its duplicatas into LinhaDuplicata1 (printed
// here) and LinhaDuplicata2 (printed by its footer). The layouts that write
// the issue date out throw ConversionError naming the invoice when the date
// is empty or malformed, before any of their lines.
void CabecalhoServico(EstadoImpressao& e);

// The amount in words cut into two pieces of exactly w characters, "*"
// after its end; what passes 2w characters is not printed.
std::pair<QString, QString> ExtensoEmPecas(const QString& extenso, int w);

}  // namespace kv::invoiceprint
