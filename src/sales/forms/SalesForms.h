#pragma once

namespace kv::sales {

// Puts the order forms (the base form, the orders' and the quotes' menu
// forms) in the table of registered forms, so the menus and the portfolio
// open them by name. Calling it again changes nothing.
void installSalesForms();

}  // namespace kv::sales
