// A damaged picture folder: a picture that cannot be read never stops the
// battle (the figure keeps the picture it had and is told once a battle which
// file it was), a paid action settles once, and a fall always ends the game.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "forms/picture.h"
#include "harness.h"

using test::Battle;
using test::PictureFolderCopy;

namespace {

std::string cannotOpen(const PictureFolderCopy& folder, const std::string& name)
{
    return "Cannot open file " + folder.path() + name + ".";
}

bool enemiesAct(const battle::BattleScreen& t)
{
    return t.mudokopTurnTimer.running() || t.clawBeastStrikeTimer.running() || t.lizardStrikeTimer.running();
}

// "ХОД", then the whole enemies' turn, back to the player's.
void playTheEnemiesTurn(Battle& b)
{
    b.click(b.screen.endTurn);
    ASSERT_FALSE(b.screen.playersTurn) << "the turn ended";
    b.runUntil([&] { return b.screen.playersTurn && !enemiesAct(b.screen); });
}

// Each picture cut short in turn, with the action that shows it and what that
// action must still have done; then the battle goes on to the end of the next turn.
TEST(DamagedFolder, APictureCutShortNeverStopsTheBattle)
{
    const struct {
        const char* picture;
        const char* message;
        std::function<void(Battle&)> act;
    } cases[] = {
        {"an/go1p.bmp", "Bitmap image is not valid.",
         [](Battle& b) {
             auto& t = b.screen;
             b.key(battle::VK_RIGHT);
             b.release(battle::VK_RIGHT);
             b.runUntil([&] { return !t.walkRightTimer.running(); });
             EXPECT_EQ(t.playerFrame.left(), 12) << "the paid step made its 12 pixels";
             EXPECT_EQ(t.player.left(), 12);
             EXPECT_EQ(t.actionPoints, 9);
             EXPECT_EQ(b.shows(t.player), "staygun.bmp");
         }},
        {"an/go3l.bmp", "Bitmap image is not valid.",
         [](Battle& b) {
             auto& t = b.screen;
             b.placeMudokopSteps(40); // five steps to make, no shot
             const int left = t.mudokopFrame.left();
             playTheEnemiesTurn(b);
             EXPECT_EQ(t.mudokopFrame.left(), left - 5 * 12) << "Mudokop walked every step";
             EXPECT_EQ(t.mudokop.left(), t.mudokopFrame.left());
             EXPECT_EQ(b.shows(t.mudokop), "staygunl.bmp");
         }},
        {"an/gs2p.bmp", "Bitmap image is not valid.",
         [](Battle& b) {
             auto& t = b.screen;
             b.placeMudokopSteps(20);
             b.click(t.mudokop);
             b.runUntil([&] { return !t.shotTimer.running(); });
             EXPECT_EQ(t.actionPoints, 5);
             EXPECT_LT(t.enemy.hitPoints, 175) << "the paid shot landed";
             EXPECT_EQ(t.conditionLabel.caption(), "Ранен");
             EXPECT_EQ(b.shows(t.player), "staygun.bmp");
         }},
        {"turnon.gif", "GIF image is not valid.",
         [](Battle& b) {
             auto& t = b.screen;
             b.click(t.endTurn);
             EXPECT_FALSE(t.playersTurn) << "the press's picture failing cost no click";
             EXPECT_EQ(b.shows(t.endTurn), "turnoff.gif");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PictureFolderCopy folder;
        folder.cutShort(c.picture);
        Battle b(folder.path());
        auto& t = b.screen;
        c.act(b);
        if (!t.playersTurn)
            b.runUntil([&] { return t.playersTurn && !enemiesAct(t); });
        playTheEnemiesTurn(b);
        EXPECT_EQ(t.actionPoints, 10);
        EXPECT_TRUE(t.endTurn.enabled());
        EXPECT_EQ(b.report.messages, std::vector<std::string>{c.message}) << "told once, in the platform's words";
        EXPECT_EQ(b.report.files, std::vector<std::string>{folder.path() + c.picture}) << "naming the file";
    }
}

// The pressed look of "ХОД" cannot be read: the box waits for the release,
// so the click ends the turn and the box comes after it, once the gesture is
// made. Released off the button, it is no click, and the box comes all the same.
TEST(DamagedFolder, TheBoxOfAPressedLookComesAfterTheClick)
{
    for (const bool releasedOnTheButton : {true, false}) {
        SCOPED_TRACE(releasedOnTheButton ? "released on it" : "released off it");
        PictureFolderCopy folder;
        folder.cutShort("turnon.gif");
        forms::VirtualClock clock;
        test_support::OpenBoxReport report;
        forms::Random random([] { return 43210u; });
        battle::BattleScreen t(folder.path(), clock, report, random);
        t.form.create();
        const int x = t.endTurn.left() + 30, y = t.endTurn.top() + 14;
        t.form.mouseMove(x, y);
        t.form.mouseDown(x, y, forms::MouseButton::Left);
        EXPECT_FALSE(report.open) << "no box under the held button";
        EXPECT_EQ(t.form.captured(), &t.endTurn);
        const int releaseX = releasedOnTheButton ? x : 100;
        t.form.mouseMove(releaseX, y);
        t.form.mouseUp(releaseX, y, forms::MouseButton::Left);
        ASSERT_TRUE(report.open) << "the box, at the release";
        EXPECT_EQ(report.messages, std::vector<std::string>{"GIF image is not valid."});
        EXPECT_EQ(report.files, std::vector<std::string>{folder.path() + "turnon.gif"});
        EXPECT_EQ(t.playersTurn, !releasedOnTheButton);
        EXPECT_EQ(t.form.captured(), nullptr);
        EXPECT_TRUE(t.form.memory().heldMessages.empty());
        EXPECT_EQ(t.endTurn.picture()->source(), folder.path() + "turnoff.gif") << "the released look";
    }
}

// A few bytes of header claiming a canvas of 512 x 63145 (a screen 0 wide
// that the frame's place widens): refused as too large, named, and the
// battle plays on with the button's other look.
TEST(DamagedFolder, AGifClaimingAHugeCanvasNeverStopsTheBattle)
{
    std::ifstream in(KROMBAT_SOURCE_DIR "/fuzz/regressions/gif/turnon-zero-screen-width.gif", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    PictureFolderCopy folder;
    folder.write("turnon.gif", bytes);
    Battle b(folder.path());
    auto& t = b.screen;
    playTheEnemiesTurn(b); // the box that opens costs the click nothing
    playTheEnemiesTurn(b);
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_TRUE(t.endTurn.enabled());
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Picture " + folder.path() + "turnon.gif is too large."});
    EXPECT_EQ(b.report.files, std::vector<std::string>{folder.path() + "turnon.gif"});
}

// Told once a battle, not at every use; a new battle tells it again, once.
TEST(DamagedFolder, ADamagedPictureIsToldOnceABattle)
{
    PictureFolderCopy folder;
    folder.remove("an/go1v.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    for (int step = 0; step < 3; ++step) {
        b.click(t.arrowUp);
        b.runUntil([&] { return !t.walkUpTimer.running(); });
    }
    EXPECT_EQ(t.playerFrame.top(), 168 - 3 * 12);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, "an/go1v.bmp")});
    t.newBattle();
    EXPECT_EQ(t.state(), Battle(folder.path()).screen.state()) << "a new battle as the first";
    b.click(t.arrowUp);
    b.runUntil([&] { return !t.walkUpTimer.running(); });
    EXPECT_EQ(b.report.messages.size(), 2u);
}

// The first pictures cannot be read: the battle starts all the same, its
// values set, and can be played.
TEST(DamagedFolder, TheBattleStartsWithoutItsFirstPictures)
{
    PictureFolderCopy folder;
    for (const char* picture : {"staygun.bmp", "staygunl.bmp", "an/dch1.bmp", "an/alh6.bmp"})
        folder.remove(picture);
    Battle b(folder.path());
    auto& t = b.screen;
    EXPECT_EQ(t.values(), battle::BattleValues{}) << "the starting values";
    EXPECT_EQ(b.report.messages.size(), 4u);
    b.click(t.arrowRight);
    b.runUntil([&] { return !t.walkRightTimer.running(); });
    EXPECT_EQ(t.playerFrame.left(), 12);
    playTheEnemiesTurn(b);
    EXPECT_EQ(t.actionPoints, 10);
}

TEST(DamagedFolder, MudokopFallsOnceAndTheGameEndsWithoutTheFallenPicture)
{
    PictureFolderCopy folder;
    folder.remove("dead.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    t.enemy.hitPoints = 1;
    const int left = t.mudokop.left(), top = t.mudokop.top();
    b.click(t.player);
    b.runUntil([&] { return t.enemy.hitPoints < 1; });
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
        int strikeFrameAfter;
    } cases[] = {{"an/dch1.bmp", true, 4, 1}, {"an/alh6.bmp", false, 1, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        PictureFolderCopy folder;
        Battle b(folder.path());
        auto& t = b.screen;
        forms::Timer& striker = c.clawBeast ? t.clawBeastStrikeTimer : t.lizardStrikeTimer;
        b.placeMudokopSteps(40); // no attack: straight to the duel
        b.click(t.endTurn);
        b.runUntil([&] { return striker.running() && t.strikesLeft == c.strikesLeft && t.strikeFrame == 7; });
        folder.remove(c.picture);
        b.advance(striker.interval());
        EXPECT_EQ(t.strikesLeft, c.strikesLeft - 1) << "counted once";
        EXPECT_EQ(t.strikeFrame, c.strikeFrameAfter);
        EXPECT_EQ(b.report.messages, std::vector<std::string>{cannotOpen(folder, c.picture)});
        folder.restore(c.picture);
        b.runUntil([&] { return t.playersTurn; });
        EXPECT_FALSE(t.clawBeastStrikeTimer.running() || t.lizardStrikeTimer.running());
        EXPECT_EQ(t.actionPoints, 10);
        EXPECT_EQ(b.report.messages.size(), 1u);
    }
}

} // namespace
