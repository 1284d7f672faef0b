#pragma once

namespace kv::stock {

// Puts the stock forms in the table of registered forms, so the menus and
// other subsystems open them by class name. Calling it again changes nothing.
void installStockForms();

}  // namespace kv::stock
