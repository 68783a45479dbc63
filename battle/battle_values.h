// The battle's values, each with the value it has right after start-up: one
// definition for the first battle and every new one.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "battle/setup.h"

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

// The readout's word for Mudokop's condition: none, or a rung of its ladder
// (readout.cpp); DeadHurt is what a pointer on him reads below zero, Dead
// what the shot that took him there leaves.
enum class Condition { None, Unhurt, Hurt, BadlyHurt, NearlyDead, DeadHurt, Dead };
// The ladder's rung for h hit points of m (readout.cpp): the word under 0 is
// belowZero; where no rung holds (more than m), the current word stays.
Condition conditionOf(std::int32_t h, std::int32_t m, Condition current, Condition belowZero);

// What the message screen says: a hit's report with its damage, or the level
// just chosen (hits.cpp, difficulty.cpp).
struct Report {
    enum class Kind { None, PlayerHit, PlayerFell, MudokopHit, LevelChosen };
    Kind kind = Kind::None;
    std::int32_t damage = 0;
    Difficulty level = Difficulty::Normal;
    bool fromNextBattle = false;
    bool operator==(const Report&) const = default;
};

// A cry or a shout showing: which of its four (-1: none) and where it was
// put, by its figure, before it is kept whole in the field.
struct Outcry {
    std::int32_t which = -1;
    int left = 0, top = 0;
    bool operator==(const Outcry&) const = default;
};

// The banner's record lines, counted at the fall (record.cpp).
struct RecordLines {
    bool afterWin = false;
    std::int32_t winsInARow = 0;
    bool longestRunYet = false;
    std::int32_t won = 0, lost = 0; // the tally after a loss
    std::int32_t fewestTurns = 0;   // a new best's turns; 0: no such line
    bool operator==(const RecordLines&) const = default;
};

// What the labels whose words change with play say, kept as the battle
// knows it: a change of language says each again from here (words.cpp).
struct ShownWords {
    Condition condition = Condition::None;
    Report report;
    Outcry cry, shout;
    bool won = false; // the banner, from the fall: whether Mudokop fell
    RecordLines record;
    bool operator==(const ShownWords&) const = default;
};

// The player's full hit points and the action points each turn gives, as
// the panel's fixed readouts show them ("150", "/10").
inline constexpr std::int32_t playersFullHitPoints = 150, actionPointsATurn = 10;

struct BattleValues {
    // the player
    std::int32_t hitPoints = playersFullHitPoints, actionPoints = actionPointsATurn;
    // Mudokop's distance in steps as last measured (the pointer on him, the
    // end of the turn), which the readout shows: a step since leaves it as
    // it was, stale; none since the pointer left him, or at the start
    std::optional<std::int32_t> measuredDistance;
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
    ShownWords shown;

    // The values before the start-up has run: every number 0.
    static BattleValues beforeStart();

    bool operator==(const BattleValues&) const = default;
};

} // namespace battle
