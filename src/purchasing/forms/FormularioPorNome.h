#pragma once

#include <QString>

namespace kv::purchasing {

// Opens the form of that class when it is registered; otherwise tells the
// user that `descricao` (what the form does) is not in this version yet.
void abrirFormularioPorNome(const QString& classe, const QString& descricao);

}  // namespace kv::purchasing
