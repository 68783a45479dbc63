// "Новая игра" (Ctrl+N) at every moment of a battle: the state afterwards is
// a fresh start's, by ==, with the speed the player chose; and the outcome
// banner from the fall to the closing.
#include <algorithm>
#include <functional>

#include "harness.h"
#include "support/recording_report.h"

using test::Battle;

namespace {

// Runs on until the timer ticks, at most a minute.
void runUntilRunning(Battle& b, const forms::Timer& timer)
{
    for (int ms = 0; ms < 60000 && !timer.running(); ++ms)
        b.advance(1);
    ASSERT_TRUE(timer.running()) << timer.name();
}

// Mudokop 10 steps from the player, one hit point left: the next plasma shot fells him.
void oneShotFromVictory(Battle& b)
{
    b.screen.enemy.hitPoints = 1;
    b.placeMudokop(b.screen.playerFrame.left() + 12 * 10, b.screen.playerFrame.top());
}

struct Moment {
    const char* name;
    std::function<void(Battle&)> reach;
    const char* runningThen; // a timer that runs at that moment, or nullptr
};

const std::vector<Moment> moments = {
    {"at the start", [](Battle&) {}, nullptr},
    {"mid-walk",
     [](Battle& b) {
         b.key(battle::VK_RIGHT);
         b.advance(100);
     },
     "walkRightTimer"},
    {"mid-shot",
     [](Battle& b) {
         b.click(b.screen.player);
         b.advance(200);
     },
     "shotTimer"},
    {"the aimed mode taken, a step walked",
     [](Battle& b) {
         b.click(b.screen.plasmaGunIcon);
         b.click(b.screen.arrowDown);
         b.runUntilIdle();
         b.hover(b.screen.mudokop);
     },
     nullptr},
    {"the enemies' turn",
     [](Battle& b) {
         b.click(b.screen.endTurn);
         b.advance(400);
     },
     "mudokopTurnTimer"},
    {"Mudokop's shot at the player",
     [](Battle& b) {
         b.placePlayer(b.screen.mudokopFrame.left() - 12 * 20, b.screen.mudokopFrame.top());
         b.click(b.screen.endTurn);
         runUntilRunning(b, b.screen.shoutTimer);
     },
     "shoutTimer"},
    {"the duel",
     [](Battle& b) {
         b.click(b.screen.endTurn);
         runUntilRunning(b, b.screen.clawBeastStrikeTimer);
         b.advance(50);
     },
     "clawBeastStrikeTimer"},
    // the panel's choice not applied: the button the kept speed was chosen with comes back
    {"the speed panel open, another button taken, a speed typed",
     [](Battle& b) {
         b.screen.form.chooseMenu("speedItem");
         b.click(b.screen.slowButton);
         b.screen.customSpeedEdit.setText("77");
     },
     nullptr},
    {"the credits shown",
     [](Battle& b) {
         b.screen.form.chooseMenu("creditsItem");
         b.advance(1000);
     },
     "creditsTimer"},
    {"the victory's countdown",
     [](Battle& b) {
         oneShotFromVictory(b);
         b.click(b.screen.mudokop);
         runUntilRunning(b, b.screen.gameOverTimer);
         b.advance(2999);
     },
     "gameOverTimer"},
    {"the defeat's countdown",
     [](Battle& b) {
         b.screen.hitPoints = 1;
         b.placePlayer(b.screen.mudokopFrame.left() - 12 * 20, b.screen.mudokopFrame.top());
         b.click(b.screen.endTurn);
         runUntilRunning(b, b.screen.gameOverTimer);
         b.advance(1500);
     },
     "gameOverTimer"},
    {"a key and the mouse button held",
     [](Battle& b) {
         b.key(battle::VK_UP);
         const auto [x, y] = b.pointOn(b.screen.endTurn);
         b.screen.form.mouseDown(x, y, forms::MouseButton::Left);
     },
     nullptr},
};

// The speeds the player may have chosen before: each is kept, with its button.
struct KeptSpeed {
    const char* button;
    battle::SpeedButton chosenWith;
    const char* typed;
    int speed;
};
const KeptSpeed keptSpeeds[] = {{"normalButton", battle::SpeedButton::Normal, "", 100},
                                {"fastButton", battle::SpeedButton::Fast, "", 10},
                                {"slowButton", battle::SpeedButton::Slow, "42", 42}};

TEST(NewBattle, AtEveryMomentTheStateIsAFreshStartsWithTheSpeedKept)
{
    for (const KeptSpeed& kept : keptSpeeds)
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(moment.name) + ", speed " + std::to_string(kept.speed));
            Battle b;
            auto& t = b.screen;
            t.form.chooseMenu("speedItem");
            b.click(*t.form.find(kept.button));
            t.customSpeedEdit.setText(kept.typed);
            b.click(t.doneButton);
            ASSERT_EQ(t.speed, kept.speed);
            b.millisecond = 777; // the hits reseed from another time of day

            moment.reach(b);
            if (moment.runningThen) {
                const std::vector<std::string> running = b.runningTimers();
                ASSERT_NE(std::find(running.begin(), running.end(), moment.runningThen), running.end());
            }
            t.form.chooseMenu("newBattleItem");

            // a speed typed over a button keeps that button, as within one run
            Battle fresh(battle::Setup{.speed = kept.speed, .speedChosenWith = kept.chosenWith});
            const battle::ScreenState now = t.state(), start = fresh.screen.state();
            EXPECT_TRUE(now.values == start.values);
            EXPECT_TRUE(now.setup == start.setup);
            EXPECT_EQ(now.timerIntervals, start.timerIntervals);
            EXPECT_TRUE(now.form == start.form);
            EXPECT_EQ(now.seed, start.seed);
            ASSERT_EQ(now.elements.size(), start.elements.size());
            for (std::size_t i = 0; i < now.elements.size(); ++i)
                EXPECT_TRUE(now.elements[i] == start.elements[i]) << t.form.elements()[i]->name();
            EXPECT_TRUE(b.report.messages.empty());

            // nothing of the old battle comes after: the window stays, the new battle plays
            b.advance(10000);
            EXPECT_FALSE(t.form.closed());
            EXPECT_TRUE(t.state() == start) << "something of the old battle ran on";
            b.release();
            b.key(battle::VK_RIGHT);
            b.runUntilIdle();
            EXPECT_EQ(t.playerFrame.left(), 12);
            EXPECT_EQ(t.actionPoints, 9);
        }
}

TEST(NewBattle, ItIsTheFirstItemOfTheGameMenuWithCtrlN)
{
    Battle b;
    const forms::MenuItem& game = b.screen.form.menu.at(0);
    EXPECT_EQ(game.caption, "Игра");
    ASSERT_FALSE(game.items.empty());
    EXPECT_EQ(game.items[0].name, "newBattleItem");
    EXPECT_EQ(game.items[0].caption, "Новая игра");
    EXPECT_EQ(game.items[0].shortcut, "Ctrl+N");
    EXPECT_FALSE(game.items[0].whileReporting);
}

// While an error box is open only leaving is offered.
TEST(NewBattle, NotWhileAnErrorBoxIsOpen)
{
    test::PictureFolderCopy folder;
    folder.remove("an/go1v.bmp"); // the walk up fails at its first frame
    forms::VirtualClock clock;
    test_support::OpenBoxReport report;
    forms::Random random([] { return 43210u; });
    battle::BattleScreen t(folder.path(), clock, report, random);
    t.form.create();
    t.form.keyDown(battle::VK_UP);
    clock.advance(150);
    ASSERT_TRUE(t.form.reportOpen());
    const battle::ScreenState before = t.state();
    EXPECT_FALSE(t.form.menuItemAvailable(*t.form.findMenuItem("newBattleItem")));
    t.form.chooseMenu("newBattleItem");
    EXPECT_TRUE(t.state() == before);
    EXPECT_TRUE(t.form.menuItemAvailable(*t.form.findMenuItem("exitItem")));
    // the box answered: offered again
    report.open = false;
    t.form.reportClosed();
    t.form.chooseMenu("newBattleItem");
    EXPECT_FALSE(t.walkUpTimer.running());
    EXPECT_EQ(t.actionPoints, 10);
}

// A picture missing at the new battle: it starts all the same, the figure
// without its picture, the speed kept; the file is told again in this battle.
TEST(NewBattle, AMissingPictureLeavesItsFigureAsBuiltWithTheSpeedKept)
{
    test::PictureFolderCopy folder;
    Battle b(battle::Setup{.speed = 10, .speedChosenWith = battle::SpeedButton::Fast}, folder.path());
    auto& t = b.screen;
    folder.remove("staygunl.bmp");
    for (int battle = 1; battle <= 2; ++battle) {
        t.form.chooseMenu("newBattleItem");
        EXPECT_EQ(b.report.messages.size(), std::size_t(battle));
        EXPECT_EQ(b.report.messages.back(), "Cannot open file " + folder.path() + "staygunl.bmp.");
    }
    EXPECT_EQ(t.speed, 10);
    EXPECT_TRUE(t.fastButton.checked());
    EXPECT_EQ(t.mudokop.picture(), nullptr);
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_EQ(t.enemy.hitPoints, 175);
    EXPECT_TRUE(b.runningTimers().empty());
}

struct Outcome {
    const char* name;
    std::function<void(Battle&)> fell;
    const char* says;
};

TEST(OutcomeBanner, FromTheFallToTheClosingWithCtrlNToStayOpen)
{
    const Outcome outcomes[] = {
        {"Mudokop falls",
         [](Battle& b) {
             oneShotFromVictory(b);
             b.click(b.screen.mudokop);
         },
         "Победа!"},
        {"the player falls",
         [](Battle& b) {
             b.screen.hitPoints = 1;
             b.placePlayer(b.screen.mudokopFrame.left() - 12 * 20, b.screen.mudokopFrame.top());
             b.click(b.screen.endTurn);
         },
         "Поражение"},
    };
    for (const Outcome& outcome : outcomes)
        for (const bool newBattle : {false, true}) {
            SCOPED_TRACE(std::string(outcome.name) + (newBattle ? ", then Ctrl+N" : ""));
            Battle b;
            auto& t = b.screen;
            EXPECT_FALSE(t.outcomeLabel.visible());
            outcome.fell(b);
            // the banner comes with the fall, not a tick later
            for (int ms = 0; ms < 60000 && !t.battleOver(); ++ms) {
                b.advance(1);
                ASSERT_EQ(t.outcomeLabel.visible(), t.battleOver());
            }
            ASSERT_TRUE(t.battleOver());
            for (const forms::Label* part : {&t.outcomeBorder, &t.outcomeLabel, &t.newBattleHintLabel})
                EXPECT_TRUE(part->visible()) << part->name();
            EXPECT_EQ(t.outcomeLabel.caption(), outcome.says);
            EXPECT_NE(t.newBattleHintLabel.caption().find("Ctrl+N"), std::string::npos);
            // over the field, whole, and taking no click from what lies below
            const forms::Rect field = t.ground.bounds();
            for (const forms::Label* part : {&t.outcomeBorder, &t.outcomeLabel, &t.newBattleHintLabel}) {
                const forms::Rect r = part->bounds();
                EXPECT_TRUE(field.contains(r.left, r.top) &&
                            field.contains(r.left + r.width - 1, r.top + r.height - 1));
                EXPECT_FALSE(part->enabled());
            }

            runUntilRunning(b, t.gameOverTimer);
            b.advance(2999);
            EXPECT_TRUE(t.outcomeLabel.visible());
            ASSERT_FALSE(t.form.closed());
            if (newBattle)
                t.form.chooseMenu("newBattleItem");
            b.advance(1);
            EXPECT_EQ(t.form.closed(), !newBattle);
            EXPECT_EQ(t.outcomeLabel.visible(), !newBattle);
        }
}

} // namespace
