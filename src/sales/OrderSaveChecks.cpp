/*
 * Decides whether an order may be saved, returning the first refusal found or nullopt when nothing
 * stands against it. validarCampo runs a single numbered check on the input, and verificarGravacao
 * runs a fixed series of those before its own tests on down payment, items, date and payment form.
 * Codes are resolved through the order lookups, and a refusal carries the field concerned with the
 * message. Nothing is written and no state is kept between calls.
 */
#include "sales/OrderSaveChecks.h"

#include "sales/OrderLookups.h"

namespace kv::sales {

namespace {

const QString kAviso = QStringLiteral("AVISO");

OrderSaveRefusal aviso(OrderField campo, const char* texto)
{
    return OrderSaveRefusal{campo, QString::fromUtf8(texto), kAviso, false, {}};
}

// Gives 0 when the client code is not found, and the address lookups then search under that key.
// In verificarGravacao, check 2 has already refused such a client before check 6 gets here.
int clienteDe(const OrderSaveInput& input)
{
    const auto c = clientePorReduzido(input.cliente, input.empresaClientes);
    return c ? c->cfcodigo : 0;
}

std::optional<OrderSaveRefusal> vendedorInvalido(const QString& codigo, const QString& empresa,
                                                 OrderField campo, const char* texto)
{
    // A blank code passes, so a seller may be left out; the lookup runs only for a filled one.
    if (codigo.trimmed().isEmpty() || vendedorPorCodigo(codigo, empresa))
        return std::nullopt;
    return aviso(campo, texto);
}

}  // namespace

// The numbers do not follow the field order: sellers 3 and 4 are checks 9 and 10, because 5 to 8
// belong to other fields. A number without a case passes.
std::optional<OrderSaveRefusal> validarCampo(const OrderSaveInput& input, int numero)
{
    switch (numero) {
    case 1:
        if (input.operacao.trimmed().isEmpty())
            return aviso(OrderField::Operacao, "A Operação de Saída deve ser informada!!!");
        if (!operacaoPorCodigo(input.operacao, input.empresa))
            return aviso(OrderField::Operacao, "Operação inválida!!");
        return std::nullopt;
    case 2:
        if (input.cliente.trimmed().isEmpty())
            return aviso(OrderField::Cliente, "O Cliente deve ser informado!!!");
        if (!clientePorReduzido(input.cliente, input.empresaClientes))
            return aviso(OrderField::Cliente, "Cliente inválido!!!");
        return std::nullopt;
    case 3:
        return vendedorInvalido(input.vendedor1, input.empresa, OrderField::Vendedor1,
                                "Vendedor inválido!!!");
    case 4:
        return vendedorInvalido(input.vendedor2, input.empresa, OrderField::Vendedor2,
                                "Vendedor2 inválido!!!");
    case 9:
        return vendedorInvalido(input.vendedor3, input.empresa, OrderField::Vendedor3,
                                "Vendedor3 inválido!!!");
    case 10:
        return vendedorInvalido(input.vendedor4, input.empresa, OrderField::Vendedor4,
                                "Vendedor4 inválido!!!");
    case 5:
        if (input.transportadora.trimmed().isEmpty() || transportadora(input.transportadora))
            return std::nullopt;
        return aviso(OrderField::Transportadora, "Transportadora Inválida!!!");
    case 6:
        if (input.enderecoEntrega.trimmed().isEmpty() ||
            enderecoEntrega(clienteDe(input), input.enderecoEntrega))
            return std::nullopt;
        return aviso(OrderField::EnderecoEntrega, "End. Entrega Inválido!!!");
    case 7: {
        // Codes are compared as numbers, so "7" and "07" count as the same seller. A blank or
        // non-numeric code leaves its flag false and never clashes, which lets both sellers be
        // blank.
        bool ok1 = false, ok2 = false;
        const int v1 = input.vendedor1.trimmed().toInt(&ok1);
        const int v2 = input.vendedor2.trimmed().toInt(&ok2);
        if (ok1 && ok2 && v1 == v2)
            return aviso(OrderField::Vendedor2, "Os vendedores precisam ser diferentes.");
        return std::nullopt;
    }
    case 8:
        if (input.enderecoCobranca.trimmed().isEmpty() ||
            enderecoCobranca(clienteDe(input), input.enderecoCobranca))
            return std::nullopt;
        return aviso(OrderField::EnderecoCobranca, "End. Cobrança Inválido!!!");
    default:
        return std::nullopt;
    }
}

std::optional<OrderSaveRefusal> verificarGravacao(const OrderSaveInput& input)
{
    // The order settles which message the user gets when several fields are wrong. The client
    // comes before the delivery address, which is looked up under it, and the sellers are each
    // validated before 7 compares the first two.
    for (int numero : {1, 2, 3, 4, 9, 10, 5, 6, 7})
        if (auto r = validarCampo(input, numero))
            return r;
    // The payment form is demanded only when the down payment is enabled and above zero; a
    // disabled or zero one passes with the form blank.
    if (input.entradaHabilitada && input.valorEntrada.sign() > 0 && input.condicaoEntrada.trimmed().isEmpty())
        return aviso(OrderField::CondicaoEntrada,
                     "A Forma de Pagamento do Valor de Entrada deve ser informada!!!");
    // Either kind is enough: an order with services and no products goes on.
    if (input.produtos == 0 && input.servicos == 0)
        return aviso(OrderField::Itens, "O Pedido não pode ser gravado sem Itens!!!");
    if (!input.emissao.isValid())
        return OrderSaveRefusal{OrderField::Emissao, QString::fromUtf8("Data De Emissão não Preenchida"),
                                QStringLiteral("Supervisor"), true,
                                QString::fromUtf8("O pedido não será gravado.")};
    // Up to 199 products pass; 200 is refused with an excess of 1, and 205 with 6. Services do not
    // count towards this limit.
    if (input.produtos >= 200)
        return OrderSaveRefusal{
            OrderField::Itens,
            QStringLiteral("Limite de Itens do Pedido.Ultrapassado %1").arg(input.produtos - 199),
            QStringLiteral("Supervisor"),
            true,
            {}};
    // A filled code must exist, whatever the description says. With a blank code a typed
    // description is enough, and only when both are blank is the order refused.
    if (!input.formaPagamento.trimmed().isEmpty()) {
        if (!formaPagamentoPorCodigo(input.formaPagamento))
            return OrderSaveRefusal{OrderField::FormaPagamento,
                                    QString::fromUtf8("Forma de Pagamento não encontrado."),
                                    {},
                                    true,
                                    {}};
    } else if (input.descricaoFormaPagamento.trimmed().isEmpty()) {
        return OrderSaveRefusal{OrderField::DescricaoFormaPagamento,
                                QString::fromUtf8("Descrição Forma de Pagamento não Preenchido."),
                                {},
                                true,
                                {}};
    }
    return std::nullopt;
}

}  // namespace kv::sales
