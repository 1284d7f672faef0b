#include "users/TConfigModulos.h"

#include "users/LoggedUser.h"
#include "users/ProgramaAtual.h"
#include "users/RightsQueries.h"

namespace kv::users {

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
    Rights& rights = *this;
    // Rows come by ME_CODIGO, then GU_PRIORIDADE descending: the last one
    // decides. Without a row the flags keep the previous load's values.
    for (const RightsRow& row : rows)
        rights = granted(row.flags);
}

void TConfigModulos::CarregarPermissoesForm()
{
    if (Usuario == kSuperUsuario) {
        Incluir = Editar = Excluir = Localizar = VisualizaLog = true;
        return;
    }
    const auto rows = formRights(programaForm(), NomeForm.toUpper(), Usuario);
    if (rows.empty())
        return;  // the flags keep the previous load's values
    Rights loaded;
    for (const RightsRow& row : rows)
        loaded = granted(row.flags);
    Incluir = loaded.Incluir;
    Editar = loaded.Editar;
    Excluir = loaded.Excluir;
    Localizar = loaded.Localizar;
    VisualizaLog = loaded.VisualizaLog;
}

TConfigModulos& configModulos()
{
    return loggedUser().rights();
}

}  // namespace kv::users
