#pragma once

#include <QString>

namespace kv::registries {

// The rules of the company registry (EMPRESAS) that need no database.
class CompanyRules {
public:
    // The CNPJ edit's mask for a stored CNPJ of that many characters.
    static QString mascaraCnpj(int tamanho);
    // The typed CNPJ as stored: trimmed, a 14-character entry with a leading "0".
    static QString cnpjParaGravar(const QString& digitado);
    // The CNPJ compared by the duplicate test: trimmed, without its first
    // character when the stored text has 15.
    static QString cnpjComparado(const QString& armazenado);
    // Whether two stored CNPJs name the same company: equal, or equal once a
    // leading "0" is put before the compared one (case-insensitive).
    static bool mesmoCnpj(const QString& existente, const QString& comparado);

    // A typed company or sharing code zero-padded to four digits; "" when the
    // text is no number.
    static QString codigoEmpresa(const QString& digitado);

    // The stamp sequence is a number from 0 to 5 (an empty one counts as 0).
    static bool sequenciaCarimboValida(const QVariant& valor);

    // The Simples adhesion date and ISS rate apply only to tax kind 4.
    static bool simplesNacional(const QVariant& tipoTributacao);

    // A delivery-address code typed as "12" is looked up as "000012".
    static QString codigoEndereco(const QString& digitado);
};

}  // namespace kv::registries
