#pragma once

namespace kv::invoiceprint {

// The sheets an invoice takes: its items' body lines over the body
// lines of a sheet, rounded up; 1 when either is not positive.
int TotalFolhas(int linhasNota, int linhasPorFolha);

}  // namespace kv::invoiceprint
