#pragma once

#include <QStringList>

// The audit of the double-entry text records of the settlements and the
// provisions, read back from layout 2 alone and checked against the titles
// the database holds.
namespace kv::accounting::fixture {

// Layout 2's records of one item (payables or receivables), in their order.
// An entry is the records up to its bank record, the one without a
// document. Every entry's debits add up to its credits; every title record
// names a stored title and carries the day of its date (the issue date of a
// provision, else the settlement date); every bank record is the sum of
// what the titles its entry names paid (TI_VLRBAIXADO; a provision's
// TI_VLRTITULO).
void AuditarRegistrosTexto(const QStringList& registros, bool pagar, bool provisao);

}  // namespace kv::accounting::fixture
