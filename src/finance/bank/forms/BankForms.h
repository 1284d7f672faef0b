#pragma once

namespace kv::finance::bank {

// Puts the bank registry forms (banks, bank accounts) in the table of
// registered forms, so the menus, the search's "Cadastro" button and other
// forms open them by name. Calling it again changes nothing.
void installBankForms();

}  // namespace kv::finance::bank
