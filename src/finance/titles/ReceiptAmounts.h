#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::finance::titles {

// What a receipt prints for a title. A settlement keeps TI_VLRTITULO at the
// title's face value and records the amount paid in TI_VLRBAIXADO, with the
// interest, fine and discount it was made of beside it; a title still open
// has paid nothing yet and stands at its value.
//
// The amount as an SQL expression over the title row named `alias` in the
// query (a table or view with TI_BAIXADO, TI_VLRBAIXADO and TI_VLRTITULO).
inline QString valorPagoSql(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral("case when %1TI_BAIXADO = 'S' then coalesce(%1TI_VLRBAIXADO, %1TI_VLRTITULO, 0) "
                          "else coalesce(%1TI_VLRTITULO, 0) end")
        .arg(a);
}

// The title's value before its charges: what was paid less interest and fine,
// plus the discount given.
inline Decimal valorSemEncargos(const Decimal& pago, const Decimal& juros, const Decimal& multa,
                                const Decimal& desconto)
{
    return pago - juros - multa + desconto;
}

}  // namespace kv::finance::titles
