#pragma once

#include "sales/OrderRow.h"
#include "ui/ReportDocument.h"

#include <QImage>
#include <QList>
#include <QString>

namespace kv::sales {

// The two graphic layouts of one sales order or quote ("Ordem de Compra"):
// the plain one, and the one that prints each item's complementary
// description on up to two lines under it. Both print 44 ruled item lines a
// page, filling the last page with blank lines.
struct OrderPrintSettings {
    int pedidoInicial = 0, pedidoFinal = 0;  // PV_NUMERO range; the first order found prints
    QString empresa;                         // the order's company
    bool imprimirTotais = false;
    bool imprimirUnitario = false;
    bool comComplemento = false;  // the second layout
    bool locacao = false;         // the rental proposal: 13 lines a page, the item discount alone
    // The company's print flags and titles (CO_PVLOGO, CO_PVFONE, CO_PVCNPJ,
    // CO_TITPED, CO_TITORC) and its logo.
    bool logo = false, fone = false, cnpj = false;
    QString tituloPedido, tituloOrcamento;
    QImage imagemLogo;
};

inline constexpr int kLinhasPorPaginaPedido = 44;
inline constexpr int kLinhasPorPaginaLocacao = 13;

// One printed line of the item grid: an item, a complement line under it, or
// a blank ruled line. The texts as printed.
struct OrderPrintLine {
    enum class Tipo { Item, Complemento, Branco } tipo = Tipo::Branco;
    QString produto, descricao, unidade, quantidade, unitario, desconto, total;
};

// The item lines of an order's items (each as read from PEDIDOVENDASITENS):
// the texts of the item, under the second layout its complement lines
// (one line when its first 39 characters are not blank, a second with the
// rest past the 39th; neither once more than 629 of the 660 units of a
// page's grid, 15 a line, are printed), and blank lines up to a whole
// number of pages counted as the layout counts them.
QList<OrderPrintLine> linhasDoPedido(const QList<OrderRow>& itens, const OrderPrintSettings& settings);

// The first order of the settings' range of its company (an empty row
// when there is none).
OrderRow pedidoImpresso(const OrderPrintSettings& settings);
// The first row of a statement over one key bound as :K.
OrderRow primeiraDe(const QString& sql, const QVariant& chave);

// The "Qtd. Total": the quantities rounded to whole numbers, halves to even.
double quantidadeTotal(const QList<OrderRow>& itens);

// "Orçamento de Venda" for a quote ('OR'), else "Pedido de Venda", unless the
// configuration's title of the kind is set.
QString tituloDoPedido(const QString& pvTipo, const OrderPrintSettings& settings);

// Reads the order, its company, client, payment term, carrier, seller and
// items and lays out the pages.
ui::ReportDocument imprimirPedidoGrafico(const OrderPrintSettings& settings);

}  // namespace kv::sales
