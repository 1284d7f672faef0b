/*
 * Normalises typed tax codes and looks them up in their tables, one query per call and with
 * nothing cached. The ICMS lookups share one row reader and the description lookups share another.
 * Both readers take columns by position, so each select list has to keep its order. An empty
 * optional stands for a blank code as well as for one that is not found.
 */
#include "registries/TaxSituationLookups.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// The code is trimmed before it is bound. A row whose description is null still counts as found
// and gives an empty string, which differs from the empty optional of a missing row.
std::optional<QString> descricao(const QString& sql, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = executarComValores(sql, {{QStringLiteral("C"), codigo.trimmed()}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

std::optional<TaxSituationLookups::Icms> icmsDe(QSqlQuery q)
{
    if (!db::nextRow(q))
        return std::nullopt;
    TaxSituationLookups::Icms r;
    r.registro = q.value(0).toInt();
    r.descricao = q.value(1).toString().trimmed();
    // Just "S" after trimming turns the flag on; null, blank or another letter leaves it false.
    r.substituicao = q.value(2).toString().trimmed() == QLatin1String("S");
    r.codigo = q.value(3).toString().trimmed();
    return r;
}

}  // namespace

QString TaxSituationLookups::codigoNumerico(const QString& digitado, int largura)
{
    bool ok = false;
    // Reading the text as a number drops zeros already typed, so "04" and "4" give the same
    // result.
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    return StrZero(ok ? n : 0, largura);
}

QString TaxSituationLookups::codigoCompletado(const QString& digitado, int largura)
{
    return PreencherZerosEsquerda(digitado.trimmed(), largura);
}

std::optional<TaxSituationLookups::Icms> TaxSituationLookups::icms(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    return icmsDe(executarComValores(QStringLiteral("select RTC_REGISTRO, RTC_DESCRICAO, SUBSTITUICAO, "
                                                    "RTC_CODIGO from ICMSTRIB where RTC_CODIGO = :C"),
                                     {{QStringLiteral("C"), codigo.trimmed()}}));
}

std::optional<TaxSituationLookups::Icms> TaxSituationLookups::icmsPorRegistro(const QVariant& registro)
{
    // Text that is no number converts to 0 and is turned away here too, without a query.
    if (registro.isNull() || registro.toInt() <= 0)
        return std::nullopt;
    return icmsDe(executarComValores(
        QStringLiteral("select RTC_REGISTRO, RTC_DESCRICAO, SUBSTITUICAO, RTC_CODIGO from ICMSTRIB "
                       "where RTC_REGISTRO = :R"),
        {{QStringLiteral("R"), registro.toInt()}}));
}

std::optional<QString> TaxSituationLookups::ipi(const QString& codigo)
{
    return descricao(QStringLiteral("select RTI_DESCRICAO from IPITRIB where RTI_CODIGO = :C"), codigo);
}

std::optional<QString> TaxSituationLookups::pisCofins(const QString& codigo)
{
    return descricao(QStringLiteral("select RTP_DESCRICAO from PISCOFINSTRIB where RTP_CODIGO = :C"), codigo);
}

std::optional<QString> TaxSituationLookups::cest(const QString& codigo)
{
    // The cast delivers the description as ordinary text of at most 200 characters; a longer one
    // is cut. The alias C and the bound value :C are unrelated names.
    return descricao(QStringLiteral("select cast(substring(C.DES_CEST from 1 for 200) as varchar(200)) "
                                    "from TAB_CEST C where C.COD_CEST = :C"),
                     codigo);
}

std::optional<QString> TaxSituationLookups::enquadramentoIpi(const QString& codigo)
{
    return descricao(QStringLiteral("select cast(substring(en_descricao from 1 for 200) as varchar(200)) "
                                    "from tab_enquadramento_ipi where EN_CODIGO = :C"),
                     codigo);
}

}  // namespace kv::registries
