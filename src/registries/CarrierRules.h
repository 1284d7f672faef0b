#pragma once

#include <QString>

namespace kv::registries {

// The rules of the carrier registry (TRANSPORTADORA).
class CarrierRules {
public:
    // The CNPJ as stored: 15 digits, a 14-digit entry with a leading "0".
    static QString cnpjParaGravar(const QString& digitado);

    // What the save does with the state registration R (trimmed) of a
    // carrier of state `uf`.
    enum class Inscricao {
        ExigeIsento,  // abroad ("EX") and R is not "ISENTO": refused
        Aceita,       // "ISENTO", abroad or not
        Verificar,    // asked to the state-registration verifier
    };
    static Inscricao regraInscricao(const QString& uf, const QString& inscricao);
};

}  // namespace kv::registries
