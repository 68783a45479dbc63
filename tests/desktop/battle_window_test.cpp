// The window hooks itself into the form and the timers only while it lives.
#include "desktop/battle_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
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

// A checkable item of the form shows as a checkable action; choosing it
// turns the form's mark over, and the action shows the form's mark.
TEST(BattleWindow, ACheckableMenuItemFollowsTheFormsMark)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    int chosen = 0;
    form.menu = {{"options",
                  "Опции",
                  {},
                  {{.name = "mark",
                    .caption = "Звук",
                    .onClick = [&] { ++chosen; },
                    .items = {},
                    .whileReporting = false,
                    .checkable = true,
                    .checked = true}}}};
    desktop::BattleWindow window(form, timers);
    QAction* action = window.menuBar()->actions().at(0)->menu()->actions().at(0);
    ASSERT_EQ(action->text(), QStringLiteral("Звук"));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked());
    for (const bool expected : {false, true}) {
        action->trigger();
        EXPECT_EQ(form.findMenuItem("mark")->checked, expected);
        EXPECT_EQ(action->isChecked(), expected);
    }
    EXPECT_EQ(chosen, 2);
}

} // namespace
