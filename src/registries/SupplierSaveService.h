#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::db {
class DataSet;
}

class QObject;

namespace kv::registries {

// What one save of a supplier writes besides its own row, as the form
// collected it.
struct FornecedorGravacao {
    int chave = 0;                // 0 for a new supplier: drawn inside the save
    QStringList notas;            // the notes memo, one FOR_OBS row a line
    QList<QVariantMap> contatos;  // FORCONTATOS rows (FC_REGISTRO 0: new)
};

// The saves, deletes and checks of the supplier registry on the main
// connection. Throw db::DatabaseError.
class SupplierSaveService {
public:
    // The columns of FORNECEDORES the form writes.
    static const QStringList& colunasFornecedor();
    // The form's main query: one supplier of a company (Data1 the company,
    // Data2 the key), cached, writing the form's columns.
    static db::DataSet* criarQuFornecedores(QObject* parent);

    // The highest supplier key of all companies plus one.
    static int proximaChave();
    // The highest reduced code of the whole table plus one, five digits;
    // empty when that passes the highest code five digits hold.
    static QString proximoReduzido();
    // Whether the company numbers its suppliers from their documents
    // (EM_FORNECEDORAUT 'S').
    static bool numeracaoAutomatica(const QString& empresa);

    // Another supplier of the company already has the reduced code.
    static bool reduzidoEmUso(const QString& empresa, const QString& reduzido, int exceto = 0);
    // Another supplier of the company already has the document, compared in
    // its stored form whatever punctuation either was typed with.
    static bool documentoEmUso(const QString& empresa, const QString& documento, bool cnpj, int exceto = 0);

    // The satellites of one save inside the caller's transaction: draws the
    // key of a new supplier (g.chave), then writes the notes and the
    // contacts under it. Contacts typed before the supplier had a key are
    // stored with the new one.
    static void gravarSatelites(FornecedorGravacao& g);

    static QStringList notas(int chave);
    static QList<QVariantMap> contatos(int chave);

    // The sixteen tables whose rows keep a supplier from being deleted, in
    // the order they are asked.
    static const QStringList& tabelasRelacionadas();
    // The first of them with a row of the supplier; empty when none has.
    static QString tabelaComLancamentos(int chave);
    static QString tabelaComLancamentosEm(const QStringList& tabelas, int chave);
    // The supplier's payable titles, of every company.
    static int titulos(int chave);
    // The purchase orders of the supplier.
    static int pedidosDeCompra(int chave);
    // Marks the supplier inactive, in one transaction.
    static void inativar(int chave);
    // Deletes the supplier's row, in one transaction.
    static void excluir(int chave);

    // A client of any company with the same document: its CLIENTES columns
    // (CFCODIGO, CL_RAZAO, ...), none when there is no such client.
    static std::optional<QVariantMap> clienteMesmoDocumento(const QString& documento, bool cnpj);
    // The client's contacts as supplier contact rows (FC_ columns, numbered 0
    // so that the save draws their numbers).
    static QList<QVariantMap> contatosDoCliente(int cfcodigo);
};

}  // namespace kv::registries
