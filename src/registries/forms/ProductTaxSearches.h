#pragma once

#include <QString>

namespace kv::registries {

// The searches of the product's and the classification's tax codes: each
// shows the generic search and returns the chosen row's code, empty when
// cancelled.
QString PesquisaCest();
QString PesquisaEnquadramentoIpi();
// The purchase situations of the product: RTC_CODIGO of ICMSTRIB and
// RTI_CODIGO of IPITRIB.
QString PesquisaIcmsTribCompra();
QString PesquisaIpiTribCompra();

}  // namespace kv::registries
