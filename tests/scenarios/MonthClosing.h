#pragma once

#include "MonthMoneyAndBooks.h"

#include <QString>
#include <QStringList>

namespace kv::scenario {

// The rows of a query on the main connection, each row its columns joined by
// "|" (null as "-", texts trimmed): how the steps compare what the program
// wrote.
QStringList rowsOf(const QString& sql);

// The month closes on what must hold whatever its figures, checked from the
// database and the books:
// - each bank account's movements (in less out) equal its account in the
//   On-Line books;
// - the open receivables and payables equal every title less what the
//   settlements took off them at face value (paid less interest and fine,
//   plus discount), and the portfolios' open totals;
// - nothing is posted twice: the bank's return read again settles nothing
//   and moves no account, and every settled title has one bank movement.
void closeTheMonth(const MonthMoney& m, const MoneyDone& done);

// The pieces of the closing, for a month that has only some of the steps.
// Each bank account that names an accounting account against it in the
// On-Line books.
void bankAccountsEqualTheBooks(const MonthMoney& m);
// The open titles of CLITITULOS or FORTITULOS of the company: their values,
// every title less what its settlement took at face value, and the
// portfolio's open total, all equal to `esperado`.
void openTitlesEqualTitlesLessSettlements(const MonthMoney& m, bool pagar, const char* esperado);
// The collection's return file read again: no title changes and no bank
// movement is written.
void aReturnReadAgainSettlesNothing(const MonthMoney& m);

}  // namespace kv::scenario
