#pragma once

namespace kv::purchasing {

// Puts the purchase-order form and the supplier-products dialog in the table
// of registered forms, so the menu and other subsystems open them by class
// name. Calling it again changes nothing.
void installPurchasingForms();

}  // namespace kv::purchasing
