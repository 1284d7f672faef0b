#pragma once

#include "MonthMoneyAndBooks.h"

#include <QString>
#include <QStringList>

namespace kv::scenario {

// The rows of a query, each row its columns joined by "|" (null as "-",
// texts trimmed): how the steps compare what the program wrote.
QStringList rowsOf(const QString& sql);

}  // namespace kv::scenario
