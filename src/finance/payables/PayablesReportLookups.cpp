/*
 * Resolves the codes typed in the filter edits to database records. Each look-up turns the text
 * into numbers, binds them to a query and reads at most one row; an empty optional tells the
 * caller that no record matched. Database errors are not caught here and reach the caller.
 */
#include "finance/payables/PayablesReportLookups.h"

#include "finance/payables/PayablesReportSql.h"

namespace kv::finance::payables::PayablesReportLookups {

namespace {

// Blanks around the digits are accepted; empty text, letters or a number beyond the range of int
// give nullopt, which keeps them apart from a real 0.
std::optional<int> numero(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// An empty map stands for "no row", which is what the callers test.
QVariantMap primeira(const QString& sql, const QVariantMap& params)
{
    const QList<QVariantMap> r = PayablesReportSql::linhas({sql, params}, {});
    return r.isEmpty() ? QVariantMap() : r.first();
}

}  // namespace

std::optional<Conta> conta(const QString& codigo)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    // Bound as a number, so "007" and "7" find the same account; the lowest register wins when
    // several share the code.
    const QVariantMap l = primeira(
        QStringLiteral("select first 1 CT_REGISTRO, CT_CONTA, CT_DIG from CONTAS where CT_CODIGO = :CODIGO "
                       "order by CT_REGISTRO"),
        {{QStringLiteral("CODIGO"), *n}});
    if (l.isEmpty())
        return std::nullopt;
    return Conta{l.value(QStringLiteral("CT_REGISTRO")).toInt(),
                 l.value(QStringLiteral("CT_CONTA")).toString().trimmed(),
                 l.value(QStringLiteral("CT_DIG")).toString().trimmed()};
}

std::optional<Tipo> tipo(const QString& codigo)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    // The code is matched as text padded to four digits: "7" and "007" both look for "0007", while
    // a longer number such as 12345 is left whole.
    const QVariantMap l = primeira(
        QStringLiteral(
            "select first 1 TP_REGISTRO, TP_CODIGO, TP_DESCRICAO from TIPOS where TP_CODIGO = :CODIGO "
            "order by TP_REGISTRO"),
        {{QStringLiteral("CODIGO"), QString::number(*n).rightJustified(4, QLatin1Char('0'))}});
    if (l.isEmpty())
        return std::nullopt;
    return Tipo{l.value(QStringLiteral("TP_REGISTRO")).toInt(),
                l.value(QStringLiteral("TP_CODIGO")).toString().trimmed(),
                l.value(QStringLiteral("TP_DESCRICAO")).toString().trimmed()};
}

std::optional<QString> atividade(const QString& codigo)
{
    const auto n = numero(codigo);
    if (!n)
        return std::nullopt;
    const QVariantMap l =
        primeira(QStringLiteral("select AT_DESCRICAO from ATIVIDADE where AT_CODIGO = :CODIGO"),
                 {{QStringLiteral("CODIGO"), QString::number(*n).rightJustified(4, QLatin1Char('0'))}});
    if (l.isEmpty())
        return std::nullopt;
    return l.value(QStringLiteral("AT_DESCRICAO")).toString().trimmed();
}

std::optional<Despesa> despesa(const QString& codigo)
{
    const QString t = codigo.trimmed();
    // "012034" gives group 12 and item 34; "012" gives group 12 and item 0. A part that does not
    // parse becomes 0, so the query still runs.
    const int grupo = numero(t.left(3)).value_or(0);
    const int item = numero(t.mid(3, 3)).value_or(0);
    const QVariantMap l = primeira(
        QStringLiteral(
            "select first 1 DS_REGISTRO, DS_DESC1 from DESPESAS where DS_COD1 = :GRUPO and DS_COD2 = "
            ":ITEM order by DS_REGISTRO"),
        {{QStringLiteral("GRUPO"), grupo}, {QStringLiteral("ITEM"), item}});
    if (l.isEmpty())
        return std::nullopt;
    return Despesa{l.value(QStringLiteral("DS_REGISTRO")).toInt(),
                   l.value(QStringLiteral("DS_DESC1")).toString().trimmed()};
}

}  // namespace kv::finance::payables::PayablesReportLookups
