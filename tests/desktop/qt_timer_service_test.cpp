#include "desktop/qt_timer_service.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The loop is kept from running while the kernel's clock goes on.
void blockLoop(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(QtTimerService, ArmedWithTheTimersIntervalUntilItStops)
{
    desktop::QtTimerService service;
    forms::Timer timer("t", service, [] {});
    EXPECT_EQ(service.armedInterval(timer), 0);
    timer.setInterval(250);
    EXPECT_EQ(service.armedInterval(timer), 250);
    timer.setInterval(40);
    EXPECT_EQ(service.armedInterval(timer), 40);
    timer.setInterval(0);
    EXPECT_EQ(service.armedInterval(timer), 0);
    timer.setInterval(40);
    EXPECT_EQ(service.armedInterval(timer), 40);
}

TEST(QtTimerService, TicksArriveThroughDeliverAndStopWhenTheTimerStopsItself)
{
    desktop::QtTimerService service;
    int delivered = 0, ticks = 0;
    // as the view delivers: the clock caught up first
    service.setDeliver([&](const std::function<void()>& wake) {
        ++delivered;
        service.catchUp();
        wake();
    });
    forms::Timer* self = nullptr;
    forms::Timer timer("t", service, [&] {
        if (++ticks == 2)
            self->setInterval(0); // stopped from inside its own tick
    });
    self = &timer;
    timer.setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 5000));
    EXPECT_EQ(service.armedInterval(timer), 0);
    blockLoop(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 2);
}

TEST(QtTimerService, PeriodsMissedWhileTheLoopWasBusyMakeOneTick)
{
    desktop::QtTimerService service;
    int ticks = 0;
    forms::Timer timer("t", service, [&] { ++ticks; });
    timer.setInterval(300);
    blockLoop(650); // due at 300 and 600; the next at 900
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

// A period that ran out while the loop was busy is void once the timer is
// stopped or given another interval before the loop gets to it.
TEST(QtTimerService, AnExpiryNotYetHandedOverIsVoidAfterAStopOrARestart)
{
    const struct {
        const char* what;
        int then;
    } cases[] = {{"stopped", 0}, {"restarted", 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desktop::QtTimerService service;
        int ticks = 0;
        forms::Timer timer("t", service, [&] { ++ticks; });
        timer.setInterval(50);
        blockLoop(120);
        timer.setInterval(c.then);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ticks, 0);
        EXPECT_EQ(service.armedInterval(timer), c.then);
    }
}

} // namespace
