#pragma once

#include <QString>

namespace kv::scenario {

// The invariants the month closes on, read from the database the steps
// wrote; each records a failure naming the row that breaks it.

// Every product's balance and average cost after its last movement equal
// those its movements give, walked in order: an entry (or a return) adds its
// quantity and, when it changes the cost, makes the average
// (balance x average + entry cost) / new balance; an exit takes its quantity
// away at the average; a transfer's destination leg enters at the origin's
// average plus the line's additional cost; an inventory sets both.
void stockEqualsItsMovements();

// Each outgoing invoice's total equals its items (goods and services
// totals), its receivable titles and its NF-e's vNF when it has one; each
// incoming invoice's total equals its items plus freight, insurance and other
// expenses less its discount (a classic item keeps no total of its own: its
// subtotal and IPI), and its payable titles when it has any.
void invoicesEqualTheirPartsTitlesAndNfe();

}  // namespace kv::scenario
