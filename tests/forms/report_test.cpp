// How failures reach the player, on the virtual clock: one box at a time, a
// timer that keeps failing the same way told once, leaving always possible.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/convert.h"
#include "forms/failure.h"
#include "forms/form.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

using BoxReport = test_support::OpenBoxReport;

class ReportTest : public ::testing::Test {
protected:
    ReportTest() { report.clock = &clock; }

    // The player closes the box that is open.
    void close()
    {
        ASSERT_TRUE(report.open);
        report.open = false;
        form.reportClosed();
    }
    // A timer whose tick fails with the message while fail says so.
    forms::Timer& failing(const std::string& name, const std::string& message, const bool& fail)
    {
        return form.addTimer(name, [&fail, message] {
            if (fail)
                throw forms::Failure(message);
        });
    }

    forms::VirtualClock clock;
    BoxReport report;
    forms::Form form{clock, report};
};

TEST_F(ReportTest, ATimerFailingTheSameWayIsToldOnceHoweverOftenTheBoxIsClosed)
{
    const bool fail = true;
    failing("walk", "Cannot open file an/go1p.bmp", fail).setInterval(50);
    // two minutes of play, the player closing every box at once
    for (int ms = 0; ms < 120000; ms += 10) {
        clock.advance(10);
        if (report.open)
            close();
    }
    EXPECT_EQ(report.messages, std::vector<std::string>{"Cannot open file an/go1p.bmp."});
    EXPECT_EQ(report.shownAt, std::vector<std::int64_t>{50});
}

TEST_F(ReportTest, ATimerIsToldAgainOnlyAfterOneOfItsTicksRanToItsEnd)
{
    bool fail = true;
    failing("shot", "Bitmap image is not valid", fail).setInterval(100);
    clock.advance(300);
    close();
    fail = false;
    clock.advance(100); // a tick that runs to its end
    fail = true;
    clock.advance(300);
    EXPECT_EQ(report.shownAt, (std::vector<std::int64_t>{100, 500}));
    EXPECT_EQ(report.overlaps, 0);
}

TEST_F(ReportTest, AnotherFailureOfTheSameTimerIsToldAtOnce)
{
    int tick = 0;
    form.addTimer("duel",
                  [&] {
                      ++tick;
                      throw forms::Failure(tick < 3 ? "Cannot open file an/dch1.bmp" : "Cannot open file an/dch2.bmp");
                  })
        .setInterval(100);
    clock.advance(500);
    EXPECT_EQ(report.messages, std::vector<std::string>{"Cannot open file an/dch1.bmp."});
    close(); // the second failure waited for the first box
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{"Cannot open file an/dch1.bmp.", "Cannot open file an/dch2.bmp."}));
}

TEST_F(ReportTest, FailuresWhileABoxIsOpenWaitAndShowOneByOneInTheirOrder)
{
    const bool fail = true;
    failing("walk", "Cannot open file an/go1p.bmp", fail).setInterval(50);
    failing("shot", "Cannot open file an/gs1p.bmp", fail).setInterval(70);
    failing("cry", "Cannot open file an/go1p.bmp", fail).setInterval(90); // the same text as walk
    clock.advance(100);
    form.run([] { throw forms::Failure("'x' is not a valid integer value"); });
    EXPECT_EQ(report.messages.size(), 1u);
    while (report.open) {
        clock.advance(1000); // the timers keep failing while a box is open
        close();
    }
    EXPECT_EQ(report.messages,
              (std::vector<std::string>{"Cannot open file an/go1p.bmp.", "Cannot open file an/gs1p.bmp.",
                                        "'x' is not a valid integer value."}));
    EXPECT_EQ(report.overlaps, 0);
}

TEST_F(ReportTest, EveryFailedInputIsTold)
{
    for (int i = 0; i < 3; ++i) {
        form.run([] { throw forms::Failure("Cannot open file turnon.gif"); });
        close();
    }
    EXPECT_EQ(report.messages.size(), 3u);
}

TEST_F(ReportTest, WhileABoxIsOpenOnlyLeavingIsTaken)
{
    bool spoke = false;
    form.menu = {{"game", "Игра", {}, {{"leave", "Выход", [&] { form.close(); }, {}, true}}},
                 {"options", "Опции", {}, {{"speak", "Скорость", [&] { spoke = true; }, {}}}}};
    const forms::MenuItem& leave = *form.findMenuItem("leave");
    const forms::MenuItem& speak = *form.findMenuItem("speak");
    EXPECT_TRUE(form.takesInput());
    EXPECT_TRUE(form.menuItemAvailable(speak));

    form.run([] { throw forms::Failure("Cannot open file staygun.bmp"); });
    EXPECT_FALSE(form.takesInput());
    EXPECT_FALSE(form.menuItemAvailable(speak));
    EXPECT_TRUE(form.menuItemAvailable(leave));
    form.chooseMenu("speak");
    EXPECT_FALSE(spoke);
    form.chooseMenu("leave");
    EXPECT_TRUE(form.closed());
}

TEST_F(ReportTest, AMessageIsShownWholeWhateverBytesItsTextHolds)
{
    const std::string typed("1\0"
                            "2\xFF",
                            4);
    form.run([&] { forms::strToInt(typed); });
    EXPECT_EQ(report.messages, std::vector<std::string>{"'" + typed + "' is not a valid integer value."});
}

// A failure about a file is told once until the form is reset (a new battle),
// whichever handler meets it, and told ones go on; a told failure lets its
// handler run on and ends a held button's capture only when its box opens.
TEST_F(ReportTest, ADamagedFileIsToldOnceUntilReset)
{
    const forms::Failure damaged = forms::bitmapNotValid().aboutFile("pics/an/go1p.bmp");
    const forms::Failure other = forms::bitmapNotValid().aboutFile("pics/an/go2p.bmp");
    auto& button = form.add<forms::Image>("button", forms::Rect{0, 0, 10, 10}, false, false);
    int ran = 0;
    button.onMouseDown = [&] {
        form.tell(damaged);
        ++ran;
    };
    form.addTimer("walk", [&] { form.tell(damaged); }).setInterval(50);
    for (int press = 0; press < 3; ++press) {
        form.mouseDown(5, 5, forms::MouseButton::Left);
        EXPECT_NE(form.captured(), nullptr) << "the box waits for the release";
        form.mouseUp(5, 5, forms::MouseButton::Left);
        clock.advance(50);
        if (report.open)
            close();
    }
    EXPECT_EQ(ran, 3);
    form.run([&] { throw other; });
    form.run([&] { throw other; });
    close();
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Bitmap image is not valid.", "Bitmap image is not valid."}));
    EXPECT_EQ(report.files, (std::vector<std::string>{"pics/an/go1p.bmp", "pics/an/go2p.bmp"}));
    form.reset();
    clock.advance(50);
    EXPECT_EQ(report.files.size(), 3u) << "told again after a reset";
}

// A failure told under the held left button waits for the gesture's end:
// the click comes, then the box. A release that never reaches the form ends
// the wait as well (the pointer lost, or the next press); a thrown failure
// still ends the press at once.
TEST_F(ReportTest, AFailureToldUnderAHeldButtonWaitsForTheGesturesEnd)
{
    auto& button = form.add<forms::Image>("button", forms::Rect{0, 0, 10, 10}, false, false);
    std::vector<std::string> heard;
    const forms::Failure damaged = forms::gifNotValid().aboutFile("pics/turnon.gif");
    button.onMouseDown = [&] {
        heard.push_back(report.open ? "down, box open" : "down");
        form.tell(damaged);
    };
    button.onClick = [&] { heard.push_back(report.open ? "click, box open" : "click"); };
    button.onMouseUp = [&] { heard.push_back(report.open ? "up, box open" : "up"); };
    const struct {
        const char* name;
        std::function<void()> end;
        std::vector<std::string> heard;
    } cases[] = {
        {"released on it", [&] { form.mouseUp(5, 5, forms::MouseButton::Left); }, {"down", "click", "up"}},
        {"the release lost", [&] { form.pointerLost(); }, {"down"}},
        {"pressed again", [&] { form.mouseDown(5, 5, forms::MouseButton::Left); }, {"down"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        form.reset();
        form.mouseDown(5, 5, forms::MouseButton::Left);
        EXPECT_FALSE(report.open);
        EXPECT_EQ(form.memory().heldMessages,
                  (std::vector<forms::ErrorMessage>{
                      {"GIF image is not valid.", "pics/turnon.gif", forms::FailureKind::GifNotValid, ""}}));
        c.end();
        EXPECT_TRUE(report.open) << "told when the gesture ended";
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(form.captured(), nullptr) << "the box that came took the press";
        EXPECT_TRUE(form.memory().heldMessages.empty());
        close();
    }
    button.onMouseDown = [&] { throw damaged; };
    form.reset();
    form.mouseDown(5, 5, forms::MouseButton::Left);
    EXPECT_TRUE(report.open) << "a failure that stops its handler is told at once";
    EXPECT_EQ(form.captured(), nullptr);
}

// A box a timer's failure opens takes the pointer, and a reset lets it go:
// the form's own doing, heard as no input of the player's (a battle played
// again from its inputs has its own timers open the same box).
TEST_F(ReportTest, TheFormLettingThePointerGoIsNoInput)
{
    std::vector<std::string> heard;
    form.onInput = [&heard](const forms::Input& input) { heard.push_back(forms::inputWords(input)); };
    const bool fail = true;
    failing("walk", "Cannot open file an/go1p.bmp", fail).setInterval(50);
    clock.advance(60);
    ASSERT_TRUE(report.open);
    close();
    form.reset();
    EXPECT_EQ(heard, std::vector<std::string>{"box-closed"});
}

TEST(SettleAfter, TheSettlingStepsRunAfterTheRestAndAfterAFailureInIt)
{
    test_support::RecordingReport report;
    forms::VirtualClock clock;
    forms::Form form(clock, report);
    for (const bool fail : {false, true}) {
        std::string done;
        form.run([&] {
            forms::settleAfter(
                [&] {
                    done += "hit ";
                    if (fail)
                        throw forms::Failure("Cannot open file dead.bmp");
                    done += "picture ";
                },
                [&] { done += "stop "; });
            done += "after";
        });
        EXPECT_EQ(done, fail ? "hit stop " : "hit picture stop after");
    }
    EXPECT_EQ(report.messages, std::vector<std::string>{"Cannot open file dead.bmp."});
}

} // namespace
