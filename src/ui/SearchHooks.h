#pragma once

#include "users/Rights.h"

#include <QString>

#include <functional>

namespace kv::ui {

// The rights of the logged user on one menu item, as the register form
// opened by the search's "Cadastro" button receives them.
using MenuRights = users::Rights;

// What the shared forms take from the program (the logged-in user, his
// rights and companies, they read from users::loggedUser()). Set at start-up.
struct SearchHooks {
    // The workstation's selected company (product combos).
    std::function<QString()> selectedCompany;
};

SearchHooks& searchHooks();

}  // namespace kv::ui
