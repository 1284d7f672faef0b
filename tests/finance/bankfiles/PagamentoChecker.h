#pragma once

// The tests' own reading of the payment files of banks 341 (240 positions)
// and 237 (500 positions), apart from the writers: line lengths, CR LF after
// every line, Windows-1252, the numeric fields of the frame, and every count,
// sum and sequence recomputed from the details.

#include <QByteArray>
#include <QStringList>

namespace kv::finance::bankfiles::test {

struct Verificacao {
    QStringList linhas;  // decoded, without line ends
    QStringList erros;   // empty for a sound file
};

Verificacao verificar341(const QByteArray& bytes);
Verificacao verificar237(const QByteArray& bytes);

}  // namespace kv::finance::bankfiles::test
