#pragma once

namespace kv::registries {

// Registers the factories of the registry forms in the table of registered
// forms, so the menus, the search's "Cadastro" button and the form tool open
// them by name. Each form gets the user's rights on the menu items that open
// it; the search's button positions it on the chosen row.
void installRegistryForms();

}  // namespace kv::registries
