#pragma once

namespace kv::fiscal {

// Registers the windows of the tax text files in the table of form classes.
void installFiscalForms();

}  // namespace kv::fiscal
