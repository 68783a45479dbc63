// The player's shot: its checks, its schedule of frames, and the hit.
#include "harness.h"

using test::Battle;

namespace {

// Mudokop placed the given number of steps straight right of the player, and hovered.
void aimAt(Battle& b, int steps)
{
    auto& t = b.tb;
    b.placeMudokop(t.chframe.left() + 12 * steps, t.chframe.top());
    b.hover(t.en1);
}

struct Tick {
    std::int64_t at;
    const char* shows;
};

void expectSchedule(Battle& b, const std::vector<Tick>& ticks, std::int64_t hitAt)
{
    auto& t = b.tb;
    const std::int64_t start = b.clock.now();
    for (const auto& tick : ticks) {
        b.advance(start + tick.at - 1 - b.clock.now());
        const std::string before = b.shows(t.char_);
        b.advance(1);
        EXPECT_EQ(b.shows(t.char_), tick.shows) << "tick at " << tick.at << " (was " << before << ")";
    }
    b.advance(start + hitAt - 1 - b.clock.now());
    EXPECT_EQ(t.enhp[1], 175) << "hit before " << hitAt;
    b.advance(1);
    EXPECT_LT(t.enhp[1], 175) << "no hit at " << hitAt;
    EXPECT_FALSE(t.cshoot.running());
}

TEST(Shot, PlasmaScheduleFromAClickOnMudokop)
{
    Battle b;
    aimAt(b, 30);
    b.click(b.tb.en1);
    expectSchedule(b, {{125, "an/gs1p.bmp"}, {300, "an/gs2p.bmp"}, {475, "an/gs1p.bmp"}, {650, "an/gs1p.bmp"}}, 825);
    EXPECT_EQ(b.shows(b.tb.char_), "staygun.bmp");
    EXPECT_EQ(b.tb.ap, 5);
    EXPECT_EQ(b.tb.tpl.caption(), "5");
}

TEST(Shot, MinigunScheduleEvery125)
{
    Battle b;
    b.click(b.tb.Image2);
    aimAt(b, 20);
    b.click(b.tb.en1);
    expectSchedule(b,
                   {{125, "an/ms1p.bmp"}, {250, "an/ms2p.bmp"}, {375, "an/ms1p.bmp"}, {500, "an/ms1p.bmp"},
                    {625, "an/ms2p.bmp"}},
                   750);
    EXPECT_EQ(b.shows(b.tb.char_), "staymini.bmp");
}

TEST(Shot, AClickOnTheOwnFigureStartsAt125WhateverTheSpeed)
{
    for (int speed : {10, 100, 199}) {
        Battle b;
        b.tb.speed = speed;
        b.click(b.tb.char_);
        EXPECT_EQ(b.tb.cshoot.interval(), 125) << speed;
        b.advance(124);
        EXPECT_EQ(b.shows(b.tb.char_), "staygun.bmp") << speed;
        b.advance(1);
        EXPECT_EQ(b.shows(b.tb.char_), "an/gs1p.bmp") << speed;
        EXPECT_EQ(b.tb.cshoot.interval(), speed + 75) << speed;
    }
}

struct Check {
    const char* name;
    bool minigun;
    bool aimed;
    int ap;
    int steps; // Mudokop's distance, shown by the move onto him before the click
    bool fires;
};

TEST(Shot, CostAndRangeChecks)
{
    const Check cases[] = {
        {"4 points, cost 5", false, false, 4, 10, false},
        {"5 points, cost 5", false, false, 5, 10, true},
        {"5 points, aimed cost 6", false, true, 5, 10, false},
        {"plasma at 35", false, false, 10, 35, true},
        {"plasma at 36", false, false, 10, 36, false},
        {"minigun at 25", true, false, 10, 25, true},
        {"minigun at 26", true, false, 10, 26, false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.tb;
        if (c.minigun)
            b.click(t.Image2);
        if (c.aimed)
            b.click(t.Image3);
        t.ap = c.ap;
        aimAt(b, c.steps);
        ASSERT_EQ(t.disl.caption(), std::to_string(c.steps));
        b.click(t.en1);
        EXPECT_EQ(t.cshoot.running(), c.fires) << c.name;
        const int cost = c.minigun || c.aimed ? 6 : 5;
        EXPECT_EQ(t.ap, c.fires ? c.ap - cost : c.ap) << c.name;
        if (c.fires) {
            EXPECT_EQ(t.tpl.caption(), std::to_string(c.ap - cost)) << c.name;
        }
        EXPECT_TRUE(b.report.messages.empty()) << c.name;
    }
}

TEST(Shot, AnEmptyDistanceIsReportedAndSpendsNothing)
{
    Battle b;
    auto& t = b.tb;
    b.clickInPlace(t.en1); // no move over him has filled the readout
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"'' is not a valid integer value."});
    EXPECT_EQ(t.ap, 10);
    EXPECT_FALSE(t.cshoot.running());
    EXPECT_EQ(t.anim, 0);
}

TEST(Shot, TheOwnFigureNeedsNoRangeAndHitsMudokop)
{
    Battle b;
    auto& t = b.tb;
    ASSERT_EQ(t.disl.caption(), "");
    b.click(t.char_);
    b.advance(125 + 4 * 175);
    EXPECT_LT(t.enhp[1], 175);
    EXPECT_TRUE(b.report.messages.empty());
}

TEST(Shot, ASecondClickInFlightPaysTwiceAndResolvesOneHit)
{
    Battle b;
    auto& t = b.tb;
    aimAt(b, 10);
    b.click(t.en1);
    b.advance(400);
    b.click(t.en1); // well after the double-click time
    EXPECT_EQ(t.ap, 0);
    b.millisecond = 1; // the hit's damage, known from the generator
    forms::Random probe([] { return 1u; });
    probe.randomize();
    const int damage = 35 + probe.below(35);
    b.advance(2000);
    EXPECT_EQ(t.enhp[1], 175 - damage);
    EXPECT_FALSE(t.cshoot.running());
}

TEST(Shot, ADoubleClickOnMudokopIsOneShot)
{
    Battle b;
    auto& t = b.tb;
    aimAt(b, 10);
    b.doubleClick(t.en1);
    EXPECT_EQ(t.ap, 5);
}

TEST(Shot, TheMinigunTakenAfterTheFirstTickFinishesTheShotAsABurst)
{
    Battle b;
    auto& t = b.tb;
    aimAt(b, 10);
    b.click(t.en1);
    b.advance(125);
    b.click(t.Image2);
    // ticks every 175 ms now; frames B, A, A, B, then the hit
    const char* frames[] = {"an/ms2p.bmp", "an/ms1p.bmp", "an/ms1p.bmp", "an/ms2p.bmp"};
    for (const char* frame : frames) {
        b.advance(175);
        EXPECT_EQ(b.shows(t.char_), frame);
    }
    // the burst's first draw decides the rounds that hit
    forms::Random probe([&] { return b.millisecond; });
    probe.randomize();
    const int hits = probe.below(40);
    const int damage = hits * (7 + probe.below(4));
    b.advance(175);
    EXPECT_EQ(t.enhp[1], 175 - damage);
    EXPECT_EQ(b.shows(t.char_), "staymini.bmp");
}

TEST(Shot, AfterTheHitTheFigureFacesRight)
{
    Battle b;
    auto& t = b.tb;
    b.placePlayer(120, 168);
    b.key(battle::VK_LEFT);
    b.release(battle::VK_LEFT);
    b.advance(450);
    ASSERT_EQ(t.facing, 2);
    b.click(t.char_);
    b.advance(2000);
    EXPECT_EQ(b.shows(t.char_), "staygun.bmp");
    EXPECT_EQ(t.facing, 2);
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
        auto& t = b.tb;
        t.enhp[1] = c.hpBefore;
        t.wmax = 36; // exactly 35
        b.click(t.char_);
        b.advance(825);
        EXPECT_EQ(t.cond.caption(), c.shown ? c.shown : "Ранен") << c.hpBefore;
    }
}

TEST(Shot, AMissingStandPictureAfterTheHitStillEndsTheShotOnce)
{
    test::PictureFolderCopy folder;
    folder.remove("staygun.bmp"); // the stand picture put back after the hit
    Battle b(folder.path()); // the start fails at once: set up by hand what the shot needs
    auto& t = b.tb;
    t.speed = 100;
    t.ap = 10;
    t.wmin = 35;
    t.wmax = 36;
    t.enhp[1] = 175;
    t.enmaxhp[1] = 175;
    t.weapon = 1;
    t.shotpic1 = t.pic("an/gs1p.bmp");
    t.shotpic2 = t.pic("an/gs2p.bmp");
    t.standright = t.pic("staygun.bmp");
    b.report.messages.clear();
    b.click(t.char_);
    b.advance(825);
    EXPECT_EQ(t.enhp[1], 140);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staygun.bmp."});
    EXPECT_FALSE(t.cshoot.running()) << "one paid shot, one hit";
    b.advance(2000);
    EXPECT_EQ(t.enhp[1], 140) << "the hit was applied again";
    EXPECT_EQ(t.ap, 5);
    EXPECT_EQ(b.shows(t.char_), "an/gs1p.bmp") << "the figure keeps its last picture";
}

} // namespace
