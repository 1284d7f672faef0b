#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::invoiceprint {

struct ConfiguracaoImpressao;
struct RegistroImpressao;

// The sum of IT_VLRTOTAL over an invoice's service items.
Decimal SomaServicos(const QList<QVariantMap>& servicos);

// The services sum as the service boxes print it ("###,###,##0.00").
QString TotalServicosTexto(const Decimal& soma);

// Loads a service item row into the record's item group as the combined
// service blocks print it: quantity and total with the money mask, the unit
// value with the settings' unit mask, the observations; the ICMS and IPI
// texts emptied.
void carregarServico(RegistroImpressao& r, const QVariantMap& item, const ConfiguracaoImpressao& config);

// A number as its field's plain text shows it: no thousands separator, the
// decimal comma, no trailing zeros ("1", "2,5").
QString textoSimples(const Decimal& v);

}  // namespace kv::invoiceprint
