// What a player who cannot see the field hears: the status as lines a
// screen reader reads at any moment, and what happened in each moment (one
// input or tick), all its changes said as one text. It watches the values
// the battle keeps and compares them after each moment, and hears the
// battle's refusals; the front end hands the texts to the screen reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"

namespace battle {

class Narration {
public:
    // Takes the battle's onRefused, onStatusAsked and onStarted.
    explicit Narration(BattleScreen& battle);
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;

    // The status as it stands, a line a readout, in the language spoken.
    std::vector<std::string> readouts() const;
    // What this moment did, to be said at once ("" for nothing); the next
    // moment is compared with the battle as it stands now.
    std::string moment();

private:
    // What the player has been told of, as the battle stood then.
    struct Heard {
        std::int32_t hitPoints = 0, actionPoints = 0, mudokopHitPoints = 0, turn = 0;
        bool playersTurn = true, fallen = false, credits = false;
        Weapon weapon = Weapon::PlasmaGun;
        FireMode fireMode = FireMode::Plain;
        std::optional<std::int32_t> distance;
        ShownWords shown;
        bool weaponKeyDown = false; // 1 or 2, its press taken
    };
    Heard now() const;

    BattleScreen& battle_;
    Heard heard_;
    std::optional<Refusal> refused_;
    bool statusAsked_ = false, started_ = false;
};

} // namespace battle
