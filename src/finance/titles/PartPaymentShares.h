#pragma once

#include "platform/Decimal.h"

#include <QList>

namespace kv::finance::titles {

// `total` spread over lines in proportion to `pesos`, to cents, adding up to
// the total to the cent: each line takes its exact share cut toward zero and
// the cents left over go, one each, to the lines whose shares lost most by
// the cut (the earlier line on a tie). Every share is thus within a cent of
// its exact share, so no line of a positive weight gets more than its weight
// when the total does not exceed the weights' sum. Weights adding up to
// nothing put the whole total on the last line. No lines: none.
QList<Decimal> repartirEmProporcao(const QList<Decimal>& pesos, const Decimal& total);

// A title of these expense lines and value paid in part by a bank: what each
// line keeps in the title settled for `pago` and what it leaves in the title
// that stays open for the rest. Each line's two shares add up to the line
// when the lines add up to the title; each title's shares add up to its own
// value (`pago`, `valorTitulo` - `pago`) whatever the lines.
struct PartesDoPagamento {
    QList<Decimal> pagas;
    QList<Decimal> restantes;
};
PartesDoPagamento repartirPagamento(const QList<Decimal>& linhas, const Decimal& valorTitulo,
                                    const Decimal& pago);

}  // namespace kv::finance::titles
