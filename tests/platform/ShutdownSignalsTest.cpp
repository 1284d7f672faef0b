#include "platform/ShutdownSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// A signal is seen twice: at once by a long job that asks between its steps,
// and in the event loop by the program's handler.
TEST(ShutdownSignalsTest, ASignalIsSeenByALongJobAndThenByTheHandler)
{
    int received = 0;
    kv::ShutdownSignals::install([&](int number) { received = number; });
    EXPECT_FALSE(kv::ShutdownSignals::requested());
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(kv::ShutdownSignals::requested());
    QElapsedTimer clock;
    clock.start();
    while (received == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, SIGTERM);
    // The rest of this test process keeps the default handling.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace
