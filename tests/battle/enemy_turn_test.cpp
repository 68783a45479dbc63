// The enemies' turn: Mudokop's plan, walk and attack, the duel of clawBeast and
// lizard, and the return of the turn.
#include "harness.h"

#include <algorithm>
#include <map>
#include <set>

using test::Battle;

namespace {

TEST(EnemyTurn, ThePlanFromTheDistance)
{
    struct Case {
        int d, steps, shots;
    };
    const Case cases[] = {{35, 0, 1}, {36, 1, 1}, {37, 2, 1}, {38, 3, 0}, {41, 6, 0}, {42, 7, 0}, {56, 7, 0}};
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        b.placeMudokopSteps(c.d);
        b.click(t.endTurn);
        EXPECT_EQ(t.distanceLabel.caption(), std::to_string(c.d));
        EXPECT_EQ(t.mudokopStepsLeft, c.steps) << c.d;
        EXPECT_EQ(t.mudokopShots, c.shots) << c.d;
        EXPECT_FALSE(t.playersTurn);
        for (const forms::Image* control :
             {&t.endTurn, &t.arrowUp, &t.arrowDown, &t.arrowRight, &t.arrowLeft, &t.mudokop})
            EXPECT_FALSE(control->enabled()) << control->name();
        EXPECT_EQ(t.mudokopTurnTimer.interval(), 150);
        EXPECT_EQ(t.mudokopStepFrame, 1);
        EXPECT_EQ(t.mudokopShotFrame, 1);
    }
}

TEST(EnemyTurn, AStepTakesFourTicksAtEachSpeed)
{
    struct Case {
        int speed;
        std::vector<int> gaps;
    };
    for (const auto& c :
         {Case{10, {60, 110, 60, 60}}, Case{100, {150, 200, 150, 150}}, Case{200, {250, 300, 250, 250}}}) {
        Battle b;
        auto& t = b.screen;
        t.speed = c.speed;
        b.placeMudokopSteps(56);
        b.click(t.endTurn);
        std::vector<int> gaps, lefts;
        std::vector<std::string> pictures;
        std::int64_t last = 0;
        for (int tick = 0; tick < 5; ++tick) {
            b.toNextTick();
            gaps.push_back(static_cast<int>(b.clock.now() - last));
            last = b.clock.now();
            lefts.push_back(t.mudokopFrame.left());
            pictures.push_back(b.shows(t.mudokop));
        }
        EXPECT_EQ(gaps[0], c.speed + 50) << c.speed;
        EXPECT_EQ(std::vector<int>(gaps.begin() + 1, gaps.begin() + 5),
                  (std::vector<int>{c.speed + 100, c.speed + 50, c.speed + 50, c.speed + 50}))
            << c.speed;
        EXPECT_EQ(std::vector<int>(lefts.begin(), lefts.begin() + 4), (std::vector<int>{668, 664, 660, 660}));
        EXPECT_EQ(std::vector<std::string>(pictures.begin(), pictures.begin() + 3),
                  (std::vector<std::string>{"an/go1l.bmp", "an/go2l.bmp", "an/go3l.bmp"}));
        EXPECT_EQ(t.mudokop.left(), 656) << "the fifth tick begins the next step";
        EXPECT_EQ(t.mudokopStepsLeft, 6);
    }
}

TEST(EnemyTurn, AWalkWithoutAttackEndsStandingAndHandsOver)
{
    Battle b;
    auto& t = b.screen;
    b.placeMudokopSteps(40); // 5 steps, no attack
    b.click(t.endTurn);
    // The fifth step begins at 150 + 4 * 650 = 2750 ms and its fourth tick falls 500 ms later, at
    // 3250. With no step left, that same tick stands Mudokop still and starts the duel, so the
    // hand-over costs no extra wait.
    b.advance(150 + 5 * 650 - 150);
    EXPECT_EQ(t.mudokopStepsLeft, 0);
    EXPECT_EQ(t.mudokopFrame.left(), 480 - 60);
    EXPECT_EQ(b.shows(t.mudokop), "staygunl.bmp");
    EXPECT_FALSE(t.mudokopTurnTimer.running());
    EXPECT_EQ(t.clawBeastStrikeTimer.interval(), 125);
    EXPECT_EQ(t.strikesLeft, 4);
    EXPECT_EQ(t.strikeFrame, 1);
    EXPECT_EQ(t.hitPoints, 150);
}

// The distance ignores which side the player is on: 600 - 10 = 590 pixels make 49 whole steps,
// enough for the full 7. The walk still goes left, and 7 * 12 = 84 pixels end it at -74, outside
// the field.
TEST(EnemyTurn, NoLowerBoundOnMudokopsLeft)
{
    Battle b;
    auto& t = b.screen;
    b.placeMudokop(10, 168);
    b.placePlayer(600, 168);
    b.click(t.endTurn); // 49 steps: seven steps further away, to the left
    EXPECT_EQ(t.mudokopStepsLeft, 7);
    b.advance(150 + 7 * 650);
    EXPECT_EQ(t.mudokopFrame.left(), 10 - 84);
    EXPECT_EQ(t.mudokop.left(), 10 - 84);
}

TEST(EnemyTurn, TheAttackFramesShoutHitAndHandOver)
{
    Battle b;
    auto& t = b.screen;
    b.placeMudokopSteps(30);
    b.click(t.endTurn);
    std::vector<std::string> frames;
    b.advance(150);
    frames.push_back(b.shows(t.mudokop));
    const std::set<std::string> shouts = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...",
                                          "Чита дрита...[вздыхает]!"};
    EXPECT_TRUE(shouts.count(t.shoutLabel.caption())) << t.shoutLabel.caption();
    EXPECT_EQ(t.shoutLabel.left(), std::min(t.mudokopFrame.left(), 753 - t.shoutLabel.width()));
    EXPECT_EQ(t.shoutLabel.top(), t.mudokopFrame.top() - 12);
    EXPECT_EQ(t.shoutTimer.interval(), 3600);
    for (int i = 0; i < 5; ++i) {
        b.advance(150);
        frames.push_back(b.shows(t.mudokop));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"an/gs1l.bmp", "an/gs2l.bmp", "an/gs2l.bmp", "an/gs1l.bmp",
                                                "an/gs1l.bmp", "an/gs1l.bmp"}));
    EXPECT_EQ(t.hitPoints, 150);
    b.advance(150);
    EXPECT_LT(t.hitPoints, 150);
    EXPECT_EQ(b.shows(t.mudokop), "staygunl.bmp");
    EXPECT_FALSE(t.shotTimer.running());
    EXPECT_FALSE(t.mudokopTurnTimer.running());
    EXPECT_EQ(t.strikesLeft, 4);
    EXPECT_EQ(t.strikeFrame, 1);
    EXPECT_EQ(t.clawBeastStrikeTimer.interval(), 125);
}

// Every shout of Mudokop and of the two beasts stands above its frame as far
// as it lies whole in the field: moved left from the right edge, down from the top.
TEST(EnemyTurn, EveryShoutStaysWholeInsideTheField)
{
    const std::set<std::string> shouts = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...",
                                          "Чита дрита...[вздыхает]!"};
    std::map<std::string, std::set<std::string>> drawn; // by the shouting frame
    for (std::uint32_t ms = 0; ms < 40; ++ms) {
        Battle b;
        auto& t = b.screen;
        b.millisecond = ms;
        t.random.setSeed(ms * 2654435761u);    // Mudokop shouts before any hit reseeds
        b.placeMudokop(672, ms % 2 ? 0 : 168); // at the top edge too
        b.placePlayer(672 - 12 * 30, t.mudokopFrame.top());
        b.click(t.endTurn);
        b.runUntil([&] {
            // a shout comes with the first frame of a shot or a strike, which leaves its counter at 2
            const forms::Image* frame = t.mudokopTurnTimer.running() && t.mudokopShotFrame == 2  ? &t.mudokopFrame
                                        : t.clawBeastStrikeTimer.running() && t.strikeFrame == 2 ? &t.clawBeastFrame
                                        : t.lizardStrikeTimer.running() && t.strikeFrame == 2    ? &t.lizardFrame
                                                                                                 : nullptr;
            if (frame) {
                const forms::Label& shout = t.shoutLabel;
                drawn[frame->name()].insert(shout.caption());
                EXPECT_EQ(shout.left(), std::min(frame->left(), 753 - shout.width())) << shout.caption();
                EXPECT_EQ(shout.top(), std::max(0, frame->top() - 12)) << shout.caption();
            }
            return t.playersTurn;
        });
    }
    for (const char* frame : {"mudokopFrame", "clawBeastFrame", "lizardFrame"})
        EXPECT_EQ(drawn[frame], shouts) << frame;
}

TEST(EnemyTurn, TheShoutIsDrawnWithoutReseeding)
{
    Battle b;
    auto& t = b.screen;
    b.placeMudokopSteps(20);
    b.click(t.endTurn);
    // The seed is set after the press and before the first tick. The shout must therefore be the
    // first draw from this seed; a reseed or another draw in between would put the two generators
    // out of step.
    t.random.setSeed(12345);
    forms::Random probe([] { return 0u; });
    probe.setSeed(12345);
    // The order matters here, unlike in the sets above: the number drawn is the index of the
    // shout.
    const char* shouts[] = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...", "Чита дрита...[вздыхает]!"};
    b.advance(150);
    EXPECT_EQ(t.shoutLabel.caption(), shouts[probe.below(4)]);
}

TEST(Duel, FourStrikesOfTheClawBeastThreeOfTheLizardAnd49Ticks)
{
    Battle b;
    auto& t = b.screen;
    b.placeMudokopSteps(40); // no attack: straight to the duel after the walk
    t.actionPoints = 3;
    b.click(t.endTurn);
    while (!t.clawBeastStrikeTimer.running())
        b.toNextTick();
    const std::int64_t start = b.clock.now();
    std::vector<std::string> clawBeastFrames, lizardFrames;
    int ticks = 0;
    while (!t.playersTurn) {
        const bool clawBeastStrikes = t.clawBeastStrikeTimer.running();
        b.toNextTick();
        // other timers (cries, shouts) do not count as duel ticks
        if (b.clock.now() - start == 125 * (ticks + 1)) {
            ++ticks;
            (clawBeastStrikes ? clawBeastFrames : lizardFrames)
                .push_back(clawBeastStrikes ? b.shows(t.clawBeast) : b.shows(t.lizard));
        }
        ASSERT_LT(b.clock.now() - start, 20000);
    }
    EXPECT_EQ(ticks, 49);
    EXPECT_EQ(b.clock.now() - start, 6125);
    std::vector<std::string> clawBeastRun, lizardRun;
    for (int i = 1; i <= 6; ++i)
        clawBeastRun.push_back("an/dch" + std::to_string(i) + ".bmp");
    clawBeastRun.push_back("an/dch1.bmp");
    for (int i = 1; i <= 6; ++i)
        lizardRun.push_back("an/alh" + std::to_string(i) + ".bmp");
    lizardRun.push_back("an/alh6.bmp");
    std::vector<std::string> clawBeastExpected, lizardExpected;
    for (int i = 0; i < 4; ++i)
        clawBeastExpected.insert(clawBeastExpected.end(), clawBeastRun.begin(), clawBeastRun.end());
    for (int i = 0; i < 3; ++i)
        lizardExpected.insert(lizardExpected.end(), lizardRun.begin(), lizardRun.end());
    EXPECT_EQ(clawBeastFrames, clawBeastExpected);
    EXPECT_EQ(lizardFrames, lizardExpected);

    EXPECT_EQ(t.hitPoints, 150);
    for (const forms::Image* control : {&t.endTurn, &t.arrowUp, &t.arrowDown, &t.arrowRight, &t.arrowLeft, &t.mudokop})
        EXPECT_TRUE(control->enabled()) << control->name();
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_EQ(t.actionPointsLabel.caption(), "10");
    EXPECT_TRUE(t.playersTurn);
    EXPECT_EQ(t.strikeFrame, 7) << "the last strike's hit";
    EXPECT_EQ(t.strikesLeft, 0);
    EXPECT_FALSE(t.lizardStrikeTimer.running());
}

// During a whole turn exactly one enemy timer runs, and none in the player's turn.
TEST(EnemyTurn, ExactlyOneEnemyTimerRunsAtEveryTick)
{
    for (int steps : {30, 37, 45}) {
        Battle b;
        auto& t = b.screen;
        b.placeMudokopSteps(steps);
        auto enemyTimers = [&] {
            return int(t.mudokopTurnTimer.running()) + int(t.clawBeastStrikeTimer.running()) +
                   int(t.lizardStrikeTimer.running());
        };
        EXPECT_EQ(enemyTimers(), 0);
        b.click(t.endTurn);
        int ticks = 0;
        while (!t.playersTurn) {
            EXPECT_EQ(enemyTimers(), 1) << steps << " at " << b.clock.now();
            b.toNextTick();
            ASSERT_LT(++ticks, 500);
        }
        EXPECT_EQ(enemyTimers(), 0) << steps;
    }
}

} // namespace
