// Requests that come while something else happens: one action of the player
// at a time, the own figure only in the player's turn, and nothing after a
// fall but leaving.
#include "battle/statistics.h"
#include "harness.h"

#include <functional>

using test::Battle;

namespace {

// Where the player sees the element, whether or not it takes the pointer now.
void clickWhereItShows(Battle& b, const forms::Element& element)
{
    // The click goes to a place on the form, the middle of the element's bounds, and not to the
    // element itself, so a disabled figure can be tried too.
    const forms::Rect r = element.screenBounds();
    b.clickAt(r.left + r.width / 2, r.top + r.height / 2);
}

void tap(Battle& b, int key)
{
    // The release follows at once so that the latch does not block the next tap; a refusal then
    // comes from the action under way.
    b.key(key);
    b.release(key);
}

// One of the screen's images, chosen in a table of cases.
using Pick = forms::Image& (*)(battle::BattleScreen&);
// A case table is built before its battles, each of which has its own screen, so a case holds one
// of these functions and gets the image once the battle exists.
forms::Image& ownFigure(battle::BattleScreen& t) { return t.player; }
forms::Image& mudokop(battle::BattleScreen& t) { return t.mudokop; }
forms::Image& rightArrow(battle::BattleScreen& t) { return t.arrowRight; }
forms::Image& upArrow(battle::BattleScreen& t) { return t.arrowUp; }
forms::Image& minigunPicture(battle::BattleScreen& t) { return t.minigunIcon; }
forms::Image& plasmaGunPicture(battle::BattleScreen& t) { return t.plasmaGunIcon; }

// Requests 100 ms apart, as a hurried player taps: each pays a whole step or nothing.
TEST(OneActionAtATime, TapsDuringAStepArePaidOnlyWhenTheyWalk)
{
    struct Case {
        const char* name;
        std::vector<std::function<void(Battle&)>> taps;
        int dx, dy; // where the frame ends
    };
    auto key = [](int code) { return [code](Battle& b) { tap(b, code); }; };
    auto cross = [](Pick arrow) { return [arrow](Battle& b) { b.click(arrow(b.screen)); }; };
    const Case cases[] = {
        {"five Right keys",
         {key(battle::VK_RIGHT), key(battle::VK_RIGHT), key(battle::VK_RIGHT), key(battle::VK_RIGHT),
          key(battle::VK_RIGHT)},
         12,
         0},
        {"Right then Down", {key(battle::VK_RIGHT), key(battle::VK_DOWN)}, 12, 0},
        {"five right arrows of the cross",
         {cross(rightArrow), cross(rightArrow), cross(rightArrow), cross(rightArrow), cross(rightArrow)},
         12,
         0},
        {"up arrow then Left", {cross(upArrow), key(battle::VK_LEFT)}, 0, -12},
        {"Down then the end of the turn", {key(battle::VK_DOWN), [](Battle& b) { b.click(b.screen.endTurn); }}, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.placePlayer(120, 120);
        for (const auto& request : c.taps) {
            request(b);
            b.advance(100);
        }
        b.advance(1000);
        EXPECT_EQ(t.actionPoints, 9) << "one step walked, one point paid";
        EXPECT_EQ(t.actionPointsLabel.caption(), "9");
        EXPECT_EQ(t.playerFrame.left(), 120 + c.dx);
        EXPECT_EQ(t.playerFrame.top(), 120 + c.dy);
        EXPECT_TRUE(t.playersTurn);
        EXPECT_TRUE(b.runningTimers().empty());
    }
}

TEST(OneActionAtATime, ARefusedKeyPressLeavesTheNextPressFree)
{
    Battle b;
    auto& t = b.screen;
    tap(b, battle::VK_RIGHT);
    b.advance(100);
    b.key(battle::VK_DOWN); // refused mid-step, and not released before the step ends
    EXPECT_TRUE(t.keysTaken.empty());
    // At 500 ms the first step, over at 450, no longer stands in the way. Down was never released,
    // so the second press is accepted only if the refused one set no latch: 10 - 2 = 8 points.
    b.advance(400);
    b.key(battle::VK_DOWN);
    EXPECT_EQ(t.actionPoints, 8);
    EXPECT_TRUE(t.walkDownTimer.running());
}

// The second shot's click comes 600 ms after the first, before its hit at 825 ms.
TEST(OneActionAtATime, ASecondShotBeforeTheFirstHitsIsRefused)
{
    struct Case {
        const char* name;
        Pick first, second;
    };
    const Case cases[] = {{"own figure twice", ownFigure, ownFigure},
                          {"Mudokop twice", mudokop, mudokop},
                          {"Mudokop, then the own figure", mudokop, ownFigure}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.placeMudokop(t.playerFrame.left() + 12 * 30, t.playerFrame.top());
        b.hover(t.mudokop);
        b.click(c.first(t));
        b.advance(600);
        b.click(c.second(t));
        // The first shot left 5 points, enough for a second, so it is the shot under way that
        // refuses the click.
        EXPECT_EQ(t.actionPoints, 5) << "paid once";
        // 600 + 224 is 824 ms, the last moment before the hit, and the next millisecond lands it.
        // A second shot, or a restarted one, would hit at 600 + 825 = 1425 ms, which the 5000 ms
        // below would show.
        b.advance(224);
        EXPECT_EQ(t.enemy.hitPoints, 175);
        b.advance(1);
        EXPECT_LT(t.enemy.hitPoints, 175) << "the hit at 825 ms, as a lone shot's";
        const std::int32_t afterHit = t.enemy.hitPoints;
        b.advance(5000);
        EXPECT_EQ(t.enemy.hitPoints, afterHit) << "one hit";
        EXPECT_EQ(b.shows(t.player), "staygun.bmp");
        EXPECT_FALSE(t.shotTimer.running());
    }
}

// A plasma shot paid 5 points resolves as a plasma shot, on the plasma gun's schedule.
TEST(OneActionAtATime, AWeaponOrFireModeTakenDuringAShotIsRefused)
{
    struct Case {
        const char* name;
        Pick weaponPicture;
    };
    for (const Case& c : {Case{"the minigun", minigunPicture}, Case{"the aimed shot", plasmaGunPicture}}) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.click(t.player);
        b.advance(300);
        b.click(c.weaponPicture(t));
        EXPECT_EQ(t.weapon, battle::Weapon::PlasmaGun);
        EXPECT_EQ(t.fireMode, battle::FireMode::Plain);
        EXPECT_EQ(t.weaponModeLabel.caption(), "Плазменная пушка:выстрел");
        EXPECT_EQ(t.shotCostLabel.caption(), "5");
        // 300 + 174 = 474 ms, and 1 more reaches the frame at 475; 349 more make 824, the last
        // moment before the hit at 825. A changed schedule breaks one of these checks.
        b.advance(174);
        EXPECT_EQ(b.shows(t.player), "an/gs2p.bmp");
        b.advance(1);
        EXPECT_EQ(b.shows(t.player), "an/gs1p.bmp") << "the plasma gun's frame at 475 ms";
        b.advance(349);
        EXPECT_EQ(t.enemy.hitPoints, 175);
        b.advance(1);
        EXPECT_GE(175 - t.enemy.hitPoints, 35) << "one plasma hit, 35 to 69";
        EXPECT_LT(175 - t.enemy.hitPoints, 70);
        EXPECT_EQ(b.shows(t.player), "staygun.bmp");
        // once the shot is over the weapon is free again
        b.click(c.weaponPicture(t));
        // The minigun's picture changes the weapon and the plasma gun's picture the fire mode, so
        // either change shows that the click was taken.
        EXPECT_TRUE(t.weapon == battle::Weapon::Minigun || t.fireMode == battle::FireMode::Aimed);
    }
}

TEST(OneActionAtATime, AWeaponMayBeTakenDuringAStepAndTheEnemiesTurn)
{
    Battle b;
    auto& t = b.screen;
    tap(b, battle::VK_RIGHT);
    b.advance(200);
    b.click(t.minigunIcon);
    EXPECT_EQ(t.weapon, battle::Weapon::Minigun) << "mid-step";
    b.advance(1000);
    // The step must be over by now, because a click on the end of the turn during a step is
    // refused.
    b.click(t.endTurn);
    b.click(t.plasmaGunIcon);
    EXPECT_EQ(t.weapon, battle::Weapon::PlasmaGun) << "in the enemies' turn";
}

// A click on the own figure right after "ХОД", and one during the duel.
TEST(OneActionAtATime, TheOwnFigureTakesNoClickInTheEnemiesTurn)
{
    for (bool inDuel : {false, true}) {
        SCOPED_TRACE(inDuel ? "during the duel" : "during Mudokop's walk");
        Battle b;
        auto& t = b.screen;
        b.placeMudokop(t.playerFrame.left() + 12 * 40, t.playerFrame.top()); // five steps, then no attack
        const int mudokopStart = t.mudokopFrame.left();
        b.click(t.endTurn);
        EXPECT_FALSE(t.player.enabled());
        // The duel is reached by waiting for clawBeastStrikeTimer; without it the click comes
        // right after the turn ends.
        if (inDuel)
            b.runUntil([&] { return t.clawBeastStrikeTimer.running(); });
        const std::int32_t ap = t.actionPoints, mudokopHp = t.enemy.hitPoints;
        clickWhereItShows(b, t.player);
        EXPECT_FALSE(t.shotTimer.running());
        EXPECT_EQ(t.actionPoints, ap);
        const forms::Rect r = t.player.screenBounds();
        const forms::Element* hinted = t.form.hintAt(r.left + r.width / 2, r.top + r.height / 2);
        ASSERT_NE(hinted, nullptr);
        EXPECT_EQ(hinted->hint, "ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!") << "the hint stays";
        b.runUntil([&] { return t.playersTurn; });
        EXPECT_EQ(t.enemy.hitPoints, mudokopHp) << "no free hit";
        EXPECT_EQ(t.mudokopFrame.left(), mudokopStart - 5 * 12) << "Mudokop walks all his steps";
        EXPECT_EQ(b.shows(t.player), "staygun.bmp") << "not frozen in a firing pose";
        EXPECT_TRUE(t.player.enabled());
        // The new turn refills the points to 10, and the 5 left after the click show that the
        // figure is enabled again and fires a plain plasma shot.
        EXPECT_EQ(t.actionPoints, 10);
        b.click(t.player);
        EXPECT_EQ(t.actionPoints, 5) << "the player's turn again: the own figure fires";
    }
}

// The fall, the end-of-game countdown, and what a player may still try in those 3000 ms.
struct FallCase {
    const char* name;
    bool playerFalls;
    int speed;
};

// Fells the player (in Mudokop's attack) or Mudokop (by the player's shot), each
// standing with hitPoints left; returns the time of the fall.
std::int64_t fell(Battle& b, const FallCase& c, std::int32_t hitPoints = 1)
{
    auto& t = b.screen;
    // Set on the screen directly, without the speed panel, and before any action, so that the
    // whole fight runs at this speed.
    t.speed = c.speed;
    b.placeMudokop(t.playerFrame.left() + 12 * 30, t.playerFrame.top());
    if (c.playerFalls) {
        t.hitPoints = hitPoints;
        b.click(t.endTurn);
        b.runUntil([&] { return t.hitPoints < 1; });
    } else {
        t.enemy.hitPoints = hitPoints;
        b.hover(t.mudokop);
        b.click(t.mudokop);
        // Below 1 and not equal to 0, because a hit may take the points past zero: 1 point less a
        // plasma hit of 35 is -34.
        b.runUntil([&] { return t.enemy.hitPoints < 1; });
    }
    // The 3000 ms to the closing are counted from this time, so the runs above must stop in the
    // very millisecond of the fall.
    return b.clock.now();
}

TEST(AFallEndsTheBattle, NothingActsAfterAFallButLeaving)
{
    const FallCase cases[] = {{"the player falls", true, 100},
                              {"the player falls at the fast speed", true, 10},
                              {"Mudokop falls", false, 100},
                              {"Mudokop falls at the fast speed", false, 10}};
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        const std::int64_t fallAt = fell(b, c);
        forms::Image& fallen = c.playerFalls ? t.player : t.mudokop;
        const forms::Rect fallenAt = fallen.bounds();
        const std::int32_t hp = t.hitPoints, ap = t.actionPoints, mudokopHp = t.enemy.hitPoints;
        const int playerLeft = t.playerFrame.left(), playerTop = t.playerFrame.top(),
                  mudokopLeft = t.mudokopFrame.left();
        EXPECT_EQ(b.shows(fallen), "dead.bmp");

        // everything a player may try, at intervals within the 3000 ms
        const std::vector<std::function<void()>> tries = {
            [&] { clickWhereItShows(b, t.endTurn); }, [&] { tap(b, battle::VK_RIGHT); },
            [&] { tap(b, battle::VK_UP); },           [&] { clickWhereItShows(b, t.arrowRight); },
            [&] { clickWhereItShows(b, t.player); },  [&] { clickWhereItShows(b, t.mudokop); },
            [&] { b.click(t.minigunIcon); },          [&] { b.click(t.plasmaGunIcon); },
            [&] { clickWhereItShows(b, t.endTurn); }};
        for (const auto& attempt : tries) {
            attempt();
            b.advance(300);
            EXPECT_EQ(b.shows(fallen), "dead.bmp");
            EXPECT_EQ(fallen.bounds(), fallenAt);
            EXPECT_EQ(t.playerFrame.left(), playerLeft);
            EXPECT_EQ(t.playerFrame.top(), playerTop);
            EXPECT_EQ(t.mudokopFrame.left(), mudokopLeft);
            EXPECT_EQ(t.hitPoints, hp);
            EXPECT_EQ(t.actionPoints, ap);
            EXPECT_EQ(t.enemy.hitPoints, mudokopHp);
            EXPECT_FALSE(t.playersTurn && c.playerFalls) << "the turn never comes back to the fallen";
            for (const forms::Timer* timer :
                 {&t.mudokopTurnTimer, &t.clawBeastStrikeTimer, &t.lizardStrikeTimer, &t.shotTimer, &t.walkUpTimer,
                  &t.walkDownTimer, &t.walkLeftTimer, &t.walkRightTimer})
                EXPECT_FALSE(timer->running()) << timer->name();
            if (c.playerFalls) {
                EXPECT_EQ(t.hitPointsLabel.caption(), "0");
            }
        }
        EXPECT_EQ(t.weapon, battle::Weapon::PlasmaGun);
        EXPECT_EQ(t.fireMode, battle::FireMode::Plain);
        b.advance(fallAt + 2999 - b.clock.now());
        EXPECT_FALSE(t.form.closed());
        b.advance(1);
        EXPECT_TRUE(t.form.closed()) << "3000 ms after the fall";
    }
}

// The player's readout after a fall: 0, whatever the hit took below it.
TEST(AFallEndsTheBattle, TheFallenPlayersHitPointsShowZero)
{
    // Each value is less than the hit that fells the player, so the points go under 0; 34 works
    // only while that hit takes at least 35.
    for (int hpBefore : {1, 20, 34}) {
        Battle b;
        auto& t = b.screen;
        fell(b, {"the player falls", true, 100}, hpBefore);
        EXPECT_LT(t.hitPoints, 0) << hpBefore;
        EXPECT_EQ(t.hitPointsLabel.caption(), "0") << hpBefore;
        // Runs through the countdown as well, in case a later refresh writes the negative points
        // into the label.
        b.runUntilIdle();
        EXPECT_EQ(t.hitPointsLabel.caption(), "0") << hpBefore;
    }
}

// "Закрывать окно после битвы": the countdown runs its 3000 ms from every
// fall, and the mark as it stands when they end decides. Unchecked, the
// outcome stays and nothing ticks; checked within the 3000 ms, the window
// closes on time, not later; checked after them, it closes nothing until
// the next fall.
TEST(AFallEndsTheBattle, TheWindowClosesAfterTheCountdownOnlyWhileTheChoiceIsChecked)
{
    struct Case {
        const char* name;
        bool checkedAtStart;
        std::vector<std::int64_t> turnedOverAt; // ms after the fall, through the menu
        bool closes;                            // exactly 3000 ms after the fall
    };
    const Case cases[] = {
        {"the first run's choice", true, {}, true},
        {"unchecked in an earlier run", false, {}, false},
        {"unchecked 1 ms before the countdown ends", true, {2999}, false},
        {"checked again within the countdown", false, {1000}, true},
        {"unchecked and checked again within it", true, {500, 2500}, true},
        {"checked once the countdown is over", false, {3500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle::Setup setup;
        setup.closeAfterBattle = c.checkedAtStart;
        Battle b(setup);
        auto& t = b.screen;
        EXPECT_EQ(t.form.findMenuItem("closeAfterBattleOption")->checked, c.checkedAtStart);
        const std::int64_t fallAt = fell(b, {"Mudokop falls", false, 100});
        for (const std::int64_t at : c.turnedOverAt) {
            b.advance(fallAt + at - b.clock.now());
            ASSERT_FALSE(t.form.closed());
            t.form.chooseMenu("closeAfterBattleOption");
        }
        if (b.clock.now() < fallAt + 2999)
            b.advance(fallAt + 2999 - b.clock.now());
        EXPECT_FALSE(t.form.closed());
        b.advance(1);
        EXPECT_EQ(t.form.closed(), c.closes) << "3000 ms after the fall";
        if (c.closes)
            continue;
        b.advance(60000);
        EXPECT_FALSE(t.form.closed());
        EXPECT_EQ(b.runningTimers(), std::vector<std::string>{}) << "nothing ticks while the outcome stays";
        for (const forms::Label* part : {&t.outcomeBorder, &t.outcomeLabel, &t.newBattleHintLabel})
            EXPECT_TRUE(part->visible()) << part->name();
        EXPECT_EQ(t.newBattleHintLabel.caption(), "Ctrl+N — новая битва");
        EXPECT_EQ(t.outcomeLabel.caption(), "Победа!");
    }
}

// With the outcome standing, the menu's "Статистика", "Новая игра" and
// "Выход" work; the mark is kept as a choice, and a new battle's fall
// leaves the window open too.
TEST(AFallEndsTheBattle, FromTheOutcomeThatStaysTheMenuWorks)
{
    Battle b;
    auto& t = b.screen;
    int statisticsAsked = 0;
    t.onStatisticsAsked = [&] { ++statisticsAsked; };
    t.form.chooseMenu("closeAfterBattleOption");
    EXPECT_EQ(b.kept, std::vector<std::string>{"closeAfterBattle=false"});
    const std::int64_t fallAt = fell(b, {"the player falls", true, 100});
    b.advance(fallAt + 10000 - b.clock.now());
    ASSERT_FALSE(t.form.closed());
    EXPECT_EQ(t.recordOfBattles().record.at(battle::Difficulty::Normal).lost, 1) << "counted at the fall";
    t.form.chooseMenu("statisticsItem");
    EXPECT_EQ(statisticsAsked, 1);
    t.form.chooseMenu("newBattleItem");
    EXPECT_FALSE(t.outcomeLabel.visible());
    EXPECT_FALSE(t.form.findMenuItem("closeAfterBattleOption")->checked) << "kept in the new battle";
    EXPECT_TRUE(t.state() == Battle(t.setup()).screen.state()) << "the starting state, the choice in use";
    const std::int64_t secondFallAt = fell(b, {"Mudokop falls", false, 10});
    b.advance(secondFallAt + 10000 - b.clock.now());
    EXPECT_FALSE(t.form.closed()) << "the next battle's fall too";
    t.form.chooseMenu("exitItem");
    EXPECT_TRUE(t.form.closed());
}

} // namespace
