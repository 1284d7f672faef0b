#pragma once

#include <functional>

namespace kv::app {

// The dialogs that the main window opens, plugged in by whoever builds them.
// Each slot shows its form modally and returns when the form has closed; the
// integer is the key of the user or group the form is for. An empty slot does
// nothing, so the window works before every form exists.
struct UserAdminForms {
    std::function<void()> newUser;
    std::function<void(int usRegistro)> userProperties;
    std::function<void()> newGroup;
    std::function<void(int guRegistro)> groupProperties;
    std::function<void()> menuCatalogue;
    std::function<void(int usRegistro)> setPassword;
};

// The process-wide registry the main window uses.
UserAdminForms& userAdminForms();

}  // namespace kv::app
