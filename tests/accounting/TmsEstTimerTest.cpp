#include "accounting/TmsEstTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

TEST(TmsEstTimer, TicksReportElapsedAndTheWholeJobsEstimate)
{
    TmsEstTimer t;
    EXPECT_EQ(t.Interval(), 1000u);
    EXPECT_FALSE(t.Enabled());
    t.setVersion("2.0");
    EXPECT_EQ(t.Version(), "1.0");

    QDateTime agora(QDate(2025, 3, 1), QTime(10, 0, 0));
    t.agora = [&] { return agora; };
    t.setEnabled(true);
    EXPECT_EQ(t.StartTime(), agora);
    EXPECT_TRUE(t.ticking());
    agora = agora.addSecs(60);
    t.setEnabled(true);  // enabling again keeps the start
    EXPECT_EQ(t.StartTime(), QDateTime(QDate(2025, 3, 1), QTime(10, 0, 0)));

    int atual = 0;
    double decorrido = -1, estimativa = -1;
    t.OnGetCurrentCount = [&](TmsEstTimer&, int& c) { c = atual; };
    t.OnGetTotalCount = [](TmsEstTimer&, int& c) { c = 40; };
    t.OnDisplayElapsedTime = [&](TmsEstTimer&, double d) { decorrido = d; };
    t.OnDisplayEstTime = [&](TmsEstTimer&, double d) { estimativa = d; };
    t.Tick();
    EXPECT_DOUBLE_EQ(decorrido, 60.0 / 86400.0);
    EXPECT_DOUBLE_EQ(estimativa, 0.0);  // nothing done yet
    atual = 10;
    t.Tick();
    EXPECT_DOUBLE_EQ(estimativa, 240.0 / 86400.0);

    t.setEnabled(false);
    EXPECT_FALSE(t.StartTime().isValid());
    EXPECT_FALSE(t.ticking());
}

TEST(TmsEstTimer, AnIntervalOfZeroRunsNoTimer)
{
    TmsEstTimer t;
    t.setInterval(0);
    t.setEnabled(true);
    EXPECT_FALSE(t.ticking());
    t.setInterval(5);
    EXPECT_TRUE(t.ticking());
    int ticks = 0;
    t.OnDisplayElapsedTime = [&](TmsEstTimer&, double) { ++ticks; };
    QElapsedTimer espera;
    espera.start();
    while (ticks == 0 && espera.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace kv::accounting
