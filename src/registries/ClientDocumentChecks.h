#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::registries {

// What the client form checks when its CNPJ/CPF edit is left, and the
// supplier whose data a new client may take.
class ClientDocumentChecks {
public:
    // Completeness, check digits and, while inserting, duplicates within
    // the company: shows the refusal or asks (when the configuration accepts
    // invalid documents, CO_CONSISTECNPJ 'S') and says whether the document
    // is accepted. `tipoItem` is the "Tipo de Cadastro" item (0 CNPJ).
    static bool conferirSaida(int tipoItem, const QString& documento, bool inserindo, const QString& empresa,
                              bool aceitaInvalido);

    // A client of the company already has the document (digits only).
    static bool cnpjCadastrado(const QString& cnpj, const QString& empresa);
    static bool cpfCadastrado(const QString& cpf, const QString& empresa);

    // The first supplier of any company with the document (a supplier keeps
    // a CNPJ in 15 positions with a leading zero), as the client columns it
    // fills (CL_RAZAO ... CL_EMAIL).
    static std::optional<QVariantMap> fornecedorComDocumento(int tipoItem, const QString& documento);

    // The name exit of a new client: the complete name and the trade name
    // (the name's first word, empty for a one-word name).
    static QString fantasiaDoNome(const QString& nome);
};

}  // namespace kv::registries
