#pragma once

#include "registries/ProductRules.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::registries {

// The product's data sets and its save and delete, apart from the window:
// the product row, its technical description lines and its grid items go in
// one transaction on the main connection.
class ProductRecord {
public:
    // QuProdutos: the products of a company (Data1), or one of them (Data1
    // company, Data2 key), with cached updates.
    static db::DataSet* criarQuProdutos(QObject* parent);
    static void abrirProdutos(db::DataSet& produtos, const QString& empresa, int registro);
    // QuPrdDescricao (PR_Registro) and quProdutoGrade (Data1).
    static db::DataSet* criarQuPrdDescricao(QObject* parent);
    static db::DataSet* criarQuProdutoGrade(QObject* parent);

    // A purchase tax situation not found at save time; nothing was written.
    struct SituacaoInvalida : std::runtime_error {
        explicit SituacaoInvalida(const QString& mensagem)
            : std::runtime_error(mensagem.toStdString()), texto(mensagem)
        {
        }
        QString texto;
    };

    // Saves the product in insert or edit: the purchase situations resolved
    // (SituacaoInvalida when one is not found), on insert a code taken
    // meanwhile moved to the next free one and the key drawn from
    // SP_GENERATOR_PRODUTO, the description rewritten from `linhas`, the
    // grid rows given the product's key, all in one transaction. On failure
    // nothing is written, the product is back in insert or edit with its
    // values, and the error is rethrown. Returns the product's key.
    static int gravar(db::DataSet& produto, db::DataSet& descricao, db::DataSet& grade,
                      const QStringList& linhas, ProductRules::SituacoesCompra& situacoes);

    // The part of that save inside the caller's transaction, before the
    // product's post; and what follows the commit.
    static void prepararGravacao(db::DataSet& produto, db::DataSet& descricao, db::DataSet& grade,
                                 const QStringList& linhas, ProductRules::SituacoesCompra& situacoes,
                                 db::Transaction& transaction);
    static void concluirGravacao(db::DataSet& descricao, db::DataSet& grade);

    // Deletes the current product in one transaction.
    static void excluir(db::DataSet& produto);

    // The number a new grid item gets: the rows already there plus one.
    static int proximoItemGrade(const db::DataSet& grade);
};

}  // namespace kv::registries
