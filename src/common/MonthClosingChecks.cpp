/*
 * Answers date questions for posting from the month-closing table and the server's clock. The two
 * closed-month checks share monthFlag and differ in the column they read, while the other two run
 * their own queries. Nothing is cached, so each call sees the database as it is then.
 */
#include "common/MonthClosingChecks.h"

#include "db/DataSet.h"

namespace kv {

namespace {

// The flag column of the month's row: "S" closes it; no row leaves it open.
bool monthFlag(const QString& column, int mes, int ano)
{
    db::DataSet query(QStringLiteral("Select ") + column +
                      QStringLiteral(" From fechamento_mensal Where mes = :Mes and ano = :Ano"));
    query.setParam(QStringLiteral("Mes"), mes);
    query.setParam(QStringLiteral("Ano"), ano);
    query.open();
    return !query.isEmpty() && query.field(0).asString() == QLatin1String("S");
}

}  // namespace

bool MesFechadoFinanceiro(int mes, int ano)
{
    return monthFlag(QStringLiteral("financeiro"), mes, ano);
}

bool MesFechadoEstoque(int mes, int ano)
{
    return monthFlag(QStringLiteral("estoque"), mes, ano);
}

bool MesAnteriorAoFechamento(int mes, int ano)
{
    db::DataSet years(QStringLiteral("Select Min(ano) as Ano from fechamento_mensal"));
    years.open();
    // Min over an empty table still returns one row, holding NULL, so the null test is what
    // detects a table without months.
    if (years.isEmpty() || years.field(0).isNull())
        return false;
    const qint64 anoInicial = years.field(0).asInteger();
    db::DataSet months(QStringLiteral("Select Min(mes) as mes from fechamento_mensal where ano = :Ano"));
    months.setParam(QStringLiteral("Ano"), anoInicial);
    months.open();
    const qint64 mesInicial = months.isEmpty() || months.field(0).isNull() ? 0 : months.field(0).asInteger();
    // With March 2020 as the earliest record, March 2020 and December 2019 give true, April 2020
    // false.
    return ano < anoInicial || (ano == anoInicial && mes <= mesInicial);
}

bool DataMuitoAntiga(int anos, const QDate& data)
{
    db::DataSet query(QStringLiteral("Select Current_TimeStamp as data From RDB$DataBase"));
    query.open();
    if (query.isEmpty())
        return false;
    const int anoServidor = query.field(0).asDateTime().date().year();
    // Only years count: in server year 2024 with anos 1, 31/12/2022 is too old and 01/01/2023 is
    // not.
    return data.year() < anoServidor - anos;
}

}  // namespace kv
