#pragma once

// The tests' own reading of the CNAB 240 payment files of banks 033 and 001,
// transcribed from the banks' layout tables apart from the writers: every
// record is parsed back field by field, numeric fields must hold digits, and
// the counters and sums of each batch and of the file are recomputed.

#include "platform/Decimal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kv::finance::bankfiles::test {

struct Campo {
    const char* nome;
    int de, ate;
    char tipo;  // 'N' digits, 'A' text, 'B' digits or all blanks
};

using Registro = QMap<QString, QString>;

// One file as the checker reads it.
struct ArquivoLido {
    QList<Registro> registros;  // every line, fields by name ("tipo", "segmento" always there)
    QStringList erros;          // what does not hold; empty for a sound file

    // The records of one kind: "0", "1", "5", "9", or "3J", "3O", "3A", "3B".
    QList<Registro> de(const QString& tipo) const;
};

// Reads a file's bytes of bank "033" or "001".
ArquivoLido lerArquivo(const QByteArray& bytes, const QString& banco);

}  // namespace kv::finance::bankfiles::test
