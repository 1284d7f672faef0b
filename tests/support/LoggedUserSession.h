#pragma once

#include "users/LoggedUser.h"

#include <QString>

namespace kv::test {

// Logs a user in for the length of a test, as an admitted login does, and puts
// back whoever was logged in before (id, program, rights holder) at the end.
class LoggedUserSession {
public:
    explicit LoggedUserSession(int usuario, const QString& programa = QStringLiteral("KVMARLO"))
        : saved_(users::loggedUser().state())
    {
        users::loggedUser().logIn(usuario, programa);
    }
    ~LoggedUserSession() { users::loggedUser().restore(saved_); }
    LoggedUserSession(const LoggedUserSession&) = delete;
    LoggedUserSession& operator=(const LoggedUserSession&) = delete;

private:
    users::LoggedUser::State saved_;
};

}  // namespace kv::test
