#pragma once

#include "ScenarioCompany.h"

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::scenario {

// What the purchase leaves behind: the requisition, the quotation, the order
// generated for the best offer and its payable titles.
struct PurchaseOutputs {
    int requisicao = 0;
    int cotacao = 0;
    int pedido = 0;        // OC_REGISTRO
    int pedidoCodigo = 0;  // OC_CODIGO
    QDate dataPedido;
    QList<int> titulosPedido;  // FORTITULOS keys of the order, by instalment
};

// What the incoming invoice leaves behind.
struct IncomingOutputs {
    int nota = 0;  // NOTAENTRADA key
    int numero = 0;
    Decimal total;                  // NF_VLRTOTAL as worked by hand
    QList<int> titulos;             // its FORTITULOS keys, by instalment
    int notaMotor = 0;              // the classic invoice of the serial-numbered motor
    QStringList seriesRecebidas;    // serial numbers of the motor received
};

// What the sale leaves behind for the month's finance, accounting and fiscal
// steps: the saved sales invoice, its NF-e key and its receivable titles.
struct SalesOutputs {
    int pedidoVenda = 0;  // sales order key
    int nota = 0;         // NOTASAIDA key (NF_REGISTRO)
    int numero = 0;       // NF_NUMERO
    QString serie;
    QDate emissao;
    QString chaveNfe;  // the 44 digits of the access key
    QString xmlAssinado;
    Decimal total;              // NF_VLRTOTAL, worked by hand
    Decimal totalProdutos;      // goods before the invoice discount
    Decimal totalServicos;
    Decimal desconto;
    QList<int> titulos;         // CLITITULOS keys, by instalment
    QList<Decimal> valoresTitulos;
    QList<QDate> vencimentos;
    int cliente = 0;
};

// Step 1: a material requisition of two products approved for purchase; a
// quotation with both suppliers; the order generated for the best offer with
// its payable instalments, approved.
void step1(const ScenarioCodes& c, PurchaseOutputs& out);

// Step 2: the incoming invoice importing that order, with IPI, ICMS ST,
// freight and a discount, and a serial-numbered motor received with it; its
// payable titles, stock movements and average cost.
void step2(const ScenarioCodes& c, const PurchaseOutputs& compra, IncomingOutputs& out);

// Step 3: a sales order approved and invoiced as one invoice of goods and a
// service with an invoice discount; its receivable titles; its NF-e built,
// signed and checked against the schema; printed; the motor sold.
void step3(const ScenarioCodes& c, const IncomingOutputs& entrada, SalesOutputs& out);

// Step 3's sales order of the goods, saved by the order save and approved by
// the sales manager, dated `hoje`; its key.
int pedidoDeVenda(const ScenarioCodes& c, const QDate& hoje);

}  // namespace kv::scenario
