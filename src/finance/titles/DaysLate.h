#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <utility>

namespace kv::finance::titles {

// A date-time as the clock shows it (a date at its midnight; no day when
// null), to compare rows without time-zone conversions: a local date-time
// built or compared for every row asks the C library for the time zone,
// which reads /etc/localtime again each time, and a midnight that a
// daylight-saving change skips is no time at all.
using DiaEHora = std::pair<QDate, QTime>;
DiaEHora diaEHora(const QVariant& v);
inline DiaEHora diaEHora(const QDateTime& t)
{
    return t.isValid() ? DiaEHora{t.date(), t.time()} : DiaEHora{};
}

// The days late of a title as the listings print them: from the due date to
// the settlement date when settled, else to `agora` (the server's clock),
// whole days cut toward zero; empty when there are none or no due date.
QString diasAtraso(const QVariant& vencimento, const QVariant& pagamento, const QDateTime& agora);

}  // namespace kv::finance::titles
