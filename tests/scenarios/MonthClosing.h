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

}  // namespace kv::scenario
