#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::ui {

// The record work of the registry forms, apart from their windows.
class RegistryRecord {
public:
    // Posts the data set's insert or edit and applies it in one transaction on
    // the data set's connection. `antesDoPost` runs inside that transaction
    // first (keys drawn from a generator, columns the form fills itself), so
    // what it writes commits or rolls back with the row.
    //
    // On any failure the transaction is rolled back and the data set is put
    // back into the insert or edit state with the values it held, so the user
    // can correct and retry or cancel; the error is rethrown.
    static void gravar(db::DataSet& dataSet, const std::function<void(db::Transaction&)>& antesDoPost = {});

    // Deletes the current row and applies it in one transaction; on failure
    // the row is restored and the error rethrown.
    static void excluir(db::DataSet& dataSet);

    // Rows of `tabela` whose `campoChave` equals the value (and whose
    // `campoEmpresa` equals the company, when one is named), counted on the
    // named connection with bound values. Table and columns come from the
    // program's code. Throws db::DatabaseError when the count fails: the
    // caller must not take a failed count for a free key.
    static int contarDuplicados(const QString& connectionName, const QString& tabela,
                                const QString& campoChave, const QVariant& valor,
                                const QString& campoEmpresa = {}, const QVariant& empresa = {});
    // The box text for a failed duplicate count.
    static QString falhaDuplicidade(const QString& erro);

    // A typed text key: trimmed, read as an integer and zero-padded to the
    // width ("7" -> "0007"); text that is no number gives "".
    static QString chaveTexto(const QString& digitado, int largura);
    // The next numeric key of a table (ProximoCodigo); 1 when the highest key
    // cannot be read.
    static int proximaChave(const QString& tabela, const QString& campo);
    // A key drawn from a generator procedure of the database (output
    // REGISTRO), inside the caller's transaction.
    static QVariant chaveDoGerador(db::Transaction& transaction, const QString& procedimento);
    // A key a search returned, as an integer: 0 when cancelled or not a number.
    static int chaveInteira(const QString& texto);

    // The next text key of a table, zero-padded; the first code ("0001" for
    // width 4) when the highest key cannot be read.
    static QString proximaChaveTexto(const QString& tabela, const QString& campo, int largura);
};

}  // namespace kv::ui
