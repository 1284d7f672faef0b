#pragma once

namespace kv::finance::bankfiles {

// Puts the payables remittance form in the table of registered forms, so
// the payables portfolio opens it by class name with its typed request.
// Calling it again changes nothing.
void installBankfilesForms();

}  // namespace kv::finance::bankfiles
