// A battle screen on virtual time: a recording error report, a random
// generator on a settable millisecond clock, and the events a player makes,
// delivered through the form's pointer and key rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"
#include "support/run_until.h"

namespace test {

using test_support::RecordingReport;

class Battle {
public:
    // Whether the form is opened, its create handler starting the battle, or
    // the screen only built, as the program has it before its window shows.
    enum class Opening { Started, BuiltOnly };

    explicit Battle(const std::string& picFolder = KROMBAT_PICS_DIR, Opening opening = Opening::Started);
    // As the program opens it: the screen built, the kept choices of an
    // earlier run taken (BattleScreen::startFrom), then started.
    explicit Battle(const battle::Setup& kept, const std::string& picFolder = KROMBAT_PICS_DIR);
    // Started, its failures told to a report of the test's own (a real box,
    // say) in place of `report`.
    explicit Battle(forms::ErrorReport& reportTo, const std::string& picFolder = KROMBAT_PICS_DIR);

    forms::VirtualClock clock;         // the battle's timers tick here, only when the test advances it
    RecordingReport report;            // every failure told, its box closed at once
    std::uint32_t millisecond = 43210; // the time of day the generator reseeds from
    // the time of day moves on with the virtual clock from millisecond, as a
    // played battle's does (each hit its own roll); still, unless set
    bool dayTimeRuns = false;
    forms::Random random{[this] {
        return dayTimeRuns ? std::uint32_t(millisecond + std::uint64_t(clock.now())) % 86400000u : millisecond;
    }};
    battle::BattleScreen screen;
    // Every kept choice the screen told the front end, as the file's line ("speed=42").
    std::vector<std::string> kept;
    // Every move the screen told refused, why, in order.
    std::vector<battle::Refusal> refused;

    // Stands the player or Mudokop at a place: the frame and the figure together.
    void placePlayer(int left, int top) { place(screen.playerFrame, screen.player, left, top); }
    void placeMudokop(int left, int top) { place(screen.mudokopFrame, screen.mudokop, left, top); }
    // Mudokop the given number of steps straight right of the player.
    void placeMudokopSteps(int steps)
    {
        placeMudokop(screen.playerFrame.left() + 12 * steps, screen.playerFrame.top());
    }
    // Moves a frame and its figure to a place together, sizes unchanged.
    static void place(forms::Image& frame, forms::Image& figure, int left, int top);

    // A point inside the element where it, and nothing above it, takes the pointer.
    std::pair<int, int> pointOn(const forms::Element& element) const;
    // Moves to a point, then presses and releases the button there.
    void clickAt(int x, int y, forms::MouseButton button = forms::MouseButton::Left);
    // Moves onto the element, then presses and releases the left button.
    void click(const forms::Element& element);
    // Presses and releases without a move first, as when the element came under a resting pointer.
    void clickInPlace(const forms::Element& element);
    // A second click within the double-click time.
    void doubleClick(const forms::Element& element);
    // Moves the pointer onto the element, no button pressed.
    void hover(const forms::Element& element);
    // Presses a key (held until released) and releases one.
    void key(int code, unsigned shift = forms::NoShift);
    void release(int code = battle::VK_UP);
    // Escape while the panel's controls have the keys; Return in an edit box:
    // the handlers the front end runs for them.
    void escapeOn(const forms::Panel& panel) { screen.form.run(panel.onCancel); }
    void returnIn(const forms::Edit& edit) { screen.form.run(edit.onReturn); }
    // Virtual time on by ms, every due tick fired at its own time.
    void advance(std::int64_t ms) { clock.advance(ms); }
    // Virtual time on to the next tick of any timer, and that tick.
    void toNextTick() { test_support::toNextTick(clock); }
    // Tick by tick until the condition holds (the test fails after limitMs).
    template <class Condition>
    void runUntil(Condition condition, std::int64_t limitMs = 60000)
    {
        test_support::runUntil(clock, condition, limitMs);
    }
    // Sets the clock the generator reseeds from so that the next hit's damage
    // roll (the first draw after its reseed) gives value.
    void nextRollIs(std::int32_t value, battle::Damage damage);
    // Runs until no timer runs or the limit passes; returns the time taken.
    std::int64_t runUntilIdle(std::int64_t limit = 600000);

    // The picture an image shows, as its name in the picture folder ("an/go1v.bmp"), or "".
    std::string shows(const forms::Image& image) const;
    // The names of the timers running now, in creation order.
    std::vector<std::string> runningTimers() const;

private:
    void open(Opening opening);
};

// A copy of the picture folder in a temporary place, for tests that break files.
class PictureFolderCopy {
public:
    PictureFolderCopy();
    ~PictureFolderCopy(); // the copy goes with it
    // The copy's folder, ending in a separator, as a screen takes it.
    const std::string& path() const { return path_; }
    // Deletes a file of the copy ("an/go1v.bmp").
    void remove(const std::string& name) const;
    // Puts the game's own file back.
    void restore(const std::string& name) const;
    // Replaces a file of the copy by these bytes.
    void write(const std::string& name, const std::string& bytes) const;
    // Keeps only the first half of the game's own file, as a copy cut short.
    void cutShort(const std::string& name) const;

private:
    std::string path_;
};

} // namespace test
