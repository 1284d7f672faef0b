#pragma once

#include <QList>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::finance::bankfiles {

// The engine takes at most 1,500 values in one IN list: longer lists of keys
// are split into pieces of that size.
inline constexpr int kMaximoLista = 1500;
QList<QList<int>> PartesDaLista(const QList<int>& chaves, int maximo = kMaximoLista);

// The bound IN list of one piece: ":K0, :K1, ..." for the SQL text, each
// parameter set on the data set.
QString MarcadoresLista(int quantidade);
void VincularLista(db::DataSet& q, const QList<int>& parte);

}  // namespace kv::finance::bankfiles
