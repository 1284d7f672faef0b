#pragma once

namespace kv::registries {

// Registers the registries' grid numbers, the search rules of clients and
// suppliers, and the lookup kinds of companies, sellers, cost centres,
// suppliers and products, and declares the registries' calls of other
// subsystems' forms (RegistriesFormCalls.h). The program calls it at start-up; calling it again
// changes nothing.
void registerExtensions();

}  // namespace kv::registries
