#pragma once

namespace kv::incoming {

// Registers the search rule of incoming invoices and declares the form calls
// they make. The program calls it at start-up; calling it again changes
// nothing.
void registerExtensions();

}  // namespace kv::incoming
