/*
 * Finds where a tax situation is still used, fills in the destination states a rate table lacks,
 * saves that table and numbers Simples bands. The rate methods share a cached DataSet supplied by
 * the caller: destinosFaltantes compares its rows with estados(), incluirDestinosFaltantes appends
 * what that comparison reports, and gravarAliquotas later writes the cache to the database.
 * Appended rows therefore exist only in memory until gravarAliquotas is called.
 */
#include "registries/IcmsRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"

#include <QSet>
#include <QSqlQuery>

namespace kv::registries {

namespace {

// Makes a name usable as a quoted identifier: outer blanks go, and a quote inside is doubled so it
// cannot end the identifier early. A name A"B becomes "A""B".
QString identificador(const QString& nome)
{
    QString n = nome.trimmed();
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

}  // namespace

QString IcmsRules::tabelaQueUsaSituacao(const QString& codigo)
{
    QSqlQuery tabelas = executarComValores(
        QStringLiteral(
            "SELECT RDB$RELATION_NAME AS TABELA FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = :CAMPO "
            "AND RDB$RELATION_NAME <> 'ICMSTRIB' ORDER BY RDB$RELATION_NAME"),
        {{QStringLiteral("CAMPO"), QStringLiteral("RTC_CODIGO")}});
    QStringList nomes;
    while (kv::db::nextRow(tabelas))
        nomes << tabelas.value(0).toString().trimmed();
    // A table name cannot be a bound parameter, so it is quoted into the text while the code stays
    // bound. The names are tried alphabetically, and the search stops at the first table that uses
    // the code.
    for (const QString& tabela : nomes) {
        QSqlQuery uso =
            executarComValores(QStringLiteral("SELECT FIRST 1 RTC_CODIGO FROM %1 WHERE RTC_CODIGO = :Codigo")
                                   .arg(identificador(tabela)),
                               {{QStringLiteral("Codigo"), codigo}});
        // A match whose stored code is blank after trimming does not count as a use, so a blank
        // code reports no table.
        if (kv::db::nextRow(uso) && !uso.value(0).toString().trimmed().isEmpty())
            return tabela;
    }
    return {};
}

QStringList IcmsRules::estados()
{
    return {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
            QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
            QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
            QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
            QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
            QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
            QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
}

QStringList IcmsRules::destinosFaltantes(const db::DataSet& aliquotas)
{
    QSet<QString> presentes;
    const int destino = aliquotas.fieldIndex(QStringLiteral("AL_DESTINO"));
    // Without an AL_DESTINO column the loop never runs and all 27 states count as missing. Values
    // are trimmed and upper-cased, so " sp " counts as "SP".
    for (int i = 0; destino >= 0 && i < aliquotas.recordCount(); ++i)
        presentes.insert(aliquotas.value(i, destino).toString().trimmed().toUpper());
    QStringList faltantes;
    for (const QString& uf : estados())
        if (!presentes.contains(uf))
            faltantes << uf;
    return faltantes;
}

int IcmsRules::incluirDestinosFaltantes(db::DataSet& aliquotas)
{
    const QStringList faltantes = destinosFaltantes(aliquotas);
    if (faltantes.isEmpty())
        return 0;
    int chave = ProximoCodigo(QStringLiteral("ALQICMS"), QStringLiteral("AL_REGISTRO"),
                              QSqlDatabase::database(aliquotas.connectionName()));
    // Rows of this cache not yet written hold keys above the stored ones.
    const int registro = aliquotas.fieldIndex(QStringLiteral("AL_REGISTRO"));
    // Raises the key above every row in the cache: if the table proposes 41 but a cached row holds
    // 45, the first new row gets 46.
    for (int i = 0; i < aliquotas.recordCount(); ++i)
        chave = qMax(chave, aliquotas.value(i, registro).toInt() + 1);
    if (aliquotas.isEditing())
        aliquotas.post();
    for (const QString& uf : faltantes) {
        aliquotas.append();
        aliquotas.setValue(QStringLiteral("AL_REGISTRO"), chave++);
        aliquotas.setValue(QStringLiteral("AL_DESTINO"), uf);
        aliquotas.post();
    }
    return int(faltantes.size());
}

void IcmsRules::gravarAliquotas(db::DataSet& aliquotas)
{
    // Posting first puts an edit in progress among the pending changes, so the test below sees it.
    if (aliquotas.isEditing())
        aliquotas.post();
    if (!aliquotas.updatesPending())
        return;
    db::Transaction t(aliquotas.connectionName());
    try {
        aliquotas.applyUpdates(t);
        t.commit();
    } catch (...) {
        t.rollback();
        throw;
    }
    // The cache drops its pending state only after the database commit. Doing this earlier would
    // lose the changes if the commit failed.
    aliquotas.commitUpdates();
}

int IcmsRules::proximaFaixa(QSqlDatabase db)
{
    return ProximoCodigo(QStringLiteral("PLANILHA_SIMPLES_ICMS"), QStringLiteral("PSI_REGISTRO"), db);
}

QString IcmsRules::codigoFaixa(int registro)
{
    return StrZero(registro, 6);
}

}  // namespace kv::registries
