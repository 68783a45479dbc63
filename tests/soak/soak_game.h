// One soak game: a battle screen on virtual time, driven by a seeded stream
// of random player events, with the game's invariants checked after every
// event and after every batch of timer ticks. The battle under way is kept as
// a tape all along; at moments of the game it is written, read back and
// played into a screen of its own, which must stand as the game's does.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_tape.h"
#include "battle/statistics.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace soak {

// A virtual clock that remembers when the end-of-game countdown first started.
class Clock : public forms::VirtualClock {
public:
    bool start(forms::Timer& timer, int intervalMs) override;
    std::int64_t endgameStartedAt = -1;
};

// Boxes that stay open until the player closes them.
using Report = test_support::OpenBoxReport;

// One file of a damaged picture folder and what was done to it.
struct Damage {
    enum class Kind { Missing, Cut, Garbage, Folder, Pipe, HugeClaim };
    std::string name; // in the folder, "an/go1p.bmp"
    Kind kind;
    std::size_t keep = 0; // the bytes a cut file keeps
};
// Copies the folder to target and damages one to four of its pictures, drawn from seed.
std::vector<Damage> damageFolder(const std::string& source, const std::string& target, std::uint64_t seed);
// Copies the folder to target and damages the pictures as the list says.
void damageFolder(const std::string& source, const std::string& target, const std::vector<Damage>& damage);
std::string describe(const Damage& damage);

struct Event {
    // Input: one the front end gives the form apart from the pointer and
    // keys (a screen reader's press, the speed panel's controls, the
    // keyboard or the pointer lost), as its words (forms::inputWords).
    enum class Kind {
        Click,
        DoubleClick,
        Drag,
        Move,
        Keys,
        KeyDown,
        KeyUp,
        Menu,
        Type,
        Advance,
        Stall,
        CloseBox,
        Input
    };
    Kind kind = Kind::Advance;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    forms::MouseButton button = forms::MouseButton::Left;
    int key = 0, repeats = 1;
    unsigned shift = 0;
    std::string text = {}; // the menu item, the typed text or the input's words
    std::string aim = {};  // the element aimed at, for the log only
    std::int64_t ms = 0;
};

std::string describe(const Event& event);

// A game as played: the time of day its generator reseeds from, what was
// wrong with its picture folder, and its events. Written as plain text, one
// line each ("millisecond 4660", "damage cut an/go1p.bmp 812", "click left 12 40",
// "type \"150\"", ...; '#' starts a comment), it replays the same game without
// the generator that drew it, so it survives changes to the event mix.
struct Replay {
    std::uint32_t millisecond = 0;
    std::vector<Damage> damage;
    std::vector<Event> events;
};
std::string toText(const Replay& replay);
// Throws std::runtime_error naming the line it cannot read.
Replay readReplay(const std::string& text);

// Totals over many games.
struct Totals {
    std::int64_t games = 0, events = 0, ticks = 0, virtualMs = 0;
    std::int64_t playerFalls = 0, mudokopFalls = 0, exits = 0, closedAfterFall = 0, budgetEnds = 0;
    std::int64_t enemyTurns = 0, longestTurnMs = 0, integerMessages = 0;
    std::int64_t boxes = 0, exitsWithABoxOpen = 0;
    // events that came while something ran: the player's step or shot, Mudokop's part, the duel, after a fall
    std::int64_t duringStep = 0, duringShot = 0, duringMudokop = 0, duringDuel = 0, afterFall = 0;
    std::int64_t stepsPaid = 0, shotsPaid = 0;
    std::int64_t battles = 0, tapesPlayed = 0;
};

class Game {
public:
    // damage lists what is wrong with the picture folder (nothing for the game's own).
    Game(std::uint64_t seed, const std::string& picFolder, bool verbose, std::vector<Damage> damage = {});
    // Plays the replay's events on its clock, drawing nothing; picFolder must
    // be damaged as the replay says.
    Game(const Replay& replay, const std::string& picFolder, bool verbose);

    // The battle is kept and played back every that many events, at each
    // new battle (its last moment and its first) and at the game's end; 0:
    // at new battles and the end only.
    int tapeEvery = 200;

    // Plays until the window closes or the event budget is spent. Returns
    // false at the first broken invariant; failure() then says which.
    bool play(int eventBudget);

    const std::string& failure() const { return failure_; }
    std::uint64_t seed() const { return seed_; }
    // The events so far, one a line, numbered from 0.
    const std::vector<std::string>& log() const { return log_; }
    void addTo(Totals& totals) const;
    // The battle's state on one line: time, points, turn, timers.
    std::string state() const;
    // The game so far, to be played again.
    Replay replay() const { return {millisecondBase_, damage_, played_}; }
    // The words of the battle kept at the moment that did not play back, or "".
    const std::string& tapeFailed() const { return tapeFailed_; }

private:
    Game(std::uint64_t seed, const Replay* replay, const std::string& picFolder, bool verbose,
         std::vector<Damage> damage);
    Event nextEvent();
    Event pointerEvent(Event::Kind kind);
    Event formInput();
    void aim(Event& event, bool interesting);
    void apply(const Event& event);
    void advance(std::int64_t ms);
    void stall(std::int64_t ms);
    // Checks every invariant; records the first broken one in failure_.
    bool check(const char* when);
    // What was paid is bought whole; after a fall nothing moves. Part of check().
    void checkPaidActions(std::ostringstream& fault);
    void checkStillAfterFall(std::ostringstream& fault);
    bool playerAnimating() const;
    void countMoment();
    bool checkMessage(const std::string& message, std::ostringstream& fault);
    // A new battle began: what the checks remember of the last one goes.
    void battleStarted();
    // The battle kept now, written, read back and played into a screen of
    // its own, stands as this one; records a failure naming the moment.
    bool checkTape(const std::string& moment);
    bool inputTaken() const { return screen_.form.takesInput(); }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::uint64_t seed_;
    bool verbose_;
    std::mt19937_64 rng_;
    std::uint32_t millisecondBase_;

    Clock clock_;
    // the generator reseeds from its day: the battle's start and its time since
    battle::TapeRecorder recorder_;
    Report report_;
    forms::Random random_;
    battle::BattleScreen screen_;

    std::vector<Damage> damage_;
    std::vector<Event> scripted_; // the speed chosen at the start, played first
    const bool replaying_;
    std::vector<Event> toReplay_;
    std::vector<Event> played_;
    std::vector<std::string> log_;
    std::string failure_;
    std::string tapeFailed_;
    std::int64_t battles_ = 0, tapesPlayed_ = 0;
    bool battleBegan_ = false; // during the event being applied
    std::size_t battleFirstMessage_ = 0;
    battle::Record recordAtStart_; // the record of battles the screen had as this battle began
    bool exited_ = false, exitedWithABoxOpen_ = false;

    // what the checks remember between events
    std::int32_t lastHitPoints_ = 0;
    std::int64_t shotsPaid_ = 0, hitsOnMudokop_ = 0, hitsOnPlayerThisTurn_ = 0;
    std::int32_t lastEnemyHitPoints_ = 0;
    std::size_t messagesSeen_ = 0;
    bool inEnemyTurn_ = false;
    std::int64_t turnStart_ = 0, stalledInTurn_ = 0;
    std::int32_t slowestSpeedInTurn_ = 0;
    std::int64_t enemyTurns_ = 0, longestTurnMs_ = 0, ticks_ = 0, integerMessages_ = 0;
    int events_ = 0;

    // what was paid and not yet settled: a step from where the frame stood, a shot on Mudokop's hit points
    struct Paid {
        bool pending = false;
        std::int64_t at = 0, stalledBefore = 0;
        int left = 0, top = 0;
        std::int32_t mudokopHp = 0;
    };
    Paid step_, shot_;
    std::int32_t lastActionPoints_ = 0;
    bool playerAnimatingBefore_ = false; // before the event being applied
    int startLeft_ = 0, startTop_ = 0;
    std::int32_t slowestSpeed_ = 0;
    std::int64_t stalled_ = 0;
    // the battle as it stood when a fall was first seen
    struct Still {
        bool taken = false;
        std::vector<std::pair<forms::Rect, const void*>> figures;
        std::int32_t hitPoints = 0, actionPoints = 0, enemyHitPoints = 0;
        std::string hitPointsLabel, actionPointsLabel, message;
    };
    Still still_;
    std::int64_t stepsPaid_ = 0, duringStep_ = 0, duringShot_ = 0, duringMudokop_ = 0, duringDuel_ = 0, afterFall_ = 0;
};

} // namespace soak
