// The battle screen as it opens: the starting state, a start with a missing
// picture, how the elements stack under the pointer, the end-turn looks.
#include "harness.h"

using test::Battle;

namespace {

TEST(StartingState, EveryValueOfThePlayerTheWeaponAndTheEnemyTable)
{
    Battle b;
    const auto& t = b.tb;
    const std::vector<std::pair<const char*, std::int64_t>> numbers = {
        {"hp", t.hp - 150}, {"ap", t.ap - 10}, {"facing", t.facing - 1}, {"weapon", t.weapon - 1},
        {"firemode", t.firemode - 1}, {"rounds", t.rounds}, {"wrange", t.wrange - 35}, {"wmin", t.wmin - 35},
        {"wmax", t.wmax - 70}, {"speed", t.speed - 100}, {"anim", t.anim}, {"attackstep", t.attackstep},
        {"walksteps", t.walksteps}, {"attacks", t.attacks}, {"enhp[1]", t.enhp[1] - 175},
        {"enmaxhp[1]", t.enmaxhp[1] - 175}, {"enrange[1]", t.enrange[1] - 35}, {"enap[1]", t.enap[1] - 7},
        {"enmin[1]", t.enmin[1] - 35}, {"enmax[1]", t.enmax[1] - 70}, {"encost[1]", t.encost[1] - 5}};
    for (const auto& [name, offBy] : numbers)
        EXPECT_EQ(offBy, 0) << name;
    for (int row : {2, 3})
        for (const auto* column : {&t.enhp, &t.enmaxhp, &t.enrange, &t.enap, &t.enmin, &t.enmax, &t.encost})
            EXPECT_EQ((*column)[row], 0) << "row " << row;
    EXPECT_TRUE(t.playerturn);
    EXPECT_FALSE(t.keyheld);
    EXPECT_FALSE(t.burst);

    const std::vector<std::pair<std::string, std::string>> paths = {
        {t.plasmaright, "staygun.bmp"}, {t.plasmaleft, "staygunl.bmp"}, {t.miniright, "staymini.bmp"},
        {t.minileft, "stayminil.bmp"}, {t.standright, "staygun.bmp"}, {t.standleft, "staygunl.bmp"},
        {t.shotpic1, "an/gs1p.bmp"}, {t.shotpic2, "an/gs2p.bmp"}, {t.enshotpic1, "an/gs1l.bmp"},
        {t.enshotpic2, "an/gs2l.bmp"}};
    for (const auto& [path, name] : paths)
        EXPECT_EQ(path, t.picFolder + name);

    EXPECT_EQ(b.shows(t.char_), "staygun.bmp");
    EXPECT_EQ(b.shows(t.en1), "staygunl.bmp");
    EXPECT_EQ(b.shows(t.en2), "an/dch1.bmp");
    EXPECT_EQ(b.shows(t.en3), "an/alh6.bmp");
    // the figures take their pictures' sizes, corners kept
    EXPECT_EQ(t.char_.width(), t.char_.picture()->width());
    EXPECT_EQ(t.en2.height(), t.en2.picture()->height());
    EXPECT_EQ(t.en3.left(), 548);
    EXPECT_EQ(t.en3.top(), 336);

    EXPECT_EQ(t.hpl.caption(), "150");
    EXPECT_EQ(t.tpl.caption(), "10");
    EXPECT_EQ(t.tpcost.caption(), "5");
    EXPECT_EQ(t.vtype.caption(), "Плазменная пушка:выстрел");
    EXPECT_EQ(t.disl.caption(), "");
    EXPECT_TRUE(b.runningTimers().empty());
    EXPECT_FALSE(t.au.visible());
    EXPECT_FALSE(t.speedp.visible());
    EXPECT_FALSE(t.cur.visible());
    EXPECT_TRUE(b.report.messages.empty());
}

TEST(StartingState, AMissingStandPictureStopsTheStartButTheWindowOpens)
{
    test::PictureFolderCopy folder;
    folder.remove("staygun.bmp");
    Battle b(folder.path());
    const auto& t = b.tb;
    ASSERT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staygun.bmp."});
    for (const forms::Image* figure : {&t.char_, &t.en1, &t.en2, &t.en3})
        EXPECT_EQ(figure->picture(), nullptr) << figure->name();
    for (std::int64_t value : {t.hp, t.ap, t.facing, t.weapon, t.firemode, t.wrange, t.wmin, t.wmax, t.speed,
                               t.enhp[1], t.enmaxhp[1], t.enap[1], t.encost[1], t.enrange[1], t.enmin[1], t.enmax[1]})
        EXPECT_EQ(value, 0);
    EXPECT_FALSE(t.playerturn);
    for (const std::string* path : {&t.plasmaright, &t.standright, &t.shotpic1, &t.enshotpic2})
        EXPECT_TRUE(path->empty());
    EXPECT_FALSE(t.form.closed());
    // the figures keep their design sizes until a picture arrives
    EXPECT_EQ(t.char_.width(), 19);
    EXPECT_EQ(t.char_.height(), 60);
}

// Mudokop stood where the player's frame covers him.
TEST(Stacking, ThePlayersFrameCoversMudokopAndSwallowsClickAndHover)
{
    Battle b;
    auto& t = b.tb;
    const int left = t.char_.width() + 2;
    b.placeMudokop(left, 170);
    t.disl.setCaption("1");
    const int x = left + 3, y = 200;
    ASSERT_TRUE(t.chframe.bounds().contains(x, y));
    ASSERT_TRUE(t.en1.bounds().contains(x, y));
    EXPECT_EQ(t.form.elementAt(x, y), &t.chframe);
    b.clickAt(x, y);
    t.form.mouseMove(x, y);
    EXPECT_EQ(t.ap, 10);
    EXPECT_FALSE(t.cshoot.running());
    EXPECT_EQ(t.disl.caption(), "1");
}

TEST(Stacking, ADisabledMudokopPassesTheClickBelowAndKeepsHisHint)
{
    Battle b;
    auto& t = b.tb;
    b.hover(t.en1);
    const auto [x, y] = b.pointOn(t.en1);
    t.en1.setEnabled(false);
    EXPECT_EQ(t.form.elementAt(x, y), &t.en1frame);
    b.clickAt(x, y);
    EXPECT_EQ(t.ap, 10);
    EXPECT_FALSE(t.cshoot.running());
    ASSERT_NE(t.form.hintAt(x, y), nullptr);
    EXPECT_EQ(t.form.hintAt(x, y)->hint, "Mudokop");
}

TEST(Stacking, TheShownSpeedPanelCoversAFigure)
{
    Battle b;
    auto& t = b.tb;
    b.placePlayer(300, 240);
    const auto [x, y] = b.pointOn(t.char_);
    t.speedp.setVisible(true);
    b.clickAt(x, y);
    EXPECT_EQ(t.ap, 10) << "the player's own figure took the click through the panel";
    EXPECT_FALSE(t.cshoot.running());
}

TEST(Stacking, TheCrossLiesAboveAFigureThatWalksUnderIt)
{
    Battle b;
    auto& t = b.tb;
    b.placePlayer(348, 384);
    const auto [x, y] = b.pointOn(t.gup);
    ASSERT_TRUE(t.char_.bounds().contains(x, y));
    b.clickAt(x, y);
    EXPECT_TRUE(t.cgoup.running());
    EXPECT_FALSE(t.cshoot.running());
}

TEST(Stacking, ASeeThroughPartOfAFigureIsTheFigure)
{
    Battle b;
    auto& t = b.tb;
    const QImage& picture = t.char_.picture()->seeThrough();
    int x = -1, y = -1;
    for (int py = 0; py < picture.height() && x < 0; ++py)
        for (int px = 0; px < picture.width() && x < 0; ++px)
            if (qAlpha(picture.pixel(px, py)) == 0 && t.form.elementAt(t.char_.left() + px, t.char_.top() + py) == &t.char_)
                x = t.char_.left() + px, y = t.char_.top() + py;
    ASSERT_GE(x, 0) << "no see-through pixel on the player's figure";
    b.clickAt(x, y);
    EXPECT_EQ(t.ap, 5) << "a click on the see-through part fires like any click on the figure";
}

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
    const EndTurnPress cases[] = {
        {"left click", MouseButton::Left, false, "turnoff.gif", true},
        {"left released outside", MouseButton::Left, true, "turnoff.gif", false},
        {"right click", MouseButton::Right, false, "turnoff.gif", false},
        {"right released outside", MouseButton::Right, true, "turnon.gif", false},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.tb;
        const auto [x, y] = b.pointOn(t.endturn);
        t.form.mouseDown(x, y, c.button);
        EXPECT_EQ(b.shows(t.endturn), "turnon.gif") << c.name;
        if (c.releasedOutside)
            t.form.mouseUp(100, 100, c.button);
        else
            t.form.mouseUp(x, y, c.button);
        EXPECT_EQ(b.shows(t.endturn), c.looksAfterRelease) << c.name;
        EXPECT_EQ(!t.playerturn, c.endsTurn) << c.name;
        EXPECT_EQ(t.endturn.enabled(), !c.endsTurn) << c.name;
    }
}

TEST(EndTurnLooks, PressingTheDisabledButtonChangesNothing)
{
    Battle b;
    auto& t = b.tb;
    b.click(t.endturn);
    ASSERT_FALSE(t.endturn.enabled());
    const auto shown = t.endturn.picture();
    const auto [x, y] = std::pair{t.endturn.left() + 5, t.endturn.top() + 5};
    t.form.mouseDown(x, y, forms::MouseButton::Left);
    EXPECT_EQ(t.endturn.picture(), shown);
    t.form.mouseUp(x, y, forms::MouseButton::Left);
    EXPECT_EQ(b.shows(t.endturn), "turnoff.gif");
    EXPECT_EQ(t.e1activate.interval(), 150) << "a second end of turn restarted Mudokop";
}

} // namespace
