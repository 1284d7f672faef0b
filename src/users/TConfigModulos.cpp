#include "users/TConfigModulos.h"

#include "users/LoggedUser.h"
#include "users/ProgramaAtual.h"
#include "users/RightsQueries.h"

namespace kv::users {

namespace {
bool granted(const QString& flag)
{
    return flag == QLatin1String("S");
}
}  // namespace

QString TConfigModulos::programaForm() const
{
    return Programa.isEmpty() ? programaAtual() : Programa.toUpper();
}

QString TConfigModulos::programaMenu() const
{
    const QString programa = programaForm();
    return programa == QLatin1String("KVM01") ? QStringLiteral("KVMARLO") : programa;
}

void TConfigModulos::CarregarPermissoesMenu()
{
    if (Usuario == kSuperUsuario) {
        Incluir = Editar = Excluir = Localizar = Visible = Enable = true;
        return;
    }
    const auto rows = menuRights(programaMenu(), NomeMenu.toUpper(), Usuario);
    Incluir = Editar = Excluir = Localizar = VisualizaLog = Visible = Enable = false;
    // Rows come by ME_CODIGO, then GU_PRIORIDADE descending: the last one decides.
    for (const RightsRow& row : rows) {
        Visible = granted(row.visible);
        Enable = granted(row.enable);
        Incluir = granted(row.incluir);
        Editar = granted(row.editar);
        Excluir = granted(row.excluir);
        Localizar = granted(row.localizar);
        VisualizaLog = granted(row.visualizaLog);
    }
}

void TConfigModulos::CarregarPermissoesForm()
{
    if (Usuario == kSuperUsuario) {
        Incluir = Editar = Excluir = Localizar = VisualizaLog = true;
        return;
    }
    const auto rows = formRights(programaForm(), NomeForm.toUpper(), Usuario);
    Incluir = Editar = Excluir = Localizar = VisualizaLog = false;
    for (const RightsRow& row : rows) {
        Incluir = granted(row.incluir);
        Editar = granted(row.editar);
        Excluir = granted(row.excluir);
        Localizar = granted(row.localizar);
        VisualizaLog = granted(row.visualizaLog);
    }
}

TConfigModulos& configModulos()
{
    return loggedUser().rights();
}

}  // namespace kv::users
