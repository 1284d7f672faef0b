#pragma once

#include "platform/Decimal.h"

#include <optional>

namespace kv::finance::payables {

// The roles of an expense that the title's totals follow.
struct ExpenseRoles {
    bool juros = false;
    bool multa = false;
    bool desconto = false;
    bool redutor = false;  // lowers the title's value
};

// The value, interest, fine, discount and sub total of a payable title,
// kept in step with its expense lines: the value is the sum of the lines
// (reducer lines negated), interest, fine and discount the sums of the lines
// of those roles, and the sub total value - fine - interest + discount.
struct TitleTotals {
    Decimal titulo, juros, multa, desconto, total;

    // A line was posted: it held `valorAnterior` under the expense
    // `anterior` before (0 and none for a new line) and holds `valorNovo`
    // under `nova` now. An expense that is not found (nullopt) counts in no
    // role and is not negated.
    void linhaGravada(const Decimal& valorAnterior, const std::optional<ExpenseRoles>& anterior,
                      const Decimal& valorNovo, const std::optional<ExpenseRoles>& nova);
    // A line of `valor` under `despesa` was deleted.
    void linhaExcluida(const Decimal& valor, const std::optional<ExpenseRoles>& despesa);

    bool operator==(const TitleTotals&) const = default;

private:
    void recalcularTotal();
};

// A line's value as it is posted: rounded to cents, halves away from zero.
Decimal valorDaLinha(const Decimal& digitado);

}  // namespace kv::finance::payables
