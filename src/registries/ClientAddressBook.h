#pragma once

#include "registries/ClientAddresses.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The lists of further addresses of one client (collection, delivery,
// invoicing) as their forms keep them: the client's rows in code order,
// cached, the key left to the table's trigger on insert; the per-client
// codes; and the checks of what the user types.
class ClientAddressBook {
public:
    // The columns of a kind's row in the order the form shows them: key,
    // client, code, nickname, CEP, state, street, number, complement,
    // district, city, phone, e-mail, then the kind's own.
    static QStringList colunas(TipoEnderecoCliente tipo);
    static QString coluna(TipoEnderecoCliente tipo, const char* campo);  // "CB_" + campo ...

    // The form's query: the rows of the client named by :cfcodigo, by code.
    static db::DataSet* criarQuery(QObject* parent, TipoEnderecoCliente tipo);
    // Reopens the query on a client's rows.
    static void carregar(db::DataSet& query, int cliente);

    // The next code of the client's addresses of that kind: the highest plus
    // one, "000001" when it has none or the count fails.
    static QString proximoCodigo(TipoEnderecoCliente tipo, int cliente);
    // Whether the client already has an address of that kind with this code.
    static bool codigoCadastrado(TipoEnderecoCliente tipo, int cliente, const QString& codigo);

    // One address as the client form's links show it.
    struct Resumo {
        int registro = 0;
        QString codigo;
        QString apelido;
        QString endereco;
        QString estado;
        // "Apelido - Endereço", or the street alone without a nickname.
        QString nome() const;
    };
    // The address with that key (the client's default link).
    static std::optional<Resumo> porRegistro(TipoEnderecoCliente tipo, int registro);
    // The client's address of that kind with that code.
    static std::optional<Resumo> porCodigo(TipoEnderecoCliente tipo, int cliente, const QString& codigo);

    // The code edit's text as a six-digit code; empty when it is no number.
    static QString normalizarCodigo(const QString& texto);

    // The collection address's CNPJ on leaving its edit: 14 characters get
    // the leading zero of the 15-position column. `valido` says whether the
    // result is a CNPJ with right check digits.
    static QString cnpjCobranca(const QString& texto, bool* valido);
};

}  // namespace kv::registries
