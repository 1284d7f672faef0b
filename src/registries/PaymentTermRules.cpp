#include "registries/PaymentTermRules.h"

#include "db/Statement.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries {

bool PaymentTermRules::parcelasValidas(const QVariant& quantidade)
{
    bool ok = false;
    const int n = quantidade.toString().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxParcelas;
}

int PaymentTermRules::proximoCodigo(QSqlDatabase db)
{
    try {
        QSqlQuery q = db::executeStatement(
            db, QStringLiteral("Select  MAX(CAST(FO_CODIGO as INTEGER))+1 as Proximo From FORMAPAGTO"));
        return q.next() ? q.value(0).toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

QStringList PaymentTermRules::inicios()
{
    return {QStringLiteral("1 - Direto"), QStringLiteral("2 - Fora Semana"),
            QStringLiteral("3 - Fora Dezena"), QStringLiteral("4 - Fora Quinzena"),
            QString::fromUtf8("5 - Fora Mês")};
}

QStringList PaymentTermRules::tratamentosDatas()
{
    return {QStringLiteral("1 - Permanece"), QStringLiteral("2 - Antecipa"), QStringLiteral("3 - Prorroga")};
}

}  // namespace kv::registries
