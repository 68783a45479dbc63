// What a player who cannot see the field hears: the status as lines a
// screen reader reads at any moment, and what happened in each moment (one
// input or tick), said as one text. It listens to what the battle tells
// (events.h) and, for what the readouts show that nothing tells (the
// distance and condition measured, the credits, the words of a cry), looks
// at them as each moment ends; the front end hands the texts to the screen
// reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"

namespace battle {

class Narration {
public:
    // Listens to the battle and takes its onStatusAsked; made after the
    // battle, and gone before it.
    explicit Narration(BattleScreen& battle);
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;

    // The status as it stands, a line a readout, in the language spoken.
    std::vector<std::string> readouts() const;
    // What this moment did, to be said at once ("" for nothing); the next
    // moment is compared with the battle as it stands now.
    std::string moment();

private:
    // What the battle told in this moment, as it came.
    struct Told {
        std::optional<Refusal> refused; // the first: the one that stopped the moment's move
        bool shotUnderWay = false;      // as the refusal came
        bool started = false, weaponTaken = false, toMudokop = false, toPlayer = false, fell = false;
        bool playerHurt = false, mudokopHurt = false; // hit points taken
        bool cry = false, shout = false;
        std::optional<Report> report; // the last written
    };
    // What the readouts show that no event tells, as the moment ended.
    struct Shown {
        std::optional<std::int32_t> distance;
        Condition condition = Condition::None;
        bool credits = false;
        Outcry cry, shout;
        bool weaponKeyDown = false; // 1 or 2, its press taken
    };
    void hear(const Event& event);
    Shown shownNow() const;

    BattleScreen& battle_;
    Told told_;
    Shown shown_;
    Report lastReport_; // the report last written (none since the battle began)
    bool statusAsked_ = false;
};

} // namespace battle
