/*
 * Looks up the companies and accounts offered for the cash flow and adds up account balances. The
 * list queries build their company condition and its parameters together, then bind them through
 * one shared helper before opening. Account rows pass through a single reader, so the lookup by
 * code and the full list fill ContaFluxo alike. Balances come from a stored procedure on the
 * second connection, called once per account.
 */
#include "finance/reports/CashFlowLists.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/ListaChaves.h"
#include "db/StoredProcedure.h"

namespace kv::finance::reports {

// An empty part keeps its dash, so an account without a nickname reads like "12-3456--BANCO".
QString ContaFluxo::texto() const
{
    return QStringList{codigo, conta, apelido, banco}.join(QLatin1Char('-'));
}

namespace CashFlowLists {

namespace {

// Brings a typed number to the four-digit form used in the search: "7" becomes "0007". Text that
// is not a number is only trimmed, and longer numbers are not cut.
QString codigoEmpresaFluxo(const QString& digitado)
{
    bool ok = false;
    const int n = digitado.trimmed().toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : digitado.trimmed();
}

// Fills params with the names used in the returned text, so the same map must go to vincularFluxo
// before the query is opened. The codes are used as given, without the padding empresa applies.
QString condicaoEmpresasFluxo(const QString& coluna, const QStringList& empresas, QVariantMap& params)
{
    QVariantList valores;
    for (const QString& e : empresas)
        valores << e;
    return db::CondicaoEmLista(coluna, valores, QStringLiteral("EMP"), params);
}

void vincularFluxo(db::DataSet& q, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

ContaFluxo contaDaLinhaFluxo(const db::DataSet& q)
{
    ContaFluxo c;
    c.registro = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
    c.codigo = q.field(QStringLiteral("CT_CODIGO")).asString();
    c.conta = q.field(QStringLiteral("CT_CONTA")).asString().trimmed();
    c.apelido = q.field(QStringLiteral("CT_APELIDO_AGENCIA")).asString().trimmed();
    c.banco = q.field(QStringLiteral("BC_DESCRICAO")).asString().trimmed();
    c.empresa = q.field(QStringLiteral("CECODEMP")).asString();
    return c;
}

// Ends in WHERE, so a condition must follow. The LEFT JOIN keeps accounts whose bank is not found.
const char* const kContasFluxo =
    "SELECT C.CT_REGISTRO, C.CT_CODIGO, C.CT_CONTA, C.CT_APELIDO_AGENCIA, C.CECODEMP, B.BC_DESCRICAO"
    " FROM CONTAS C LEFT JOIN BANCOS B ON B.BC_CODIGO = C.BC_CODIGO WHERE ";

}  // namespace

std::optional<EmpresaFluxo> empresa(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    db::DataSet q(QStringLiteral("SELECT CECODEMP, EM_RAZAO FROM EMPRESAS WHERE CECODEMP = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), codigoEmpresaFluxo(codigo));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return EmpresaFluxo{q.field(QStringLiteral("CECODEMP")).asString(),
                        q.field(QStringLiteral("EM_RAZAO")).asString().trimmed()};
}

// The result follows the order of the codes in the table, not of the list passed in, and a code
// without a company is simply absent.
QList<EmpresaFluxo> empresas(const QStringList& codigos)
{
    QVariantMap params;
    db::DataSet q(QStringLiteral("SELECT CECODEMP, EM_RAZAO FROM EMPRESAS WHERE ") +
                  condicaoEmpresasFluxo(QStringLiteral("CECODEMP"), codigos, params) +
                  QStringLiteral(" ORDER BY CECODEMP"));
    vincularFluxo(q, params);
    q.open();
    QList<EmpresaFluxo> r;
    for (q.first(); !q.eof(); q.next())
        r << EmpresaFluxo{q.field(QStringLiteral("CECODEMP")).asString(),
                          q.field(QStringLiteral("EM_RAZAO")).asString().trimmed()};
    return r;
}

// A code that is not a number returns nothing without a query. When several of the companies have
// the same account code, the first by company and then by key wins.
std::optional<ContaFluxo> conta(const QString& codigo, const QStringList& empresas)
{
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    QVariantMap params;
    db::DataSet q(QLatin1String(kContasFluxo) + QStringLiteral("C.CT_CODIGO = :CODIGO AND ") +
                  condicaoEmpresasFluxo(QStringLiteral("C.CECODEMP"), empresas, params) +
                  QStringLiteral(" ORDER BY C.CECODEMP, C.CT_REGISTRO"));
    q.setParam(QStringLiteral("CODIGO"), numero);
    vincularFluxo(q, params);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return contaDaLinhaFluxo(q);
}

QList<ContaFluxo> contas(const QStringList& empresas)
{
    QVariantMap params;
    db::DataSet q(QLatin1String(kContasFluxo) +
                  condicaoEmpresasFluxo(QStringLiteral("C.CECODEMP"), empresas, params) +
                  QStringLiteral(" ORDER BY B.BC_DESCRICAO, C.CT_CODIGO"));
    vincularFluxo(q, params);
    q.open();
    QList<ContaFluxo> r;
    for (q.first(); !q.eof(); q.next())
        r << contaDaLinhaFluxo(q);
    return r;
}

// An account listed twice is counted twice, and an empty list gives 0.
Decimal saldoDasContas(const QList<int>& registros, const QDate& data)
{
    Decimal total;
    for (int registro : registros) {
        db::StoredProcedure sp(QStringLiteral("SP_SALDOCOMPENSADO"), db::kSecondConnection);
        sp.setParam(QStringLiteral("DATA"), QDateTime(data, QTime(0, 0)));
        sp.setParam(QStringLiteral("CONTA"), registro);
        sp.execute();
        const db::Field saldo = sp.output(QStringLiteral("SALDOFINAL"));
        // A null balance is skipped, so that account adds nothing and the others still count.
        if (!saldo.isNull())
            total = total + saldo.asDecimal();
    }
    return total;
}

}  // namespace CashFlowLists

}  // namespace kv::finance::reports
