#pragma once

namespace kv::finance::recurring {

// Registers the recurring revenues' windows by class name.
void installRecurringForms();

}  // namespace kv::finance::recurring
