#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The retentions at the foot of a service invoice's body. On every layout
// number it sets the retention texts and the ISS of the footers and counts
// one body line; then, by layout, the CS/COFINS/PIS, IRRF, INSS and ISS
// lines (or the empty lines that keep their places), each compared on the
// invoice's amounts against the company's minimums; a missing amount or
// minimum reads 0. Layouts 17 and 18 print the IRRF and ISS only when the
// invoice's last item's product has them withheld at source.
void TotaisServico(EstadoImpressao& e);

}  // namespace kv::invoiceprint
