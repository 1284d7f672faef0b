#pragma once

namespace kv::finance::payables {

// Puts the payables reports' windows in the table of registered forms.
void installPayablesReportForms();

}  // namespace kv::finance::payables
