#pragma once

#include <QDate>

// A payable the bank pays in part, its expense lines split between the paid
// title and the one left open.
namespace kv::scenario {

struct ScenarioCodes;

// A payable of METAL SUL with three expense lines of 100,00, typed as the
// payable title form saves it, paid in part (200,00 of 300,00) by the bank:
// the settlement of a short payment splits each line between the paid title
// and the open one, the cents where they were cut most.
void aPayablePaidInPartByTheBank(const ScenarioCodes& c, const QDate& dia);

}  // namespace kv::scenario
