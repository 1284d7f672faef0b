#include "common/TimeZoneOffset.h"

#include <QDateTime>

namespace kv {

QTime MinutosParaHora(int minutos)
{
    if (minutos < 0 || minutos >= 24 * 60)
        return QTime(0, 0);
    return QTime(minutos / 60, minutos % 60);
}

QString FusoHorarioDoDesvio(int biasMinutes)
{
    return QLatin1Char('-') + MinutosParaHora(biasMinutes).toString(QStringLiteral("HH:mm"));
}

QString FusoHorario()
{
    const QDateTime now = QDateTime::currentDateTime();
    return FusoHorarioDoDesvio(-now.offsetFromUtc() / 60);
}

}  // namespace kv
