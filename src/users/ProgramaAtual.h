#pragma once

#include <QString>

namespace kv::users {

// The program whose menu rights the process reads (ME_SISTEMA). The login sets
// it to the program the administrator chose (for example "KVMARLO"); until
// then it is the running executable's module code. Both read and write the
// logged-in user's program (loggedUser()).
void setProgramaAtual(const QString& programa);
QString programaAtual();

}  // namespace kv::users
