#pragma once

#include <QList>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::reportgen {

// Finds the row of `dados` (a data set with T_Arquivo and TF_Campo, such as
// the dictionary view) for "ARQUIVO.CAMPO", ignoring letter case. A text
// without a point names no table and is not found. With `voltar` the data
// set returns to the row it was on; otherwise it stays on the found row.
bool LocalizarCampo(const QString& texto, db::DataSet& dados, bool voltar);

// A report field taken from the dictionary is as wide as its digits and
// decimals together.
int larguraDoCampoDoDicionario(int tamanho, int decimais);

// One item of a new cheque layout.
struct ItemPadraoDoCheque {
    int linha;
    int coluna;
    const char* titulo;
    int tamanho;
    const char* extenso;
};

// The six items every new cheque layout starts with.
QList<ItemPadraoDoCheque> itensPadraoDoCheque();

}  // namespace kv::reportgen
