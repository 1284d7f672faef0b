/*
 * Turns the companies a user may use into text lines, and turns those lines back into codes for
 * the report filters. The lines are the only link between the two directions, so the layout
 * written by linha() and the cut made by codigos() have to agree. A small parser for the typed
 * dates of the period sits beside them.
 */
#include "finance/receivables/reports/ReportCompanies.h"

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "users/LoggedUser.h"

namespace kv::finance::receivables::ReportCompanies {

namespace {

QString linha(const QVariantMap& empresa)
{
    return empresa.value(QStringLiteral("CECODEMP")).toString().trimmed() + QLatin1Char(' ') +
           empresa.value(QStringLiteral("EM_RAZAO")).toString().trimmed();
}

}  // namespace

QStringList empresasDoUsuario()
{
    const auto empresas = users::loggedUser().empresas();
    ReportStatement s;
    s << QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS");
    // A user without any company gets "in (null)", which matches no row, because an empty "in ()"
    // isn't valid SQL.
    if (!empresas.todas)
        s << QStringLiteral("where CECODEMP in (") +
                 (empresas.codigos.isEmpty() ? QStringLiteral("null") : s.lista(empresas.codigos)) +
                 QLatin1Char(')');
    s << QStringLiteral("order by CECODEMP");
    QStringList linhas;
    for (const QVariantMap& e : lerLinhas(s))
        linhas << linha(e);
    return linhas;
}

std::optional<QString> linhaEmpresa(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return std::nullopt;
    const auto empresas = users::loggedUser().empresas();
    // Checked before the query, so a company outside the user's list gives the same empty result
    // as one that doesn't exist.
    if (!empresas.todas && !empresas.codigos.contains(c))
        return std::nullopt;
    ReportStatement s;
    s << QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS where CECODEMP = ") + s.valor(c);
    const QList<QVariantMap> ls = lerLinhas(s);
    if (ls.isEmpty())
        return std::nullopt;
    return linha(ls.first());
}

QStringList codigos(const QStringList& linhas)
{
    QStringList c;
    // Relies on codes of four characters: "0001 Loja" gives "0001".
    for (const QString& l : linhas)
        c << l.left(4);
    return c;
}

QDateTime dataHora(const QString& texto, const QTime& hora)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A date such as 31/02 is rejected here and comes back as an invalid QDateTime, which callers
    // test with isValid().
    if (!d.isValid())
        return {};
    return QDateTime(d, hora);
}

}  // namespace kv::finance::receivables::ReportCompanies
