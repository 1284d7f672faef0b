#pragma once

// What other subsystems use of the outgoing invoices: the access-key parser
// and the invoice data module (the invoice cancellation, the fiscal export,
// the import processes and the invoice import work on its data sets).
#include "invoicing/TIDNFe.h"
#include "invoicing/TdmNotaSaida.h"

#include <QString>

namespace kv::invoicing {

// The invoice form's calls of the windows other roots build on the invoices.

// The import of an invoice from a text file, opened on the company's import
// folder; it hands back the key of the invoice it created (0 when nothing
// was imported).
struct ImportacaoNotaRequest {
    QString pasta;
};
struct ImportacaoNotaResult {
    int RegistroImportado = 0;
};

// The rebuild of the tax summary of a period's invoices.
struct TributacaoAtualizaRequest {};
struct TributacaoAtualizaResult {};

}  // namespace kv::invoicing
