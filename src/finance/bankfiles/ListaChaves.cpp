#include "finance/bankfiles/ListaChaves.h"

#include "db/DataSet.h"

#include <QStringList>

namespace kv::finance::bankfiles {

QList<QList<int>> PartesDaLista(const QList<int>& chaves, int maximo)
{
    QList<QList<int>> partes;
    for (int i = 0; i < chaves.size(); i += maximo)
        partes << chaves.mid(i, maximo);
    return partes;
}

QString MarcadoresLista(int quantidade)
{
    QStringList m;
    for (int i = 0; i < quantidade; ++i)
        m << QStringLiteral(":K%1").arg(i);
    return m.join(QStringLiteral(", "));
}

void VincularLista(db::DataSet& q, const QList<int>& parte)
{
    for (int i = 0; i < parte.size(); ++i)
        q.setParam(QStringLiteral("K%1").arg(i), parte[i]);
}

}  // namespace kv::finance::bankfiles
