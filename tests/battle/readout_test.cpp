// The distance and condition readout under the pointer, and Distance itself.
#include "harness.h"

using test::Battle;

namespace {

// Mudokop dx, dy pixels from the player.
void placeMudokop(Battle& b, int dx, int dy)
{
    b.placeMudokop(b.tb.chframe.left() + dx, b.tb.chframe.top() + dy);
}

TEST(Readout, AtTheStartMudokopIs56StepsAwayAndWhole)
{
    Battle b;
    b.hover(b.tb.en1);
    EXPECT_EQ(b.tb.disl.caption(), "56");
    EXPECT_EQ(b.tb.cond.caption(), "Цел");
}

TEST(Readout, DistancesInStepsRoundedHalfToEven)
{
    struct Case {
        int dx, dy;
        const char* shown;
    };
    const Case cases[] = {
        {36, 48, "5"}, {12, 12, "1"}, {0, -6, "0"}, {0, -18, "2"}, {0, -30, "2"}, {0, -42, "4"},
        {420, 0, "35"}, {426, 0, "36"}, {300, 0, "25"}, {306, 0, "26"}, {-60, -120, "11"}, {-420, 0, "35"},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.tb;
        b.placePlayer(100, 168);
        placeMudokop(b, c.dx, c.dy);
        b.hover(t.en1);
        EXPECT_EQ(t.disl.caption(), c.shown) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(t.Distance(0, 1), t.Distance(1, 0));
    }
}

TEST(Readout, DistanceOfFramesFarApartDoesNotOverflow)
{
    Battle b;
    auto& t = b.tb;
    t.en1frame.setLeft(40000);
    t.chframe.setLeft(-40000);
    t.chframe.setTop(t.en1frame.top());
    EXPECT_DOUBLE_EQ(t.Distance(0, 1), 80000.0 / 12.0);
}

TEST(Readout, ConditionLadderOnHover)
{
    const std::pair<int, const char*> cases[] = {
        {175, "Цел"}, {174, "Ранен"}, {87, "Ранен"}, {86, "Тяжело ранен"}, {43, "Тяжело ранен"},
        {42, "Почти мёртв"}, {0, "Почти мёртв"}, {-1, "МёртвРанен"},
    };
    for (const auto& [hp, shown] : cases) {
        Battle b;
        b.tb.enhp[1] = hp;
        b.hover(b.tb.en1);
        EXPECT_EQ(b.tb.cond.caption(), shown) << hp;
    }
}

TEST(Readout, TheBareBattlefieldEmptiesBothLabels)
{
    Battle b;
    auto& t = b.tb;
    b.hover(t.en1);
    b.tb.form.mouseMove(300, 100);
    EXPECT_EQ(t.disl.caption(), "");
    EXPECT_EQ(t.cond.caption(), "");
}

TEST(Readout, OtherElementsAndTheWalkLeaveTheReadoutAsItWas)
{
    Battle b;
    auto& t = b.tb;
    b.hover(t.en1);
    b.hover(t.en2);
    b.hover(t.char_);
    b.hover(t.Image12);
    for (int i = 0; i < 3; ++i) {
        b.key(battle::VK_RIGHT);
        b.release(battle::VK_RIGHT);
        b.advance(450);
    }
    EXPECT_EQ(t.chframe.left(), 36);
    EXPECT_EQ(t.disl.caption(), "56");
    EXPECT_EQ(t.cond.caption(), "Цел");
}

TEST(Readout, AFallMovesTheFigureButNotTheDistance)
{
    Battle b;
    auto& t = b.tb;
    const double before = t.Distance(0, 1);
    t.enhp[1] = 1;
    t.ApplyHit(1, 70, 35, 1, false);
    EXPECT_EQ(t.en1.left(), 672 - 24);
    EXPECT_DOUBLE_EQ(t.Distance(0, 1), before);
}

} // namespace
