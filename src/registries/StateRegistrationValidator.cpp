/*
 * Keeps one process-wide verifier of state registrations and turns its answer into a decision for
 * the save. The verifier is reached through a single owning pointer that is never null, so callers
 * need no null check. Both inputs are trimmed before the verifier sees them, and an absent answer
 * is kept apart from a valid one until the message has been shown.
 */
#include "registries/StateRegistrationValidator.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"

namespace kv::registries {

namespace {

class SemBiblioteca : public StateRegistrationValidator {
public:
    std::optional<int> consistir(const QString&, const QString&) override { return std::nullopt; }
};

// Returns the pointer itself by reference so that the setter can replace it; the default is
// created on first use.
std::unique_ptr<StateRegistrationValidator>& instalado()
{
    static std::unique_ptr<StateRegistrationValidator> validador = std::make_unique<SemBiblioteca>();
    return validador;
}

}  // namespace

StateRegistrationValidator& validadorInscricaoEstadual()
{
    return *instalado();
}

void setValidadorInscricaoEstadual(std::unique_ptr<StateRegistrationValidator> validador)
{
    // Replacing the pointer destroys the previous verifier, so a reference obtained earlier from
    // `validadorInscricaoEstadual` must not be kept across this call.
    instalado() = validador ? std::move(validador) : std::make_unique<SemBiblioteca>();
}

int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf, bool mensagens)
{
    const std::optional<int> resultado =
        validadorInscricaoEstadual().consistir(inscricao.trimmed(), uf.trimmed());
    if (!resultado) {
        if (mensagens)
            MessageService::error(
                PegarNomeModulo(),
                QString::fromUtf8("Arquivo de Inscrição Estadual não encontrado.\rContate o suporte."));
        return 0;
    }
    const int r = *resultado;
    // With messages off the verifier's code goes back unchanged, so 2 can be returned; with
    // messages on, a positive code ends as 1 or 0 according to the user's answer.
    if (!mensagens || r < 1)
        return r;
    const QString pergunta =
        r == 1 ? QString::fromUtf8("Atenção ! A Inscrição Estadual \"%1\" é inválida para o estado \"%2\".\r"
                                   "Corrige Inscrição Estadual?")
                     .arg(inscricao.trimmed(), uf.trimmed())
               : QString::fromUtf8(
                     "Atenção ! Inscrição Estadual e o estado inválidos.\rCorrige Inscrição Estadual?");
    // Yes means the user wants to correct the registration, which stops the save; No accepts it as
    // typed.
    const MessageButton resposta = MessageService::question(
        PegarNomeModulo(), pergunta, {MessageButton::Yes, MessageButton::No}, MessageButton::Yes);
    return resposta == MessageButton::Yes ? 1 : 0;
}

}  // namespace kv::registries
