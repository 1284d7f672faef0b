#pragma once

#include <QString>

#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection::RetornoArquivo {

// Reads a bank's return file of collection into `lido`: the layout from the
// header's length (240 or 400 characters), the bank from the header (CNAB
// 240: positions 1 to 3; CNAB 400: 77 to 79), the records by the bank's
// module. Throws on a file that cannot be opened or recognised, or on the
// module's error, keeping the records read before it.
void Ler(const QString& caminho, RetornoLido& lido);

}  // namespace kv::finance_collection::RetornoArquivo
