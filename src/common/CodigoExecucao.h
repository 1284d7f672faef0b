#pragma once

#include <QString>

namespace kv {

// The run code of this program instance (CodigoExecucao): decimal digits
// drawn once from the database generator GEN_CODIGO_EXECUCAO on the main
// connection, the first time it is asked for, and kept until the program
// ends, so instances running at the same time never share one. Throws
// db::DatabaseError when it cannot be drawn.
QString CodigoExecucao();

// Forgets the code, so the next call draws a new one (tests; a new login).
void EsquecerCodigoExecucao();

}  // namespace kv
