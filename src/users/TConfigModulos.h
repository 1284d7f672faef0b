#pragma once

#include "users/LoggedUserField.h"
#include "users/Rights.h"

#include <QString>

class QObject;

namespace kv::users {

// The built-in super user: rights without a table lookup, no USUARIOS row.
inline constexpr int kSuperUsuario = -245;

// The logged-in user's rights on one menu item or one form of a program.
//
// Set NomeMenu or NomeForm (and Usuario, on an instance other than the
// process-wide one), call the loader, read the flags. A flag is granted only
// by a stored "S". Each load starts from no rights: a load that finds no
// rights row leaves the flags it loads false, so nothing carries over from an
// earlier item. Database errors throw db::DatabaseError to the caller.
class TConfigModulos : public Rights {
public:
    QString NomeMenu;
    QObject* Formulario = nullptr;  // for the caller's use; the loaders ignore it
    LoggedUserField<int> Usuario;   // on the process's holder, the logged-in user's id
    QString NomeForm;

    // The program whose menu catalogue is read (ME_SISTEMA); empty means
    // programaAtual().
    QString Programa;

    // All seven flags from the rights on NomeMenu. The super user gets every
    // flag but VisualizaLog, which keeps its value.
    void CarregarPermissoesMenu();
    // Incluir, Editar, Excluir, Localizar and VisualizaLog from the rights on
    // NomeForm; Visible and Enable are left alone.
    void CarregarPermissoesForm();

    // The program name the loaders use. The tax-bookkeeping module (KVM01)
    // reads the main module's menu rights.
    QString programaMenu() const;
    QString programaForm() const;
};

// The process's rights holder, the logged-in user's (loggedUser().rights()):
// its Usuario is the logged-in user's id, which the login stores in it.
TConfigModulos& configModulos();

}  // namespace kv::users
