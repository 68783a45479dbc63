// Simulated players: whole battles played on virtual time through the
// battle's own moves (clicks on the arrows, the weapons, Mudokop and "ХОД"),
// by two scripted players, to measure what a level means.
//
// The plain player walks straight at Mudokop until he is within the plasma
// gun's reach, fires as long as the points allow and ends the turn. The
// careful player plans each turn: where to fire from (the edge of a
// weapon's reach), with which weapon (the most damage the distance allows)
// and where to end it, out of the walk that would bring Mudokop within his
// reach with the points left for a shot; where no such place can be reached
// he fights as best he can.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle_values.h"
#include "battle/setup.h"

namespace levels {

enum class Player { Plain, Careful };
std::string nameOf(Player player);
std::string nameOf(battle::Difficulty level);

struct Result {
    enum class End { Won, Lost, Undecided };
    End end = End::Undecided;
    std::int32_t turns = 0;         // the player's, as the record counts them
    std::int32_t hitPointsLeft = 0; // the player's
};

// A battle longer than this is neither won nor lost.
constexpr std::int32_t turnLimit = 40;

// One battle at a level from its seed (the time of day the battle starts at,
// from which every hit's roll follows). mudokop, where given, stands for the
// level's Mudokop: a way to try other numbers.
// With a log, each turn is told there as it ends: where both stand, the
// distance shown, the points left and both figures' hit points.
Result playBattle(battle::Difficulty level, Player player, std::uint32_t seed,
                  const std::optional<battle::MudokopValues>& mudokop = {}, std::ostream* log = nullptr);

// Battles of one player at one level.
struct Figures {
    battle::Difficulty level = battle::Difficulty::Normal;
    Player player = Player::Plain;
    int battles = 0, won = 0, lost = 0;
    double turnsToWin = 0, hitPointsLeft = 0; // means over the battles won
    double wonShare() const { return battles ? double(won) / battles : 0; }
};

// Plays the battles of seeds 1 to battles.
Figures measure(battle::Difficulty level, Player player, int battles,
                const std::optional<battle::MudokopValues>& mudokop = {});

// A row a level and player: the share won, the mean turns to a win and the
// hit points left after one.
std::string table(const std::vector<Figures>& rows);

} // namespace levels
