#pragma once

// The statement helpers of the title routines belong to the shared title
// engine; the receivables code keeps calling them by their names here.
#include "finance/titles/TitleStatements.h"

namespace kv::finance::receivables {

using titles::atualizarLinha;
using titles::datarCancelamentos;
using titles::executarTitulos;
using titles::inserirLinha;
using titles::naTransacao;
using titles::primeiroValor;
using titles::textoDoErro;

}  // namespace kv::finance::receivables
