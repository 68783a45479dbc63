// A battle as data: what it started from (the kept choices in use, the time
// of day its rolls follow from) and every input the player made, at its
// moment of the battle's clock. Played again on a virtual clock it gives the
// same battle, moment for moment: so a battle is kept when the window
// closes, resumed at the next start and watched again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/setup.h"
#include "forms/input.h"
#include "forms/random.h"

namespace forms {
class Element;
class VirtualClock;
} // namespace forms

namespace battle {

class BattleScreen;

// The loop woke late and made up none of the periods its timers had missed:
// it caught up from this moment to the entry's, each timer ticking once.
struct PeriodsMissed {
    std::int64_t from;
    bool operator==(const PeriodsMissed&) const = default;
};

struct TapeEntry {
    std::int64_t at; // ms from the battle's start
    std::variant<forms::Input, PeriodsMissed> what;
    bool operator==(const TapeEntry&) const = default;
};

struct BattleTape {
    Setup setup;               // the kept choices the battle started with
    std::uint32_t dayTime = 0; // the time of day, in ms, it started at: every reseed follows from it
    std::vector<TapeEntry> entries;
    std::int64_t until = 0; // the moment it was kept at, from its start
    std::string check;      // what the battle looked like then (battleCheck)
    bool operator==(const BattleTape&) const = default;
};

// Why a kept battle's words are no battle to play.
enum class TapeProblem { Damaged, Foreign, Newer };

// The battle in words, a line each: the kind and version, the setup, the
// inputs at their moments, the moment kept and its check.
std::string tapeWords(const BattleTape& tape);
// Reads words written by tapeWords; a file of another program, of a newer
// version of this one, or damaged, is refused and says which.
std::variant<BattleTape, TapeProblem> readTape(std::string_view words);

// What a battle looks like at a moment of its clock (every element, the
// timers and when each ticks next, the generator's seed and the values a
// rule reads), in one short word: a tape played again to its moment must
// give the word it was kept with.
std::string battleCheck(const BattleScreen& screen, const forms::VirtualClock& clock, std::int64_t battleStart);

// Plays a tape into a screen built and not yet started, on a clock at 0,
// up to a moment of the battle (the tape's own at most): the setup in use,
// the start, then each input at its moment, the ticks between them on the
// clock. The screen's generator must reseed from tape.dayTime plus the
// clock's time (TapeRecorder::dayTime does). False when the tape does not
// play back to the battle it was kept as (its check differs).
bool playTape(const BattleTape& tape, BattleScreen& screen, forms::VirtualClock& clock);
// As far as a moment only (no check); the screen goes on from there.
void playTapeUntil(const BattleTape& tape, BattleScreen& screen, forms::VirtualClock& clock, std::int64_t until);

// Plays a tape into a screen as its clock goes on, in time (a battle
// watched again) or at once (playTape): built on a screen, it starts the
// tape's battle at the clock's time now; each playUntil takes the inputs
// due by then, each at its moment, the ticks between them on the clock.
class TapePlayer {
public:
    TapePlayer(BattleTape tape, BattleScreen& screen, forms::VirtualClock& clock);
    // Every input due by this time of the clock (the tape's end at most),
    // the clock moved on to it.
    void playUntil(std::int64_t clockTime);
    // The clock's time of the next input, or of the tape's end; none once there.
    std::optional<std::int64_t> nextMoment() const;
    // Played to the moment the tape was kept at.
    bool ended() const;
    const BattleTape& tape() const { return tape_; }
    // The battle's start on the clock.
    std::int64_t start() const { return start_; }

private:
    BattleTape tape_;
    BattleScreen& screen_;
    forms::VirtualClock& clock_;
    std::int64_t start_;
    std::size_t next_ = 0;
};

// Keeps the tape of the battle under way: each input the form hears, at its
// moment; a new one at each battle's start.
class TapeRecorder {
public:
    // timeOfDay: the time of day, in ms, a battle starting now starts at.
    TapeRecorder(const forms::VirtualClock& clock, forms::MillisecondClock timeOfDay);
    // Hears the screen's form and its battles' starts.
    void attach(BattleScreen& screen);

    // The clock the screen's generator reseeds from: the time of day the
    // battle began at and the battle's time since.
    std::uint32_t dayTime() const;
    // The loop caught up late (QtTimerService::onPeriodsMissed).
    void periodsMissed(std::int64_t from, std::int64_t to);

    // The battle under way as a tape, kept at this moment.
    BattleTape tape() const;
    // The battle to watch again: the one under way, or, when it has just
    // begun with nothing done in it, the one before (kept as it ended).
    BattleTape lastBattle() const;
    // Whether a battle is under way: none before the first start.
    bool started() const { return started_; }
    // A tape played back into the screen goes on from its end (resumed):
    // call before playing it, so that the generator follows the tape's day.
    void continueFrom(const BattleTape& tape);
    // Nothing heard is kept while a tape plays into the screen.
    bool paused = false;

private:
    void heard(const forms::Input& input);

    const forms::VirtualClock& clock_;
    forms::MillisecondClock timeOfDay_;
    BattleScreen* screen_ = nullptr;
    BattleTape tape_;
    std::optional<BattleTape> before_; // the battle before this one
    std::int64_t battleStart_ = 0;
    bool started_ = false;
    // a move onto the same element as the one before, nothing between, does nothing anew
    const forms::Element* lastMoveTarget_ = nullptr;
    std::uint64_t ticksAtLastMove_ = 0;
};

} // namespace battle
