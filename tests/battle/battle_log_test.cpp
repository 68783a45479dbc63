// "Журнал битвы": what happened in the battle, in order, each with its turn,
// kept as the events told it and said as lines when asked.
#include "battle/battle_log.h"
#include "battle/battle_tape.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

using battle::BattleLog;
using Lines = std::vector<std::string>;

// The log listens before the form is opened, as the program has it, so it
// hears the first battle start.
struct Logged : ::testing::Test {
    test::Battle battle{KROMBAT_PICS_DIR, test::Battle::Opening::BuiltOnly};
    BattleLog log{battle.screen};
    int changes = 0;
    Logged()
    {
        log.onChanged = [this] { ++changes; };
        battle.screen.form.create();
    }
    // The own figure's shot, played to its end.
    void fire()
    {
        battle.click(battle.screen.player);
        battle.runUntil([&] { return !battle.screen.playerActionRunning(); });
    }
    // "ХОД", and Mudokop's turn and the duel until the turn comes back (or a fall).
    void endTurn()
    {
        battle.click(battle.screen.endTurn);
        battle.runUntil([&] { return battle.screen.playersTurn || battle.screen.battleOver(); });
    }
};

// A turn of the duel as the log tells it: the claw beast strikes four times, the lizard three.
Lines duel()
{
    Lines lines;
    const auto strike = [&lines](const std::string& striker, const std::string& struck, const std::string& hit) {
        lines.push_back("Ход 1: " + striker + ": «Тебе конец!»");
        lines.push_back("Ход 1: Удар по " + hit + ": урон 0");
        lines.push_back("Ход 1: " + struck + ": «Я до тебя ещё доберусь!!!»");
    };
    for (int i = 0; i < 4; ++i)
        strike("Смертокогт", "Ванамингос", "Ванамингосу");
    for (int i = 0; i < 3; ++i)
        strike("Ванамингос", "Смертокогт", "Смертокогту");
    return lines;
}

// The start, the player's shot, Mudokop's turn with his shot, the duel and
// the turn back: each line in the order it happened, a report as the
// message screen showed it, the cries and shouts with who gave them.
TEST_F(Logged, ATurnInOrderEachLineWithItsTurn)
{
    fire();
    battle.placeMudokopSteps(12); // within his reach: he fires
    endTurn();
    Lines expected = {
        "Ход 1: Битва началась",
        "Ход 1: В Mudokop попали: урон 67, осталось жизней 108",
        "Ход 1: Mudokop ранен на 67 жизней.Mudokop похоже совсем плох...",
        "Ход 1: Mudokop: «Я до тебя ещё доберусь!!!»",
        "Ход 1: Ходит Mudokop",
        "Ход 1: Mudokop: «Тебе конец!»",
        "Ход 1: В вас попали: урон 67, осталось жизней 83",
        "Ход 1: Вы ранены на67жизней. Слегка заляпанные плазмой вы выдерживаете...",
        "Ход 1: Вы: «Я до тебя ещё доберусь!!!»",
    };
    for (const std::string& line : duel())
        expected.push_back(line);
    expected.push_back("Ход 2: Ваш ход");
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(changes, static_cast<int>(expected.size())) << "told each entry as it came";
    // kept as told: the numbers and who, not the words
    const auto* hit = std::get_if<battle::event::Hit>(&log.entries()[6].what);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->target, battle::Figure::Player);
    EXPECT_EQ(hit->damage, 67);
    EXPECT_EQ(hit->hitPointsLeft, 83);
}

// Steps, weapons taken, the distance measured and refused moves change
// nothing the log keeps; a level chosen is a report of the message screen.
TEST_F(Logged, NoStepsWeaponsNorRefusalsButALevelChosen)
{
    auto& s = battle.screen;
    const std::size_t started = log.entries().size();
    battle.key(battle::VK_RIGHT);
    battle.release(battle::VK_RIGHT);
    battle.key(battle::VK_RIGHT); // refused: the step is under way
    battle.release(battle::VK_RIGHT);
    battle.runUntil([&] { return !s.playerActionRunning(); });
    battle.click(s.minigunIcon);
    battle.hover(s.mudokop);
    s.actionPoints = 0;
    battle.click(s.player); // refused: no points for the shot
    EXPECT_EQ(log.entries().size(), started) << log.lines().back();
    s.chooseDifficulty(battle::Difficulty::Hard);
    EXPECT_EQ(log.lines().back(), "Ход 1: " + s.messageLabel.caption());
    EXPECT_EQ(log.entries().size(), started + 1);
}

// A whole battle to its fall: the turns the log counts are the battle's own,
// at every entry, and the log ends with the report of the fall and the outcome.
TEST_F(Logged, AWholeBattleToItsOutcome)
{
    auto& s = battle.screen;
    battle.dayTimeRuns = true; // each hit rolls afresh
    s.listen([&](const battle::Event&) {
        if (!log.entries().empty()) {
            EXPECT_EQ(log.entries().back().turn, s.turn) << log.lines().back();
        }
    });
    while (!s.battleOver()) {
        while (s.actionPoints >= s.shotCost() && !s.battleOver())
            fire();
        if (!s.battleOver())
            endTurn();
    }
    battle.advance(5000); // the banner's time: nothing more is told
    const Lines lines = log.lines();
    ASSERT_GE(lines.size(), 3u);
    const std::string turn = "Ход " + std::to_string(s.turn) + ": ";
    EXPECT_EQ(lines.back(), turn + s.outcomeLabel.caption());
    EXPECT_EQ(lines[lines.size() - 2], turn + s.messageLabel.caption()) << "the report of the fall before it";
    EXPECT_GT(s.turn, 1);
}

// A new battle starts a new log at turn 1; the last one's lines are gone.
TEST_F(Logged, ANewBattleStartsANewLog)
{
    fire();
    endTurn();
    ASSERT_EQ(log.entries().back().turn, 2);
    const int before = changes;
    battle.screen.form.chooseMenu("newBattleItem");
    EXPECT_EQ(log.lines(), Lines{"Ход 1: Битва началась"});
    EXPECT_GT(changes, before) << "told";
    endTurn();
    EXPECT_EQ(log.lines().back(), "Ход 2: Ваш ход") << "counted afresh";
}

// A battle kept and played again from its tape (resumed at the next start)
// has the whole log it had: every line told again, in order.
TEST(BattleLogOfATape, APlayedAgainBattleHasItsWholeLog)
{
    test::Battle b;
    b.dayTimeRuns = true;
    battle::TapeRecorder recorder(b.clock, [&b] { return std::uint32_t(b.millisecond + b.clock.now()); });
    recorder.attach(b.screen);
    BattleLog log(b.screen);
    b.screen.newBattle(); // the recorder hears the start
    for (int turn = 0; turn < 2; ++turn) {
        b.click(b.screen.player);
        b.runUntil([&] { return !b.screen.playerActionRunning(); });
        b.click(b.screen.endTurn);
        b.advance(2000); // kept mid-way through Mudokop's turn the second time
        if (turn == 0)
            b.runUntil([&] { return b.screen.playersTurn; });
    }
    const battle::BattleTape tape = recorder.tape();
    test::Battle again(KROMBAT_PICS_DIR, test::Battle::Opening::BuiltOnly);
    again.dayTimeRuns = true;
    again.millisecond = tape.dayTime;
    BattleLog resumed(again.screen);
    ASSERT_TRUE(battle::playTape(tape, again.screen, again.clock));
    EXPECT_GT(log.entries().size(), 20u);
    EXPECT_EQ(resumed.lines(), log.lines());
}

// Opening the log is no move of the battle: the tape kept meanwhile holds
// no such choice, so a battle played again opens no window of its own.
TEST(BattleLogOfATape, OpeningItIsNoInputOfTheBattle)
{
    test::Battle b;
    battle::TapeRecorder recorder(b.clock, [&b] { return std::uint32_t(b.millisecond + b.clock.now()); });
    recorder.attach(b.screen);
    b.screen.newBattle();
    int asked = 0;
    b.screen.onBattleLogAsked = [&asked] { ++asked; };
    b.screen.form.chooseMenu("battleLogItem");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(recorder.tape().entries, std::vector<battle::TapeEntry>{});
}

// "Игра" → "Журнал битвы" asks the front end for the window.
TEST_F(Logged, TheMenuItemAsksForIt)
{
    auto& s = battle.screen;
    int asked = 0;
    s.onBattleLogAsked = [&asked] { ++asked; };
    EXPECT_EQ(s.menuItems().battleLog->caption, "Журнал битвы");
    s.form.run(s.menuItems().battleLog->onClick);
    EXPECT_EQ(asked, 1);
}

} // namespace
