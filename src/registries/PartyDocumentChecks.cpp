/*
 * Decides whether a typed CNPJ or CPF may stand, with one shared decision for both; the two public
 * checks supply the validator's verdict and the texts.
 */
#include "registries/PartyDocumentChecks.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DocumentNumbers.h"
#include "platform/MessageService.h"

namespace kv::registries {

namespace {

bool conferir(const QString& digitos, bool valido, const QString& legenda, const char* recusa,
              const char* pergunta)
{
    // Blank is tested here because the callers run the validator on blank text too, and its
    // verdict must not matter then.
    if (digitos.trimmed().isEmpty() || valido)
        return true;
    if (!PartyDocumentChecks::aceitaInvalido()) {
        MessageService::error(legenda, QString::fromUtf8(recusa));
        return false;
    }
    // Only an explicit Yes accepts the number; any other answer counts as refusal.
    return MessageService::question(legenda, QString::fromUtf8(pergunta),
                                    {MessageButton::Yes, MessageButton::No},
                                    MessageButton::No) == MessageButton::Yes;
}

}  // namespace

bool PartyDocumentChecks::aceitaInvalido()
{
    // Read at each invalid number, not kept, so the check follows the shared record as it stands.
    return configuracaoEmpresa().flag(QStringLiteral("CO_CONSISTECNPJ"));
}

bool PartyDocumentChecks::cnpj(const QString& digitos, const QString& legenda)
{
    return conferir(digitos, ValidarCnpj(digitos), legenda, "CNPJ inválido.",
                    "CNPJ inválido. Deseja Continuar ?.");
}

bool PartyDocumentChecks::cpf(const QString& digitos, const QString& legenda)
{
    return conferir(digitos, ValidarCpf(digitos), legenda, "C.P.F. inválido.",
                    "C.P.F. inválido. Deseja Continuar ?.");
}

}  // namespace kv::registries
