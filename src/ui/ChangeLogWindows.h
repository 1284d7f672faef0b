#pragma once

#include <QDate>
#include <QDateTime>
#include <QPair>

namespace kv::ui {

// The time windows of the change-log viewer's date filters: invoices and
// orders take the whole day, 00:00:00 to 23:59:59; the outgoing operations'
// log takes 00:00:01 to 23:59:00 of the day, so a change logged in the last
// minute of the day (or at midnight) is not listed for that day.
QPair<QDateTime, QDateTime> janelaDia(const QDate& dia);
QPair<QDateTime, QDateTime> janelaOperacao(const QDate& dia);

}  // namespace kv::ui
