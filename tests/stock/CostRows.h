#pragma once

#include "db/DataSet.h"

#include <QString>
#include <QStringList>

namespace kv::test {

// The average cost rows of a product in a company, in their order, as
// "dd/MM HH:mm:ss=cost/invoice key" (key 0 for a row of no invoice).
inline QStringList linhasDeCusto(const QString& empresa, int produto)
{
    db::DataSet q(QStringLiteral("select CP_DATA, CP_CUSTOMEDIO, NF_REGISTRO from CUSTO_MEDIO_PRODUTO where "
                                 "CECODEMP = '%1' and PR_REGISTRO = %2 order by CP_DATA, CP_REGISTRO")
                      .arg(empresa)
                      .arg(produto));
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next())
        rows << q.field("CP_DATA").asDateTime().toString("dd/MM HH:mm:ss") + "=" +
                    q.field("CP_CUSTOMEDIO").asDecimal().toString(2) + "/" +
                    QString::number(q.field("NF_REGISTRO").asInteger());
    return rows;
}

}  // namespace kv::test
