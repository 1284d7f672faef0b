#pragma once

namespace kv::invoicing {

// Registers the outgoing invoice's forms by class name (the header page on a
// new invoice of the program's invoice data module).
void installInvoicingForms();

}  // namespace kv::invoicing
