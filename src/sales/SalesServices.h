#pragma once

#include <QString>
#include <QStringList>

// What the sales offer other subsystems: the requests their windows take
// when another subsystem opens them by class name, and what those windows
// give back when they close.
namespace kv::sales {

// TFrmConsultaPedidos: the order portfolio, searched at once.
struct OrderQueryRequest {
    int selecao = 0;  // the first selection: "Pedido"
    QString vendedor;
    QString clienteInicial, clienteFinal;
    QString empresa;
};
struct OrderQueryResult {};

// TfmCadPedidoVendas, the base order form: the portfolio shows one order in
// it, with "&Localizar" kept off.
struct OrderFormRequest {
    int pvRegistro = 0;
    bool abertoPelaCarteira = true;
};
struct OrderFormResult {};

// TfmPrintPedidoVendas, the print options of one order.
struct OrderPrintRequest {
    QString reduzidoCliente;
    QString codigoCliente;  // CFCODIGO
    int numeroPedido = 0;
    QString empresaPedido;
    QString valorTotal;     // as the caller shows it
    QStringList mensagem;   // the order's four observation lines
};
struct OrderPrintResult {};

// TfrmPedidoVendas, the older order form, opened modally by the client
// registry (empty) or on one order.
struct OlderOrderFormRequest {
    int pvRegistro = 0;  // 0: the form opens empty
};
struct OlderOrderFormResult {};

}  // namespace kv::sales
