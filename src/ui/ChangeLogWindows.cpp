/*
 * Turns a day into the first and last moment of its log window, in local time.
 */
#include "ui/ChangeLogWindows.h"

namespace kv::ui {

QPair<QDateTime, QDateTime> janelaDia(const QDate& dia)
{
    return {QDateTime(dia, QTime(0, 0, 0)), QDateTime(dia, QTime(23, 59, 59))};
}

QPair<QDateTime, QDateTime> janelaOperacao(const QDate& dia)
{
    return {QDateTime(dia, QTime(0, 0, 1)), QDateTime(dia, QTime(23, 59, 0))};
}

}  // namespace kv::ui
