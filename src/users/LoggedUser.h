#pragma once

#include "users/TConfigModulos.h"
#include "users/UserHolder.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kv::users {

class TDadosUsuario;

// The user logged in to this process, the one source every reader takes him
// from: his id and program, his rights, his data object, the companies and
// sellers he may work with and whether he is a supervisor. The process-wide
// holders are views onto it: configModulos() is its rights holder,
// dadosUsuario() its data object, and the Usuario of both (and of
// frmUsuFiles()) is its id, so none of them can name another user.
class LoggedUser {
public:
    LoggedUser();
    ~LoggedUser();
    LoggedUser(const LoggedUser&) = delete;
    LoggedUser& operator=(const LoggedUser&) = delete;

    // US_REGISTRO of the user (kSuperUsuario for the super user); 0 before
    // anyone logged in.
    int id() const { return id_; }
    void setId(int id) { id_ = id; }

    // The program whose menu rights the process reads (ME_SISTEMA),
    // upper-cased; until the login sets it, the running executable's module
    // code.
    QString programa() const;
    void setPrograma(const QString& programa);

    // What an admitted login records.
    void logIn(int id, const QString& programa);

    // The process's rights holder: the rights its last loader read.
    TConfigModulos& rights() { return rights_; }
    // The user's rights on a menu item or a form, loaded into a snapshot of
    // the caller's own: the process's holder keeps what its last loader read.
    // Database errors throw db::DatabaseError.
    TConfigModulos menuRights(const QString& nomeMenu) const;
    TConfigModulos formRights(const QString& nomeForm) const;

    // What the user may do in a window governed by the menu item that opens
    // the form `nomeForm`. A data form's item (kind 1) gives its rights as
    // granted; a routine's item offers in the rights editor only Visivel and
    // Habilitado (and, on a few forms, other rights under other captions), so
    // each of Incluir, Editar and Excluir the editor does not offer for it is
    // also granted by Habilitado: a group that may run the routine may do what
    // it does. No item (or no rights row) grants nothing.
    struct WindowRights {
        Rights rights;
        int meTipo = 0;
        bool found = false;  // a rights row of the user's groups was found
        // Whether anything the window does may write.
        bool writes() const { return rights.Incluir || rights.Editar || rights.Excluir; }
    };
    WindowRights windowRights(const QString& nomeForm) const;

    // The holder whose Usuario and IncluirVinculadas are the user's (the
    // company validations set IncluirVinculadas).
    UserHolder& holder() { return holder_; }
    // Makes `holder`'s Usuario and IncluirVinculadas the user's.
    void bind(UserHolder& holder);
    // The user's data object, owned by this holder.
    TDadosUsuario& dados();

    // The companies the user may work in, computed afresh from the database:
    // every company when he has no company row.
    struct Empresas {
        bool todas = true;
        QStringList codigos;  // unquoted, as EMPRESAS holds them
    };
    Empresas empresas();
    // The sellers' VE_REGISTRO he may work with, computed afresh (every
    // seller when he has no seller row).
    QStringList vendedores();
    // Whether he belongs to the supervisors' group 1, read afresh.
    bool supervisor();

    // Everything a login changes, to be put back (the tests' sessions).
    struct State {
        int id = 0;
        QString programa;
        bool incluirVinculadas = false;
        TConfigModulos rights;
    };
    State state() const;
    void restore(const State& state);

private:
    int id_ = 0;
    QString programa_;
    bool incluirVinculadas_ = false;
    TConfigModulos rights_;
    UserHolder holder_;
    std::unique_ptr<TDadosUsuario> dados_;
};

// The process's logged-in user.
LoggedUser& loggedUser();

}  // namespace kv::users
