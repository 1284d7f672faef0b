/*
 * Gives a temporary rights holder the shared holder's user and program, loads the named form's
 * permissions into it and returns five of its flags as a plain value.
 */
#include "registries/forms/OwnRights.h"

#include "users/TConfigModulos.h"

#include <exception>

namespace kv::registries {

users::Rights direitosDoForm(const QString& formName)
{
    users::Rights r;
    try {
        users::TConfigModulos proprios;
        proprios.Usuario = users::configModulos().Usuario;
        proprios.Programa = users::configModulos().Programa;
        proprios.NomeForm = formName;
        proprios.CarregarPermissoesForm();
        // Reached only after a successful load, so a failure leaves the defaults.
        r.Incluir = proprios.Incluir;
        r.Editar = proprios.Editar;
        r.Excluir = proprios.Excluir;
        r.Localizar = proprios.Localizar;
        r.VisualizaLog = proprios.VisualizaLog;
    } catch (const std::exception&) {
        // No rights.
    }
    return r;
}

}  // namespace kv::registries
