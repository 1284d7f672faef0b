#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// The end of a combined invoice's last sheet, layouts 8, 10, 14, 15, 19,
// 20, 23 and 25: on 14, 15, 19 and 20 first the service area (every service
// item, filled with the ISS and services-total boxes at the layout's
// indices) and the products value worked out again from the invoice total
// less the services (plus the invoice discount on 14 and 19); then the tax
// totals, the carrier and volume, and by layout the due dates, the
// duplicatas in pairs with the sheet number, the fiscal-class legend, a
// stamp and the invoice number. Any other layout prints nothing.
void RodapeConsolidada(EstadoImpressao& e);

}  // namespace kv::invoiceprint
