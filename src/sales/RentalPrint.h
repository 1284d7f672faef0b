#pragma once

#include "platform/Decimal.h"
#include "sales/OrderPrintLayout.h"

#include <QString>

namespace kv::sales {

// The equipment-rental proposal of one order ("Locação de Equipamentos"):
// banner, client, the equipment with daily rates and discounts (13 lines a
// page), the commercial conditions, the rental clauses and the seller's
// signature.

// The discount shown beside "Valor Total:": the items' discounts when above
// 0, else the subtotal less the total when above 0, else "0".
QString descontoDaLocacao(const Decimal& totalDescontos, const Decimal& subtotal, const Decimal& totalNF);

// The clause on the equipment sent: the trade name, or the first word of the
// legal name, or "LOCADORA".
QString clausulaEquipamentos(const QString& fantasia, const QString& razao);

// The place of delivery and return: the street, then "," number, " - "
// complement, " - " district, " - " town and "/" state where not blank.
QString localDeEntrega(const QString& rua, const QString& numero, const QString& complemento,
                       const QString& bairro, const QString& cidade, const QString& estado);

// The fixed clauses with the computed one in sixth place, in print order.
QStringList clausulasLocacao(const QString& clausulaEquipamentos);

ui::ReportDocument imprimirLocacao(const OrderPrintSettings& settings);

}  // namespace kv::sales
