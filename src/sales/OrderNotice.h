#pragma once

#include "sales/ApprovalLevels.h"
#include "ui/FormularioEmail.h"

#include <QString>

// The e-mail notice of an approval or a cancellation at a level flagged
// "Enviar e-mail?": the shared e-mail form filled with the recipients, a
// subject naming the order and no attachment.
namespace kv::sales {

struct OrderNotice {
    enum class Estado {
        NaoEnviar,     // the level sends no notice
        SemServidor,   // no SMTP or POP server: the "ALERTA" box
        ForaDoModulo,  // not running as one of the suite's modules
        Pronto,        // `email` is filled
    };
    Estado estado = Estado::NaoEnviar;
    ui::PedidoEmail email;
};

// Who the notice goes to.
struct NoticeParties {
    int cliente = 0;   // CFCODIGO
    int gerente = 0;   // VE_REGISTRO of the order's manager as it stood before the step
    int vendedor = 0;  // VE_REGISTRO of the order's seller
};

class OrderNotices {
public:
    // The recipients in this order, each trimmed and followed by ';', blanks
    // skipped: the client's e-mail, the manager's, the seller's, the level's
    // other addresses; each only when the level asks for it.
    static QString destinatarios(const ApprovalLevel& nivel, const NoticeParties& partes);

    // Subject "Pedido Nº <n> :<level>", the level's message as body.
    static OrderNotice aprovacao(const ApprovalLevel& nivel, int numero, const NoticeParties& partes);
    // Subject "Cancelamento do Pedido Nº <n>", body "Aviso de cancelamento do pedido".
    static OrderNotice cancelamento(const ApprovalLevel& nivel, int numero, const NoticeParties& partes);

    // Takes the company's SMTP and POP servers and authentication flag as the
    // program's mail settings, as the approval does when it opens.
    static void usarServidoresDaEmpresa(const QString& empresa);

    // Shows the "ALERTA" box or opens the shared e-mail form.
    static void apresentar(const OrderNotice& aviso);
};

}  // namespace kv::sales
