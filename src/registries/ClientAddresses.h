#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <array>

namespace kv::registries {

// The three kinds of further addresses a client has besides its main one.
enum class TipoEnderecoCliente { Cobranca, Entrega, Faturamento };

// One kind's table, column prefix and the client's default-link column.
struct TabelaEnderecoCliente {
    TipoEnderecoCliente tipo;
    const char* tabela;   // CLI_EDCOBRANCA ...
    const char* prefixo;  // CB, CG, CF
    const char* nome;     // "Cobrança", "Entrega", "Faturamento"
};
const std::array<TabelaEnderecoCliente, 3>& tabelasEnderecoCliente();
const TabelaEnderecoCliente& tabelaEndereco(TipoEnderecoCliente tipo);

// The nine compared values of an address, in this order.
extern const std::array<const char*, 9> kCamposEndereco;  // ENDERECO ... EMAIL

// How one kind differs from the main address: the columns to write and their
// main-address values. `linha` is the row to overwrite (the client's default
// address of the kind, or its last one when no default is linked); 0 means
// the client has none of that kind and a row is to be created.
struct DiferencaEndereco {
    TipoEnderecoCliente tipo;
    int linha = 0;
    QStringList colunas;
    QVariantList valores;
};

class ClientAddresses {
public:
    // The client's first address of each kind (code "000001"), from its main
    // address, through the three database routines; returns the new rows'
    // keys in the order collection, invoicing, delivery... by kind.
    static std::array<int, 3> gerarPadrao(QSqlDatabase db, int cliente, const QVariantMap& principal);

    // The kinds whose address differs from the client's stored main address.
    static QList<DiferencaEndereco> conferir(QSqlDatabase db, int cliente);
    // The same against main-address values in hand (CL_ENDERECO ... by
    // column name), such as those a save is about to write.
    static QList<DiferencaEndereco> conferir(QSqlDatabase db, int cliente, const QVariantMap& principal);

    // Writes one kind's difference with bound values: only its row is
    // updated; a kind without rows gets a new row with the next code.
    static void aplicar(QSqlDatabase db, int cliente, const DiferencaEndereco& diferenca);

    // The next address code of a client for a kind: "000001", "000002"...
    static QString proximoCodigo(QSqlDatabase db, int cliente, TipoEnderecoCliente tipo);
};

}  // namespace kv::registries
