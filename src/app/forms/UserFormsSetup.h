#pragma once

namespace kv::app {

// Plugs the new-user, new-group and set-password dialogs and the menu
// catalogue into the main window's form slots (userAdminForms()). They use
// the program's data module, which must exist when a slot runs. A database
// error while a dialog opens is shown in a box and the dialog is not shown.
void installUserForms();

}  // namespace kv::app
