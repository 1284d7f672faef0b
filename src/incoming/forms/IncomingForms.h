#pragma once

namespace kv::incoming {

// Puts the import-process portfolio in the table of registered forms, so
// the menu opens it by name. Calling it again changes nothing.
void installIncomingForms();

}  // namespace kv::incoming
