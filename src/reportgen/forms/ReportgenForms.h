#pragma once

namespace kv::reportgen {

// Puts the report generator's forms in the table of registered forms, so
// the menus and other forms open them by name. Calling it again changes
// nothing.
void installReportgenForms();

}  // namespace kv::reportgen
