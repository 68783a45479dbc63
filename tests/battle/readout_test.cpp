// The distance and condition readout under the pointer, and distanceInSteps itself.
#include "harness.h"

using test::Battle;

namespace {

// Mudokop dx, dy pixels from the player.
void placeMudokop(Battle& b, int dx, int dy)
{
    // Offsets count from the player's frame as it stands at the call, so place the player first;
    // moving him afterwards changes the distance.
    b.placeMudokop(b.screen.playerFrame.left() + dx, b.screen.playerFrame.top() + dy);
}

TEST(Readout, AtTheStartMudokopIs56StepsAwayAndWhole)
{
    Battle b;
    b.hover(b.screen.mudokop);
    EXPECT_EQ(b.screen.distanceLabel.caption(), "56");
    EXPECT_EQ(b.screen.conditionLabel.caption(), "Цел");
}

TEST(Readout, DistancesInStepsRoundedHalfToEven)
{
    struct Case {
        int dx, dy;
        const char* shown;
    };
    const Case cases[] = {
        {36, 48, "5"},  {12, 12, "1"},  {0, -6, "0"},   {0, -18, "2"},  {0, -30, "2"},     {0, -42, "4"},
        {420, 0, "35"}, {426, 0, "36"}, {300, 0, "25"}, {306, 0, "26"}, {-60, -120, "11"}, {-420, 0, "35"},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        b.placePlayer(100, 168);
        placeMudokop(b, c.dx, c.dy);
        b.hover(t.mudokop);
        EXPECT_EQ(t.distanceLabel.caption(), c.shown) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(t.distanceInSteps(battle::Figure::Player, battle::Figure::Mudokop),
                         t.distanceInSteps(battle::Figure::Mudokop, battle::Figure::Player));
    }
}

TEST(Readout, DistanceOfFramesFarApartDoesNotOverflow)
{
    Battle b;
    auto& t = b.screen;
    // The frames end up 80000 pixels apart, and the square of that, 6.4 billion, does not fit in a
    // signed 32-bit integer.
    t.mudokopFrame.setLeft(40000);
    t.playerFrame.setLeft(-40000);
    // Equal tops leave only the horizontal part, so the expected value is a plain division.
    t.playerFrame.setTop(t.mudokopFrame.top());
    EXPECT_DOUBLE_EQ(t.distanceInSteps(battle::Figure::Player, battle::Figure::Mudokop), 80000.0 / 12.0);
}

TEST(Readout, ConditionLadderOnHover)
{
    const std::pair<int, const char*> cases[] = {
        {175, "Цел"},         {174, "Ранен"},      {87, "Ранен"},      {86, "Тяжело ранен"},
        {43, "Тяжело ранен"}, {42, "Почти мёртв"}, {0, "Почти мёртв"}, {-1, "МёртвРанен"},
    };
    for (const auto& [hp, shown] : cases) {
        Battle b;
        b.screen.enemy.hitPoints = hp;
        b.hover(b.screen.mudokop);
        EXPECT_EQ(b.screen.conditionLabel.caption(), shown) << hp;
    }
}

TEST(Readout, TheBareBattlefieldEmptiesBothLabels)
{
    Battle b;
    auto& t = b.screen;
    // Fills both labels first, so the empty captions below can only come from the pointer's move.
    b.hover(t.mudokop);
    b.screen.form.mouseMove(300, 100);
    EXPECT_EQ(t.distanceLabel.caption(), "");
    EXPECT_EQ(t.conditionLabel.caption(), "");
}

TEST(Readout, OtherElementsAndTheWalkLeaveTheReadoutAsItWas)
{
    Battle b;
    auto& t = b.screen;
    b.hover(t.mudokop);
    b.hover(t.clawBeast);
    b.hover(t.player);
    b.hover(t.panelBackground);
    for (int i = 0; i < 3; ++i) {
        b.key(battle::VK_RIGHT);
        b.release(battle::VK_RIGHT);
        b.advance(450);
    }
    // The three steps did happen, 12 pixels each. Measured again the distance would be less than
    // 56, so the old caption shows that walking alone does not refresh it.
    EXPECT_EQ(t.playerFrame.left(), 36);
    EXPECT_EQ(t.distanceLabel.caption(), "56");
    EXPECT_EQ(t.conditionLabel.caption(), "Цел");
}

TEST(Readout, AFallMovesTheFigureButNotTheDistance)
{
    Battle b;
    auto& t = b.screen;
    const double before = t.distanceInSteps(battle::Figure::Player, battle::Figure::Mudokop);
    t.enemy.hitPoints = 1;
    t.applyHit(battle::Figure::Mudokop, {35, 69}, 1, false);
    // The fall shifts the drawn figure 24 pixels, two steps' worth, while the distance is taken
    // between the frames and stays the same.
    EXPECT_EQ(t.mudokop.left(), 672 - 24);
    EXPECT_DOUBLE_EQ(t.distanceInSteps(battle::Figure::Player, battle::Figure::Mudokop), before);
}

// From a fall until the window closes the readout stays as the fall left it:
// neither the pointer nor F measures the dead or the living again.
TEST(Readout, AfterAFallTheReadoutStaysAsTheFallLeftIt)
{
    const struct {
        const char* name;
        bool mudokopFalls;
    } cases[] = {{"Mudokop falls", true}, {"the player falls", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        b.placeMudokopSteps(30);
        if (c.mudokopFalls) {
            t.enemy.hitPoints = 1;
            b.click(t.mudokop);
        } else {
            t.hitPoints = 1;
            b.click(t.endTurn);
        }
        b.runUntil([&] { return t.battleOver(); });
        b.advance(1000);
        // Copies of the captions, taken once the fall has had a second to play, are the baseline
        // for every check below.
        const std::string distance = t.distanceLabel.caption(), condition = t.conditionLabel.caption();
        EXPECT_EQ(condition, c.mudokopFalls ? "Мёртв" : "");
        // Aims at the middle of the figure where it lies now, since a fall moves it.
        t.form.mouseMove(t.mudokop.left() + t.mudokop.width() / 2, t.mudokop.top() + t.mudokop.height() / 2);
        b.key('F');
        b.release('F');
        EXPECT_EQ(t.distanceLabel.caption(), distance);
        EXPECT_EQ(t.conditionLabel.caption(), condition);
        b.hover(t.ground);
        EXPECT_EQ(t.distanceLabel.caption(), distance);
        EXPECT_EQ(t.conditionLabel.caption(), condition);
    }
}

} // namespace
