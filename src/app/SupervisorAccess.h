#pragma once

#include <QString>

namespace kv::app {

// The main window's access test. The user manager's own executable has made
// the login demand the supervisors' group already; under any other
// executable the window checks it again for the logged-in user with the
// login's membership query (LoginService::membroSupervisores).
namespace SupervisorAccess {

inline const QString kDeniedMessage =
    QStringLiteral("Somente usuários participantes do grupo 'Supervisores', possuem acesso ao módulo.");
inline const QString kCaption = QStringLiteral("Gerenciador de Usuários");

// Whether the test runs under this executable file name: not when the name,
// upper-cased and trimmed, begins with "USUARIOS".
bool applies(const QString& executableFileName);

}  // namespace SupervisorAccess

}  // namespace kv::app
