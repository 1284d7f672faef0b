#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The purchase orders still open for a product: its order items whose order
// no incoming invoice has received yet, with the order's supplier and
// payment term, as the product registry lists them.
class ProductPurchaseOrders {
public:
    // quPedidos: the items of :pr_registro in the orders of the product's
    // company and of the companies that keep their products under it, with
    // the calculated column "status" (the order's status in words).
    static db::DataSet* criarQuPedidos(QObject* parent);
    // Reopens the list for the product `registro` of the registry company
    // `empresa`; a product not saved yet (0) lists nothing.
    static void abrir(db::DataSet& pedidos, int registro, const QString& empresa);

    // The words of an order's status code ('0' to '5'); empty for others.
    static QString status(const QString& codigo);
    // The grid's text of a column's value: dates dd/mm/yyyy, the quantity
    // with at most two decimals, the values with two.
    static QString texto(const QString& campo, const QVariant& valor);
};

}  // namespace kv::registries
