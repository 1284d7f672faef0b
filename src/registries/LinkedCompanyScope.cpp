/*
 * Switches two visibility flags of the logged-in user on at construction and puts the saved values
 * back at destruction. The flags are shared user state, so nested scopes must end in reverse
 * order, as local variables do.
 */
#include "registries/LinkedCompanyScope.h"

#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

namespace kv::registries {

namespace {

bool& flagDo(LinkedCompanyScope::Registro registro)
{
    users::TDadosUsuario& dados = users::loggedUser().dados();
    return registro == LinkedCompanyScope::Registro::CentrosDeCusto ? dados.EmpresaDepartamento
                                                                    : dados.EmpresaFornecedor;
}

}  // namespace

LinkedCompanyScope::LinkedCompanyScope(Registro registro) : registro_(registro)
{
    users::UserHolder& holder = users::loggedUser().holder();
    incluirVinculadas_ = holder.IncluirVinculadas;
    // The old values must be read before the flags are set below, or the destructor would restore
    // true.
    registroVinculado_ = flagDo(registro_);
    holder.IncluirVinculadas = true;
    flagDo(registro_) = true;
}

LinkedCompanyScope::~LinkedCompanyScope()
{
    users::loggedUser().holder().IncluirVinculadas = incluirVinculadas_;
    flagDo(registro_) = registroVinculado_;
}

}  // namespace kv::registries
