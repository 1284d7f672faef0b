#pragma once

#include "ui/Rights.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::ui {

// The rights of the logged user on one menu item, as the register form
// opened by the search's "Cadastro" button receives them.
using MenuRights = Rights;

// The logged user as the search sees him.
struct SearchUser {
    int id = 0;                 // for the per-user grid layout
    bool todasEmpresas = true;  // false: limited to `empresas`
    QStringList empresas;       // allowed company codes, unquoted
};

// What the shared forms need from the rights and user layers above them. The
// program sets these at start-up (layers point down, so the ui layer cannot
// reach the users layer itself); unset hooks give no rights and an unlimited
// user with id 0.
struct SearchHooks {
    // Loads the user's rights on a menu item (ME_NOME) into the process-wide
    // rights holder and returns them.
    std::function<MenuRights(const QString& menuName)> loadMenuRights;
    // The logged user's id and company scope.
    std::function<SearchUser()> currentUser;
    // The workstation's selected company (product combos).
    std::function<QString()> selectedCompany;
};

SearchHooks& searchHooks();

}  // namespace kv::ui
