#include "finance/titles/PartPaymentShares.h"

#include <algorithm>
#include <numeric>

namespace kv::finance::titles {

namespace {

const Decimal kCentavo = Decimal::fromUnits(1, 2);

Decimal soma(const QList<Decimal>& valores)
{
    return std::accumulate(valores.begin(), valores.end(), Decimal());
}

}  // namespace

QList<Decimal> repartirEmProporcao(const QList<Decimal>& pesos, const Decimal& total)
{
    QList<Decimal> partes;
    if (pesos.isEmpty())
        return partes;
    const Decimal alvo = total.rounded(2);
    const Decimal base = soma(pesos);
    if (base.isZero()) {
        partes = QList<Decimal>(pesos.size(), Decimal().rounded(2));
        partes.last() = alvo;
        return partes;
    }
    // How much each share lost to the cut, in cents, to place the cents left.
    QList<Decimal> perdas;
    for (const Decimal& p : pesos) {
        const Decimal produto = alvo * p;
        const Decimal cortada = produto.divided(base, 2, Decimal::Rounding::TowardZero);
        partes << cortada;
        perdas << produto.divided(base, 12) - cortada;
    }
    Decimal resto = alvo - soma(partes);
    const int sinal = resto.sign();
    QList<int> ordem(pesos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // A positive rest goes to the shares cut down most, a negative one (of
    // negative weights, cut up toward zero) to those cut up most.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return sinal >= 0 ? perdas[a] > perdas[b] : perdas[a] < perdas[b];
    });
    for (int i = 0; !resto.isZero() && i < ordem.size(); ++i) {
        const Decimal passo = sinal > 0 ? kCentavo : -kCentavo;
        partes[ordem[i]] += passo;
        resto -= passo;
    }
    return partes;
}

PartesDoPagamento repartirPagamento(const QList<Decimal>& linhas, const Decimal& valorTitulo,
                                    const Decimal& pago)
{
    PartesDoPagamento p;
    p.pagas = repartirEmProporcao(linhas, pago);
    if (soma(linhas).rounded(2) == valorTitulo.rounded(2)) {
        for (int i = 0; i < linhas.size(); ++i)
            p.restantes << linhas[i].rounded(2) - p.pagas[i];
    } else {
        p.restantes = repartirEmProporcao(linhas, valorTitulo - pago);
    }
    return p;
}

}  // namespace kv::finance::titles
