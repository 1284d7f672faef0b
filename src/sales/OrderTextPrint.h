#pragma once

#include "sales/SalesServices.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv {
class TextPrintStream;
}

namespace kv::sales {

// The range of orders the order print dialog prints: by number, issue date
// or expected delivery date, always of one company.
struct OrderPrintRange {
    enum class Ordem { Numero, Emissao, Previsao };
    Ordem ordem = Ordem::Numero;
    QString numeroInicial, numeroFinal;  // as typed
    QString dataInicial, dataFinal;      // as typed, dd/MM/yyyy
    QString empresa;
};

// Why the range cannot be printed (a number that is not a whole number, a
// date that is not valid); nothing when it can.
std::optional<QString> erroDoIntervalo(const OrderPrintRange& range);

// The keys of the range's orders in the range's order; the range must be
// valid.
QList<int> pedidosDoIntervalo(const OrderPrintRange& range);
// What the print options open with for one order: its client, number,
// company, total and the four observation lines.
OrderPrintRequest pedidoParaImpressao(int pedido);

// The highest order number of a company (0 without orders): the dialog's
// default for both number edits.
int ultimoNumeroPedido(const QString& empresa);

// Writes `vias` copies of the orders as fixed-width lines to an open text
// printer stream (its start codes already written): per order a 12-line page
// header, one line per item (products and services by description) and the
// footer; a form feed and a new header with the next page number whenever
// the line counter has passed `linhasPorPagina` before an item (the counter
// runs on across orders); a last form feed after all copies.
void imprimirPedidosTexto(TextPrintStream& stream, const QList<int>& pedidos, int vias, int linhasPorPagina);

}  // namespace kv::sales
