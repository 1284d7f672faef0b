#pragma once

#include <QByteArray>
#include <QString>

namespace kv::paradox {

// Checks what the Paradox library would trust in a table or index file
// before the library reads it: every count, size and block number of the
// header against the file's own size, the fields against the record size,
// and the chain of data blocks (each block in the file, none visited twice).
// A file from outside with a damaged or hostile header would otherwise make
// the library read past its buffers or walk a block chain for ever.
// Empty when the file can be handed to the library; else what is wrong.
QString headerProblem(const QString& path);
// The same of a file's bytes already read whole.
QString headerProblem(const QByteArray& bytes);

}  // namespace kv::paradox
