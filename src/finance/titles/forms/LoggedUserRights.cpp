#include "finance/titles/forms/LoggedUserRights.h"

#include "users/TConfigModulos.h"

namespace kv::finance::titles {

namespace {

users::TConfigModulos doUsuario()
{
    users::TConfigModulos direitos;
    direitos.Usuario = users::configModulos().Usuario;
    direitos.Programa = users::configModulos().Programa;
    return direitos;
}
}  // namespace

users::Rights direitosDoMenu(const QString& menu, const QString& form)
{
    users::TConfigModulos direitos = doUsuario();
    direitos.NomeMenu = menu;
    direitos.NomeForm = form;
    direitos.CarregarPermissoesMenu();
    return direitos;
}

users::Rights direitosDoForm(const QString& form)
{
    users::TConfigModulos direitos = doUsuario();
    direitos.NomeForm = form;
    direitos.CarregarPermissoesForm();
    return direitos;
}

}  // namespace kv::finance::titles
