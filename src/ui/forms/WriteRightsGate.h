#pragma once

#include "users/Rights.h"

class QWidget;

namespace kv::ui {

// Keeps a window's record buttons ("Incluir", "Editar", "Excluir") within the
// user's rights on the menu item that governs the window, from the moment it
// is made: a button whose right is missing is disabled now and again each
// time the window's own state handling enables it. The buttons of a record
// toolbar (TKvPanelFerramentas) are left to its own Delimitacao. Only takes
// away: a granted right leaves the window's own rules in charge.
void gateWriteButtons(QWidget& window, const users::Rights& rights);

}  // namespace kv::ui
