#pragma once

namespace kv::finance::receivables {

// Puts the receivables' windows that other subsystems open by class name in
// the table of registered forms. Calling it again changes nothing.
void installReceivablesForms();

}  // namespace kv::finance::receivables
