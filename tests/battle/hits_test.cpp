// One hit on one actor: damage rolls, reports, cries, falls, the end-of-game countdown.
#include "harness.h"

#include <algorithm>
#include <set>

using test::Battle;

namespace {

const std::set<std::string> cries = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...",
                                     "Я до тебя ещё доберусь!!!"};

using battle::Figure;

// One hit to repeat. The last two fields bound the total taken off the hit points, which for a
// burst is not the same as the bounds of its damage roll.
struct Range {
    const char* name;
    Figure target;
    battle::Damage damage;
    int rounds;
    bool burst;
    int least, most;
};

// Over many milliseconds of the reseed clock every damage stays in its range
// and both ends are reached.
TEST(applyHit, DamageRanges)
{
    // A burst of 40 lands 0 to 39 rounds, so its total runs from 0 up to 39 * 10 = 390, while a
    // single shot deals its roll unchanged.
    const Range ranges[] = {
        {"plasma on Mudokop", Figure::Mudokop, {35, 69}, 1, false, 35, 69},
        {"Mudokop on the player", Figure::Player, {35, 69}, 1, false, 35, 69},
        {"minigun burst", Figure::Mudokop, {7, 10}, 40, true, 0, 390},
        {"equal bounds", Figure::Mudokop, {35, 35}, 1, false, 35, 35},
    };
    for (const auto& r : ranges) {
        Battle b;
        auto& t = b.screen;
        // Both start outside any possible damage, so the first hit replaces them.
        int least = 1 << 30, most = -1;
        for (std::uint32_t ms = 0; ms < 20000; ++ms) {
            // The factor spreads the seeds widely: the last one is 19999 * 4099 = 81975901, still
            // within the 86400000 milliseconds of a day.
            b.millisecond = ms * 4099;
            // Refilled before each hit, so the damage is simply the difference from 100000 and no
            // hit in the loop brings on a fall.
            t.hitPoints = 100000;
            t.enemy.hitPoints = 100000;
            t.applyHit(r.target, r.damage, r.rounds, r.burst);
            const std::int32_t damage = r.target == Figure::Player ? 100000 - t.hitPoints : 100000 - t.enemy.hitPoints;
            least = std::min(least, damage);
            most = std::max(most, damage);
        }
        EXPECT_EQ(least, r.least) << r.name;
        EXPECT_EQ(most, r.most) << r.name;
    }
}

TEST(applyHit, ABurstWithNoRoundHittingDoesNoDamageButReportsAndCries)
{
    Battle b;
    auto& t = b.screen;
    // the first draw below 40 after a reseed to this millisecond is 0
    for (b.millisecond = 0;; ++b.millisecond) {
        // The probe reads the same clock as the battle. The loop leaves the clock at the
        // millisecond it found, so the hit below reseeds to it and draws the same 0 for its
        // landing rounds.
        forms::Random probe([&] { return b.millisecond; });
        probe.randomize();
        if (probe.below(40) == 0)
            break;
    }
    t.applyHit(battle::Figure::Mudokop, {7, 10}, 40, true);
    EXPECT_EQ(t.enemy.hitPoints, 175);
    EXPECT_EQ(t.messageLabel.caption(), "Mudokop ранен на 0 жизней.Mudokop похоже совсем плох...");
    EXPECT_TRUE(cries.count(t.cryLabel.caption()));
}

TEST(applyHit, ReportsCarryTheirExactSpacing)
{
    Battle b;
    auto& t = b.screen;
    t.applyHit(battle::Figure::Player, {35, 35}, 1, false);
    // Compared to the last space: the player's report has none around the number, Mudokop's below
    // has them. The player starts with 150 hit points, hence 115 left.
    EXPECT_EQ(t.messageLabel.caption(), "Вы ранены на35жизней. Слегка заляпанные плазмой вы выдерживаете...");
    EXPECT_EQ(t.hitPointsLabel.caption(), "115");
    t.applyHit(battle::Figure::Mudokop, {50, 50}, 1, false);
    EXPECT_EQ(t.messageLabel.caption(), "Mudokop ранен на 50 жизней.Mudokop похоже совсем плох...");
    EXPECT_EQ(t.enemy.hitPoints, 125);
}

// The cry stands under the hit figure, at its frame's left, as far as it lies
// whole in the field; by the right edge or the panel it moves left or up just
// as far as it must. Every cry is drawn at every place.
TEST(applyHit, TheCryStandsUnderTheHitFigureWholeInsideTheField)
{
    struct Case {
        const char* name;
        Figure target;
        int playerTop; // the player's frame
    };
    const Case cases[] = {{"the player", Figure::Player, 168},
                          {"the player at the bottom", Figure::Player, 384},
                          {"Mudokop at his start", Figure::Mudokop, 168},
                          {"clawBeast", Figure::ClawBeast, 168},
                          {"lizard", Figure::Lizard, 168}};
    // Limits for the cry's right and bottom edges. Mudokop's frame starts at 672, so a cry wider
    // than 753 - 672 = 81 moves left: one 100 wide would stand at 653.
    const int fieldRight = 753, fieldBottom = 440;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.placePlayer(96, c.playerTop);
        const forms::Image& frame = t.frameOf(c.target);
        const forms::Image& figure = t.figureOf(c.target);
        std::set<std::string> drawn;
        // Moving the clock on changes the cry drawn. The cap of 200 makes a cry that never comes
        // fail the comparison after the loop instead of hanging the test.
        for (b.millisecond = 0; drawn.size() < cries.size() && b.millisecond < 200; ++b.millisecond) {
            // Nobody may fall here: a fall empties the cry and shifts the figure that the expected
            // place is measured from.
            t.hitPoints = t.enemy.hitPoints = 1000;
            t.applyHit(c.target, {35, 35}, 1, false);
            const forms::Label& cry = t.cryLabel;
            drawn.insert(cry.caption());
            SCOPED_TRACE(cry.caption());
            // The width belongs to the text just drawn, so the place is worked out anew for each
            // cry.
            EXPECT_EQ(cry.left(), std::min(frame.left(), fieldRight - cry.width()));
            EXPECT_EQ(cry.top(), std::min(figure.top() + figure.height(), fieldBottom - cry.height()));
        }
        EXPECT_EQ(drawn, cries);
    }
}

// The second hit replaces the text and moves the label but does not restart the timer: 1000 + 2599
// = 3599 ms still shows a cry, one more clears it. The second cry therefore stands for only 2600
// ms.
TEST(applyHit, TheCryClearsFromTheFirstOfTwoQuickHits)
{
    Battle b;
    auto& t = b.screen;
    t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
    b.advance(1000);
    t.applyHit(battle::Figure::Lizard, {0, 0}, 1, false);
    EXPECT_EQ(t.cryLabel.left(), t.lizardFrame.left());
    b.advance(2599);
    EXPECT_NE(t.cryLabel.caption(), "");
    b.advance(1);
    EXPECT_EQ(t.cryLabel.caption(), "") << "emptied 3600 ms after the first hit";
    EXPECT_FALSE(t.cryTimer.running());
}

TEST(applyHit, TheCryIsTheFirstDrawAfterTheSameSeedAsTheDamage)
{
    Battle b;
    auto& t = b.screen;
    // In draw order, since the number drawn is used as an index; reordering these breaks the test.
    const char* list[] = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...", "Я до тебя ещё доберусь!!!"};
    for (std::uint32_t ms : {1u, 77u, 5000u, 86399999u}) {
        b.millisecond = ms;
        forms::Random probe([ms] { return ms; });
        probe.randomize();
        // The generator is seeded again before the cry is drawn, so the damage roll does not shift
        // the index. A cry drawn on from the damage's sequence would give other texts.
        const int cry = probe.below(4);
        // Four hits of up to 69 could take 276 from 175, and a fall would leave no cry to compare.
        t.enemy.hitPoints = 175;
        t.applyHit(battle::Figure::Mudokop, {35, 69}, 1, false);
        EXPECT_EQ(t.cryLabel.caption(), list[cry]) << ms;
    }
}

// With a fixed damage of 35, the hit points before the hit put each case right on the edge: 35
// leaves 0 and falls, 36 leaves 1 and stands.
struct Fall {
    const char* name;
    Figure target;
    int hpBefore;
    bool falls;
};

TEST(applyHit, FallsAtZeroOrBelow)
{
    const Fall cases[] = {
        {"player left with 0", Figure::Player, 35, true},
        {"player left with 1", Figure::Player, 36, false},
        {"Mudokop left with 0", Figure::Mudokop, 35, true},
        {"Mudokop left with 1", Figure::Mudokop, 36, false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        forms::Image& figure = c.target == Figure::Player ? t.player : t.mudokop;
        const forms::Image& frame = c.target == Figure::Player ? t.playerFrame : t.mudokopFrame;
        (c.target == Figure::Player ? t.hitPoints : t.enemy.hitPoints) = c.hpBefore;
        t.applyHit(c.target, {35, 35}, 1, false); // exactly 35 damage
        EXPECT_EQ(c.target == Figure::Player ? t.hitPoints : t.enemy.hitPoints, c.hpBefore - 35) << c.name;
        if (!c.falls) {
            EXPECT_EQ(figure.left(), frame.left()) << c.name;
            EXPECT_FALSE(t.gameOverTimer.running()) << c.name;
            continue;
        }
        // A fall shifts only the picture, 24 left and 24 down; the frame keeps the figure's place
        // on the field.
        EXPECT_EQ(figure.left(), frame.left() - 24) << c.name;
        EXPECT_EQ(figure.top(), frame.top() + 24) << c.name;
        EXPECT_EQ(frame.left(), c.target == Figure::Player ? 0 : 672) << c.name << ": the frame stays";
        EXPECT_EQ(b.shows(figure), "dead.bmp") << c.name;
        EXPECT_EQ(t.gameOverTimer.interval(), 3000) << c.name;
        // The player's fall has a report of its own, while Mudokop's keeps the ordinary one for a
        // wound.
        if (c.target == Figure::Player) {
            EXPECT_EQ(t.messageLabel.caption(), "Вы ранены на 35 жизней и падаете замертво...")
                << "the fall's own report";
            EXPECT_EQ(t.hitPointsLabel.caption(), "0") << "a fallen player has 0 hit points, never fewer";
            EXPECT_EQ(t.cryLabel.caption(), "");
        } else {
            EXPECT_EQ(t.messageLabel.caption(), "Mudokop ранен на 35 жизней.Mudokop похоже совсем плох...");
            EXPECT_EQ(t.cryLabel.left(), 672) << "the cry label moved to him";
            EXPECT_EQ(t.cryLabel.caption(), "") << "no cry at a fall";
        }
        b.advance(2999);
        EXPECT_FALSE(t.form.closed());
        b.advance(1);
        EXPECT_TRUE(t.form.closed()) << c.name;
    }
}

// 10 - 35 - 35 = -60: the enemy's hit points are not held at 0, and each fall shifts the picture
// by another 24. The form closes 2000 + 1000 = 3000 ms after the first fall.
TEST(applyHit, AFurtherHitAfterAFallLowersMoreAndKeepsTheCountdown)
{
    Battle b;
    auto& t = b.screen;
    t.enemy.hitPoints = 10;
    t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
    b.advance(2000);
    t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
    EXPECT_EQ(t.enemy.hitPoints, -60);
    EXPECT_EQ(t.mudokop.left(), 672 - 48);
    EXPECT_EQ(t.mudokop.top(), 168 + 48);
    b.advance(1000);
    EXPECT_TRUE(t.form.closed()) << "the second fall did not put off the closing";
}

TEST(applyHit, TheDuelCreaturesNeverFallAndRewriteTheHitPoints)
{
    Battle b;
    auto& t = b.screen;
    t.hitPoints = 77;
    const battle::BattleValues before = t.values();
    t.applyHit(battle::Figure::ClawBeast, {50, 99}, 1, false);
    battle::BattleValues afterwards = t.values();
    EXPECT_GE(afterwards.shown.cry.which, 0) << "a cry";
    afterwards.shown.cry = before.shown.cry;
    EXPECT_EQ(afterwards, before) << "the beasts keep no hit points: a hit on one changes no value but the cry";
    EXPECT_EQ(t.clawBeast.left(), 608);
    EXPECT_EQ(b.shows(t.clawBeast), "an/dch1.bmp");
    EXPECT_FALSE(t.gameOverTimer.running());
    EXPECT_EQ(t.hitPointsLabel.caption(), "77");
    EXPECT_EQ(t.messageLabel.caption(), "");
}

TEST(applyHit, AMissingFallenPictureLeavesTheFigureMovedAndTheCountdownStarts)
{
    // Declared before the battle, so the folder outlives the battle that loads pictures from it.
    test::PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    t.enemy.hitPoints = 1;
    t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "dead.bmp."});
    // 672 - 24: the shift happens even though the picture could not be loaded.
    EXPECT_EQ(t.mudokop.left(), 648);
    EXPECT_EQ(t.gameOverTimer.interval(), 3000) << "a fall always ends the game";
}

} // namespace
