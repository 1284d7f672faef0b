/*
 * Works out the money columns of a purchase order held in memory, keeps its items numbered and
 * builds display texts for its status and numbers. Amounts flow upwards: the items' stored
 * IT_VLRTOTAL feed the sub-total, and the header columns feed the order total. SubTotal does not
 * call the item's own Total(), so IT_VLRTOTAL must be current before AtualizarTotais runs.
 */
#include "purchasing/PedidoCompra.h"

#include "common/Formatting.h"

#include <algorithm>

namespace kv::purchasing {

namespace {
constexpr int kCasasMoeda = 4;
}

Decimal ItemPedidoCompra::Total() const
{
    // Rounded once, after the IPI is added: 3 x 0.33333 + 0.1 = 1.09999 gives 1.1000.
    return (IT_QUANTIDADE * IT_VLRUNITARIO + IT_VLRIPI).rounded(kCasasMoeda);
}

Decimal PedidoCompra::SubTotal() const
{
    Decimal soma;
    for (const ItemPedidoCompra& item : itens)
        soma += item.IT_VLRTOTAL;
    return soma.rounded(kCasasMoeda);
}

Decimal PedidoCompra::Total() const
{
    return (OC_VLRSUBTOTAL - OC_VLRDESCONTO + OC_OUTDESPESA + OC_VLRFRETE).rounded(kCasasMoeda);
}

void PedidoCompra::AtualizarTotais()
{
    // Must come first, because Total() reads this column and not the items. OC_VLRDESCONTO is used
    // as it stands, even when it came from a percentage.
    OC_VLRSUBTOTAL = SubTotal();
    OC_VLRTOTAL = Total();
}

void PedidoCompra::RenumerarItens()
{
    int numero = 0;
    for (ItemPedidoCompra& item : itens)
        item.IT_CODIGO = ++numero;
}

ItemPedidoCompra& PedidoCompra::NovoItem()
{
    ItemPedidoCompra item;
    item.IT_CODIGO = int(itens.size()) + 1;
    item.OC_TIPO = QStringLiteral("P");
    itens.push_back(item);
    // The reference points into the vector, so a later insertion or removal can invalidate it.
    return itens.back();
}

ItemPedidoCompra* PedidoCompra::ItemPorCodigo(int itCodigo)
{
    const auto it = std::find_if(itens.begin(), itens.end(),
                                 [itCodigo](const ItemPedidoCompra& i) { return i.IT_CODIGO == itCodigo; });
    return it == itens.end() ? nullptr : &*it;
}

void PedidoCompra::ExcluirItem(int itCodigo)
{
    std::erase_if(itens, [itCodigo](const ItemPedidoCompra& i) { return i.IT_CODIGO == itCodigo; });
    // Sorting by the old number makes the renumbering follow it rather than the vector position:
    // codes 3, 1, 2 without 2 become 1, 3 and then 1, 2.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemPedidoCompra& a, const ItemPedidoCompra& b) { return a.IT_CODIGO < b.IT_CODIGO; });
    RenumerarItens();
    AtualizarTotais();
}

QString SituacaoPedido(const QString& status, bool curto)
{
    if (status == QLatin1String("0"))
        return curto ? QStringLiteral("Em Aprovação") : QStringLiteral("Pedido Em Aprovação");
    if (status == QLatin1String("1"))
        return curto ? QStringLiteral("Aprovado") : QStringLiteral("Pedido Aprovado");
    if (status == QLatin1String("2"))
        return curto ? QStringLiteral("Rejeitado") : QStringLiteral("Pedido Rejeitado");
    return {};
}

QString NumeroSeisDigitos(qint64 numero)
{
    return StrZero(numero, 6);
}

QString FormatoQuantidade(int casas)
{
    return QStringLiteral("########0.") + QString(std::max(casas, 0), QLatin1Char('0'));
}

Decimal DescontoPorPercentual(const Decimal& subTotal, const Decimal& percentual)
{
    if (percentual.sign() <= 0)
        return Decimal();
    return (subTotal * percentual).divided(Decimal(100), kCasasMoeda);
}

Decimal ValorIpi(const Decimal& quantidade, const Decimal& unitario, const Decimal& aliquota)
{
    return (unitario * quantidade * aliquota).divided(Decimal(100), kCasasMoeda);
}

}  // namespace kv::purchasing
