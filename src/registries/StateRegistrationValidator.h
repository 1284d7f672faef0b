#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace kv::registries {

// The outside verifier of Brazilian state registrations (inscrição estadual).
// Its answer: 0 valid, 1 the registration is invalid for the state, above 1
// registration and state invalid; no answer when the verifier cannot be used.
class StateRegistrationValidator {
public:
    virtual ~StateRegistrationValidator() = default;
    // The registration as digits only and the state's two letters, trimmed.
    virtual std::optional<int> consistir(const QString& inscricao, const QString& uf) = 0;
};

// The verifier the saves call. The verifying library is not present on this
// platform, so by default none answers and every registration is accepted
// after the "not found" message; a real verifier can be installed here.
StateRegistrationValidator& validadorInscricaoEstadual();
// Installs a verifier; null restores the default.
void setValidadorInscricaoEstadual(std::unique_ptr<StateRegistrationValidator> validador);

// The saves' calling routine: asks the verifier and, with messages on, asks
// the user whether to correct an invalid registration. Returns 0 to let the
// save go on (valid, accepted as typed, or no verifier), anything else to
// stop it with the focus on the registration edit. Boxes are captioned with
// the module title.
int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf, bool mensagens);

}  // namespace kv::registries
