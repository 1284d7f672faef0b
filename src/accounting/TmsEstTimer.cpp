/*
 * Turns a repeating QTimer into progress reports: each tick hands the elapsed days to one
 * callback, asks two others for the current and total counts, and gives the resulting estimate to
 * the last. Callbacks left empty are skipped. A change of interval or of the enabled flag goes
 * through UpdateTimer, which stops the QTimer and starts it again only when both allow it.
 */
#include "accounting/TmsEstTimer.h"

#include <QCoreApplication>

#include <exception>

namespace kv::accounting {

TmsEstTimer::TmsEstTimer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        // An error of a handler must not escape the event loop.
        try {
            Tick();
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    });
}

TmsEstTimer::~TmsEstTimer()
{
    enabled_ = false;
    timer_.stop();
}

void TmsEstTimer::setInterval(unsigned interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    UpdateTimer();
}

void TmsEstTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    startTime_ = enabled ? agora() : QDateTime();
    UpdateTimer();
}

void TmsEstTimer::UpdateTimer()
{
    timer_.stop();
    if (interval_ != 0 && enabled_)
        timer_.start(int(interval_));
}

void TmsEstTimer::Tick()
{
    const double decorrido =
        startTime_.isValid() ? double(startTime_.msecsTo(agora())) / (86400.0 * 1000.0) : 0.0;
    if (OnDisplayElapsedTime)
        OnDisplayElapsedTime(*this, decorrido);
    int atual = 0, total = 0;
    if (OnGetCurrentCount)
        OnGetCurrentCount(*this, atual);
    if (OnGetTotalCount)
        OnGetTotalCount(*this, total);
    // With 500 of 2000 rows done after 0.01 day this gives 0.04 day: the whole job, not the time
    // left.
    const double estimativa = atual != 0 ? double(total) * decorrido / double(atual) : 0.0;
    if (OnDisplayEstTime)
        OnDisplayEstTime(*this, estimativa);
}

}  // namespace kv::accounting
