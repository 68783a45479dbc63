// What happened in a battle, as a player perceives it, told once where it
// happens and in that order (on the battle's clock: a virtual one in tests).
// The sound cues (sound_cues.cpp) and the record of battles listen; so may a
// screen reader's narration or a battle log. No listener is called from
// inside a rule but through BattleScreen::tell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "battle/battle_values.h"
#include "battle/setup.h"

namespace battle {

// The ways a step goes.
enum class Direction { Up, Down, Right, Left };

// Why a move the player asked for was refused (action_gate.cpp).
enum class Refusal {
    ActionUnderWay,  // a step or a shot of the player's is being played
    EnemiesTurn,     // the controls wait for the turn to come back
    EdgeOfField,     // a step would leave the battlefield
    NoPointsForStep, // no action point left
    NoPointsForShot, // fewer points left than the shot costs
    OutOfReach,      // Mudokop stands beyond the weapon's reach
};

namespace event {

// A battle begins from its starting state: the first of the run, a new one,
// or one played again from its start.
struct BattleStarted {};
// A step's first move: the player's (paid when asked for) or Mudokop's.
struct StepTaken {
    Figure who;
    Direction direction;
};
// The player's step or shot played to its end: the player may act again.
struct ActionEnded {};
// A weapon taken, or the plasma gun's other fire mode.
struct WeaponTaken {
    Weapon weapon;
    FireMode fireMode;
};
// A shot's first frame: the player's with the weapon in hand, or Mudokop's.
struct ShotFired {
    Figure shooter;
    Weapon weapon;
    FireMode fireMode;
};
// A frame of the minigun's burst: one round a frame.
struct RoundFired {};
// A beast's claws come down on the other.
struct ClawsStruck {
    Figure beast;
};
// A hit: its damage, the hit points left (the beasts keep none) and, for
// Mudokop, his condition as the readout's ladder gives it after the hit.
struct Hit {
    Figure target;
    std::int32_t damage;
    std::int32_t hitPointsLeft;
    Condition condition;
};
// A hit figure's cry, or an attacker's shout, which of the four it is.
struct Cry {
    Figure who;
    bool shout;
    std::int32_t which;
};
// The message screen's report.
struct ReportWritten {
    Report report;
};
// "ХОД" pressed (its pressed look).
struct EndTurnPressed {};
// The turn handed to Mudokop and the duel, or back to the player.
struct TurnPassed {
    bool toPlayer;
};
// The player or Mudokop falls; the first fall ends the battle.
struct Fell {
    Figure who;
    bool endsBattle;
};
// The outcome shown, its countdown started.
struct Outcome {
    bool won;
};
// A kept choice made, as its word.
struct ChoiceMade {
    Choice choice;
    std::string word;
};
// A move the player asked for, refused before the battle is over.
struct MoveRefused {
    Refusal why;
};

} // namespace event

using Event = std::variant<event::BattleStarted, event::StepTaken, event::ActionEnded, event::WeaponTaken,
                           event::ShotFired, event::RoundFired, event::ClawsStruck, event::Hit, event::Cry,
                           event::ReportWritten, event::EndTurnPressed, event::TurnPassed, event::Fell, event::Outcome,
                           event::ChoiceMade, event::MoveRefused>;

using Listener = std::function<void(const Event& event)>;

// A visitor of an event made of one lambda for each kind: std::visit(Overloaded{...}, event).
template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
// spelled out for the compilers that deduce no aggregate's arguments (clang 14)
template <class... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// The event in words, one line: "Hit Mudokop 67 108 Hurt" (for logs and tests).
std::string describe(const Event& event);

} // namespace battle
