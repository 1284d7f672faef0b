#pragma once

#include <QString>

namespace kv::finance::bank {

// A payable title is settled in its own company, whichever company the
// workstation is in; the logged user must be allowed to work in that company.
// Whether he is: one of his companies (all of them when none is listed).
bool podeBaixarNaEmpresa(const QString& empresa);
// "Este Usuário não tem direito de acessar esta empresa!"
QString textoSemDireitoNaEmpresa();

}  // namespace kv::finance::bank
