/*
 * Works out quotation amounts in four-decimal steps and adds them up per supplier.
 * CalcularItemCotacao rounds its inputs and every product through QuatroCasas, so the participant
 * totals are sums of amounts already rounded. TotalGeral adds the stored IT_TOTALITEM, while the
 * discount and IPI totals are calculated afresh from each item, so an item must have had Calcular
 * run after its last change for the three to agree.
 */
#include "purchasing/CotacaoCompra.h"

namespace kv::purchasing {

Decimal QuatroCasas(const Decimal& valor)
{
    const Decimal cortado = valor.truncated(4);
    const Decimal resto = (valor - cortado).abs();
    const Decimal meio = Decimal::fromString(QStringLiteral("0.00005"));
    // The sign comes from the full value because the cut one may be zero: -0.00007 cuts to 0 and
    // still has to step to -0.0001.
    const Decimal passo =
        Decimal::fromString(valor.sign() < 0 ? QStringLiteral("-0.0001") : QStringLiteral("0.0001"));
    if (resto < meio)
        return cortado;
    if (meio < resto)
        return cortado + passo;
    // A tie: the last kept digit decides.
    const QString digitos = cortado.toString(4);
    const int ultimo = digitos.back().digitValue();
    return ultimo % 2 == 0 ? cortado : cortado + passo;
}

ValoresItemCotacao CalcularItemCotacao(const Decimal& quantidade, const Decimal& unitario,
                                       const Decimal& aliquotaIpi, const Decimal& percentualDesconto)
{
    const Decimal cem(100);
    const Decimal q = QuatroCasas(quantidade);
    const Decimal u = QuatroCasas(unitario);
    const Decimal a = QuatroCasas(aliquotaIpi);
    const Decimal d = QuatroCasas(percentualDesconto);
    ValoresItemCotacao v;
    v.bruto = QuatroCasas(q * u);
    // With 3 x 10.00, 10% discount and 5% IPI: gross 30, discount 3, IPI 1.35 on the remaining 27,
    // total 28.35.
    v.desconto = QuatroCasas((d * v.bruto).divided(cem, 12));
    v.ipi = QuatroCasas((a * (v.bruto - v.desconto)).divided(cem, 12));
    v.total = v.bruto - v.desconto + v.ipi;
    return v;
}

Decimal ParticipanteCotacao::TotalGeral() const
{
    Decimal s;
    for (const ItemCotacao& i : itens)
        s += i.IT_TOTALITEM;
    return s;
}

Decimal ParticipanteCotacao::TotalQtde() const
{
    Decimal s;
    for (const ItemCotacao& i : itens)
        s += i.IT_QTDE;
    return s;
}

Decimal ParticipanteCotacao::TotalDesconto() const
{
    Decimal s;
    for (const ItemCotacao& i : itens)
        s += i.valores().desconto;
    return s;
}

Decimal ParticipanteCotacao::TotalIpi() const
{
    Decimal s;
    for (const ItemCotacao& i : itens)
        s += i.valores().ipi;
    return s;
}

// The first match wins and null means no such supplier. The pointer aims into the vector, so
// adding or removing participants can invalidate it.
ParticipanteCotacao* CotacaoCompra::Participante(int cfcodigo)
{
    for (ParticipanteCotacao& p : participantes)
        if (p.CFCODIGO == cfcodigo)
            return &p;
    return nullptr;
}

}  // namespace kv::purchasing
