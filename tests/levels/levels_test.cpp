// The levels as the simulated players find them: the plain player wins
// "Лёгкая" and mostly loses "Трудная", which the careful player wins. The
// test prints the table it measured.
//
//   KROMBAT_LEVELS_BATTLES=<n>  battles a level and player (300)
//   KROMBAT_LEVELS_SEED=<n>     plays battle n alone, each level and player, telling every turn
//   KROMBAT_LEVELS_TRY=<easy|normal|hard>:<hit points>,<reach>,<steps>,<shot cost>,<least>,<most>
//                               plays that level with another Mudokop (to tune one)
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "battle/difficulty.h"
#include "levels/simulated_players.h"

using battle::Difficulty;
using levels::Player;

namespace {

int battles()
{
    const char* value = std::getenv("KROMBAT_LEVELS_BATTLES");
    return value && *value ? std::atoi(value) : 300;
}

// The Mudokop to try at a level, from KROMBAT_LEVELS_TRY.
std::optional<battle::MudokopValues> tried(Difficulty level)
{
    const char* value = std::getenv("KROMBAT_LEVELS_TRY");
    if (!value || !*value)
        return {};
    std::string text = value;
    const auto colon = text.find(':');
    if (colon == std::string::npos || text.substr(0, colon) != battle::difficultyWord(level))
        return {};
    battle::MudokopValues m;
    std::istringstream numbers(text.substr(colon + 1));
    char comma = 0;
    numbers >> m.hitPoints >> comma >> m.reach >> comma >> m.actionPoints >> comma >> m.shotCost >> comma >>
        m.damage.least >> comma >> m.damage.most;
    m.fullHitPoints = m.hitPoints;
    return m;
}

TEST(Levels, ThePlainPlayerWinsEasyAndLosesHardWhichTheCarefulPlayerWins)
{
    if (const char* seed = std::getenv("KROMBAT_LEVELS_SEED"); seed && *seed) {
        for (const Difficulty level : battle::difficulties)
            for (const Player player : {Player::Plain, Player::Careful}) {
                std::cout << levels::nameOf(level) << ", the " << levels::nameOf(player) << " player:\n";
                levels::playBattle(level, player, std::uint32_t(std::atoi(seed)), tried(level), &std::cout);
            }
        GTEST_SKIP() << "battle " << seed << " alone";
    }
    std::vector<levels::Figures> rows;
    for (const Difficulty level : battle::difficulties)
        for (const Player player : {Player::Plain, Player::Careful})
            rows.push_back(levels::measure(level, player, battles(), tried(level)));
    std::cout << levels::table(rows);
    auto share = [&rows](Difficulty level, Player player) {
        for (const levels::Figures& f : rows)
            if (f.level == level && f.player == player)
                return f.wonShare();
        return -1.0;
    };
    EXPECT_GE(share(Difficulty::Easy, Player::Plain), 0.90);
    EXPECT_LE(share(Difficulty::Hard, Player::Plain), 0.35);
    EXPECT_GE(share(Difficulty::Hard, Player::Careful), 0.60);
}

// Each seed is a battle of its own: the rolls follow the time of day it starts at.
TEST(Levels, TheSeedsGiveDifferentBattlesAndTheSameSeedTheSameBattle)
{
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const levels::Result r = levels::playBattle(Difficulty::Normal, Player::Plain, seed);
        const levels::Result again = levels::playBattle(Difficulty::Normal, Player::Plain, seed);
        EXPECT_EQ(r.turns, again.turns) << seed;
        EXPECT_EQ(r.hitPointsLeft, again.hitPointsLeft) << seed;
        seen.insert({r.turns, r.hitPointsLeft});
    }
    EXPECT_GT(seen.size(), 4u);
}

} // namespace
