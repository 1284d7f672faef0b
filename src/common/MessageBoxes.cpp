/*
 * The captioned helpers choose a title and kind and go through CaixaMensagem, which fills one
 * request and waits for its answer.
 */
#include "common/MessageBoxes.h"

#include "platform/MessageService.h"

namespace kv {

int CaixaMensagem(const QString& texto, const QString& titulo, int tipo)
{
    MessageRequest request;
    request.caption = titulo;
    request.text = texto;
    switch (tipo) {
    case 1:
        request.kind = MessageKind::Question;
        request.buttons = {MessageButton::Yes, MessageButton::No};
        // A bare Enter therefore answers No, and an action behind Confirma needs a deliberate Yes.
        request.defaultButton = MessageButton::No;
        break;
    case 2:
        request.kind = MessageKind::Warning;
        break;
    case 3:
        request.kind = MessageKind::Error;
        break;
    case 4:
        request.kind = MessageKind::Information;
        break;
    default:
        return 0;
    }
    return static_cast<int>(MessageService::show(request));
}

bool Confirma(const QString& texto)
{
    // Compare with Yes itself: No is 7, also non-zero, so a plain truth test would accept a
    // refusal.
    return CaixaMensagem(texto, "CONFIRMA", 1) == static_cast<int>(MessageButton::Yes);
}

void Aviso(const QString& texto)
{
    CaixaMensagem(texto, "AVISO", 2);
}

void Erro(const QString& texto)
{
    CaixaMensagem(texto, "ERRO", 3);
}

}  // namespace kv
