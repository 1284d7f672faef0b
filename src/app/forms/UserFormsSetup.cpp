/*
 * Fills the slots of the shared userAdminForms() object with lambdas that build a dialog on the
 * stack and run it with Executar(). The lambdas call users::daMoGer() when a slot is invoked, not
 * at installation, so installing touches no data set.
 */
#include "app/forms/UserFormsSetup.h"

#include "app/UserAdminForms.h"
#include "db/UiErrors.h"
#include "users/TDaMoGer.h"
#include "users/forms/TFrmCadGrupo.h"
#include "users/forms/TFrmCadUsuario.h"
#include "users/forms/TFrmDefinirSenha.h"
#include "users/forms/TfrmMenus.h"

namespace kv::app {

void installUserForms()
{
    UserAdminForms& forms = userAdminForms();
    forms.newUser = [] {
        db::runFromUi([] {
            users::TFrmCadUsuario form(*users::daMoGer()->QuUsuario);
            form.Executar();
        });
    };
    forms.newGroup = [] {
        db::runFromUi([] {
            users::TFrmCadGrupo form(*users::daMoGer()->QuGrupo, *users::daMoGer()->QuMenus);
            form.Executar();
        });
    };
    forms.setPassword = [](int usRegistro) {
        users::TFrmDefinirSenha form;
        // The user's code has to be in place before Executar() runs the dialog.
        form.CodUsuario = usRegistro;
        form.Executar();
    };
    forms.menuCatalogue = [] {
        db::runFromUi([] {
            users::TfrmMenus form(*users::daMoGer()->QuMenus);
            form.Executar();
        });
    };
}

}  // namespace kv::app
