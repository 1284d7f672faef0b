#pragma once

#include <QString>

namespace kv::nfe {

// The text of an authority return code ("cStat"); a code the table does not
// hold (999 included) gives "Rejeição (999): Erro não catalogado".
QString DescricaoRetorno(int codigo);
int quantidadeDescricoesRetorno();

}  // namespace kv::nfe
