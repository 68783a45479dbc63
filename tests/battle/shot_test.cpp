// The player's shot: its checks, its schedule of frames, and the hit.
#include "harness.h"

using test::Battle;

namespace {

// Mudokop placed the given number of steps straight right of the player, and hovered.
void aimAt(Battle& b, int steps)
{
    // He must stand in place before the hover, because moving onto him is what fills in the
    // distance that the click then checks.
    b.placeMudokopSteps(steps);
    b.hover(b.screen.mudokop);
}

// One expected picture change: at counts milliseconds from the click, not from the start of the
// clock.
struct Tick {
    std::int64_t at;
    const char* shows;
};

// Call it straight after the click, before the clock moves, since the start is read on entry.
// Ticks must be in rising order with hitAt after the last one, and the enemy must still have his
// 175 hit points.
void expectSchedule(Battle& b, const std::vector<Tick>& ticks, std::int64_t hitAt)
{
    auto& t = b.screen;
    const std::int64_t start = b.clock.now();
    for (const auto& tick : ticks) {
        // Stops one millisecond short of the tick, wherever the clock stands now. With ticks at
        // 125 and 300 the second pass advances 300 - 1 - 125 = 174, then 1 more, so a late picture
        // fails here.
        b.advance(start + tick.at - 1 - b.clock.now());
        // Kept only for the failure text. It shows whether a wrong picture is a stale one or a
        // wrong new one.
        const std::string before = b.shows(t.player);
        b.advance(1);
        EXPECT_EQ(b.shows(t.player), tick.shows) << "tick at " << tick.at << " (was " << before << ")";
    }
    // The hit is pinned from both sides: untouched at hitAt - 1, hurt at hitAt. The damage is
    // rolled, so only a drop below 175 can be expected, not a fixed number.
    b.advance(start + hitAt - 1 - b.clock.now());
    EXPECT_EQ(t.enemy.hitPoints, 175) << "hit before " << hitAt;
    b.advance(1);
    EXPECT_LT(t.enemy.hitPoints, 175) << "no hit at " << hitAt;
    EXPECT_FALSE(t.shotTimer.running());
}

TEST(Shot, PlasmaScheduleFromAClickOnMudokop)
{
    Battle b;
    aimAt(b, 30);
    b.click(b.screen.mudokop);
    // At the starting speed of 100 the frames after the first come 100 + 75 = 175 apart: 125, 300,
    // 475, 650, and the hit at 825. The last two frames show the same picture, so the tick at 650
    // changes nothing visible.
    expectSchedule(b, {{125, "an/gs1p.bmp"}, {300, "an/gs2p.bmp"}, {475, "an/gs1p.bmp"}, {650, "an/gs1p.bmp"}}, 825);
    EXPECT_EQ(b.shows(b.screen.player), "staygun.bmp");
    EXPECT_EQ(b.screen.actionPoints, 5);
    EXPECT_EQ(b.screen.actionPointsLabel.caption(), "5");
}

TEST(Shot, MinigunScheduleEvery125)
{
    Battle b;
    b.click(b.screen.minigunIcon);
    aimAt(b, 20);
    b.click(b.screen.mudokop);
    expectSchedule(
        b,
        {{125, "an/ms1p.bmp"}, {250, "an/ms2p.bmp"}, {375, "an/ms1p.bmp"}, {500, "an/ms1p.bmp"}, {625, "an/ms2p.bmp"}},
        750);
    EXPECT_EQ(b.shows(b.screen.player), "staymini.bmp");
}

TEST(Shot, AClickOnTheOwnFigureStartsAt125WhateverTheSpeed)
{
    // The first wait is fixed at 125; only the later ones follow the speed. Speed 10 gives 85
    // after the first frame, and 199 gives 274.
    for (int speed : {10, 100, 199}) {
        Battle b;
        b.screen.speed = speed;
        b.click(b.screen.player);
        EXPECT_EQ(b.screen.shotTimer.interval(), 125) << speed;
        b.advance(124);
        EXPECT_EQ(b.shows(b.screen.player), "staygun.bmp") << speed;
        b.advance(1);
        EXPECT_EQ(b.shows(b.screen.player), "an/gs1p.bmp") << speed;
        EXPECT_EQ(b.screen.shotTimer.interval(), speed + 75) << speed;
    }
}

struct Check {
    const char* name;
    bool minigun;
    bool aimed;
    int actionPoints;
    int steps; // Mudokop's distance, shown by the move onto him before the click
    bool fires;
};

TEST(Shot, CostAndRangeChecks)
{
    const Check cases[] = {
        {"4 points, cost 5", false, false, 4, 10, false},      {"5 points, cost 5", false, false, 5, 10, true},
        {"5 points, aimed cost 6", false, true, 5, 10, false}, {"plasma at 35", false, false, 10, 35, true},
        {"plasma at 36", false, false, 10, 36, false},         {"minigun at 25", true, false, 10, 25, true},
        {"minigun at 26", true, false, 10, 26, false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        if (c.minigun)
            b.click(t.minigunIcon);
        if (c.aimed)
            b.click(t.plasmaGunIcon);
        t.actionPoints = c.actionPoints;
        aimAt(b, c.steps);
        ASSERT_EQ(t.distanceLabel.caption(), std::to_string(c.steps));
        b.click(t.mudokop);
        EXPECT_EQ(t.shotTimer.running(), c.fires) << c.name;
        const int cost = c.minigun || c.aimed ? 6 : 5;
        EXPECT_EQ(t.actionPoints, c.fires ? c.actionPoints - cost : c.actionPoints) << c.name;
        if (c.fires) {
            EXPECT_EQ(t.actionPointsLabel.caption(), std::to_string(c.actionPoints - cost)) << c.name;
        }
        EXPECT_TRUE(b.report.messages.empty()) << c.name;
    }
}

// The panel's labels only show the battle's numbers: words written over
// them (another language's digits, a slip) change no shot's cost or reach.
TEST(Shot, TheRulesReadTheBattlesNumbersNotTheLabels)
{
    const struct {
        const char* name;
        int steps;
        bool fires;
    } cases[] = {{"out of reach, the labels saying near and cheap", 56, false},
                 {"within reach, the labels saying far and dear", 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        t.actionPoints = 5;
        aimAt(b, c.steps);
        t.distanceLabel.setCaption(c.fires ? "99" : "1");
        t.shotCostLabel.setCaption(c.fires ? "9" : "1");
        b.clickInPlace(t.mudokop);
        EXPECT_EQ(t.shotTimer.running(), c.fires);
        EXPECT_EQ(t.actionPoints, c.fires ? 0 : 5);
        EXPECT_TRUE(b.report.messages.empty());
    }
}

// A click on Mudokop under a pointer that came to rest on him before the
// battle began (at start-up, or before a new battle) measures him first.
TEST(Shot, AClickOnMudokopWithTheReadoutBlankMeasuresHimFirst)
{
    const struct {
        const char* name;
        bool newBattle;
        int steps;
        bool fires;
    } cases[] = {
        {"at start-up, out of reach", false, 56, false},
        {"at start-up, within reach", false, 30, true},
        {"after a new battle, within reach", true, 35, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        if (c.newBattle) {
            b.hover(t.mudokop);
            t.newBattle();
        }
        b.placeMudokopSteps(c.steps);
        ASSERT_EQ(t.distanceLabel.caption(), "");
        b.clickInPlace(t.mudokop);
        EXPECT_TRUE(b.report.messages.empty());
        EXPECT_EQ(t.distanceLabel.caption(), std::to_string(c.steps));
        EXPECT_EQ(t.conditionLabel.caption(), "Цел");
        EXPECT_EQ(t.shotTimer.running(), c.fires);
        EXPECT_EQ(t.actionPoints, c.fires ? 5 : 10);
    }
}

TEST(Shot, TheOwnFigureNeedsNoRangeAndHitsMudokop)
{
    Battle b;
    auto& t = b.screen;
    ASSERT_EQ(t.distanceLabel.caption(), "");
    b.click(t.player);
    // The first frame at 125 and four intervals of 175 reach the hit at 825.
    b.advance(125 + 4 * 175);
    EXPECT_LT(t.enemy.hitPoints, 175);
    EXPECT_TRUE(b.report.messages.empty());
}

TEST(Shot, ADoubleClickOnMudokopIsOneShot)
{
    Battle b;
    auto& t = b.screen;
    aimAt(b, 10);
    b.doubleClick(t.mudokop);
    // One plain shot takes 10 points to 5; a second paid shot would leave 0.
    EXPECT_EQ(t.actionPoints, 5);
}

TEST(Shot, AfterTheHitTheFigureFacesRight)
{
    Battle b;
    auto& t = b.screen;
    b.placePlayer(120, 168);
    b.key(battle::VK_LEFT);
    b.release(battle::VK_LEFT);
    b.advance(450);
    ASSERT_EQ(t.facing, battle::Facing::Left);
    b.click(t.player);
    b.advance(2000);
    // The picture and the facing are separate: the right-facing stand picture comes back after the
    // hit, while the facing value set by the step stays Left. A change that ties the two together
    // will fail here.
    EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    EXPECT_EQ(t.facing, battle::Facing::Left);
}

TEST(Shot, TheConditionAfterTheHit)
{
    struct Case {
        int hpBefore;
        const char* shown;
    };
    // plasma damage is 35 at least: leave him at exactly 0, or below
    for (const auto& c : {Case{35, "Почти мёртв"}, Case{20, "Мёртв"}, Case{175, nullptr}}) {
        Battle b;
        auto& t = b.screen;
        t.enemy.hitPoints = c.hpBefore;
        b.nextRollIs(35, {35, 69});
        b.click(t.player);
        b.advance(825);
        EXPECT_EQ(t.conditionLabel.caption(), c.shown ? c.shown : "Ранен") << c.hpBefore;
    }
}

TEST(Shot, AMissingStandPictureAfterTheHitStillEndsTheShotOnce)
{
    test::PictureFolderCopy folder;
    Battle b(folder.path());
    auto& t = b.screen;
    // Removed only after the battle has loaded it at the start, so the failure falls on the reload
    // after the hit and not on the opening.
    folder.remove("staygun.bmp"); // the stand picture put back after the hit
    b.nextRollIs(35, {35, 69});
    b.click(t.player);
    b.advance(825);
    EXPECT_EQ(t.enemy.hitPoints, 140);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staygun.bmp."});
    EXPECT_FALSE(t.shotTimer.running()) << "one paid shot, one hit";
    EXPECT_EQ(t.conditionLabel.caption(), "Ранен") << "the readout after the hit";
    // Long enough for several more ticks of 175. A timer left running by the failed load would hit
    // again and take him below 140.
    b.advance(2000);
    EXPECT_EQ(t.enemy.hitPoints, 140) << "the hit was applied again";
    EXPECT_EQ(t.actionPoints, 5);
    EXPECT_EQ(b.shows(t.player), "an/gs1p.bmp") << "the figure keeps its last picture";
}

} // namespace
