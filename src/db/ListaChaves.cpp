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

namespace {

bool ehInteiro(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Runs of consecutive whole numbers shorter than this stay in the IN list.
constexpr qsizetype kMenorSequencia = 3;

// The values as IN lists of at most `maximo`, their parameters named from
// `prefixo` and `primeiro` on.
void listasIn(const QString& coluna, const QVariantList& valores, const QString& prefixo, int primeiro,
              QVariantMap& params, int maximo, QStringList& partes)
{
    for (qsizetype i = 0; i < valores.size(); i += maximo) {
        QStringList marcadores;
        for (qsizetype j = i; j < std::min<qsizetype>(valores.size(), i + maximo); ++j) {
            const QString nome = prefixo + QString::number(primeiro + j);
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
}

}  // namespace

QString CondicaoEmLista(const QString& coluna, const QVariantList& valores, const QString& prefixo,
                        QVariantMap& params, int maximo)
{
    if (valores.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList partes;
    if (!std::all_of(valores.begin(), valores.end(), ehInteiro)) {
        listasIn(coluna, valores, prefixo, 0, params, maximo, partes);
    } else {
        // The engine tests a row against every value of an IN list in turn,
        // so reading n keys through one costs n x n comparisons. Whole
        // numbers that follow one another are asked as a range instead,
        // which the index reads in one walk and a row answers in two.
        QList<qint64> chaves;
        for (const QVariant& v : valores)
            chaves << v.toLongLong();
        std::sort(chaves.begin(), chaves.end());
        chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
        QVariantList avulsos;
        int nomeado = 0;
        for (qsizetype i = 0; i < chaves.size();) {
            qsizetype fim = i;
            while (fim + 1 < chaves.size() && chaves[fim + 1] == chaves[fim] + 1)
                ++fim;
            if (fim - i + 1 >= kMenorSequencia) {
                const QString de = prefixo + QString::number(nomeado++);
                const QString ate = prefixo + QString::number(nomeado++);
                params.insert(de, chaves[i]);
                params.insert(ate, chaves[fim]);
                partes << QStringLiteral("%1 between :%2 and :%3").arg(coluna, de, ate);
            } else {
                for (qsizetype k = i; k <= fim; ++k)
                    avulsos << chaves[k];
            }
            i = fim + 1;
        }
        listasIn(coluna, avulsos, prefixo, nomeado, params, maximo, partes);
    }
    return partes.size() == 1 ? partes.first() : QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

}  // namespace kv::db
