#pragma once

#include "common/BuscaEndereco.h"

namespace kv::app {

class TFrmDuplicado;

// The choice that the postal-code lookup offers when several addresses match:
// the rows go to the address-choice dialog, shown modally; true when the user
// confirmed with "&OK", the chosen row then current. With no dialog given,
// the program's one instance.
BuscaEndereco::Escolha escolhaPorFrmDuplicado(TFrmDuplicado* dialog = nullptr);

}  // namespace kv::app
