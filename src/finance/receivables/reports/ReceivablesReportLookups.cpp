/*
 * Finds one record for a code typed in a report form and returns its key, code and description.
 * Each function selects from a single table under the aliases REGISTRO, CODIGO and DESCRICAO, and
 * primeiro turns the first row into an Achado by those names. No match gives an empty optional, as
 * does text that is not a number where the code must be an integer.
 */
#include "finance/receivables/reports/ReceivablesReportLookups.h"

#include "finance/receivables/reports/ReceivableReportBase.h"

namespace kv::finance::receivables::ReceivablesReportLookups {

namespace {

// Copies the fields out of the local list before it goes away. A null key becomes 0 and a null
// text becomes empty.
std::optional<Achado> primeiro(ReportStatement& s)
{
    const QList<QVariantMap> ls = lerLinhas(s);
    if (ls.isEmpty())
        return std::nullopt;
    const QVariantMap& l = ls.first();
    return Achado{l.value(QStringLiteral("REGISTRO")).toInt(),
                  l.value(QStringLiteral("CODIGO")).toString().trimmed(),
                  l.value(QStringLiteral("DESCRICAO")).toString().trimmed()};
}

}  // namespace

std::optional<Achado> empresa(const QString& codigo)
{
    // A company is identified by its code, so registro is a constant 0 here and cannot serve as a
    // key.
    ReportStatement s;
    s << QStringLiteral("select 0 as REGISTRO, CECODEMP as CODIGO, EM_RAZAO as DESCRICAO from EMPRESAS where "
                        "CECODEMP = ") +
             s.valor(codigo.trimmed());
    return primeiro(s);
}

std::optional<Achado> clientePorReduzido(const QString& reduzido)
{
    ReportStatement s;
    // Several clients may match the same short code; the order by makes the pick repeatable,
    // taking the lowest CFCODIGO.
    s << QStringLiteral("select first 1 CFCODIGO as REGISTRO, CL_REDUZIDO as CODIGO, CL_RAZAO as DESCRICAO "
                        "from CLIENTES "
                        "where CL_REDUZIDO = ") +
             s.valor(reduzido.trimmed())
      << QStringLiteral("order by CFCODIGO");
    return primeiro(s);
}

std::optional<Achado> contaPorCodigo(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    // Empty text and text such as "12a" end here without a query.
    if (!ok)
        return std::nullopt;
    ReportStatement s;
    // In SQL, joining text to a null gives null, so coalesce keeps the prefix when the account has
    // no number. After the trim the result is then "Conta:".
    s << QStringLiteral("select first 1 CT_REGISTRO as REGISTRO, CT_CODIGO as CODIGO, 'Conta: ' || "
                        "coalesce(CT_CONTA, '') "
                        "as DESCRICAO from CONTAS where CT_CODIGO = ") +
             s.valor(c)
      << QStringLiteral("order by CT_REGISTRO");
    return primeiro(s);
}

std::optional<Achado> contaPorRegistro(int registro)
{
    ReportStatement s;
    // Number 1234 with digit 5 gives "Conta: 1234-5".
    s << QStringLiteral("select CT_REGISTRO as REGISTRO, CT_CODIGO as CODIGO, 'Conta: ' || "
                        "coalesce(CT_CONTA, '') || '-' "
                        "|| coalesce(CT_DIG, '') as DESCRICAO from CONTAS where CT_REGISTRO = ") +
             s.valor(registro);
    return primeiro(s);
}

std::optional<Achado> tipoPorCodigo(const QString& codigo)
{
    ReportStatement s;
    s << QStringLiteral("select first 1 TP_REGISTRO as REGISTRO, TP_CODIGO as CODIGO, TP_DESCRICAO as "
                        "DESCRICAO from TIPOS "
                        "where TP_CODIGO = ") +
             s.valor(codigo.trimmed())
      << QStringLiteral("order by TP_REGISTRO");
    return primeiro(s);
}

std::optional<Achado> receita(const QString& codigo)
{
    QString digitos = codigo;
    // "012.345" becomes "012345" and is split into 12 and 345. The group needs its leading zeros:
    // "12.345" would split into 123 and 45. A missing or unreadable half counts as 0, and
    // characters after the sixth are ignored.
    digitos.remove(QLatin1Char('.'));
    digitos = digitos.trimmed();
    ReportStatement s;
    s << QStringLiteral(
             "select first 1 RE_REGISTRO as REGISTRO, RE_COD1 as CODIGO, RE_DESC1 as DESCRICAO from RECEITAS "
             "where RE_COD1 = %1 and RE_COD2 = %2")
             .arg(s.valor(digitos.left(3).trimmed().toInt()), s.valor(digitos.mid(3, 3).trimmed().toInt()))
      << QStringLiteral("order by RE_REGISTRO");
    return primeiro(s);
}

std::optional<Achado> atividade(const QString& codigo)
{
    ReportStatement s;
    // As with companies, the code itself is the key and registro is 0.
    s << QStringLiteral("select 0 as REGISTRO, AT_CODIGO as CODIGO, AT_DESCRICAO as DESCRICAO from ATIVIDADE "
                        "where AT_CODIGO = ") +
             s.valor(codigo.trimmed());
    return primeiro(s);
}

std::optional<Achado> centroCusto(const QString& codigo, const QString& empresa)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    ReportStatement s;
    // The code is matched within one company, so the same number in another company is not
    // returned.
    s << QStringLiteral(
             "select first 1 DE_REGISTRO as REGISTRO, DE_CODIGO as CODIGO, DE_DESCRICAO as DESCRICAO "
             "from DEPARTAMENTOS where DE_CODIGO = %1 and CECODEMP = %2")
             .arg(s.valor(c), s.valor(empresa.trimmed()));
    return primeiro(s);
}

}  // namespace kv::finance::receivables::ReceivablesReportLookups
