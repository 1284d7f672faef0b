#pragma once

#include "users/LoggedUserField.h"

namespace kv::users {

// What a user data object (TDadosUsuario) reads from its owner: whose data it
// holds and whether its company lists count the linked companies. The
// logged-in user's holder (loggedUser().holder(), and the process-wide
// TFrmUsuFiles) is bound to the logged-in user; any other holder keeps its
// own values.
struct UserHolder {
    LoggedUserField<int> Usuario;
    LoggedUserField<bool> IncluirVinculadas;
};

}  // namespace kv::users
