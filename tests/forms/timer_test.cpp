// Timers on the virtual clock: countdowns, tick order, a busy loop, failures.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/form.h"
#include "forms/timer.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

using test_support::RecordingReport;

// Checks timers against a virtual clock that the tests move by hand, so tick times are exact and
// nothing waits in real time. The first fixture builds bare timers whose handlers append name and
// clock time to one shared list, and each test compares that whole list, so a missing, extra or
// misordered tick fails it. The second fixture goes through a form and a recording report instead,
// to show what becomes of a failure thrown in a handler and of timers whose form is destroyed.
struct Tick {
    std::string timer;
    std::int64_t at;
    bool operator==(const Tick&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tick& tick) { return out << tick.timer << "@" << tick.at; }

// Timers that write down who ticked when.
class TimerTest : public ::testing::Test {
protected:
    // The returned reference stays good when more timers are made: the vector may move its
    // pointers, but not the timers they own.
    forms::Timer& make(const std::string& name, std::function<void()> then = {})
    {
        timers_.push_back(std::make_unique<forms::Timer>(name, clock, [this, name, then] {
            // Recorded before the extra action runs, so the tick is listed whatever that action
            // does to the timers.
            ticks.push_back({name, clock.now()});
            if (then)
                then();
        }));
        return *timers_.back();
    }

    forms::VirtualClock clock;
    std::vector<Tick> ticks;

private:
    // Declared last and so destroyed first, while the clock and the tick list that the handlers
    // use still exist.
    std::vector<std::unique_ptr<forms::Timer>> timers_;
};

TEST_F(TimerTest, SettingTheSameIntervalKeepsTheCountdown)
{
    forms::Timer& t = make("t");
    t.setInterval(100);
    clock.advance(60);
    // Set at 60; a restarted countdown would tick at 160 instead of 100.
    t.setInterval(100);
    clock.advance(150);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 100}, {"t", 200}}));
}

TEST_F(TimerTest, AnotherIntervalRestartsFromThatMoment)
{
    forms::Timer& t = make("t");
    t.setInterval(100);
    clock.advance(60);
    t.setInterval(200);
    clock.advance(500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 260}, {"t", 460}}));

    ticks.clear();
    t.setInterval(30); // at 560: next ticks at 590, 620
    clock.advance(60);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 590}, {"t", 620}}));
}

TEST_F(TimerTest, ZeroStopsAndAnIntervalStartsAfresh)
{
    forms::Timer& t = make("t");
    t.setInterval(100);
    clock.advance(150);
    t.setInterval(0);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(clock.nextDue(), -1);
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 100}}));

    // Counted from this moment: 1150 + 100 = 1250, whereas the old countdown would have come round
    // at 1200.
    t.setInterval(100); // at 1150
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 100}, {"t", 1250}}));
}

TEST_F(TimerTest, TicksComeInTimeOrderAndInStartOrderAtTheSameTime)
{
    forms::Timer& slow = make("slow");
    forms::Timer& fast = make("fast");
    slow.setInterval(100);
    fast.setInterval(40);
    clock.advance(50);
    forms::Timer& late = make("late");
    late.setInterval(50); // due at 100 like slow, but started after it
    clock.advance(70);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"fast", 40}, {"fast", 80}, {"slow", 100}, {"late", 100}, {"fast", 120}}));
}

TEST_F(TimerTest, ABusyLoopDeliversOneTickPerTimerThenTheGridGoesOn)
{
    forms::Timer& a = make("a");
    forms::Timer& b = make("b");
    forms::Timer& idle = make("idle");
    a.setInterval(100);
    b.setInterval(30);
    idle.setInterval(1000);
    // By 350 a has missed 100, 200 and 300, and b everything from 30 to 330. b has waited since 30
    // and a since 100, so b goes first.
    clock.stall(350);
    // one tick each, the longest overdue first, all at the end of the loop
    EXPECT_EQ(ticks, (std::vector<Tick>{{"b", 350}, {"a", 350}}));

    ticks.clear();
    clock.advance(100);
    // The grid still counts from the start at 0: b's next multiple of 30 is 360, not 350 + 30 =
    // 380. The tick at 450 shows that the end of an advance is included.
    EXPECT_EQ(ticks, (std::vector<Tick>{{"b", 360}, {"b", 390}, {"a", 400}, {"b", 420}, {"b", 450}}));
}

TEST_F(TimerTest, ATimerStoppedDuringABusyLoopGetsNoPendingTick)
{
    forms::Timer* victim = nullptr;
    // Captured by reference because the victim is made only on the next line; the handler first
    // runs in the stall, when the pointer is set.
    forms::Timer& first = make("first", [&] { victim->setInterval(0); });
    victim = &make("victim");
    first.setInterval(10);
    victim->setInterval(20);
    // Both are overdue at 100, but first was due at 10 and victim at 20, so first runs earlier and
    // cancels the other's tick.
    clock.stall(100);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"first", 100}}));
}

TEST_F(TimerTest, NoTimerLeftLeavesItStopped)
{
    clock.setCapacity(1);
    forms::Timer& a = make("a");
    forms::Timer& b = make("b");
    a.setInterval(100);
    try {
        b.setInterval(50);
        // Reached only if the setting above does not throw.
        ADD_FAILURE() << "started";
    } catch (const forms::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Not enough timers available");
    }
    EXPECT_FALSE(b.running());
    EXPECT_EQ(b.interval(), 0);
    clock.advance(200);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"a", 100}, {"a", 200}}));

    // a running timer keeps its own when restarted; a stopped one frees it
    a.setInterval(70);
    a.setInterval(0);
    b.setInterval(50);
    ticks.clear();
    clock.advance(50);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"b", 250}}));
}

class FormTimerTest : public ::testing::Test {
protected:
    forms::VirtualClock clock;
    RecordingReport report;
    // Declared after the clock and the report it is given, so it is destroyed before them.
    std::unique_ptr<forms::Form> form = std::make_unique<forms::Form>(clock, report);
};

TEST_F(FormTimerTest, AFailingHandlerIsReportedAndTheTimerRunsOn)
{
    int started = 0, finished = 0;
    forms::Timer& t = form->addTimer("t", [&] {
        ++started;
        throw forms::Failure("Bitmap image is not valid");
        ++finished;
    });
    t.setInterval(100);
    clock.advance(250);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(t.running());
    // told once: the same failure of the same timer is not told again on every tick
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Bitmap image is not valid."}));
}

TEST_F(FormTimerTest, NoTimerLeftEndsTheHandlerAtThatSetting)
{
    clock.setCapacity(1);
    int ticks = 0;
    forms::Timer& busy = form->addTimer("busy", [] {});
    forms::Timer& other = form->addTimer("other", [&] { ++ticks; });
    busy.setInterval(10);
    bool before = false, after = false;
    form->onCreate = [&] {
        before = true;
        // The failure leaves the handler here, so the next line is skipped; it does not escape
        // create(), or the test would end there.
        other.setInterval(100);
        after = true;
    };
    form->create();
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_FALSE(other.running());
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Not enough timers available."}));
    clock.advance(500);
    EXPECT_EQ(ticks, 0);
}

TEST_F(FormTimerTest, AClosedFormsTimersStopWithIt)
{
    int ticks = 0;
    form->addTimer("t", [&] { ++ticks; }).setInterval(10);
    clock.advance(10);
    form.reset();
    EXPECT_TRUE(clock.runningTimers().empty());
    clock.advance(100);
    EXPECT_EQ(ticks, 1);
}

} // namespace
