/*
 * Passes the current program through to loggedUser() and keeps no copy here.
 */
#include "users/ProgramaAtual.h"

#include "users/LoggedUser.h"

namespace kv::users {

void setProgramaAtual(const QString& programa)
{
    loggedUser().setPrograma(programa);
}

QString programaAtual()
{
    return loggedUser().programa();
}

}  // namespace kv::users
