// One hit on one actor: damage rolls, reports, cries, falls, the end-of-game countdown.
#include "harness.h"

#include <algorithm>
#include <set>

using test::Battle;

namespace {

const std::set<std::string> cries = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...", "Я до тебя ещё доберусь!!!"};

struct Range {
    const char* name;
    int target, maxdmg, mindmg, rounds;
    bool burst;
    int least, most;
};

// Over many milliseconds of the reseed clock every damage stays in its range
// and both ends are reached.
TEST(applyHit, DamageRanges)
{
    const Range ranges[] = {
        {"plasma on Mudokop", 1, 70, 35, 1, false, 35, 69},
        {"Mudokop on the player", 0, 70, 35, 1, false, 35, 69},
        {"minigun burst", 1, 11, 7, 40, true, 0, 390},
        {"equal bounds", 1, 35, 35, 1, false, 35, 35},
        {"duel strike", 3, 0, 0, 1, false, 0, 0},
    };
    for (const auto& r : ranges) {
        Battle b;
        auto& t = b.screen;
        int least = 1 << 30, most = -1;
        for (std::uint32_t ms = 0; ms < 20000; ++ms) {
            b.millisecond = ms * 4099;
            t.hitPoints = 100000;
            t.enemyHitPoints[1] = 100000;
            t.enemyHitPoints[3] = 0;
            t.applyHit(r.target, r.maxdmg, r.mindmg, r.rounds, r.burst);
            const std::int32_t damage = r.target == 0 ? 100000 - t.hitPoints : r.target == 1 ? 100000 - t.enemyHitPoints[1] : -t.enemyHitPoints[3];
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
        forms::Random probe([&] { return b.millisecond; });
        probe.randomize();
        if (probe.below(40) == 0)
            break;
    }
    t.applyHit(1, 11, 7, 40, true);
    EXPECT_EQ(t.enemyHitPoints[1], 175);
    EXPECT_EQ(t.messageLabel.caption(), "Mudokop ранен на 0 жизней.Mudokop похоже совсем плох...");
    EXPECT_TRUE(cries.count(t.cryLabel.caption()));
}

TEST(applyHit, ReportsCarryTheirExactSpacing)
{
    Battle b;
    auto& t = b.screen;
    t.applyHit(0, 36, 35, 1, false);
    EXPECT_EQ(t.messageLabel.caption(), "Вы ранены на35жизней. Слегка заляпанные плазмой вы выдерживаете...");
    EXPECT_EQ(t.hitPointsLabel.caption(), "115");
    t.applyHit(1, 51, 50, 1, false);
    EXPECT_EQ(t.messageLabel.caption(), "Mudokop ранен на 50 жизней.Mudokop похоже совсем плох...");
    EXPECT_EQ(t.enemyHitPoints[1], 125);
}

// The cry stands under the hit figure, at its frame's left, as far as it lies
// whole in the field; by the right edge or the panel it moves left or up just
// as far as it must. Every cry is drawn at every place.
TEST(applyHit, TheCryStandsUnderTheHitFigureWholeInsideTheField)
{
    struct Case {
        const char* name;
        int target;
        int playerTop; // the player's frame, for target 0
    };
    const Case cases[] = {{"the player", 0, 168},    {"the player at the bottom", 0, 384}, {"Mudokop at his start", 1, 0},
                          {"clawBeast", 2, 0},       {"lizard", 3, 0}};
    const int fieldRight = 753, fieldBottom = 440;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.placePlayer(96, c.playerTop);
        const forms::Image* frames[] = {&t.playerFrame, &t.mudokopFrame, &t.clawBeastFrame, &t.lizardFrame};
        const forms::Image* figures[] = {&t.player, &t.mudokop, &t.clawBeast, &t.lizard};
        const forms::Image& frame = *frames[c.target];
        const forms::Image& figure = *figures[c.target];
        std::set<std::string> drawn;
        for (b.millisecond = 0; drawn.size() < cries.size() && b.millisecond < 200; ++b.millisecond) {
            t.hitPoints = t.enemyHitPoints[1] = 1000;
            t.applyHit(c.target, 36, 35, 1, false);
            const forms::Label& cry = t.cryLabel;
            drawn.insert(cry.caption());
            SCOPED_TRACE(cry.caption());
            EXPECT_EQ(cry.left(), std::min(frame.left(), fieldRight - cry.width()));
            EXPECT_EQ(cry.top(), std::min(figure.top() + figure.height(), fieldBottom - cry.height()));
        }
        EXPECT_EQ(drawn, cries);
    }
}

TEST(applyHit, TheCryClearsFromTheFirstOfTwoQuickHits)
{
    Battle b;
    auto& t = b.screen;
    t.applyHit(1, 36, 35, 1, false);
    b.advance(1000);
    t.applyHit(3, 0, 0, 1, false);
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
    const char* list[] = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...", "Я до тебя ещё доберусь!!!"};
    for (std::uint32_t ms : {1u, 77u, 5000u, 86399999u}) {
        b.millisecond = ms;
        forms::Random probe([ms] { return ms; });
        probe.randomize();
        const int cry = probe.below(4);
        t.enemyHitPoints[1] = 175;
        t.applyHit(1, 70, 35, 1, false);
        EXPECT_EQ(t.cryLabel.caption(), list[cry]) << ms;
    }
}

struct Fall {
    const char* name;
    int target;
    int hpBefore;
    bool falls;
};

TEST(applyHit, FallsAtZeroOrBelow)
{
    const Fall cases[] = {
        {"player left with 0", 0, 35, true},
        {"player left with 1", 0, 36, false},
        {"Mudokop left with 0", 1, 35, true},
        {"Mudokop left with 1", 1, 36, false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        forms::Image& figure = c.target == 0 ? t.player : t.mudokop;
        const forms::Image& frame = c.target == 0 ? t.playerFrame : t.mudokopFrame;
        (c.target == 0 ? t.hitPoints : t.enemyHitPoints[1]) = c.hpBefore;
        t.applyHit(c.target, 36, 35, 1, false); // exactly 35 damage
        EXPECT_EQ(c.target == 0 ? t.hitPoints : t.enemyHitPoints[1], c.hpBefore - 35) << c.name;
        if (!c.falls) {
            EXPECT_EQ(figure.left(), frame.left()) << c.name;
            EXPECT_FALSE(t.gameOverTimer.running()) << c.name;
            continue;
        }
        EXPECT_EQ(figure.left(), frame.left() - 24) << c.name;
        EXPECT_EQ(figure.top(), frame.top() + 24) << c.name;
        EXPECT_EQ(frame.left(), c.target == 0 ? 0 : 672) << c.name << ": the frame stays";
        EXPECT_EQ(b.shows(figure), "dead.bmp") << c.name;
        EXPECT_EQ(t.gameOverTimer.interval(), 3000) << c.name;
        if (c.target == 0) {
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

TEST(applyHit, AFurtherHitAfterAFallLowersMoreAndKeepsTheCountdown)
{
    Battle b;
    auto& t = b.screen;
    t.enemyHitPoints[1] = 10;
    t.applyHit(1, 36, 35, 1, false);
    b.advance(2000);
    t.applyHit(1, 36, 35, 1, false);
    EXPECT_EQ(t.enemyHitPoints[1], -60);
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
    t.enemyHitPoints[2] = -500;
    t.applyHit(2, 100, 50, 1, false);
    EXPECT_LT(t.enemyHitPoints[2], -500);
    EXPECT_EQ(t.clawBeast.left(), 608);
    EXPECT_EQ(b.shows(t.clawBeast), "an/dch1.bmp");
    EXPECT_FALSE(t.gameOverTimer.running());
    EXPECT_EQ(t.hitPointsLabel.caption(), "77");
    EXPECT_EQ(t.messageLabel.caption(), "");
}

TEST(applyHit, ATargetOutsideTheActorsChangesNothing)
{
    for (int target : {-1, 4, 1000}) {
        Battle b;
        auto& t = b.screen;
        t.applyHit(target, 70, 35, 1, false);
        EXPECT_EQ(t.hitPoints, 150);
        EXPECT_EQ(t.enemyHitPoints[1], 175);
        EXPECT_EQ(t.cryLabel.caption(), "");
        EXPECT_EQ(t.messageLabel.caption(), "");
        EXPECT_TRUE(b.runningTimers().empty());
    }
}

TEST(applyHit, AMissingFallenPictureLeavesTheFigureMovedAndTheCountdownStarts)
{
    test::PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    t.enemyHitPoints[1] = 1;
    t.applyHit(1, 36, 35, 1, false);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "dead.bmp."});
    EXPECT_EQ(t.mudokop.left(), 648);
    EXPECT_EQ(t.gameOverTimer.interval(), 3000) << "a fall always ends the game";
}

} // namespace
