// The battle's values, each with the value it has right after start-up: one
// definition for the first battle and every new one.
#pragma once

#include <cstdint>
#include <set>

namespace battle {

enum class Facing { Right, Left };
enum class Weapon { PlasmaGun, Minigun };
// The plasma gun's two ways to fire; the minigun fires bursts only.
enum class FireMode { Plain, Aimed };
// Who takes part: the player, Mudokop and the two beasts of the duel.
enum class Figure { Player, Mudokop, ClawBeast, Lizard };

// A damage roll: any whole number from least to most, both ends included.
struct Damage {
    std::int32_t least = 0, most = 0;
    bool operator==(const Damage&) const = default;
};

// Mudokop, the enemy.
struct MudokopValues {
    std::int32_t hitPoints = 175, fullHitPoints = 175;
    std::int32_t reach = 35;       // in steps: he fires from no farther
    std::int32_t actionPoints = 7; // a turn's: a step costs 1, a shot shotCost
    std::int32_t shotCost = 5;
    Damage damage{35, 69};
    bool operator==(const MudokopValues&) const = default;
};

struct BattleValues {
    // the player
    std::int32_t hitPoints = 150, actionPoints = 10;
    Facing facing = Facing::Right;
    bool playersTurn = true;
    // the player's turns of this battle, the one under way counted (record.h)
    std::int32_t turn = 1;
    // the keys down whose press was taken: their auto-repeat is no new press,
    // while another key's press acts at once (keyboard.cpp)
    std::set<std::int32_t> keysTaken;
    // the keys down whose press was refused and told so: their auto-repeat is not told again
    std::set<std::int32_t> keysRefused;
    // the weapon in hand and how it fires (weapons.cpp holds what each means)
    Weapon weapon = Weapon::PlasmaGun;
    FireMode fireMode = FireMode::Plain;

    // each animation's own frame counter
    std::int32_t stepFrame = 0; // the player's step (movement.cpp)
    std::int32_t shotFrame = 0; // the player's shot (shot.cpp)
    // Mudokop's turn (enemy_turn.cpp): the steps he has left, the frame of
    // the step under way, the shots he plans (he fires once if any), the frame of his shot
    std::int32_t mudokopStepsLeft = 0, mudokopStepFrame = 0, mudokopShots = 0, mudokopShotFrame = 0;
    // the duel (duel.cpp): the striking beast's strikes left and its strike's frame
    std::int32_t strikesLeft = 0, strikeFrame = 0;

    MudokopValues enemy; // Mudokop's
    // a click on the own figure fires at Mudokop from any distance; where the
    // level says no, it is a shot at him within the weapon's reach (shot.cpp)
    bool ownFigureFiresFromAnywhere = true;
    // set by the hit that fells the player or Mudokop: the battle is over
    bool figureFallen = false;

    // The values before the start-up has run: every number 0.
    static BattleValues beforeStart();

    bool operator==(const BattleValues&) const = default;
};

} // namespace battle
