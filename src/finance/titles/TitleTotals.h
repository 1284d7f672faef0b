#pragma once

#include "platform/Decimal.h"

#include <optional>

namespace kv::finance::titles {

// The roles of a line's code (an expense of a payable title, a revenue of a
// receivable one) that the title's totals follow.
struct LineRoles {
    bool juros = false;
    bool multa = false;
    bool desconto = false;
    bool redutor = false;  // lowers the title's value
};

// The value, interest, fine, discount and sub total of a title, kept in step
// with its lines: the value is the sum of the lines (reducer lines negated),
// interest, fine and discount the sums of the lines of those roles, and the
// sub total value - fine - interest + discount.
struct TitleTotals {
    Decimal titulo, juros, multa, desconto, total;

    // A line was posted: it held `valorAnterior` under the code `anterior`
    // before (0 and none for a new line) and holds `valorNovo` under `nova`
    // now. A code that is not found (nullopt) counts in no role and is not
    // negated.
    void linhaGravada(const Decimal& valorAnterior, const std::optional<LineRoles>& anterior,
                      const Decimal& valorNovo, const std::optional<LineRoles>& nova);
    // A line of `valor` under `codigo` was deleted.
    void linhaExcluida(const Decimal& valor, const std::optional<LineRoles>& codigo);

    bool operator==(const TitleTotals&) const = default;

private:
    void recalcularTotal();
};

// A line's value as it is posted: rounded to cents, halves away from zero.
Decimal valorDaLinha(const Decimal& digitado);

}  // namespace kv::finance::titles
