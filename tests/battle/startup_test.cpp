// The battle screen as it opens: the starting state, a start with a missing
// picture, how the elements stack under the pointer, the end-turn looks.
#include "harness.h"

#include "forms/picture.h"

using test::Battle;

namespace {

TEST(StartingState, EveryValueOfThePlayerTheWeaponAndTheEnemyTable)
{
    Battle b;
    const auto& t = b.screen;
    const std::vector<std::pair<const char*, std::int64_t>> numbers = {
        {"hitPoints", t.hitPoints - 150},
        {"actionPoints", t.actionPoints - 10},
        {"speed", t.speed - 100},
        {"stepFrame", t.stepFrame},
        {"shotFrame", t.shotFrame},
        {"mudokopStepsLeft", t.mudokopStepsLeft},
        {"mudokopStepFrame", t.mudokopStepFrame},
        {"mudokopShots", t.mudokopShots},
        {"mudokopShotFrame", t.mudokopShotFrame},
        {"strikesLeft", t.strikesLeft},
        {"strikeFrame", t.strikeFrame},
        {"enemy.hitPoints", t.enemy.hitPoints - 175},
        {"enemy.fullHitPoints", t.enemy.fullHitPoints - 175},
        {"enemy.reach", t.enemy.reach - 35},
        {"enemy.actionPoints", t.enemy.actionPoints - 7},
        {"enemy.damage.least", t.enemy.damage.least - 35},
        {"enemy.damage.most", t.enemy.damage.most - 69},
        {"enemy.shotCost", t.enemy.shotCost - 5}};
    for (const auto& [name, offBy] : numbers)
        EXPECT_EQ(offBy, 0) << name;
    EXPECT_EQ(t.facing, battle::Facing::Right);
    EXPECT_EQ(t.weapon, battle::Weapon::PlasmaGun);
    EXPECT_EQ(t.fireMode, battle::FireMode::Plain);
    EXPECT_TRUE(t.playersTurn);
    EXPECT_TRUE(t.keysTaken.empty());
    EXPECT_FALSE(t.figureFallen);

    EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    EXPECT_EQ(b.shows(t.mudokop), "staygunl.bmp");
    EXPECT_EQ(b.shows(t.clawBeast), "an/dch1.bmp");
    EXPECT_EQ(b.shows(t.lizard), "an/alh6.bmp");
    // the figures take their pictures' sizes, corners kept
    EXPECT_EQ(t.player.width(), t.player.picture()->width());
    EXPECT_EQ(t.clawBeast.height(), t.clawBeast.picture()->height());
    EXPECT_EQ(t.lizard.left(), 548);
    EXPECT_EQ(t.lizard.top(), 336);

    EXPECT_EQ(t.hitPointsLabel.caption(), "150");
    EXPECT_EQ(t.actionPointsLabel.caption(), "10");
    EXPECT_EQ(t.shotCostLabel.caption(), "5");
    EXPECT_EQ(t.weaponModeLabel.caption(), "Плазменная пушка:выстрел");
    EXPECT_EQ(t.distanceLabel.caption(), "");
    EXPECT_TRUE(b.runningTimers().empty());
    EXPECT_FALSE(t.creditsLabel.visible());
    EXPECT_FALSE(t.speedPanel.visible());
    EXPECT_FALSE(t.savedPicture.visible());
    EXPECT_TRUE(b.report.messages.empty());
}

// A stand picture that cannot be read: the battle starts all the same, with
// every starting value, the figure without a picture at its design size.
TEST(StartingState, AMissingStandPictureLeavesTheFigureAsBuiltAndTheBattleStarts)
{
    test::PictureFolderCopy folder;
    // The file must be gone before the battle is built, since the stand pictures are loaded while
    // it opens.
    folder.remove("staygun.bmp");
    Battle b(folder.path());
    const auto& t = b.screen;
    // Comparing the whole list also proves that the missing file is reported once and that no
    // other picture failed.
    ASSERT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staygun.bmp."});
    EXPECT_EQ(t.player.picture(), nullptr);
    for (const forms::Image* figure : {&t.mudokop, &t.clawBeast, &t.lizard})
        EXPECT_NE(figure->picture(), nullptr) << figure->name();
    // Compared as a whole with default values, so a value added later is covered by its equality
    // without a change here.
    EXPECT_EQ(t.values(), battle::BattleValues{});
    EXPECT_FALSE(t.form.closed());
    // the figure keeps its design size until a picture arrives
    EXPECT_EQ(t.player.width(), 19);
    EXPECT_EQ(t.player.height(), 60);
}

// A new battle after a played turn is the fresh start, by ==: the values, every
// element, the timers, the held button and the timer that failed.
TEST(StartingState, StartingAgainAfterAPlayedTurnEqualsAFreshStart)
{
    // The folder is declared before the battles that load from it, so it is destroyed after them.
    test::PictureFolderCopy folder;
    folder.remove("an/go2n.bmp"); // the walk down fails at its second frame, every tick
    Battle fresh(folder.path());
    Battle b(folder.path());
    auto& t = b.screen;
    // Two untouched battles must be equal first; otherwise a difference found at the end could not
    // be blamed on the new battle.
    ASSERT_TRUE(t.state() == fresh.screen.state());

    t.form.chooseMenu("speedItem");
    t.fastButton.setChecked(true);
    // The typed speed comes after the preset button and is the one that counts: 42 is what the
    // setup holds later.
    t.customSpeedEdit.setText("42");
    b.click(t.doneButton);
    b.click(t.plasmaGunIcon); // the aimed shot
    b.key(battle::VK_UP);
    b.release();
    b.runUntilIdle();
    b.click(t.player);
    b.runUntilIdle();
    b.hover(t.mudokop);
    b.click(t.endTurn);
    b.runUntilIdle();
    t.form.chooseMenu("creditsItem");
    // The key is pressed and not released, so the new battle starts with a key still taken. This
    // walk also meets the missing second frame, which puts a file on the list of those already
    // told.
    b.key(battle::VK_DOWN);
    b.advance(400);
    ASSERT_TRUE(t.playersTurn) << "the turn came back";
    const auto [x, y] = b.pointOn(t.plateA);
    t.form.mouseDown(x, y, forms::MouseButton::Left); // held while the new battle starts
    // The assertions that follow show that the played state really differs from a start. Without
    // them a turn that changed nothing would let the comparison pass for no reason.
    const auto played = t.state();
    ASSERT_FALSE(played.form.toldFiles.empty()) << "the damaged walk was told";
    ASSERT_EQ(played.form.captured, "plateA");
    ASSERT_NE(played.values.enemy.hitPoints, 175);
    ASSERT_FALSE(played.values.keysTaken.empty());

    t.form.run([&] { t.start(); }); // as a menu command would
    const auto again = t.state();
    // the kept choices in use stay: the speed typed over "Быстро"
    EXPECT_EQ(again.setup.speed, 42);
    EXPECT_TRUE(t.fastButton.checked());
    // Built from the running battle's setup and not from the earlier fresh one, because the kept
    // speed of 42 would differ from the default 100. The state is copied before the temporary
    // battle is destroyed.
    const auto start = Battle(t.setup(), folder.path()).screen.state();
    // The parts are compared one by one before the whole, so a failure names the part. The full
    // comparison further down catches what these lines leave out.
    EXPECT_TRUE(again.values == start.values);
    EXPECT_TRUE(again.elements == start.elements);
    EXPECT_EQ(again.timerIntervals, start.timerIntervals);
    EXPECT_TRUE(again.form == start.form);
    EXPECT_EQ(again.seed, start.seed);
    EXPECT_TRUE(again == start);
    // Bounded by both sizes, so a differing number of elements fails above without reading past
    // the shorter list.
    for (std::size_t i = 0; i < again.elements.size() && i < start.elements.size(); ++i)
        EXPECT_TRUE(again.elements[i] == start.elements[i]) << "element " << i;
}

// Mudokop stood where the player's frame covers him.
TEST(Stacking, ThePlayersFrameCoversMudokopAndSwallowsClickAndHover)
{
    Battle b;
    auto& t = b.screen;
    const int left = t.player.width() + 2;
    b.placeMudokop(left, 170);
    // A mark that a hover reaching him would be expected to replace with a measured distance. It
    // also puts him within reach, so a click that got through would fire and cost points.
    t.distanceLabel.setCaption("1");
    // Three pixels inside his left edge. The two assertions below confirm that both elements
    // contain the point, so the result depends on the stacking alone.
    const int x = left + 3, y = 200;
    ASSERT_TRUE(t.playerFrame.bounds().contains(x, y));
    ASSERT_TRUE(t.mudokop.bounds().contains(x, y));
    EXPECT_EQ(t.form.elementAt(x, y), &t.playerFrame);
    b.clickAt(x, y);
    t.form.mouseMove(x, y);
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_FALSE(t.shotTimer.running());
    EXPECT_EQ(t.distanceLabel.caption(), "1");
}

TEST(Stacking, ADisabledMudokopPassesTheClickBelowAndKeepsHisHint)
{
    Battle b;
    auto& t = b.screen;
    // Fills in the distance, so that range is no reason for the click to do nothing.
    b.hover(t.mudokop);
    // Taken while he is still enabled, as the lookup passes over him afterwards.
    const auto [x, y] = b.pointOn(t.mudokop);
    t.mudokop.setEnabled(false);
    EXPECT_EQ(t.form.elementAt(x, y), &t.mudokopFrame);
    b.clickAt(x, y);
    EXPECT_EQ(t.actionPoints, 10);
    EXPECT_FALSE(t.shotTimer.running());
    // Hints and clicks are looked up differently: a disabled element loses the click to what lies
    // below but still gives its hint.
    ASSERT_NE(t.form.hintAt(x, y), nullptr);
    EXPECT_EQ(t.form.hintAt(x, y)->hint, "Mudokop");
}

TEST(Stacking, TheShownSpeedPanelCoversAFigure)
{
    Battle b;
    auto& t = b.screen;
    b.placePlayer(300, 240);
    // The point is picked before the panel is shown, while the figure can still be reached there.
    // A click on the own figure needs no range, so one passing through the panel would fire and
    // leave 5 points.
    const auto [x, y] = b.pointOn(t.player);
    t.speedPanel.setVisible(true);
    b.clickAt(x, y);
    EXPECT_EQ(t.actionPoints, 10) << "the player's own figure took the click through the panel";
    EXPECT_FALSE(t.shotTimer.running());
}

TEST(Stacking, TheCrossLiesAboveAFigureThatWalksUnderIt)
{
    Battle b;
    auto& t = b.screen;
    b.placePlayer(348, 384);
    const auto [x, y] = b.pointOn(t.arrowUp);
    // Confirms that the figure lies under the arrow at this point; otherwise the click would prove
    // nothing about which of them is on top.
    ASSERT_TRUE(t.player.bounds().contains(x, y));
    b.clickAt(x, y);
    EXPECT_TRUE(t.walkUpTimer.running());
    EXPECT_FALSE(t.shotTimer.running());
}

TEST(Stacking, ASeeThroughPartOfAFigureIsTheFigure)
{
    Battle b;
    auto& t = b.screen;
    const QImage& picture = t.player.picture()->seeThrough();
    int x = -1, y = -1;
    for (int py = 0; py < picture.height() && x < 0; ++py)
        for (int px = 0; px < picture.width() && x < 0; ++px)
            if (qAlpha(picture.pixel(px, py)) == 0 &&
                t.form.elementAt(t.player.left() + px, t.player.top() + py) == &t.player)
                x = t.player.left() + px, y = t.player.top() + py;
    ASSERT_GE(x, 0) << "no see-through pixel on the player's figure";
    b.clickAt(x, y);
    EXPECT_EQ(t.actionPoints, 5) << "a click on the see-through part fires like any click on the figure";
}

// One way of pressing and releasing the button, with the look and the turn expected afterwards.
struct EndTurnPress {
    const char* name;
    forms::MouseButton button;
    bool releasedOutside;
    const char* looksAfterRelease;
    bool endsTurn;
};

TEST(EndTurnLooks, PressShowsThePressedLookAndReleaseTheReleasedOne)
{
    using forms::MouseButton;
    // Every button shows the pressed look and gives it up on release, but only the left one
    // released over the button ends the turn.
    const EndTurnPress cases[] = {
        {"left click", MouseButton::Left, false, "turnoff.gif", true},
        {"left released outside", MouseButton::Left, true, "turnoff.gif", false},
        {"right click", MouseButton::Right, false, "turnoff.gif", false},
        {"right released outside", MouseButton::Right, true, "turnoff.gif", false},
        {"middle released outside", MouseButton::Middle, true, "turnoff.gif", false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        const auto [x, y] = b.pointOn(t.endTurn);
        t.form.mouseDown(x, y, c.button);
        EXPECT_EQ(b.shows(t.endTurn), "turnon.gif") << c.name;
        // The release is sent to a point away from the button, yet the button still has to drop
        // its pressed look.
        if (c.releasedOutside)
            t.form.mouseUp(100, 100, c.button);
        else
            t.form.mouseUp(x, y, c.button);
        EXPECT_EQ(b.shows(t.endTurn), c.looksAfterRelease) << c.name;
        EXPECT_EQ(!t.playersTurn, c.endsTurn) << c.name;
        // Ending the turn also disables the button, so the two must change together.
        EXPECT_EQ(t.endTurn.enabled(), !c.endsTurn) << c.name;
    }
}

TEST(EndTurnLooks, PressingTheDisabledButtonChangesNothing)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.endTurn);
    ASSERT_FALSE(t.endTurn.enabled());
    const auto shown = t.endTurn.picture();
    // Worked out from the corner, because a disabled element is passed over when looking up what
    // lies under a point.
    const auto [x, y] = std::pair{t.endTurn.left() + 5, t.endTurn.top() + 5};
    t.form.mouseDown(x, y, forms::MouseButton::Left);
    // Compares the picture itself with the one shown before the press, so any swap to the pressed
    // look is noticed.
    EXPECT_EQ(t.endTurn.picture(), shown);
    t.form.mouseUp(x, y, forms::MouseButton::Left);
    EXPECT_EQ(b.shows(t.endTurn), "turnoff.gif");
    // The clock has not moved since the turn ended, so the timer must still hold its first
    // interval.
    EXPECT_EQ(t.mudokopTurnTimer.interval(), 150) << "a second end of turn restarted Mudokop";
}

} // namespace
