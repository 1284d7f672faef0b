#pragma once

#include <QDate>
#include <QString>

// What the goods the month sold cost, where the program shows it: the
// product cost sheet as printed, and the books the accounting integration
// posts the month's merchandise invoices to.
namespace kv::scenario {

struct MonthMoney;
struct ScenarioCodes;

// The product cost sheet of `produto` in division `divisao` of `empresa`
// over [inicio, fim], printed to PDF and read back: its movement lines, runs
// of blanks squeezed to one.
QStringList costSheetLines(const QString& empresa, int divisao, int produto, const QDate& inicio,
                           const QDate& fim, const QString& pasta);

// The cost sheets of the goods the month sold, bought on `compra` and sold
// on `venda`, against the averages the purchases set, worked by hand.
void costOfTheGoodsSold(const ScenarioCodes& c, const QDate& compra, const QDate& venda,
                        const QString& pasta);

// The month's merchandise invoices, bought on `compra` and sold on `venda`,
// through the accounting integration's merchandise item alone: the third
// text layout, then On-Line twice (the second run refused as integrated),
// against the entries worked by hand from the invoices' figures.
void merchandiseInTheBooks(const MonthMoney& m, const QDate& compra, const QDate& venda);

// Two plates of CHAPA sent on `dia` from the company's division to a second
// one through the manual movement's transfer: the goods enter the
// destination at what they cost where they were, as both divisions' cost
// sheets print it.
void transferBetweenDivisions(const ScenarioCodes& c, const QDate& dia, const QString& pasta);

}  // namespace kv::scenario
