#pragma once

#include "registries/ClientAddresses.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace kv::db {
class DataSet;
}

class QObject;

namespace kv::registries {

// What one save of a client writes, as the form collected it.
struct ClienteGravacao {
    int chave = 0;                    // the key in hand (drawn at Incluir, or the shown client's)
    QString empresaCadastro;          // the client-registry company (CECODEMP)
    QString empresaAtual;             // the current company (carrier links)
    bool enderecosPendentes = false;  // a new client still without its default addresses
    QVariantMap cliente;              // CLIENTES columns by name
    QStringList notas;                // the notes memo, one CLI_OBS row a line
    QList<QVariantMap> contatos;      // CLICONTATOS rows (CC_REGISTRO 0: new)
    QList<int> transportadoras;       // carrier keys (TR_REGISTRO) linked to the client
    // The client row's version when it was read for this edit (db::rowVersion);
    // an edited save refuses to overwrite a row another workstation has saved
    // since. 0: not checked.
    qint64 versao = 0;
};

// The save, delete and lookups of the client registry, each in one
// transaction on the main connection. Throws DatabaseError; nothing stays
// written after a failure.
class ClientSaveService {
public:
    // Draws a new client key from SP_GENERATOR_CLIENTES (consumed even when
    // the client is never saved).
    static int novaChave();

    // The highest reduced code of a client registry plus one, five digits;
    // empty when that passes the highest code five digits hold.
    static QString proximoReduzido(const QString& empresa);
    // Whether another client of the registry (any but `exceto`) has that
    // reduced code.
    static bool reduzidoEmUso(const QString& empresa, const QString& reduzido, int exceto);

    // The carrier key for a typed carrier code, nullopt when none has it.
    static std::optional<int> chaveTransportadora(const QString& codigo);

    // Inserts a new client with its default addresses (when pending), notes,
    // carrier links and contacts. Returns the default addresses' keys set.
    static void gravarNovo(ClienteGravacao& g);
    // The parts of a new client's save besides its own row, inside the
    // caller's transaction: default addresses (keys written into
    // g.cliente), notes, carrier links and contacts.
    static void gravarSatelitesNovo(ClienteGravacao& g);

    // The version of the client's row now (db::rowVersion), for ClienteGravacao::versao.
    static qint64 versao(int chave);

    // Updates an edited client; `escolher` gets the kinds whose address
    // differs from the main one and returns those to overwrite (may be none).
    using EscolhaEnderecos = std::function<QList<DiferencaEndereco>(const QList<DiferencaEndereco>&)>;
    static void gravarEditado(const ClienteGravacao& g, const EscolhaEnderecos& escolher);

    // The first table holding rows of the client, in the order the delete
    // checks them; a table whose count cannot be read counts as in use.
    // Empty when the client may be deleted.
    static QString tabelaComLancamentos(int chave);
    static const QStringList& tabelasRelacionadas();

    // Deletes the client's own row (nothing else).
    static void excluir(int chave);

    // The client columns the form writes, in table order.
    static const QStringList& colunasCliente();
    // The form's main query: one client of a company (Data1 the company,
    // Data2 the key), cached, writing the form's columns.
    static db::DataSet* criarQuClientes(QObject* parent);
    // Whether a company numbers its clients from their documents (EM_CLIENTEAUT).
    static bool numeracaoAutomatica(const QString& empresa);

    // The reduced code (CL_REDUZIDO) of a client, trimmed; empty when no
    // client has the key.
    static QString reduzido(int chave);

    // The notes memo of a client, one line a row in order.
    static QStringList notas(int chave);
};

}  // namespace kv::registries
