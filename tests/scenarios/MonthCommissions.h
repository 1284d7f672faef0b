#pragma once

// The commissions the month's billing of contracts recorded, as the
// contract commissions list reads them for one company.
namespace kv::scenario {

struct MonthMoney;
struct ScenarioCodes;

// The contract commissions of `m`'s company: one, its seller's 5 % of the
// contract's readjusted service, on the company's own title `titulo`.
void contractCommissionOfTheMonth(const MonthMoney& m, int titulo);

// The month after `mes`'s contract month, billed by the company of `um`
// (`mesUm` its money) with its titles, then by the company of `dois`
// (`mesDois`), which shares its client register, through an operation that
// writes no receivable: the second company's commission stays on its own
// invoice, not on the first company's title due that day, and the first
// company's commissions list reads its own two months alone.
void aBillingWithoutTitlesKeepsItsCommission(const ScenarioCodes& um, const MonthMoney& mesUm, int tituloUm,
                                             const ScenarioCodes& dois, const MonthMoney& mesDois,
                                             const QDate& mes);

}  // namespace kv::scenario
