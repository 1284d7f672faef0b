#pragma once

namespace kv::finance::payables {

// Puts the payables' registry forms (title types, expense codes) and the
// expense change dialog in the table of registered forms, so the menus, the
// search's "Cadastro" button and other forms open them by name. Calling it
// again changes nothing.
void installPayablesForms();

}  // namespace kv::finance::payables
