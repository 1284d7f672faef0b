#pragma once

#include <QString>
#include <QTime>
#include <QTimeZone>

namespace kv {

// The time of day of a count of minutes; 00:00 for a count that is negative
// or reaches 24 hours.
QTime MinutosParaHora(int minutos);
// The offset text of the electronic-invoice date-times for a zone west of
// UTC by biasMinutes (UTC minus local time): 180 gives "-03:00". A zone east
// of UTC (negative bias) gives "-00:00".
QString FusoHorarioDoDesvio(int biasMinutes);
// The workstation's offset at this moment, daylight time included.
QString FusoHorario();

}  // namespace kv
