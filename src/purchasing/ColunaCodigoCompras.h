#pragma once

#include <QString>

namespace kv::purchasing {

// The PRODUTOS column the current company's purchases code kind shows
// ("0"/"1" PR_CODIGO, "2".."4" the access keys, "5" the bar code; any other
// kind PR_CODIGO). Only these fixed names ever come out, so the result may be
// put into a statement's text.
QString colunaCodigoCompras();

}  // namespace kv::purchasing
