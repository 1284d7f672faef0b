/*
 * Keeps a title's totals in step with its lines by adding and subtracting differences, without
 * reading the other lines again. A removal must therefore pass the value and roles the line was
 * last counted with.
 */
#include "finance/payables/TitleTotals.h"

namespace kv::finance::payables {

namespace {

struct Partes {
    Decimal juros, multa, desconto, valor;
};

// The role parts of a line and its signed value.
Partes partes(const Decimal& valor, const std::optional<ExpenseRoles>& despesa)
{
    // Without an expense the value counts in the title alone. The roles are tested independently,
    // so one line may fill several parts; only a reducer changes the sign, and only in valor.
    Partes p;
    p.valor = valor;
    if (!despesa)
        return p;
    if (despesa->juros)
        p.juros = valor;
    if (despesa->multa)
        p.multa = valor;
    if (despesa->desconto)
        p.desconto = valor;
    if (despesa->redutor)
        p.valor = -valor;
    return p;
}

}  // namespace

void TitleTotals::linhaGravada(const Decimal& valorAnterior, const std::optional<ExpenseRoles>& anterior,
                               const Decimal& valorNovo, const std::optional<ExpenseRoles>& nova)
{
    const Partes antes = partes(valorAnterior, anterior);
    const Partes depois = partes(valorNovo, nova);
    multa += depois.multa - antes.multa;
    juros += depois.juros - antes.juros;
    desconto += depois.desconto - antes.desconto;
    titulo = titulo - antes.valor + depois.valor;
    recalcularTotal();
}

void TitleTotals::linhaExcluida(const Decimal& valor, const std::optional<ExpenseRoles>& despesa)
{
    const Partes p = partes(valor, despesa);
    multa -= p.multa;
    juros -= p.juros;
    desconto -= p.desconto;
    titulo -= p.valor;
    recalcularTotal();
}

void TitleTotals::recalcularTotal()
{
    // Lines of 100, interest 5 and a reducing discount of 10 give titulo 95 and total 95 - 5 + 10
    // = 100.
    total = titulo - multa - juros + desconto;
}

Decimal valorDaLinha(const Decimal& digitado)
{
    return digitado.rounded(2);
}

}  // namespace kv::finance::payables
