// The player's walk: bounds and cost, the timing and pictures of a step,
// the keyboard latch, and steps restarted or crossed while they run.
#include "harness.h"

using test::Battle;
using namespace battle;

namespace {

// Plays one step out completely.
void walk(Battle& b, int key)
{
    // The key is released before the step ends, so the latch is free for the next call. A step is
    // three ticks of speed + 50 ms, 3 * 150 = 450 ms at speed 100; after a shorter wait the next
    // press would be refused mid-step.
    b.key(key);
    b.release(key);
    b.advance(3 * (b.screen.speed + 50));
}

TEST(Walking, BoundsOfTheBattlefield)
{
    struct Case {
        const char* name;
        int key;
        int acceptedSteps;
        int left, top;
    };
    // A step is 12 units from the start at left 0, top 168: 14 steps up give 168 - 168 = 0, 56
    // right give 672, and 18 down give 168 + 216 = 384. Left has no room, hence 0 steps.
    const Case cases[] = {
        {"up", VK_UP, 14, 0, 0},
        {"right", VK_RIGHT, 56, 672, 168},
        {"left at the start", VK_LEFT, 0, 0, 168},
        {"down", VK_DOWN, 18, 0, 384},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        for (int i = 0; i < c.acceptedSteps; ++i) {
            // Refilled before each step, because 56 steps cost more than the 10 points of a turn.
            t.actionPoints = 10;
            walk(b, c.key);
        }
        EXPECT_EQ(t.playerFrame.left(), c.left) << c.name;
        EXPECT_EQ(t.playerFrame.top(), c.top) << c.name;
        // With full points only the bound can refuse this step; a refusal shows as no point paid
        // and no timer started.
        t.actionPoints = 10;
        b.key(c.key);
        EXPECT_EQ(t.actionPoints, 10) << c.name << ": the step past the bound was taken";
        EXPECT_TRUE(b.runningTimers().empty()) << c.name;
    }
}

TEST(Walking, EachStepPaysOnePointAndNoneIsTakenWithoutPoints)
{
    Battle b;
    auto& t = b.screen;
    for (int paid = 1; paid <= 10; ++paid) {
        b.click(t.arrowRight);
        EXPECT_EQ(t.actionPoints, 10 - paid);
        EXPECT_EQ(t.actionPointsLabel.caption(), std::to_string(10 - paid));
        // Each step is walked out before the next click, since a click during a step is refused
        // and pays nothing.
        b.advance(450);
    }
    EXPECT_EQ(t.playerFrame.left(), 120);
    // Ten steps of 12 have used up the points at left 120. The arrow and the key are both tried,
    // and neither may take the count below 0.
    b.click(t.arrowRight);
    b.key(VK_DOWN);
    EXPECT_EQ(t.actionPoints, 0);
    EXPECT_EQ(t.actionPointsLabel.caption(), "0");
    EXPECT_TRUE(b.runningTimers().empty());
    b.advance(1000);
    EXPECT_EQ(t.playerFrame.left(), 120);
    EXPECT_EQ(t.playerFrame.top(), 168);
}

TEST(Walking, AStepTicksEverySpeedPlus50AndStandsOnTheThirdTick)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.arrowRight);
    EXPECT_EQ(t.walkRightTimer.interval(), 150);
    // 149 ms and then 1 ms pin the first tick to exactly 150, which is speed 100 plus 50.
    b.advance(149);
    EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    b.advance(1);
    EXPECT_EQ(b.shows(t.player), "an/go1p.bmp");
    // The first two ticks take 6 units each, half of the 12-unit step, with the frame and the
    // figure together; the third brings back the standing picture.
    EXPECT_EQ(t.playerFrame.left(), 6);
    EXPECT_EQ(t.player.left(), 6);
    b.advance(150);
    EXPECT_EQ(b.shows(t.player), "an/go2p.bmp");
    EXPECT_EQ(t.player.left(), 12) << "at its new place after the second tick";
    b.advance(149);
    EXPECT_EQ(b.shows(t.player), "an/go2p.bmp");
    b.advance(1);
    EXPECT_EQ(b.shows(t.player), "staygun.bmp") << "stands again at 450 ms";
    EXPECT_FALSE(t.walkRightTimer.running());
    EXPECT_EQ(t.facing, battle::Facing::Right);
}

TEST(Walking, PicturesAndFacingAtTheEndOfEachDirection)
{
    struct Case {
        const char* name;
        int key;
        const char* picture1;
        const char* picture2;
        const char* end;
        battle::Facing facing;
        int dx, dy;
    };
    using battle::Facing;
    // A vertical step keeps the facing the battle started with, Right, so only the step left ends
    // on the left-hand picture.
    const Case cases[] = {
        {"up", VK_UP, "an/go1v.bmp", "an/go2v.bmp", "staymini.bmp", Facing::Right, 0, -12},
        {"down", VK_DOWN, "an/go1n.bmp", "an/go2n.bmp", "staymini.bmp", Facing::Right, 0, 12},
        {"right", VK_RIGHT, "an/go1p.bmp", "an/go2p.bmp", "staymini.bmp", Facing::Right, 12, 0},
        {"left", VK_LEFT, "an/go1l.bmp", "an/go2l.bmp", "stayminil.bmp", Facing::Left, -12, 0},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        b.placePlayer(120, 168);
        b.click(t.minigunIcon); // the minigun in hand: the stand pictures are its own
        b.key(c.key);
        b.advance(150);
        EXPECT_EQ(b.shows(t.player), c.picture1) << c.name;
        b.advance(150);
        EXPECT_EQ(b.shows(t.player), c.picture2) << c.name;
        b.advance(150);
        EXPECT_EQ(b.shows(t.player), c.end) << c.name;
        EXPECT_EQ(t.facing, c.facing) << c.name;
        EXPECT_EQ(t.playerFrame.left() - 120, c.dx) << c.name;
        EXPECT_EQ(t.playerFrame.top() - 168, c.dy) << c.name;
        EXPECT_EQ(t.player.left(), t.playerFrame.left()) << c.name;
        EXPECT_EQ(t.player.top(), t.playerFrame.top()) << c.name;
        EXPECT_FALSE(t.savedPicture.visible()) << c.name;
    }
}

TEST(Walking, AVerticalStepEndsWithThePictureHeldSinceItsStart)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.arrowDown);
    b.advance(150);
    b.click(t.minigunIcon); // the minigun taken during the step
    EXPECT_EQ(b.shows(t.player), "staymini.bmp");
    // Reaches the third tick at 150 + 300 = 450 ms, which puts back the plasma gun's picture
    // although the minigun is now in hand.
    b.advance(300);
    EXPECT_EQ(b.shows(t.player), "staygun.bmp") << "the picture copied at the start is shown again";
}

TEST(Walking, TheKeyboardLatchGivesOneStepPerPress)
{
    Battle b;
    auto& t = b.screen;
    for (int repeat = 0; repeat < 5; ++repeat)
        b.key(VK_RIGHT); // auto-repeat while held
    EXPECT_EQ(t.actionPoints, 9);
    b.advance(450); // once the step has been walked
    b.key(65);
    b.release(65); // another key's release frees no other
    // Right has not been released since the loop, so the latch alone refuses this press; the
    // repeats above also fell within a step.
    b.key(VK_RIGHT);
    EXPECT_EQ(t.actionPoints, 9);
    b.release(VK_RIGHT); // its own release lets the next press step
    b.key(VK_RIGHT);
    EXPECT_EQ(t.actionPoints, 8);
    b.release(VK_RIGHT);
    b.advance(450);
    b.key(VK_DOWN, forms::ShiftKey);
    b.release(VK_DOWN);
    b.advance(450);
    // The points go from 8 to 7 for Down with Shift, then to 6 for Right with Ctrl.
    b.key(VK_RIGHT, forms::CtrlKey);
    EXPECT_EQ(t.actionPoints, 6) << "Shift and Ctrl make no difference";
    b.key(65);
    EXPECT_EQ(t.actionPoints, 6) << "other keys do nothing";
}

TEST(Walking, ARefusedPressDoesNotSetTheLatch)
{
    Battle b;
    auto& t = b.screen;
    b.key(VK_LEFT); // refused at the left edge
    EXPECT_TRUE(t.keysTaken.empty());
    b.key(VK_RIGHT);
    EXPECT_EQ(t.actionPoints, 9) << "the next accepted press needed no release";
}

TEST(Walking, KeysDoNothingDuringTheEnemiesTurn)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.endTurn);
    b.key(VK_RIGHT);
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_TRUE(t.keysTaken.empty());
    EXPECT_FALSE(t.walkRightTimer.running());
}

TEST(Walking, AMissingWalkingPictureIsSkippedAndTheStepGoesOn)
{
    test::PictureFolderCopy folder;
    folder.remove("an/go2p.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    b.click(t.arrowRight);
    // Two ticks: the first shows go1p.bmp, the second cannot load go2p.bmp, leaves the old picture
    // up and still adds its 6 units.
    b.advance(300);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "an/go2p.bmp."});
    EXPECT_EQ(t.playerFrame.left(), 12) << "the tick moved the frame all the same";
    EXPECT_EQ(b.shows(t.player), "an/go1p.bmp");
    b.advance(150);
    EXPECT_FALSE(t.walkRightTimer.running());
    EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    folder.restore("an/go2p.bmp");
    b.click(t.arrowRight);
    b.advance(300);
    EXPECT_EQ(b.shows(t.player), "an/go2p.bmp") << "the file put back shows at its next use";
    // Still the one message from the first step, as the second step loaded the restored file.
    EXPECT_EQ(b.report.messages.size(), 1u);
}

} // namespace
