#pragma once

#include "sales/OrderApproval.h"

#include <QDate>
#include <QString>

#include <optional>

// Cancelling a sales order with a reason and a responsible manager, the
// withdrawal of an approval that has to come first, and the reasons'
// registry (MOTIVO_CANCELAMENTO).
namespace kv::sales {

class OrderCancellation {
public:
    // The highest reason code plus 1 (1 for none).
    static int proximoCodigoMotivo();
    static std::optional<QString> descricaoMotivo(const QString& codigo);
    // "Favor informar a descricao." for a blank description; otherwise
    // inserts or updates the reason in one transaction.
    static std::optional<QString> gravarMotivo(int codigo, const QString& descricao);
    static void excluirMotivo(int codigo);
    // Every reason by code: code and description.
    static QList<std::pair<int, QString>> motivos();

    // A sales manager by code (VW_GERENTE_VENDAS).
    static std::optional<SalesManager> responsavelPorCodigo(const QString& codigo);

    // The first missing input's warning: the responsible, then the reason.
    static std::optional<QString> verificar(const QString& nomeResponsavel, const QString& motivo);

    // Cancels the order in one transaction: manager, reason, 'S', the date.
    static void cancelar(int pvRegistro, int responsavel, int motivo, const QDate& data);

    // Takes the approval away so the order can be cancelled: manager null,
    // VE_APROVADO ''. "Pedido já Faturado." when a non-cancelled invoice of the
    // order exists; nothing is written then.
    static std::optional<QString> retirarAprovacao(int pvRegistro);
};

}  // namespace kv::sales
