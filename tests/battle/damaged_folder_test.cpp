// A damaged picture folder: a paid action settles once, whatever picture
// fails after its hit, and a fall always ends the game.
#include "harness.h"

using test::Battle;
using test::PictureFolderCopy;

namespace {

std::string cannotOpen(const PictureFolderCopy& folder, const std::string& name)
{
    return "Cannot open file " + folder.path() + name + ".";
}

TEST(DamagedFolder, MudokopFallsOnceAndTheGameEndsWithoutTheFallenPicture)
{
    PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    t.enemyHitPoints[1] = 1;
    const int left = t.mudokop.left(), top = t.mudokop.top();
    b.click(t.player);
    b.runUntil([&] { return t.enemyHitPoints[1] < 1; });
    b.advance(2000);
    EXPECT_EQ(t.mudokop.left(), left - 24) << "the fallen figure slid on";
    EXPECT_EQ(t.mudokop.top(), top + 24);
    EXPECT_FALSE(t.shotTimer.running());
    EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, "dead.bmp")});
    b.advance(1000);
    EXPECT_TRUE(t.form.closed()) << "3000 ms after the fall";
}

TEST(DamagedFolder, MudokopsAttackHitsOnceAndEndsTheBattleWhenThePlayerFallsWithoutThePicture)
{
    PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    t.hitPoints = 1;
    b.placeMudokopSteps(30);
    const int left = t.player.left();
    b.click(t.endTurn);
    b.runUntil([&] { return t.hitPoints < 1; });
    const std::int32_t afterHit = t.hitPoints;
    for (const forms::Timer* enemyTimer : {&t.mudokopTurnTimer, &t.clawBeastStrikeTimer, &t.lizardStrikeTimer})
        EXPECT_FALSE(enemyTimer->running()) << enemyTimer->name() << ": the fall ends the enemies' turn";
    EXPECT_EQ(t.gameOverTimer.interval(), 3000);
    b.advance(2000);
    EXPECT_EQ(t.hitPoints, afterHit);
    EXPECT_EQ(t.player.left(), left - 24);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, "dead.bmp")});
}

// The duel: the picture at rest after a strike goes missing just before the strike's hit.
TEST(DamagedFolder, AStrikeOfTheDuelCountsOnceWhenItsRestingPictureCannotBeRead)
{
    const struct {
        const char* picture;
        bool clawBeast;
        int strikesLeft; // the striker's, before the strike's hit
        int attackStepAfter;
    } cases[] = {{"an/dch1.bmp", true, 4, 4}, {"an/alh6.bmp", false, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PictureFolderCopy folder;
        Battle b(folder.path());
        auto& t = b.screen;
        forms::Timer& striker = c.clawBeast ? t.clawBeastStrikeTimer : t.lizardStrikeTimer;
        b.placeMudokopSteps(40); // no attack: straight to the duel
        b.click(t.endTurn);
        b.runUntil([&] { return striker.running() && t.attacks == c.strikesLeft && t.attackStep == 10; });
        folder.remove(c.picture);
        b.advance(striker.interval());
        EXPECT_EQ(t.attacks, c.strikesLeft - 1) << "counted once";
        EXPECT_EQ(t.attackStep, c.attackStepAfter);
        EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, c.picture)});
        folder.restore(c.picture);
        b.runUntil([&] { return t.playersTurn; });
        EXPECT_FALSE(t.clawBeastStrikeTimer.running() || t.lizardStrikeTimer.running());
        EXPECT_EQ(t.actionPoints, 10);
        EXPECT_EQ(b.report.messages.size(), 1u);
    }
}

} // namespace
