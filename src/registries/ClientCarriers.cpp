#include "registries/ClientCarriers.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::registries {

QList<int> ClientCarriers::vinculadas(const QString& empresa, int cliente)
{
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select TR_REGISTRO from CLIENTES_X_TRANSP where CECODEMP = :E and CFCODIGO = :C "
                       "order by TR_REGISTRO"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
                return empresa;
            if (nome.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
                return cliente;
            return std::nullopt;
        });
    QList<int> chaves;
    while (q.next())
        chaves << q.value(0).toInt();
    return chaves;
}

}  // namespace kv::registries
