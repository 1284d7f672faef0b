#pragma once

#include "common/TGravaFiscal.h"

#include <optional>

namespace kv {

// A client or supplier of the main database as the tax-bookkeeping module's
// CF table takes it. `grupo` and `conta` are the accounting group and
// account the caller worked out (blank keeps a fiscal row's own). Empty
// when there is no such party; database errors reach the caller.
std::optional<TGravaFiscal> ClienteParaFiscal(int cfcodigo, const QString& grupo = {},
                                              const QString& conta = {});
std::optional<TGravaFiscal> FornecedorParaFiscal(int cfcodigo, const QString& grupo = {},
                                                 const QString& conta = {});

// Reads the party and writes it into the CF table of the selected company
// (TGravaFiscal::Gravar, which shows its own failures). False when the party
// does not exist.
bool CopiarClienteParaFiscal(int cfcodigo, const QString& grupo = {}, const QString& conta = {});
bool CopiarFornecedorParaFiscal(int cfcodigo, const QString& grupo = {}, const QString& conta = {});

}  // namespace kv
