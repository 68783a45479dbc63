// The window hooks itself into the form and the timers only while it lives.
#include "desktop/battle_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include "desktop/form_view.h"
#include "desktop/qt_timer_service.h"
#include "fixture.h"

namespace {

TEST(BattleWindow, TicksRepaintThroughTheViewWhileTheWindowLivesAndStillRunAfterIt)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    int ticks = 0, delivered = 0;
    forms::Timer& timer = form.addTimer("t", [&] { ++ticks; });
    {
        desktop::BattleWindow window(form, timers);
        window.view().addListener([&] { ++delivered; });
        EXPECT_TRUE(form.onClose);
        timer.setInterval(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
        EXPECT_EQ(delivered, ticks); // every tick went through the view
    }
    EXPECT_FALSE(form.onClose);
    const int before = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > before; }, 5000)) << "ticks stopped with the window";
    timer.setInterval(0);
}

} // namespace
