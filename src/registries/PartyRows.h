#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::registries {

// Row writing shared by the client and supplier saves, on the main
// connection (inside the caller's transaction when one is open). Throw
// db::DatabaseError.
namespace PartyRows {

// The columns a table really has (upper case); empty for a missing table.
QSet<QString> colunasDaTabela(const QString& tabela);

// The row's values with upper-case column names.
QVariantMap emMaiusculas(const QVariantMap& linha);

// Inserts the row's columns that the table has, less those in `fora`.
void inserir(const QString& tabela, const QVariantMap& linha, const QStringList& fora = {});

// Updates the row matched by `chave` (a column of the row) with its other
// columns that the table has, less those in `fora`.
void atualizar(const QString& tabela, const QVariantMap& linha, const QString& chave,
               const QStringList& fora = {});

// Replaces a party's note lines in `tabela` (one row a line, numbered by the
// table's trigger) with `linhas`, each cut to 70 characters.
void gravarNotas(const QString& tabela, const QString& colunaTexto, int cfcodigo, const QStringList& linhas);
// A party's note lines in the order of `colunaNumero`.
QStringList notas(const QString& tabela, const QString& colunaTexto, const QString& colunaNumero,
                  int cfcodigo);

// A party's detail rows (contacts) keyed by the party's CFCODIGO and a
// number drawn from a generator across all parties.
struct Detalhe {
    QString tabela;
    QString colunaNumero;  // the row's number (CC_REGISTRO, FC_REGISTRO)
    QString gerador;
};
// Makes the stored detail rows of the party exactly `linhas`: each is
// written under `cfcodigo` whatever key it was typed under (so rows typed
// before the party had its key are kept); a row numbered 0 gets the next
// generator value; stored rows no longer listed are deleted.
void gravarDetalhes(const Detalhe& d, int cfcodigo, const QList<QVariantMap>& linhas);

// The first of `tabelas` holding a row whose CFCODIGO is the key; a table
// the database lacks holds nothing, a count that cannot be read counts as in
// use. Empty when none has one.
QString tabelaComLinhas(const QStringList& tabelas, int cfcodigo);

}  // namespace PartyRows

}  // namespace kv::registries
