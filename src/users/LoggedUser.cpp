/*
 * Holds id_ and incluirVinculadas_ as the single storage and points the Usuario fields of rights_,
 * holder_ and the data object at id_, so setId() reaches them without copying. menuRights(),
 * formRights() and windowRights() fill a local TConfigModulos instead, leaving rights_ as it was.
 * The data object is built on first use and then reused.
 */
#include "users/LoggedUser.h"

#include "platform/AppPaths.h"
#include "users/LoginService.h"
#include "users/RightsBoxLayout.h"
#include "users/RightsQueries.h"
#include "users/TDadosUsuario.h"

namespace kv::users {

LoggedUser::LoggedUser()
{
    rights_.Usuario.bind(id_);
    bind(holder_);
}

void LoggedUser::bind(UserHolder& holder)
{
    holder.Usuario.bind(id_);
    holder.IncluirVinculadas.bind(incluirVinculadas_);
}

// Defined here because destroying the unique_ptr needs the complete TDadosUsuario, which the
// header only forward-declares.
LoggedUser::~LoggedUser() = default;

QString LoggedUser::programa() const
{
    return programa_.isEmpty() ? moduleCode() : programa_;
}

void LoggedUser::setPrograma(const QString& programa)
{
    programa_ = programa.trimmed().toUpper();
}

void LoggedUser::logIn(int id, const QString& programa)
{
    setId(id);
    setPrograma(programa);
}

TConfigModulos LoggedUser::menuRights(const QString& nomeMenu) const
{
    TConfigModulos snapshot;
    snapshot.Usuario = id_;
    snapshot.NomeMenu = nomeMenu;
    snapshot.CarregarPermissoesMenu();
    return snapshot;
}

LoggedUser::WindowRights LoggedUser::windowRights(const QString& nomeForm) const
{
    WindowRights w;
    if (id_ == kSuperUsuario) {
        w.rights = {true, true, true, true, true, true, true};
        w.meTipo = 1;
        w.found = true;
        return w;
    }
    // The program the process's rights holder reads.
    TConfigModulos programa;
    programa.Usuario = id_;
    programa.Programa = rights_.Programa;
    const auto rows = users::formRights(programa.programaForm(), nomeForm.toUpper(), id_);
    if (rows.empty())
        return w;
    w.found = true;
    // With several rows the last one decides; the flags of the others are not merged.
    w.rights = granted(rows.back().flags);
    w.meTipo = rows.back().meTipo;
    if (w.meTipo != 1) {
        const RightsBoxLayout offered = RightsBoxLayout::forItem(w.meTipo, nomeForm.toUpper());
        // The boxes in the editor's order: Visivel, Habilitado, Incluir, Editar, Excluir, ...
        bool* const acoes[] = {&w.rights.Incluir, &w.rights.Editar, &w.rights.Excluir};
        // Box i + 2 skips Visivel and Habilitado: i = 0 tests box 2 (Incluir), i = 2 tests box 4
        // (Excluir). The "or" only adds, so a right already granted stays.
        for (int i = 0; i < 3; ++i)
            if (!offered.enabled[std::size_t(i + 2)])
                *acoes[i] = *acoes[i] || w.rights.Enable;
    }
    return w;
}

TConfigModulos LoggedUser::formRights(const QString& nomeForm) const
{
    TConfigModulos snapshot;
    snapshot.Usuario = id_;
    snapshot.NomeForm = nomeForm;
    snapshot.CarregarPermissoesForm();
    return snapshot;
}

TDadosUsuario& LoggedUser::dados()
{
    if (!dados_) {
        dados_ = std::make_unique<TDadosUsuario>(&holder_);
        dados_->Usuario.bind(id_);
    }
    return *dados_;
}

LoggedUser::Empresas LoggedUser::empresas()
{
    TDadosUsuario& user = dados();
    user.PegarEmpresas();  // reloads the user and fills TodasEmpresas and Empresas
    return {user.TodasEmpresas, user.Empresas};
}

QStringList LoggedUser::vendedores()
{
    TDadosUsuario& user = dados();
    user.PegarVendedores();
    return user.Vendedores;
}

bool LoggedUser::supervisor()
{
    return LoginService::membroSupervisores(id_);
}

LoggedUser::State LoggedUser::state() const
{
    // programa_ is stored raw, not through programa(), so an unset program is restored as unset.
    return {id_, programa_, incluirVinculadas_, rights_};
}

void LoggedUser::restore(const State& state)
{
    // Goes first because the bound Usuario writes through to id_; the next line then gives id_ the
    // saved id, whatever the snapshot carried.
    rights_ = state.rights;
    id_ = state.id;
    programa_ = state.programa;
    incluirVinculadas_ = state.incluirVinculadas;
}

LoggedUser& loggedUser()
{
    static LoggedUser instance;
    return instance;
}

}  // namespace kv::users
