/*
 * Keeps a title's totals in step with its lines by differences, without reading the other lines
 * again. Each change must therefore be reported exactly once, with the value and code the line
 * held before, or the totals drift from the lines.
 */
#include "finance/titles/TitleTotals.h"

namespace kv::finance::titles {

namespace {

struct Partes {
    Decimal juros, multa, desconto, valor;
};

// The role parts of a line and its signed value.
Partes partes(const Decimal& valor, const std::optional<LineRoles>& codigo)
{
    Partes p;
    p.valor = valor;
    if (!codigo)
        return p;
    if (codigo->juros)
        p.juros = valor;
    if (codigo->multa)
        p.multa = valor;
    if (codigo->desconto)
        p.desconto = valor;
    // Only the value is negated, the role parts stay positive: a reducer line of 5 with the
    // discount role adds 5 to the discount and takes 5 off the title.
    if (codigo->redutor)
        p.valor = -valor;
    return p;
}

}  // namespace

void TitleTotals::linhaGravada(const Decimal& valorAnterior, const std::optional<LineRoles>& anterior,
                               const Decimal& valorNovo, const std::optional<LineRoles>& nova)
{
    const Partes antes = partes(valorAnterior, anterior);
    // An interest line going from 10 to 15 raises interest and title by 5 each, so the sub total
    // stays the same.
    const Partes depois = partes(valorNovo, nova);
    multa += depois.multa - antes.multa;
    juros += depois.juros - antes.juros;
    desconto += depois.desconto - antes.desconto;
    titulo = titulo - antes.valor + depois.valor;
    recalcularTotal();
}

void TitleTotals::linhaExcluida(const Decimal& valor, const std::optional<LineRoles>& codigo)
{
    const Partes p = partes(valor, codigo);
    multa -= p.multa;
    juros -= p.juros;
    desconto -= p.desconto;
    titulo -= p.valor;
    recalcularTotal();
}

void TitleTotals::recalcularTotal()
{
    total = titulo - multa - juros + desconto;
}

Decimal valorDaLinha(const Decimal& digitado)
{
    return digitado.rounded(2);
}

}  // namespace kv::finance::titles
