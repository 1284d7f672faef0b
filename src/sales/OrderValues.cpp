/*
 * Computes the amounts of order items and of the whole order, and formats amounts for display.
 * Item functions write their results back into the row, and calcularTotaisPedido sums those stored
 * columns without recomputing them, so items must be calculated before the totals are taken.
 * calcularDescontoRateado runs the whole chain for product items: it clears the shares,
 * calculates, distributes the order discounts, calculates again and returns the totals.
 */
#include "sales/OrderValues.h"

#include "sales/OrderAmounts.h"

#include <algorithm>

namespace kv::sales {

namespace {

Decimal bruto(const OrderRow& item)
{
    return (quantityAsDecimal(measureOf(item, QStringLiteral("IT_QUANTIDADE"))) *
            decimalOf(item, QStringLiteral("IT_VLRUNITARIO")))
        .rounded(kCasasValor);
}

// What an item weighs in the base of the order discounts: its subtotal, or
// quantity x price when the subtotal is 0.
Decimal valorDoItem(const OrderRow& item)
{
    const Decimal subtotal = decimalOf(item, QStringLiteral("IT_VLRSUBTOTAL"));
    return subtotal.isZero() ? bruto(item) : subtotal;
}

}  // namespace

// Reads the share IT_VLRDESCRATEIO, which must be set beforehand. Quantity 10 at 20,00 with 5%
// discount, a share of 10 and 10% IPI gives gross 200, discount 10, net 180, IPI 18 and total 198.
// ICMS at 18% is then 32,40 for kind "1" and 35,64 for kind "2", whose base includes the IPI.
void calcularItemProduto(OrderRow& item)
{
    const Decimal gross = bruto(item);
    const Decimal discount = percentual(decimalOf(item, QStringLiteral("IT_ALQDESCONTO")), gross);
    const Decimal net = gross - discount - decimalOf(item, QStringLiteral("IT_VLRDESCRATEIO"));
    const Decimal ipi = percentual(decimalOf(item, QStringLiteral("IT_ALQIPI")), net);
    const QString kind = textOf(item, QStringLiteral("IT_RTICMSTIPO")).trimmed();
    const Decimal icmsRate = decimalOf(item, QStringLiteral("IT_ALQICMS"));
    // Stays zero for any other kind, and that zero is still written, replacing an earlier amount.
    Decimal icms;
    if (kind == QLatin1String("1"))
        icms = percentual(icmsRate, net);
    else if (kind == QLatin1String("2"))
        icms = percentual(icmsRate, net + ipi);
    setDecimal(item, QStringLiteral("IT_VLRDESCONTO"), discount);
    setDecimal(item, QStringLiteral("IT_VLRICMS"), icms);
    setDecimal(item, QStringLiteral("IT_VLRIPI"), ipi);
    setDecimal(item, QStringLiteral("IT_VLRSUBTOTAL"), net);
    setDecimal(item, QStringLiteral("IT_VLRTOTAL"), net + ipi);
}

void calcularItemServico(OrderRow& item)
{
    const Decimal gross = bruto(item);
    const Decimal discount = percentual(decimalOf(item, QStringLiteral("IT_ALQDESCONTO")), gross);
    const Decimal net = gross - discount - decimalOf(item, QStringLiteral("IT_VLRDESCRATEIO"));
    setDecimal(item, QStringLiteral("IT_VLRDESCONTO"), discount);
    setDecimal(item, QStringLiteral("IT_VLRICMS"),
               percentual(decimalOf(item, QStringLiteral("IT_ALQICMS")), net));
    setDecimal(item, QStringLiteral("IT_VLRIPI"),
               percentual(decimalOf(item, QStringLiteral("IT_ALQIPI")), net));
    setDecimal(item, QStringLiteral("IT_VLRSUBTOTAL"), net);
    setDecimal(item, QStringLiteral("IT_VLRTOTAL"), net);
}

OrderTotals calcularTotaisPedido(const SalesOrder& order)
{
    OrderTotals t;
    for (const OrderRow& item : order.produtos) {
        // The subtotal is already reduced by the share, so the share is added back. The order
        // discounts below then start from the undiscounted amount and are not deducted twice.
        t.produtos += valorDoItem(item) + decimalOf(item, QStringLiteral("IT_VLRDESCRATEIO"));
        t.quantidade += measureOf(item, QStringLiteral("IT_QUANTIDADE"));
        t.icms += decimalOf(item, QStringLiteral("IT_VLRICMS"));
        t.ipi += decimalOf(item, QStringLiteral("IT_VLRIPI"));
        t.descontoItens += decimalOf(item, QStringLiteral("IT_VLRDESCONTO"));
        ++t.itens;
    }
    for (const OrderRow& item : order.servicos) {
        t.servicos += decimalOf(item, QStringLiteral("IT_VLRTOTAL"));
        t.quantidade += measureOf(item, QStringLiteral("IT_QUANTIDADE"));
        t.icms += decimalOf(item, QStringLiteral("IT_VLRICMS"));
        // For a service the IPI column holds the ISS. It is summed apart, because t.ipi is added
        // to both order totals.
        t.iss += decimalOf(item, QStringLiteral("IT_VLRIPI"));
        t.descontoItens += decimalOf(item, QStringLiteral("IT_VLRDESCONTO"));
        ++t.itens;
    }
    const OrderRow& h = order.header;
    t.base = t.produtos + t.servicos;
    const Decimal encargos = decimalOf(h, QStringLiteral("PV_PERCENCARGOSFINANC"));
    if (encargos.sign() > 0)
        t.encargos = percentual(encargos, t.base);
    const Decimal p1 = decimalOf(h, QStringLiteral("PV_PERCDESC1"));
    const Decimal p2 = decimalOf(h, QStringLiteral("PV_PERCDESC2"));
    if (p1.sign() > 0)
        t.desconto1 = percentual(p1, t.base);
    // The second discount applies to what the first one left: on a base of 1000, 10% and 5% give
    // 100 and 45, together 145 and not 150.
    if (p2.sign() > 0)
        t.desconto2 = percentual(p2, t.base - t.desconto1);
    // Financial charges are left out here and enter totalComDespesas alone.
    t.totalPedido = t.produtos + t.servicos - (t.desconto1 + t.desconto2) + t.ipi;
    t.totalComDespesas = decimalOf(h, QStringLiteral("PV_VLRFRETE")) +
                         decimalOf(h, QStringLiteral("PV_VLROUTRASDESP")) +
                         decimalOf(h, QStringLiteral("PV_VLRSEGURO")) +
                         (t.base - t.desconto1 - t.desconto2 + t.encargos) + t.ipi;
    return t;
}

OrderTotals calcularDescontoRateado(SalesOrder& order)
{
    Decimal base;
    for (OrderRow& item : order.produtos) {
        // The old share must go before the item is calculated. Otherwise the subtotal would still
        // be reduced by it and the base would shrink with each call.
        setDecimal(item, QStringLiteral("IT_VLRDESCRATEIO"), Decimal());
        calcularItemProduto(item);
        base += valorDoItem(item);
    }
    const Decimal p1 = decimalOf(order.header, QStringLiteral("PV_PERCDESC1"));
    const Decimal p2 = decimalOf(order.header, QStringLiteral("PV_PERCDESC2"));
    Decimal d1, d2;
    if (p1.sign() > 0)
        d1 = percentual(p1, base);
    if (p2.sign() > 0)
        d2 = percentual(p2, base - d1);
    const Decimal total = (d1 + d2).rounded(2);
    // When this fails, the zero shares set above stand. The base test also keeps the division
    // below from dividing by zero.
    if (total.sign() > 0 && !order.produtos.isEmpty() && base.sign() > 0) {
        const Decimal ratio = (d1 + d2).divided(base, 4);
        // Subtotals of 33,33, 33,33 and 33,34 with a 10% discount give a total of 10,00 and a
        // ratio of 0,1. Each share rounds to 3,33, in sum 9,99, and the third item, being the
        // largest, takes the missing cent.
        int maior = 0;
        Decimal soma;
        for (int i = 0; i < order.produtos.size(); ++i) {
            OrderRow& item = order.produtos[i];
            // Values compared here are still those from before the shares, because the loop
            // changes IT_VLRDESCRATEIO alone. Recalculating an item inside it would distort the
            // comparison; the strict ">" keeps the first of equal items.
            if (valorDoItem(item) > valorDoItem(order.produtos.at(maior)))
                maior = i;
            const Decimal share = (valorDoItem(item) * ratio).rounded(2);
            setDecimal(item, QStringLiteral("IT_VLRDESCRATEIO"), share);
            soma += share;
        }
        OrderRow& ajuste = order.produtos[maior];
        setDecimal(ajuste, QStringLiteral("IT_VLRDESCRATEIO"),
                   decimalOf(ajuste, QStringLiteral("IT_VLRDESCRATEIO")) + (total - soma));
        // All items are calculated again, since their subtotal, taxes and total depend on the
        // final shares, the adjusted one included.
        for (OrderRow& item : order.produtos)
            calcularItemProduto(item);
    }
    return calcularTotaisPedido(order);
}

// A negative casas counts as 0, and text without a decimal point gets no comma.
QString formatarValor(const Decimal& value, int casas)
{
    QString text = value.toString(std::max(casas, 0));
    const bool negative = text.startsWith(QLatin1Char('-'));
    // The sign is taken off before grouping and put back at the end; otherwise -123456 would come
    // out as "-.123.456".
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    // Works from the right so that earlier insertions do not shift later positions: 1234567
    // becomes 1234.567 and then 1.234.567.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    if (point < 0)
        return (negative ? QStringLiteral("-") : QString()) + whole;
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + text.mid(point + 1);
}

}  // namespace kv::sales
