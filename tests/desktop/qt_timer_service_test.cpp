#include "desktop/qt_timer_service.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(QtTimerService, OnePreciseRepeatingQTimerPerTimerFollowingItsInterval)
{
    desktop::QtTimerService service;
    forms::Timer timer("t", service, [] {});
    EXPECT_EQ(service.qtimer(timer), nullptr);

    timer.setInterval(250);
    const QTimer* qtimer = service.qtimer(timer);
    ASSERT_NE(qtimer, nullptr);
    EXPECT_TRUE(qtimer->isActive());
    EXPECT_EQ(qtimer->interval(), 250);
    EXPECT_EQ(qtimer->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(qtimer->isSingleShot());

    timer.setInterval(40);
    EXPECT_EQ(service.qtimer(timer), qtimer);
    EXPECT_EQ(qtimer->interval(), 40);

    timer.setInterval(0);
    EXPECT_FALSE(qtimer->isActive());
    timer.setInterval(40);
    EXPECT_TRUE(qtimer->isActive());
}

TEST(QtTimerService, TicksArriveThroughDeliverAndStopWhenTheTimerStopsItself)
{
    desktop::QtTimerService service;
    int delivered = 0, ticks = 0;
    service.setDeliver([&](const std::function<void()>& tick) {
        ++delivered;
        tick();
    });
    forms::Timer* self = nullptr;
    forms::Timer timer("t", service, [&] {
        if (++ticks == 2)
            self->setInterval(0); // stopped from inside its own tick
    });
    self = &timer;
    timer.setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 5000));
    EXPECT_EQ(delivered, 2);
    EXPECT_FALSE(service.qtimer(timer)->isActive());
}

} // namespace
