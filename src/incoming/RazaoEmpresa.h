#pragma once

#include <QString>

namespace kv::incoming {

// The legal name (EM_RAZAO) of the company with that code, as the incoming
// reports print it in their title; blank when there is none.
QString razaoDaEmpresa(const QString& codigo);

}  // namespace kv::incoming
