// Choosing the plasma gun (plain or aimed shot) or the minigun.
#include "harness.h"

using test::Battle;

namespace {

struct Choice {
    const char* caption;
    const char* cost;
    int costLeft;
    int weapon, firemode, wrange, wmin, wmax, rounds;
    bool burst;
    const char *shot1, *shot2, *standRight, *standLeft;
};

void expectChoice(const Battle& b, const Choice& c, const std::string& when)
{
    const auto& t = b.tb;
    EXPECT_EQ(t.vtype.caption(), c.caption) << when;
    EXPECT_EQ(t.tpcost.caption(), c.cost) << when;
    EXPECT_EQ(t.tpcost.left(), c.costLeft) << when;
    EXPECT_EQ(t.weapon, c.weapon) << when;
    EXPECT_EQ(t.firemode, c.firemode) << when;
    EXPECT_EQ(t.wrange, c.wrange) << when;
    EXPECT_EQ(t.wmin, c.wmin) << when;
    EXPECT_EQ(t.wmax, c.wmax) << when;
    EXPECT_EQ(t.rounds, c.rounds) << when;
    EXPECT_EQ(t.burst, c.burst) << when;
    EXPECT_EQ(t.shotpic1, t.pic(c.shot1)) << when;
    EXPECT_EQ(t.shotpic2, t.pic(c.shot2)) << when;
    EXPECT_EQ(t.standright, t.pic(c.standRight)) << when;
    EXPECT_EQ(t.standleft, t.pic(c.standLeft)) << when;
}

const Choice plain{"Плазменная пушка:выстрел", "5", 353, 1, 1, 35, 35, 70, 1, false,
                   "an/gs1p.bmp", "an/gs2p.bmp", "staygun.bmp", "staygunl.bmp"};
const Choice aimed{"Плазменная пушка:Приц. выстрел", "6", 353, 1, 2, 35, 35, 70, 1, false,
                   "an/gs1p.bmp", "an/gs2p.bmp", "staygun.bmp", "staygunl.bmp"};
const Choice minigun{"Минипушка Авенжер:очередь", "6", 385, 2, 1, 25, 7, 11, 40, true,
                     "an/ms1p.bmp", "an/ms2p.bmp", "staymini.bmp", "stayminil.bmp"};

TEST(Weapons, ClicksOnThePlasmaGunInHandToggleTheFireMode)
{
    Battle b;
    auto& t = b.tb;
    const Choice* expected[] = {&aimed, &plain, &aimed, &plain};
    for (const Choice* c : expected) {
        b.click(t.Image3);
        Choice unset = *c; // rounds and burst stay unset until a weapon is taken
        unset.rounds = 0;
        expectChoice(b, unset, c->caption);
        EXPECT_EQ(b.shows(t.char_), "staygun.bmp");
    }
}

TEST(Weapons, TakingEachWeaponSetsItsValuesAndStandPictureByFacing)
{
    struct Case {
        int facing;
        const char* miniShown;
        const char* plasmaShown;
    };
    for (const Case& c : {Case{1, "staymini.bmp", "staygun.bmp"}, Case{2, "stayminil.bmp", "staygunl.bmp"}}) {
        Battle b;
        auto& t = b.tb;
        t.facing = c.facing;
        b.click(t.Image3); // aimed shot first: the minigun resets the mode
        b.click(t.Image2);
        expectChoice(b, minigun, "minigun");
        EXPECT_EQ(b.shows(t.char_), c.miniShown);
        b.click(t.Image3);
        expectChoice(b, plain, "back to the plasma gun");
        EXPECT_EQ(b.shows(t.char_), c.plasmaShown);
    }
}

TEST(Weapons, TheMinigunInHandIgnoresAnotherClick)
{
    Battle b;
    auto& t = b.tb;
    b.click(t.Image2);
    t.char_.loadFromFile(t.pic("dead.bmp"));
    b.click(t.Image2);
    expectChoice(b, minigun, "second click");
    EXPECT_EQ(b.shows(t.char_), "dead.bmp") << "not even the figure's picture changes";
}

TEST(Weapons, AMissingStandPictureLeavesTheNewWeaponHalfTaken)
{
    test::PictureFolderCopy folder;
    folder.remove("staymini.bmp");
    Battle b(folder.path());
    auto& t = b.tb;
    b.click(t.Image2);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staymini.bmp."});
    EXPECT_EQ(t.weapon, 2);
    EXPECT_EQ(t.tpcost.caption(), "6");
    EXPECT_EQ(t.tpcost.left(), 385);
    EXPECT_EQ(t.wrange, 35) << "the values after the failed load were not set";
    EXPECT_EQ(t.standright, t.plasmaright);
}

} // namespace
