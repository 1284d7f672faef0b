#include "app/SearchHooksSetup.h"

#include "common/ConfiguracaoGlobal.h"
#include "ui/SearchHooks.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"

namespace kv::app {

void installSearchHooks()
{
    ui::SearchHooks& hooks = ui::searchHooks();
    hooks.loadMenuRights = [](const QString& menuName) {
        users::TConfigModulos& rights = users::configModulos();
        rights.NomeMenu = menuName;
        rights.Formulario = nullptr;
        rights.CarregarPermissoesMenu();
        return ui::MenuRights{rights.Incluir,      rights.Editar,  rights.Excluir, rights.Localizar,
                              rights.VisualizaLog, rights.Visible, rights.Enable};
    };
    hooks.currentUser = [] {
        users::TDadosUsuario& user = users::dadosUsuario();
        ui::SearchUser result;
        result.id = users::configModulos().Usuario;
        user.PegarEmpresas();  // reloads the user and fills TodasEmpresas and Empresas
        result.todasEmpresas = user.TodasEmpresas;
        result.empresas = user.Empresas;
        return result;
    };
    hooks.selectedCompany = [] { return configuracaoGlobal().codigo; };
}

}  // namespace kv::app
