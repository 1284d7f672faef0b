#pragma once

// The commissions the month's billing of contracts recorded, as the
// contract commissions list reads them for one company.
namespace kv::scenario {

struct MonthMoney;

// The contract commissions of `m`'s company: one, its seller's 5 % of the
// contract's readjusted service, on the company's own title `titulo`.
void contractCommissionOfTheMonth(const MonthMoney& m, int titulo);

}  // namespace kv::scenario
