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

// Runs the clock tick by tick until the condition holds.
template <class Condition>
void runUntil(Battle& b, Condition condition)
{
    const std::int64_t limit = b.clock.now() + 60000;
    while (!condition()) {
        ASSERT_LT(b.clock.now(), limit);
        b.advance(b.clock.nextDue() - b.clock.now());
    }
}

TEST(DamagedFolder, MudokopFallsOnceAndTheGameEndsWithoutTheFallenPicture)
{
    PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.tb;
    t.enhp[1] = 1;
    const int left = t.en1.left(), top = t.en1.top();
    b.click(t.char_);
    runUntil(b, [&] { return t.enhp[1] < 1; });
    b.advance(2000);
    EXPECT_EQ(t.en1.left(), left - 24) << "the fallen figure slid on";
    EXPECT_EQ(t.en1.top(), top + 24);
    EXPECT_FALSE(t.cshoot.running());
    EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, "dead.bmp")});
    b.advance(1000);
    EXPECT_TRUE(t.form.closed()) << "3000 ms after the fall";
}

TEST(DamagedFolder, MudokopsAttackHitsOnceAndHandsOverWhenThePlayerFallsWithoutThePicture)
{
    PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.tb;
    t.hp = 1;
    b.placeMudokop(t.chframe.left() + 12 * 30, t.chframe.top());
    const int left = t.char_.left();
    b.click(t.endturn);
    runUntil(b, [&] { return t.hp < 1; });
    const std::int32_t afterHit = t.hp;
    EXPECT_TRUE(t.e2activate.running()) << "the duel takes over";
    EXPECT_FALSE(t.e1activate.running());
    EXPECT_EQ(t.endgame.interval(), 3000);
    b.advance(2000);
    EXPECT_EQ(t.hp, afterHit);
    EXPECT_EQ(t.char_.left(), left - 24);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, "dead.bmp")});
}

// The duel: the picture at rest after a strike goes missing just before the strike's hit.
TEST(DamagedFolder, AStrikeOfTheDuelCountsOnceWhenItsRestingPictureCannotBeRead)
{
    const struct {
        const char* picture;
        bool en2;
        int strikesLeft; // the striker's, before the strike's hit
        int attackstepAfter;
    } cases[] = {{"an/dch1.bmp", true, 4, 4}, {"an/alh6.bmp", false, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PictureFolderCopy folder;
        Battle b(folder.path());
        auto& t = b.tb;
        forms::Timer& striker = c.en2 ? t.e2activate : t.e3activate;
        b.placeMudokop(t.chframe.left() + 12 * 40, t.chframe.top()); // no attack: straight to the duel
        b.click(t.endturn);
        runUntil(b, [&] { return striker.running() && t.attacks == c.strikesLeft && t.attackstep == 10; });
        folder.remove(c.picture);
        b.advance(striker.interval());
        EXPECT_EQ(t.attacks, c.strikesLeft - 1) << "counted once";
        EXPECT_EQ(t.attackstep, c.attackstepAfter);
        EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, c.picture)});
        folder.restore(c.picture);
        runUntil(b, [&] { return t.playerturn; });
        EXPECT_FALSE(t.e2activate.running() || t.e3activate.running());
        EXPECT_EQ(t.ap, 10);
        EXPECT_EQ(b.report.messages.size(), 1u);
    }
}

} // namespace
