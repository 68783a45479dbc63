// The enemies' turn: Mudokop's plan, walk and attack, the duel of en2 and
// en3, and the return of the turn.
#include "harness.h"

#include <set>

using test::Battle;

namespace {

// Mudokop the given number of steps straight right of the player.
void placeMudokopSteps(Battle& b, int steps)
{
    b.placeMudokop(b.tb.chframe.left() + 12 * steps, b.tb.chframe.top());
}

TEST(EnemyTurn, ThePlanFromTheDistance)
{
    struct Case {
        int d, walksteps, attacks;
    };
    const Case cases[] = {{35, 0, 1}, {36, 1, 1}, {37, 2, 1}, {38, 3, 0}, {41, 6, 0}, {42, 7, 0}, {56, 7, 0}};
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.tb;
        placeMudokopSteps(b, c.d);
        b.click(t.endturn);
        EXPECT_EQ(t.disl.caption(), std::to_string(c.d));
        EXPECT_EQ(t.walksteps, c.walksteps) << c.d;
        EXPECT_EQ(t.attacks, c.attacks) << c.d;
        EXPECT_FALSE(t.playerturn);
        for (const forms::Image* control : {&t.endturn, &t.gup, &t.gdown, &t.gleft, &t.gright, &t.en1})
            EXPECT_FALSE(control->enabled()) << control->name();
        EXPECT_EQ(t.e1activate.interval(), 150);
        EXPECT_EQ(t.anim, 1);
        EXPECT_EQ(t.attackstep, 4);
    }
}

TEST(EnemyTurn, AStepTakesFourTicksAtEachSpeed)
{
    struct Case {
        int speed;
        std::vector<int> gaps;
    };
    for (const auto& c : {Case{10, {60, 110, 60, 60}}, Case{100, {150, 200, 150, 150}}, Case{200, {250, 300, 250, 250}}}) {
        Battle b;
        auto& t = b.tb;
        t.speed = c.speed;
        placeMudokopSteps(b, 56);
        b.click(t.endturn);
        std::vector<int> gaps, lefts;
        std::vector<std::string> pictures;
        std::int64_t last = 0;
        for (int tick = 0; tick < 5; ++tick) {
            b.advance(b.clock.nextDue() - b.clock.now());
            gaps.push_back(static_cast<int>(b.clock.now() - last));
            last = b.clock.now();
            lefts.push_back(t.en1frame.left());
            pictures.push_back(b.shows(t.en1));
        }
        EXPECT_EQ(gaps[0], c.speed + 50) << c.speed;
        EXPECT_EQ(std::vector<int>(gaps.begin() + 1, gaps.begin() + 5),
                  (std::vector<int>{c.speed + 100, c.speed + 50, c.speed + 50, c.speed + 50}))
            << c.speed;
        EXPECT_EQ(std::vector<int>(lefts.begin(), lefts.begin() + 4), (std::vector<int>{668, 664, 660, 660}));
        EXPECT_EQ(std::vector<std::string>(pictures.begin(), pictures.begin() + 3),
                  (std::vector<std::string>{"an/go1l.bmp", "an/go2l.bmp", "an/go3l.bmp"}));
        EXPECT_EQ(t.en1.left(), 656) << "the fifth tick begins the next step";
        EXPECT_EQ(t.walksteps, 6);
    }
}

TEST(EnemyTurn, AWalkWithoutAttackEndsStandingAndHandsOver)
{
    Battle b;
    auto& t = b.tb;
    placeMudokopSteps(b, 40); // 5 steps, no attack
    b.click(t.endturn);
    b.advance(150 + 5 * 650 - 150);
    EXPECT_EQ(t.walksteps, 0);
    EXPECT_EQ(t.en1frame.left(), 480 - 60);
    EXPECT_EQ(b.shows(t.en1), "staygunl.bmp");
    EXPECT_FALSE(t.e1activate.running());
    EXPECT_EQ(t.e2activate.interval(), 125);
    EXPECT_EQ(t.attacks, 4);
    EXPECT_EQ(t.attackstep, 4);
    EXPECT_EQ(t.hp, 150);
}

TEST(EnemyTurn, NoLowerBoundOnMudokopsLeft)
{
    Battle b;
    auto& t = b.tb;
    b.placeMudokop(10, 168);
    b.placePlayer(600, 168);
    b.click(t.endturn); // 49 steps: seven steps further away, to the left
    EXPECT_EQ(t.walksteps, 7);
    b.advance(150 + 7 * 650);
    EXPECT_EQ(t.en1frame.left(), 10 - 84);
    EXPECT_EQ(t.en1.left(), 10 - 84);
}

TEST(EnemyTurn, TheAttackFramesShoutHitAndHandOver)
{
    Battle b;
    auto& t = b.tb;
    placeMudokopSteps(b, 30);
    b.click(t.endturn);
    std::vector<std::string> frames;
    b.advance(150);
    frames.push_back(b.shows(t.en1));
    const std::set<std::string> shouts = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...", "Чита дрита...[вздыхает]!"};
    EXPECT_TRUE(shouts.count(t.ah.caption())) << t.ah.caption();
    EXPECT_EQ(t.ah.left(), t.en1frame.left());
    EXPECT_EQ(t.ah.top(), t.en1frame.top() - 12);
    EXPECT_EQ(t.aht.interval(), 3600);
    for (int i = 0; i < 5; ++i) {
        b.advance(150);
        frames.push_back(b.shows(t.en1));
        if (i == 1)
            b.click(t.char_); // a shot of the player still running when the strike ends is stopped
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"an/gs1l.bmp", "an/gs2l.bmp", "an/gs2l.bmp", "an/gs1l.bmp",
                                                "an/gs1l.bmp", "an/gs1l.bmp"}));
    EXPECT_EQ(t.hp, 150);
    b.advance(150);
    EXPECT_LT(t.hp, 150);
    EXPECT_EQ(b.shows(t.en1), "staygunl.bmp");
    EXPECT_FALSE(t.cshoot.running());
    EXPECT_FALSE(t.e1activate.running());
    EXPECT_EQ(t.attacks, 4);
    EXPECT_EQ(t.attackstep, 4);
    EXPECT_EQ(t.e2activate.interval(), 125);
    EXPECT_EQ(t.enhp[1], 175) << "the player's shot was never resolved";
}

TEST(EnemyTurn, TheShoutIsDrawnWithoutReseeding)
{
    Battle b;
    auto& t = b.tb;
    placeMudokopSteps(b, 20);
    b.click(t.endturn);
    t.random.setSeed(12345);
    forms::Random probe([] { return 0u; });
    probe.setSeed(12345);
    const char* shouts[] = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...", "Чита дрита...[вздыхает]!"};
    b.advance(150);
    EXPECT_EQ(t.ah.caption(), shouts[probe.below(4)]);
}

TEST(Duel, FourStrikesOfEn2ThreeOfEn3And49Ticks)
{
    Battle b;
    auto& t = b.tb;
    placeMudokopSteps(b, 40); // no attack: straight to the duel after the walk
    t.ap = 3;
    b.click(t.endturn);
    while (!t.e2activate.running())
        b.advance(b.clock.nextDue() - b.clock.now());
    const std::int64_t start = b.clock.now();
    std::vector<std::string> en2Frames, en3Frames;
    int ticks = 0;
    while (!t.playerturn) {
        const bool en2Strikes = t.e2activate.running();
        b.advance(b.clock.nextDue() - b.clock.now());
        // other timers (cries, shouts) do not count as duel ticks
        if (b.clock.now() - start == 125 * (ticks + 1)) {
            ++ticks;
            (en2Strikes ? en2Frames : en3Frames).push_back(en2Strikes ? b.shows(t.en2) : b.shows(t.en3));
        }
        ASSERT_LT(b.clock.now() - start, 20000);
    }
    EXPECT_EQ(ticks, 49);
    EXPECT_EQ(b.clock.now() - start, 6125);
    std::vector<std::string> en2Run, en3Run;
    for (int i = 1; i <= 6; ++i)
        en2Run.push_back("an/dch" + std::to_string(i) + ".bmp");
    en2Run.push_back("an/dch1.bmp");
    for (int i = 1; i <= 6; ++i)
        en3Run.push_back("an/alh" + std::to_string(i) + ".bmp");
    en3Run.push_back("an/alh6.bmp");
    std::vector<std::string> en2Expected, en3Expected;
    for (int i = 0; i < 4; ++i)
        en2Expected.insert(en2Expected.end(), en2Run.begin(), en2Run.end());
    for (int i = 0; i < 3; ++i)
        en3Expected.insert(en3Expected.end(), en3Run.begin(), en3Run.end());
    EXPECT_EQ(en2Frames, en2Expected);
    EXPECT_EQ(en3Frames, en3Expected);

    EXPECT_EQ(t.enhp[2], 0);
    EXPECT_EQ(t.enhp[3], 0);
    EXPECT_EQ(t.hp, 150);
    for (const forms::Image* control : {&t.endturn, &t.gup, &t.gdown, &t.gleft, &t.gright, &t.en1})
        EXPECT_TRUE(control->enabled()) << control->name();
    EXPECT_EQ(t.ap, 10);
    EXPECT_EQ(t.tpl.caption(), "10");
    EXPECT_TRUE(t.playerturn);
    EXPECT_EQ(t.attackstep, 10);
    EXPECT_EQ(t.attacks, 0);
    EXPECT_FALSE(t.e3activate.running());
}

// During a whole turn exactly one enemy timer runs, and none in the player's turn.
TEST(EnemyTurn, ExactlyOneEnemyTimerRunsAtEveryTick)
{
    for (int steps : {30, 37, 45}) {
        Battle b;
        auto& t = b.tb;
        placeMudokopSteps(b, steps);
        auto enemyTimers = [&] { return int(t.e1activate.running()) + int(t.e2activate.running()) + int(t.e3activate.running()); };
        EXPECT_EQ(enemyTimers(), 0);
        b.click(t.endturn);
        int ticks = 0;
        while (!t.playerturn) {
            EXPECT_EQ(enemyTimers(), 1) << steps << " at " << b.clock.now();
            b.advance(b.clock.nextDue() - b.clock.now());
            ASSERT_LT(++ticks, 500);
        }
        EXPECT_EQ(enemyTimers(), 0) << steps;
    }
}

// A shot of the player takes the shared step counter past Mudokop's walk;
// the walk must still finish and the turn come back.
TEST(EnemyTurn, AShotDuringTheWalkCannotStallIt)
{
    struct Case {
        const char* name;
        bool shotBeforeTheEnd;
        std::int64_t shotAt;
    };
    for (const auto& c : {Case{"still running at the end of the turn", true, 0}, Case{"fired during the walk", false, 400},
                          Case{"fired late in the walk", false, 1700}}) {
        Battle b;
        auto& t = b.tb;
        placeMudokopSteps(b, 41); // six steps
        if (c.shotBeforeTheEnd) {
            b.click(t.char_);
            b.advance(300);
        }
        b.click(t.endturn);
        if (!c.shotBeforeTheEnd) {
            b.advance(c.shotAt);
            b.click(t.char_);
        }
        const std::int64_t took = b.runUntilIdle(60000);
        EXPECT_TRUE(t.playerturn) << c.name;
        EXPECT_LT(took, 60000) << c.name;
        EXPECT_EQ(t.walksteps, 0) << c.name;
        EXPECT_LT(t.en1frame.left(), 492) << c.name << ": he walked";
    }
}

TEST(EnemyTurn, AFallOfThePlayerStillHandsOverToTheDuel)
{
    Battle b;
    auto& t = b.tb;
    t.hp = 1;
    placeMudokopSteps(b, 30);
    b.click(t.endturn);
    b.advance(7 * 150);
    EXPECT_EQ(b.shows(t.char_), "dead.bmp");
    EXPECT_EQ(t.endgame.interval(), 3000);
    EXPECT_TRUE(t.e2activate.running());
    b.advance(3000);
    EXPECT_TRUE(t.form.closed());
}

TEST(EnemyTurn, AStepOfThePlayerStillRunningGoesOnDuringTheWalk)
{
    Battle b;
    auto& t = b.tb;
    b.click(t.gdown);
    b.click(t.endturn); // ends the turn before the step's first tick
    b.runUntilIdle();
    EXPECT_FALSE(t.cgodown.running()) << "the walk timer found 3 at last and stopped";
    EXPECT_TRUE(t.playerturn);
}

} // namespace
