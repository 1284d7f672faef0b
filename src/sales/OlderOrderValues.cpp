#include "sales/OlderOrderValues.h"

#include "sales/OrderAmounts.h"

namespace kv::sales {

namespace {

// A rate above 0 gives the value; otherwise a base above 0 gives the rate
// back from a typed value.
void taxaOuValor(OrderRow& item, const QString& taxa, const QString& valor, const Decimal& base)
{
    const Decimal rate = decimalOf(item, taxa);
    if (rate.sign() > 0)
        setDecimal(item, valor, percentual(rate, base));
    else if (base.sign() > 0)
        setDecimal(item, taxa, (decimalOf(item, valor) * kCem).divided(base, kCasasValor));
}

}  // namespace

void calcularItemPedidoAntigo(OrderRow& item)
{
    const Decimal gross = (quantityAsDecimal(measureOf(item, QStringLiteral("IT_QUANTIDADE"))) *
                           decimalOf(item, QStringLiteral("IT_VLRUNITARIO")))
                              .rounded(kCasasValor);
    setDecimal(item, QStringLiteral("IT_VLRTOTAL"), gross);
    taxaOuValor(item, QStringLiteral("IT_ALQDESCONTO"), QStringLiteral("IT_VLRDESCONTO"), gross);
    const Decimal net = gross - decimalOf(item, QStringLiteral("IT_VLRDESCONTO"));
    setDecimal(item, QStringLiteral("IT_VLRTOTAL"), net);
    taxaOuValor(item, QStringLiteral("IT_ALQCOMISSAO"), QStringLiteral("IT_VLRCOMISSAO"), net);
    const Decimal ipiRate = decimalOf(item, QStringLiteral("IT_ALQIPI"));
    if (ipiRate.sign() <= 0)
        setDecimal(item, QStringLiteral("IT_VLRIPI"), Decimal());
    else if (net.sign() > 0)
        setDecimal(item, QStringLiteral("IT_VLRIPI"), percentual(ipiRate, net));
}

OlderOrderTotals calcularTotalPedidoAntigo(OrderRow& header, const QList<OrderRow>& produtos,
                                          const QList<OrderRow>& servicos)
{
    Decimal sp, ip, ss, is;
    for (const OrderRow& p : produtos) {
        sp += decimalOf(p, QStringLiteral("IT_VLRTOTAL"));
        ip += decimalOf(p, QStringLiteral("IT_VLRIPI"));
    }
    for (const OrderRow& s : servicos) {
        ss += decimalOf(s, QStringLiteral("IT_VLRTOTAL"));
        is += decimalOf(s, QStringLiteral("IT_VLRIPI"));
    }
    const Decimal rate = decimalOf(header, QStringLiteral("PV_ALQDESCONTO"));
    OlderOrderTotals t;
    if (rate.sign() > 0) {
        t.descontoProdutos = percentual(rate, sp);
        t.descontoServicos = percentual(rate, ss);
    } else {
        t.descontoProdutos = decimalOf(header, QStringLiteral("PV_VLRDESCONTO"));
    }
    t.totalNF = decimalOf(header, QStringLiteral("PV_VLRFRETE")) + (sp - t.descontoProdutos) +
                decimalOf(header, QStringLiteral("PV_VLRSEGURO")) +
                decimalOf(header, QStringLiteral("PV_VLROUTRASDESP")) + (ss - t.descontoServicos);
    t.ipi = ip + is;
    setDecimal(header, QStringLiteral("PV_VLRTOTALNF"), t.totalNF);
    setDecimal(header, QStringLiteral("PV_VLRIPI"), t.ipi);
    return t;
}

}  // namespace kv::sales
