#include "users/LoggedUser.h"

#include "platform/AppPaths.h"
#include "users/LoginService.h"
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
    return {id_, programa_, incluirVinculadas_, rights_};
}

void LoggedUser::restore(const State& state)
{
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
