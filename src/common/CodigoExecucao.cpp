/*
 * Draws a number from a database generator once and keeps its text under a mutex, which drawing
 * and forgetting both take.
 */
#include "common/CodigoExecucao.h"

#include "db/DataSet.h"
#include "db/Field.h"

#include <QMutex>

namespace kv {

namespace {

QMutex& trava()
{
    static QMutex m;
    return m;
}

QString& guardado()
{
    static QString codigo;
    return codigo;
}

}  // namespace

QString CodigoExecucao()
{
    QMutexLocker l(&trava());
    // If the query throws, the text stays empty and the next call draws again.
    if (guardado().isEmpty()) {
        db::DataSet q(QStringLiteral("select gen_id(GEN_CODIGO_EXECUCAO, 1) from RDB$DATABASE"));
        q.open();
        guardado() = QString::number(q.field(0).asInteger());
    }
    return guardado();
}

void EsquecerCodigoExecucao()
{
    QMutexLocker l(&trava());
    guardado().clear();
}

}  // namespace kv
