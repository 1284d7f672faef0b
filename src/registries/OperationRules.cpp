/*
 * Normalises typed operation and title-type codes, decides how a new operation starts its
 * receivables integration and checks a stamp's sequence. Two methods read the database for a
 * company: one derives the next entry code, the other fetches the setting that integracaoInicial
 * interprets.
 */
#include "registries/OperationRules.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// Four is a minimum width: 12 gives "0012", while 12345 stays "12345".
QString quatro(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

}  // namespace

QString OperationRules::codigoOperacao(const QString& digitado)
{
    bool ok = false;
    const int n = digitado.trimmed().toInt(&ok);
    return ok ? quatro(n) : QStringLiteral("0001");
}

QString OperationRules::codigoTipo(const QString& digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty())
        return QString();
    bool ok = false;
    const int n = t.toInt(&ok);
    return quatro(ok ? n : 0);
}

OperationRules::Integracao OperationRules::integracaoInicial(const QVariant& coVendasFin, bool caixaMarcada)
{
    Integracao r;
    if (coVendasFin.isNull() || !coVendasFin.isValid()) {
        // With no setting the box keeps its state, and naNota stays null so that the caller leaves
        // the choice alone.
        r.integra = caixaMarcada;
        return r;
    }
    r.integra = true;
    r.naNota =
        coVendasFin.toString().trimmed() == QLatin1String("1") ? QStringLiteral("N") : QStringLiteral("S");
    return r;
}

bool OperationRules::sequenciaCarimboValida(const QVariant& valor)
{
    // The sequence is optional, so an empty value passes; otherwise 0 and 5 are both accepted, and
    // 6 or text is not.
    if (valor.isNull() || !valor.isValid() || valor.toString().trimmed().isEmpty())
        return true;
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 5;
}

QString OperationRules::proximoCodigoEntrada(const QString& empresa)
{
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select Max(oe_codigo) as codigo from opentrada\nwhere cecodemp = :cecodemp"),
        [&](const QString&) -> std::optional<QVariant> { return empresa; });
    // MAX over no rows still returns one row holding null, hence the null test besides the missing
    // row.
    if (!db::nextRow(q) || q.value(0).isNull())
        return QStringLiteral("0001");
    bool ok = false;
    const int n = q.value(0).toString().trimmed().toInt(&ok);
    // A highest code of "0041" gives "0042".
    return ok ? quatro(n + 1) : QStringLiteral("0001");
}

QVariant OperationRules::vendasFin(const QString& empresa)
{
    QSqlQuery q = db::executeStatement(
        db::connection(), QStringLiteral("select CO_VENDASFIN from codigos where cecodemp = :Data1"),
        [&](const QString&) -> std::optional<QVariant> { return empresa; });
    // Blank text is turned into null too, so integracaoInicial does not take it for a setting.
    if (!db::nextRow(q) || q.value(0).isNull() || q.value(0).toString().trimmed().isEmpty())
        return QVariant();
    return q.value(0).toString().trimmed();
}

}  // namespace kv::registries
