/*
 * Keeps the numbering of an order consistent in memory, with no database access. Items and
 * delivery rows get their numbers from the highest one present, and a delivery row is tied to its
 * product by item number rather than by list position, so removing a product also clears its
 * schedule.
 */
#include "sales/SalesOrder.h"

#include <algorithm>

namespace kv::sales {

namespace {

const QString kNumero = QStringLiteral("IT_NUMERO");

// The floor gives the answer for an empty list: 0 makes the first product 1, and kPrimeiroServico
// − 1 = 10000 makes the first service 10001.
int highest(const QList<OrderRow>& rows, int floor)
{
    int h = floor;
    for (const OrderRow& r : rows)
        h = std::max(h, integerOf(r, kNumero));
    return h;
}

}  // namespace

int SalesOrder::proximoItemProduto() const
{
    return highest(produtos, 0) + 1;
}

int SalesOrder::proximoItemServico() const
{
    return highest(servicos, kPrimeiroServico - 1) + 1;
}

int SalesOrder::proximaProgramacao(int item) const
{
    int h = 0;
    for (const DeliveryRow& r : programacao)
        if (r.item == item)
            h = std::max(h, r.numero);
    return h + 1;
}

OrderRow SalesOrder::novoItemProduto() const
{
    OrderRow item;
    item.insert(QStringLiteral("PV_REGISTRO"), key());
    item.insert(kNumero, proximoItemProduto());
    setDecimal(item, QStringLiteral("IT_ALQCOMISSAO"),
               decimalOf(header, QStringLiteral("PV_COMISSAOVENDEDOR")));
    item.insert(QStringLiteral("IT_QUANTIDADE"), 1.0);
    item.insert(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
    return item;
}

OrderRow SalesOrder::novoItemServico() const
{
    OrderRow item;
    item.insert(QStringLiteral("PV_REGISTRO"), key());
    item.insert(kNumero, proximoItemServico());
    return item;
}

QList<DeliveryRow> SalesOrder::programacaoDoItem(int item) const
{
    QList<DeliveryRow> rows;
    for (const DeliveryRow& r : programacao)
        if (r.item == item)
            rows << r;
    std::sort(rows.begin(), rows.end(),
              [](const DeliveryRow& a, const DeliveryRow& b) { return a.numero < b.numero; });
    return rows;
}

void SalesOrder::definirProgramacao(int item, const QList<DeliveryRow>& rows)
{
    // The old rows go before the new ones are read, so `rows` must not be the programacao list
    // itself. An empty `rows` just clears the item's schedule.
    programacao.erase(std::remove_if(programacao.begin(), programacao.end(),
                                     [item](const DeliveryRow& r) { return r.item == item; }),
                      programacao.end());
    // The highest given number is found before any is handed out, so a new number cannot collide
    // with a later row. Numbers 0, 3, 0 become 4, 3, 5.
    int h = 0;
    for (const DeliveryRow& r : rows)
        h = std::max(h, r.numero);
    for (DeliveryRow r : rows) {
        r.item = item;
        if (r.numero <= 0)
            r.numero = ++h;
        programacao << r;
    }
}

void SalesOrder::removerProduto(int index)
{
    if (index < 0 || index >= produtos.size())
        return;
    // The number is read before the removal, after which the index points at the next item or past
    // the end.
    const int item = integerOf(produtos.at(index), kNumero);
    produtos.removeAt(index);
    definirProgramacao(item, {});
}

void SalesOrder::removerServico(int index)
{
    if (index >= 0 && index < servicos.size())
        servicos.removeAt(index);
}

void SalesOrder::definirChave(int pvRegistro)
{
    header.insert(QStringLiteral("PV_REGISTRO"), pvRegistro);
    for (OrderRow& r : produtos)
        r.insert(QStringLiteral("PV_REGISTRO"), pvRegistro);
    for (OrderRow& r : servicos)
        r.insert(QStringLiteral("PV_REGISTRO"), pvRegistro);
}

}  // namespace kv::sales
