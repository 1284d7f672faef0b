#pragma once

#include "platform/Decimal.h"
#include "sales/OrderInstalments.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Approving a sales order or quote at one approval level, and withdrawing an
// approval: the order moves to the next level of kind 'M' above the one the
// user acts at, or is approved at the last one; each step is logged in
// PEDIDOVENDAS_APROVACAO.
namespace kv::sales {

// A seller who manages: approves or cancels orders.
struct SalesManager {
    int registro = 0;  // VE_REGISTRO
    int codigo = 0;    // VE_CODIGO
    QString nome;
};

// The order as the approval and the cancellation read it.
struct OrderOnTheRoad {
    int registro = 0;
    QString empresa;
    int numero = 0;
    int cliente = 0;
    int vendedor = 0;  // VE_REGISTRO
    int gerencia = 0;  // VE_GERENCIA
    bool aprovado = false;
    bool cancelado = false;
    int nivel = 0;  // NV_NIVEL of the level it stands at
    QDate dataAprovacao;
    OrderRow header;
    QList<OrderRow> produtos;  // IT_NUMERO below 10000
    QList<OrderRow> servicos;  // above 10000
};

class OrderApproval {
public:
    static std::optional<OrderOnTheRoad> lerPedido(int pvRegistro);

    // Approval (true) or withdrawal (false) mode: an order not approved whose
    // level is not above the one the user acts at is approved; any other is
    // withdrawn. Levels compare as numbers.
    static bool modoAprovacao(bool aprovado, int nivelDoPedido, int nivelEscolhido);

    // The manager proposed: the order's own (VE_GERENCIA), else the manager
    // of the order's seller among the sales managers.
    static std::optional<SalesManager> responsavelProposto(const OrderOnTheRoad& pedido);
    // A seller of the company allowed to approve orders, by code.
    static std::optional<SalesManager> validarAprovador(const QString& empresa, const QString& codigo);

    // Recomputes the product items from their quantity and rates, then the
    // order's ICMS, IPI and total. The discount percentages are kept as
    // typed and do not enter the values.
    static void recalcularPedido(OrderRow& header, QList<OrderRow>& produtos);

    // The key of the first 'M' level above `nivel`.
    static std::optional<int> proximoNivel(int nivel);

    // What a releasing level opens: the down payment with its payment form
    // when the operation integrates with finance and asks for it on the
    // invoice ('S'/'S'), the order total with the order's payment form for
    // 'S'/'N'; nothing otherwise or for an amount not above 0.
    static std::optional<OrderInstalmentInput> parcelasDaAprovacao(const OrderOnTheRoad& pedido,
                                                                   const QString& empresa);

    struct Aprovacao {
        int pvRegistro = 0;
        int nivelEscolhido = 0;   // NV_NIVEL the user acts at
        int registroNivel = 0;    // its NV_REGISTRO
        int aprovador = 0;        // VE_REGISTRO
        QDate data;
        int usuario = 0;
        QList<OrderRow> produtos;  // as edited (quantities), recomputed here
        std::optional<Decimal> desconto1, desconto2;
        // The confirmed instalment plan of a releasing level.
        std::optional<OrderInstalmentInput> entrada;
        QList<OrderInstalment> parcelas;
    };
    struct Resultado {
        bool aprovado = false;    // approved at the last level
        int registroNivel = 0;    // the level the order now stands at
        QList<int> titulos;
    };
    // One transaction: the recomputed items and order, the move or the
    // approval (a quote becomes 'PV'), the log row and the titles. Any failure
    // rolls everything back and throws.
    static Resultado aprovar(const Aprovacao& aprovacao);

    // Whether a non-cancelled invoice of the order exists.
    static bool pedidoFaturado(int pvRegistro);
    // Puts the order back, unapproved, on the chosen level and logs the
    // withdrawal ('S'), in one transaction. "Pedido já Faturado." when a
    // non-cancelled invoice of the order exists; nothing is written then.
    static std::optional<QString> retirarAprovacao(int pvRegistro, int registroNivel, int usuario);
};

}  // namespace kv::sales
