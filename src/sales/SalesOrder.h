#pragma once

#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::sales {

// Product items are numbered from 1 up to 9999, service items from 10001 up;
// 10000 belongs to neither.
inline constexpr int kPrimeiroServico = 10001;
inline bool isServiceItem(int itNumero)
{
    return itNumero > 10000;
}

// One delivery date of a product item (PROGRAMACAOENTREGA).
struct DeliveryRow {
    int item = 0;           // IT_REGISTRO: the product item's IT_NUMERO
    int numero = 0;         // PE_REGISTRO: 1-based within the item
    QDate prazo;            // PE_PRAZO
    double quantidade = 0;  // PE_QTDE, as typed

    bool operator==(const DeliveryRow&) const = default;
};

// A sales order or quote as the order form holds it: the header row of
// PEDIDOVENDAS, its product and service items, the delivery schedules of its
// product items and its observation lines.
struct SalesOrder {
    OrderRow header;
    QList<OrderRow> produtos;
    QList<OrderRow> servicos;
    QList<DeliveryRow> programacao;
    QStringList observacao;

    int key() const { return integerOf(header, QStringLiteral("PV_REGISTRO")); }
    QString tipo() const { return textOf(header, QStringLiteral("PV_TIPO")); }

    // The number of a new item: one above the highest in use, so a number
    // freed by a deletion in the middle is never handed out twice.
    int proximoItemProduto() const;
    int proximoItemServico() const;
    // The next schedule row of a product item, one above its highest.
    int proximaProgramacao(int item) const;

    // A new product item of this order: its number, the order's key, seller
    // 1's commission rate, quantity 1 and the stock flag. Not yet appended.
    OrderRow novoItemProduto() const;
    // A new service item: its number and the order's key, no other default.
    OrderRow novoItemServico() const;

    // The schedule rows of one product item, in row order.
    QList<DeliveryRow> programacaoDoItem(int item) const;
    // Replaces the schedule of one item by `rows` (renumbered from 1 where
    // a row has no number yet).
    void definirProgramacao(int item, const QList<DeliveryRow>& rows);

    // Removes a product item with its schedule; a service item.
    void removerProduto(int index);
    void removerServico(int index);

    // The order's key written into every item, schedule row and line.
    void definirChave(int pvRegistro);
};

}  // namespace kv::sales
