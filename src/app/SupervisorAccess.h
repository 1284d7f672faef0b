#pragma once

#include <QString>

namespace kv::app {

// The main window's access test. The user manager's own executable has made
// the login demand the supervisors' group already; under any other
// executable the window checks it again for the logged-in user with the
// login's membership query (LoginService::membroSupervisores).
namespace SupervisorAccess {

// The refusal, in a box captioned users::userManagerCaption().
QString deniedMessage();

// Whether the test runs under this executable file name: not when the name,
// upper-cased and trimmed, begins with "USUARIOS".
bool applies(const QString& executableFileName);

}  // namespace SupervisorAccess

}  // namespace kv::app
