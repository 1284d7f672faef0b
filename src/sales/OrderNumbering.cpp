#include "sales/OrderNumbering.h"

#include "common/DocumentSequence.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"

#include <algorithm>

namespace kv::sales {

namespace {

const QString kKindPedido = QStringLiteral("PEDIDOVENDAS");
const QString kKindContrato = QStringLiteral("CONTRATOLOCACAO");

qint64 asNumber(const QVariant& v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qint64 maiorNumeroGravado(const QString& empresa, const QString& sufixo)
{
    QString sql = QStringLiteral("select max(PV_NUMERO) from PEDIDOVENDAS where CECODEMP = :E");
    QVariantMap params{{QStringLiteral("E"), empresa}};
    if (!sufixo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and SUFIXO = :S");
        params.insert(QStringLiteral("S"), sufixo);
    }
    return asNumber(readValue(sql, params));
}

qint64 sortear(db::UnitOfWork& work, const QString& empresa, const QString& serie, const QString& kind,
               qint64 candidato)
{
    if (!work.isActive())
        throw db::DatabaseError(QStringLiteral("The unit of work is no longer open"));
    const qint64 ultimo = DocumentSequence(kind).last(work, empresa, serie);
    return asNumber(readValue(QStringLiteral("execute procedure KV_DRAW_DOCUMENT_NUMBER :E, :S, :K, :N"),
                              {{QStringLiteral("E"), empresa},
                               {QStringLiteral("S"), serie},
                               {QStringLiteral("K"), kind},
                               {QStringLiteral("N"), std::max(candidato, ultimo + 1)}}));
}

}  // namespace

int numeroPrevistoPedido(const QString& empresa, const QString& sufixo)
{
    return int(maiorNumeroGravado(empresa, sufixo) + 1);
}

int sortearNumeroPedido(db::UnitOfWork& work, const QString& empresa, const QString& sufixo)
{
    const QString serie = sufixo.trimmed().isEmpty() ? QStringLiteral("") : sufixo;
    return int(sortear(work, empresa.isNull() ? QStringLiteral("") : empresa, serie, kKindPedido,
                       maiorNumeroGravado(empresa, sufixo) + 1));
}

QString proximoContrato()
{
    const QString ultimo =
        readValue(QStringLiteral("select first 1 PV_LOC_NUMCONTRATO as NUMCONTRATO from PEDIDOVENDAS "
                                 "where PV_LOC_NUMCONTRATO is not null order by PV_REGISTRO desc"))
            .toString()
            .trimmed();
    bool ok = false;
    const qint64 n = ultimo.toLongLong(&ok);
    if (ultimo.isEmpty() || !ok)
        return QStringLiteral("1");
    return QString::number(n + 1);
}

QString sortearContrato(db::UnitOfWork& work, const QString& proposto)
{
    qint64 candidato = std::max<qint64>(asNumber(proposto), asNumber(proximoContrato()));
    return QString::number(
        sortear(work, QStringLiteral(""), QStringLiteral(""), kKindContrato, std::max<qint64>(candidato, 1)));
}

}  // namespace kv::sales
