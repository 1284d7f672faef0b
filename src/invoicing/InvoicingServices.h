#pragma once

// What other subsystems use of the outgoing invoices: the access-key parser
// and the invoice data module (the invoice cancellation, the fiscal export,
// the import processes and the invoice import work on its data sets).
#include "invoicing/TIDNFe.h"
#include "invoicing/TdmNotaSaida.h"
