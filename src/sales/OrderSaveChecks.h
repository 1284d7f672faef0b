#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::sales {

// What the order form holds when "&Gravar" is pressed: the codes as typed in
// the header's code edits and the few states the checks read.
struct OrderSaveInput {
    QString empresa;          // current company
    QString empresaClientes;  // the company whose clients it uses
    QString operacao, cliente, vendedor1, vendedor2, vendedor3, vendedor4, transportadora;
    QString enderecoEntrega, enderecoCobranca;
    QString formaPagamento;  // code of the order's payment form
    QString descricaoFormaPagamento;
    QString condicaoEntrada;  // code of the down payment's payment form
    bool entradaHabilitada = false;
    Decimal valorEntrada;
    int produtos = 0, servicos = 0;
    QDate emissao;
};

// The field a refusal puts the focus on.
enum class OrderField {
    Operacao,
    Cliente,
    Vendedor1,
    Vendedor2,
    Vendedor3,
    Vendedor4,
    Transportadora,
    EnderecoEntrega,
    EnderecoCobranca,
    CondicaoEntrada,
    Itens,
    Emissao,
    FormaPagamento,
    DescricaoFormaPagamento
};

struct OrderSaveRefusal {
    OrderField campo;
    QString texto;
    QString legenda;       // "AVISO", "Supervisor" or the module's name (empty)
    bool erro = false;     // an error box, not a warning
    QString segundoTexto;  // a second box after the first (the issue date)
};

// The checks of the save in their order: the fields (operation, client,
// sellers 1 to 4, carrier, delivery address, sellers 1 and 2 different),
// then the down payment's condition, items present, the issue date, fewer
// than 200 product items and the payment form. The first that fails is
// returned; nothing when the document may be saved. The billing address is
// checked when its edit is left, not here.
std::optional<OrderSaveRefusal> verificarGravacao(const OrderSaveInput& input);

// The field checks alone, by their number (1 operation, 2 client, 3, 4, 9,
// 10 sellers 1 to 4, 5 carrier, 6 delivery address, 7 sellers 1 and 2
// different, 8 billing address).
std::optional<OrderSaveRefusal> validarCampo(const OrderSaveInput& input, int numero);

}  // namespace kv::sales
