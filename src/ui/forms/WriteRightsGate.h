#pragma once

#include "users/Rights.h"

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace kv::ui {

// Keeps a window's write commands within the user's rights on the menu item
// that governs the window, from the moment it is made: a button or an action
// (a pop-up menu's, a shortcut's) whose right is missing is disabled now and
// again each time the window's own state handling enables it. A command is
// known by its caption, or an icon button by its name: "Incluir", "Novo",
// "Gerar", "Processar", "Importar", "Transferir", "Baixar", "Recalcular" ...
// ask for Incluir; "Editar", "Alterar", "Trocar" for Editar; "Excluir",
// "Estornar", "Inutilizar", "Cancelar Nota Fiscal" for Excluir; "Gravar" and
// "Salvar" for Incluir or Editar. The buttons of a record toolbar
// (TKvPanelFerramentas) are left to its own Delimitacao. Only takes away: a
// granted right leaves the window's own rules in charge.
void gateWriteButtons(QWidget& window, const users::Rights& rights);

// The right a command asks for.
enum class WriteKind { None, Incluir, Editar, Excluir, Gravar };
WriteKind writeKindOf(const QAbstractButton& button);
WriteKind writeKindOf(const QAction& action);
// Declares the right a command asks for when its caption does not say it
// (an "Ok" that generates a file): the gate and writeKindOf then take it.
void declareWriteCommand(QAbstractButton& button, WriteKind kind);
// Whether a button only reads or moves about: a report, a search, a filter,
// a look-up ("..."), leaving the window.
bool onlyReads(const QAbstractButton& button);

// Whether the gate holds the button or action disabled for want of a right.
bool heldForWantOfRight(const QObject& button);

}  // namespace kv::ui
