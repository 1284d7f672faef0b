#pragma once

#include <QString>

namespace kv::finance::titles {

// Records who entered a title the title services just wrote, which they
// leave to their callers: US_REGISTRO_LANCAMENTO of the title in `tabela`
// (FORTITULOS, CLITITULOS), null for no user (0 or less).
void registrarLancamento(const QString& tabela, int titulo, int usuario);

}  // namespace kv::finance::titles
