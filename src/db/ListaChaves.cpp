#include "db/ListaChaves.h"

#include "db/DataSet.h"

#include <QStringList>

#include <algorithm>

namespace kv::db {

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

void VincularLista(DataSet& q, const QList<int>& parte)
{
    for (int i = 0; i < parte.size(); ++i)
        q.setParam(QStringLiteral("K%1").arg(i), parte[i]);
}

QString CondicaoEmLista(const QString& coluna, const QVariantList& valores, const QString& prefixo,
                        QVariantMap& params, int maximo)
{
    if (valores.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList partes;
    for (qsizetype i = 0; i < valores.size(); i += maximo) {
        QStringList marcadores;
        for (qsizetype j = i; j < std::min<qsizetype>(valores.size(), i + maximo); ++j) {
            const QString nome = prefixo + QString::number(j);
            params.insert(nome, valores[j]);
            // A text longer than the column would make the engine refuse
            // the statement: it is compared as a text of its own length.
            if (valores[j].metaType() == QMetaType::fromType<QString>())
                marcadores << QStringLiteral("cast(:%1 as varchar(%2))")
                                  .arg(nome)
                                  .arg(std::max<qsizetype>(1, valores[j].toString().size()));
            else
                marcadores << QLatin1Char(':') + nome;
        }
        partes << coluna + QStringLiteral(" in (") + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return partes.size() == 1 ? partes.first() : QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

}  // namespace kv::db
