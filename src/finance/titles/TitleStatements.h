#pragma once

#include <QDate>

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kv::finance::titles {

// Runs a statement on the main connection with its :name parameters bound
// from the map (a name the map lacks is an error). Throws db::DatabaseError.
QSqlQuery executarTitulos(const QString& sql, const QVariantMap& valores = {});

// The first column of the statement's first row; null when it has none.
QVariant primeiroValor(const QString& sql, const QVariantMap& valores = {});

// An insert of every column the map names, as bound parameters. Table and
// column names come from the program's code.
void inserirLinha(const QString& tabela, const QVariantMap& valores);
// An update of every column the map names but the key columns, addressed by
// them (all bound).
void atualizarLinha(const QString& tabela, const QVariantMap& valores, const QStringList& chaves);

// Runs `trabalho` inside the transaction open on the main connection, or in
// one of its own when none is open. A transaction it did not open is never
// committed or rolled back here: a failure reaches the caller, who ends his
// own unit of work. Its own is committed on success, rolled back on failure.
void naTransacao(const std::function<void()>& trabalho);

// Dates the settlement cancellations of the current transaction: the
// database's record of each cancelled settlement (which the accounting
// integration undoes in that month) takes `data`; an invalid date leaves
// them on the current date. Call it inside the cancelling transaction.
void datarCancelamentos(const QDate& data);

// The server's text of a failure: a message the database raised on purpose
// without its engine preamble, else the error's own text.
QString textoDoErro(const std::exception& erro);

}  // namespace kv::finance::titles
