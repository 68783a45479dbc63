// "Сложность": each level's Mudokop at the start, the readout's steps at
// each level, a level chosen during a battle that waits for the next one,
// and what "Трудная" changes of the rules' numbers and the own figure's shot.
#include <string>
#include <vector>

#include "battle/difficulty.h"
#include "harness.h"

using battle::Difficulty;
using test::Battle;

namespace {

battle::Setup at(Difficulty level)
{
    battle::Setup setup;
    setup.difficulty = level;
    return setup;
}

// The menu's marks of the three levels, easiest first.
std::vector<bool> levelMarks(battle::BattleScreen& t)
{
    std::vector<bool> marks;
    for (const char* item : {"easyItem", "normalItem", "hardItem"})
        marks.push_back(t.form.findMenuItem(item)->checked);
    return marks;
}

struct Level {
    Difficulty level;
    battle::MudokopValues mudokop;
    bool ownFigureFiresFromAnywhere;
    std::vector<bool> marks;
    std::int32_t hitPoints() const { return mudokop.hitPoints; }
};
const Level levels[] = {
    {Difficulty::Easy, {120, 120, 35, 7, 5, {35, 69}}, true, {true, false, false}},
    {Difficulty::Normal, {175, 175, 35, 7, 5, {35, 69}}, true, {false, true, false}},
    {Difficulty::Hard, {280, 280, 35, 8, 5, {45, 89}}, false, {false, false, true}},
};

// The level makes Mudokop and the own figure's shot, and nothing else of the start.
TEST(Difficulty, EachLevelStartsItsOwnMudokop)
{
    for (const Level& l : levels) {
        Battle b(at(l.level));
        battle::BattleValues expected;
        expected.enemy = l.mudokop;
        expected.ownFigureFiresFromAnywhere = l.ownFigureFiresFromAnywhere;
        EXPECT_TRUE(b.screen.values() == expected) << l.hitPoints();
        EXPECT_EQ(levelMarks(b.screen), l.marks) << l.hitPoints();
        b.screen.enemy = {};
        b.screen.form.chooseMenu("newBattleItem");
        EXPECT_TRUE(b.screen.values() == expected) << "a new battle at the same level: " << l.hitPoints();
    }
}

// "Обычная", the first run's level, is the battle as it has always started.
TEST(Difficulty, NormalIsTheBattleAsEver)
{
    Battle normal(at(Difficulty::Normal));
    Battle firstRun;
    EXPECT_TRUE(normal.screen.state() == firstRun.screen.state());
    EXPECT_TRUE(normal.screen.values() == battle::BattleValues{});
    EXPECT_EQ(firstRun.screen.enemy.hitPoints, 175);
}

// The readout's steps are fractions of the level's full hit points: whole,
// under full, under a half, under a quarter, under 0.
TEST(Difficulty, TheReadoutStepsAreFractionsOfTheLevelsFullHitPoints)
{
    struct Step {
        std::int32_t hitPoints;
        const char* shown;
    };
    for (const Level& l : levels) {
        const std::int32_t full = l.hitPoints();
        const Step steps[] = {{full, "Цел"},
                              {full - 1, "Ранен"},
                              {full / 2, "Ранен"},
                              {full / 2 - 1, "Тяжело ранен"},
                              {full / 4, "Тяжело ранен"},
                              {full / 4 - 1, "Почти мёртв"},
                              {0, "Почти мёртв"},
                              {-1, "МёртвРанен"}};
        for (const Step& s : steps) {
            Battle b(at(l.level));
            b.screen.enemy.hitPoints = s.hitPoints;
            b.hover(b.screen.mudokop);
            EXPECT_EQ(b.screen.conditionLabel.caption(), s.shown) << full << ": " << s.hitPoints;
        }
    }
}

// A level chosen during a battle is marked and kept at once, said on the
// message screen, and Mudokop of the battle under way stays as he is; the
// next battle is the level's, as a first start at it would be.
TEST(Difficulty, ALevelChosenDuringABattleIsTheNextBattles)
{
    Battle b;
    auto& t = b.screen;
    t.enemy.hitPoints = 100;
    t.form.chooseMenu("hardItem");
    EXPECT_EQ(t.enemy.hitPoints, 100);
    EXPECT_EQ(t.enemy.fullHitPoints, 175);
    EXPECT_EQ(t.difficulty, Difficulty::Normal);
    EXPECT_EQ(t.messageLabel.caption(), "Сложность «Трудная» — с новой битвы.");
    EXPECT_EQ(levelMarks(t), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(b.kept, (std::vector<std::string>{"difficulty=hard"}));
    b.hover(t.mudokop);
    EXPECT_EQ(t.conditionLabel.caption(), "Ранен") << "100 of 175, not of 280";

    // chosen back: the one in use, nothing waits
    t.form.chooseMenu("normalItem");
    EXPECT_EQ(t.messageLabel.caption(), "Сложность «Обычная».");
    t.form.chooseMenu("easyItem");
    EXPECT_EQ(t.enemy.fullHitPoints, 175);

    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(t.enemy.hitPoints, 120);
    EXPECT_TRUE(t.state() == Battle(at(Difficulty::Easy)).screen.state());
    EXPECT_EQ(b.kept, (std::vector<std::string>{"difficulty=hard", "difficulty=normal", "difficulty=easy"}));
}

// After a fall the choice waits all the same; the next battle takes it.
TEST(Difficulty, ALevelChosenAfterAFallIsTheNextBattles)
{
    Battle b(at(Difficulty::Hard));
    auto& t = b.screen;
    t.enemy.hitPoints = 1;
    t.applyHit(battle::Figure::Mudokop, {5, 5}, 1, false);
    ASSERT_TRUE(t.battleOver());
    t.form.chooseMenu("easyItem");
    EXPECT_EQ(t.enemy.fullHitPoints, 280);
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(t.enemy.fullHitPoints, 120);
}

// A click on the own figure: from any distance at "Лёгкая" and "Обычная", as
// ever; at "Трудная" a click on Mudokop, measured afresh: no shot and nothing
// paid beyond the weapon's reach, a shot at his pace within it.
TEST(Difficulty, OnHardTheOwnFigureFiresOnlyWithinReach)
{
    struct Case {
        Difficulty level;
        int steps;       // Mudokop straight right of the player
        int shownBefore; // what the readout showed before the click (0: blank)
        bool fires;
        int firstTickMs;   // at the speed of 10
        const char* shown; // the readout after the click
    };
    const Case cases[] = {
        {Difficulty::Easy, 56, 0, true, 125, ""},
        {Difficulty::Normal, 56, 0, true, 125, ""},
        {Difficulty::Normal, 56, 30, true, 125, "30"},
        {Difficulty::Hard, 56, 0, false, 0, "56"},
        {Difficulty::Hard, 36, 30, false, 0, "36"}, // a step out of reach, whatever was shown
        {Difficulty::Hard, 35, 0, true, 35, "35"},
        {Difficulty::Hard, 30, 56, true, 35, "30"}, // measured afresh, not the stale 56
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.level)) + " at " + std::to_string(c.steps));
        Battle b(at(c.level));
        auto& t = b.screen;
        t.speed = 10;
        if (c.shownBefore) {
            b.placeMudokopSteps(c.shownBefore);
            b.hover(t.mudokop);
        }
        b.placeMudokopSteps(c.steps);
        const std::int32_t hitPoints = t.enemy.hitPoints;
        b.click(t.player);
        EXPECT_EQ(t.distanceLabel.caption(), c.shown);
        EXPECT_EQ(t.shotTimer.running(), c.fires);
        EXPECT_EQ(t.actionPoints, c.fires ? 5 : 10);
        EXPECT_EQ(t.actionPointsLabel.caption(), c.fires ? "5" : "10");
        if (!c.fires)
            continue;
        EXPECT_EQ(t.shotTimer.interval(), c.firstTickMs);
        b.runUntil([&] { return !t.shotTimer.running(); });
        EXPECT_LT(t.enemy.hitPoints, hitPoints) << "the hit falls on Mudokop";
        EXPECT_TRUE(b.report.messages.empty());
    }
}

// His numbers at "Трудная" reach his rules: 38 steps away he walks 3 and,
// with 5 of his 8 points left, fires, and hits from 45 to 89. At "Обычная"
// the same walk leaves him 4 points: no shot.
TEST(Difficulty, OnHardMudokopWalksFartherAndHitsHarder)
{
    for (const Difficulty level : {Difficulty::Normal, Difficulty::Hard}) {
        for (const std::int32_t roll : {45, 89}) {
            Battle b(at(level));
            auto& t = b.screen;
            b.placeMudokopSteps(38);
            const int left = t.mudokopFrame.left();
            b.nextRollIs(roll, {45, 89});
            b.click(t.endTurn);
            b.runUntil([&] { return t.playersTurn || t.battleOver(); });
            EXPECT_EQ(t.mudokopFrame.left(), left - 3 * 12);
            EXPECT_EQ(t.hitPoints, level == Difficulty::Hard ? 150 - roll : 150) << int(level) << " " << roll;
        }
    }
}

} // namespace
