#pragma once

#include <QList>
#include <QString>

#include <QVariantList>
#include <QVariantMap>

namespace kv::db {

class DataSet;

// The engine takes at most 1,500 values in one IN list: longer lists of keys
// are split into pieces of that size.
inline constexpr int kMaximoLista = 1500;
QList<QList<int>> PartesDaLista(const QList<int>& chaves, int maximo = kMaximoLista);

// The bound IN list of one piece: ":K0, :K1, ..." for the SQL text, each
// parameter set on the data set.
QString MarcadoresLista(int quantidade);
void VincularLista(DataSet& q, const QList<int>& parte);

// A condition that `coluna` is one of the values, each bound as a parameter
// named `prefixo` and a number, written as IN lists of at most `maximo`
// values joined by "or" and added to `params` (a text as a text of its own
// length). Whole numbers that follow one another, three or more, are one
// "between" instead. An empty list gives "1 = 0".
QString CondicaoEmLista(const QString& coluna, const QVariantList& valores, const QString& prefixo,
                        QVariantMap& params, int maximo = kMaximoLista);

}  // namespace kv::db
