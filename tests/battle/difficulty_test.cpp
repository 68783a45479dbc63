// "Сложность": each level's Mudokop at the start, the readout's steps at
// each level, and a level chosen during a battle that waits for the next one.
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
    std::int32_t hitPoints;
    std::vector<bool> marks;
};
const Level levels[] = {{Difficulty::Easy, 120, {true, false, false}},
                        {Difficulty::Normal, 175, {false, true, false}},
                        {Difficulty::Hard, 230, {false, false, true}}};

// The level touches Mudokop's hit points and nothing else of the start.
TEST(Difficulty, EachLevelStartsMudokopWithItsHitPoints)
{
    for (const Level& l : levels) {
        Battle b(at(l.level));
        battle::BattleValues expected;
        expected.enemy.hitPoints = expected.enemy.fullHitPoints = l.hitPoints;
        EXPECT_TRUE(b.screen.values() == expected) << l.hitPoints;
        EXPECT_EQ(levelMarks(b.screen), l.marks) << l.hitPoints;
        b.screen.form.chooseMenu("newBattleItem");
        EXPECT_EQ(b.screen.enemy.fullHitPoints, l.hitPoints) << "a new battle at the same level";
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
        const std::int32_t full = l.hitPoints;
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
    EXPECT_EQ(t.conditionLabel.caption(), "Ранен") << "100 of 175, not of 230";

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
    EXPECT_EQ(t.enemy.fullHitPoints, 230);
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(t.enemy.fullHitPoints, 120);
}

} // namespace
