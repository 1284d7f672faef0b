#pragma once

namespace kv::ui {

// Registers the shared searches' grid numbers and the search rules and lookup
// kinds of the tables that the fleet and payroll modules search through the
// suite's search. The program calls it at start-up, before any form opens;
// calling it again changes nothing.
void registerExtensions();

}  // namespace kv::ui
