#pragma once

#include "db/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kv::finance::reports {

// " AND COL IN (:Pn, ...)" for a filter list, its values bound by
// vincularIn; nothing for an empty list (no filter).
template <typename T>
QString filtroIn(const QString& coluna, const QString& prefixo, const QList<T>& valores)
{
    if (valores.isEmpty())
        return {};
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral(":%1%2").arg(prefixo).arg(i);
    return QStringLiteral(" AND %1 IN (%2)").arg(coluna, marcas.join(QStringLiteral(", ")));
}

template <typename T> void vincularIn(db::DataSet& q, const QString& prefixo, const QList<T>& valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("%1%2").arg(prefixo).arg(i), QVariant::fromValue(valores[i]));
}

}  // namespace kv::finance::reports
