/*
 * Fills four slots of the shared UserAdminForms registry with functions that build a form on the
 * stack and run it. The two properties slots are set in UserManagerProgram::start, because those
 * forms take the main window as parent. daMoGer() is dereferenced when a slot runs, so the data
 * module must exist by then, not at installation.
 */
#include "app/UserFormsSetup.h"

#include "app/TDaMoGer.h"
#include "app/UserAdminForms.h"
#include "db/UiErrors.h"
#include "users/TFrmCadGrupo.h"
#include "users/TFrmCadUsuario.h"
#include "users/TFrmDefinirSenha.h"
#include "users/TfrmMenus.h"

namespace kv::app {

void installUserForms()
{
    UserAdminForms& forms = userAdminForms();
    forms.newUser = [] {
        db::runFromUi([] {
            users::TFrmCadUsuario form(*daMoGer()->QuUsuario);
            form.Executar();
        });
    };
    forms.newGroup = [] {
        db::runFromUi([] {
            users::TFrmCadGrupo form(*daMoGer()->QuGrupo, *daMoGer()->QuMenus);
            form.Executar();
        });
    };
    forms.setPassword = [](int usRegistro) {
        users::TFrmDefinirSenha form;
        form.CodUsuario = usRegistro;
        form.Executar();
    };
    forms.menuCatalogue = [] {
        db::runFromUi([] {
            users::TfrmMenus form(*daMoGer()->QuMenus);
            form.Executar();
        });
    };
}

}  // namespace kv::app
