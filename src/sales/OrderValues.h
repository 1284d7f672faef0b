#pragma once

#include "sales/SalesOrder.h"

namespace kv::sales {

// The values of one product item from its quantity, unit price, rates and
// its share of the order discounts: discount, subtotal (less the item
// discount and the share), IPI on the subtotal, ICMS on the subtotal for
// IT_RTICMSTIPO '1', on subtotal + IPI for '2', none for any other kind
// (the base reduction is not applied), total = subtotal + IPI. Amounts are
// kept to four places, as the columns store them.
void calcularItemProduto(OrderRow& item);
// A service item: its ISS sits in the IPI columns and is not added to the
// total; ICMS on the subtotal; total = subtotal.
void calcularItemServico(OrderRow& item);

// The figures of the order's value captions and the two totals the save
// stores (PV_VLRSUBTOTAL = base, PV_VLRTOTALNF = totalPedido).
struct OrderTotals {
    Decimal produtos;       // P: subtotals + shares (quantity x price + share for a zero subtotal)
    Decimal servicos;       // S: service totals
    Decimal base;           // B = P + S
    Decimal encargos;       // E: financial charges on B
    Decimal desconto1;      // D1 on B
    Decimal desconto2;      // D2 on B - D1
    Decimal descontoItens;  // DI: item discounts
    Decimal icms, ipi, iss;
    double quantidade = 0;     // Q: all items' quantities
    int itens = 0;             // N: products and services
    Decimal totalPedido;       // P + S - (D1 + D2) + IPI
    Decimal totalComDespesas;  // freight + other + insurance + (B - D1 - D2 + E) + IPI

    Decimal descontoTotal() const { return descontoItens + desconto1 + desconto2; }
};

OrderTotals calcularTotaisPedido(const SalesOrder& order);

// Spreads the two order discounts over the product items as their shares
// IT_VLRDESCRATEIO and recomputes them; service items take no part. The
// base Bp is the items' subtotals before any share; each share is the
// item's part of D1 + D2 (rounded to cents) in proportion to its subtotal,
// rounded to cents, and the item of highest value (the first such) takes
// the rounding difference, so the shares always add up to D1 + D2. With no
// discount every share is 0. Returns the totals after the apportionment.
OrderTotals calcularDescontoRateado(SalesOrder& order);

// The Brazilian text of an amount as the captions show it ("1.234,56"), with
// two decimals or `casas`.
QString formatarValor(const Decimal& value, int casas = 2);

}  // namespace kv::sales
