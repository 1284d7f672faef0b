#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The ICMS tables shared by all companies: tax situations (ICMSTRIB), the
// interstate rates (ALQICMS) and the Simples bands (PLANILHA_SIMPLES_ICMS).
class IcmsRules {
public:
    // The first table, other than ICMSTRIB, that holds the situation code in
    // its RTC_CODIGO column; empty when none does. The tables come from the
    // database's catalogue and the code is bound, so no text typed by a user
    // reaches the statements.
    static QString tabelaQueUsaSituacao(const QString& codigo);

    // The states of origin, in the order of the rate table's columns.
    static QStringList estados();
    // The rate table's column of a state of origin ("SP" -> "SP_").
    static QString colunaOrigem(const QString& uf) { return uf + QLatin1Char('_'); }

    // The destination states the rate table (as loaded) has no row for, in
    // the order of estados().
    static QStringList destinosFaltantes(const db::DataSet& aliquotas);
    // Appends a row for each missing destination state, in the cache, keyed
    // from the table's highest key; the rates stay empty. Returns how many.
    static int incluirDestinosFaltantes(db::DataSet& aliquotas);

    // Writes the rate table's pending changes in one transaction on its
    // connection; on failure rolls back, keeps the changes pending and
    // rethrows, so the caller can report and the user retry.
    static void gravarAliquotas(db::DataSet& aliquotas);

    // The key of a new Simples band: the highest plus one, 1 for an empty sheet.
    static int proximaFaixa(QSqlDatabase db);
    // A band key as shown: six digits.
    static QString codigoFaixa(int registro);
};

}  // namespace kv::registries
