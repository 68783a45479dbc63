// Choosing the plasma gun (plain or aimed shot) or the minigun.
#include <functional>

#include "harness.h"

#include "battle/weapons.h"

using test::Battle;

namespace {

using battle::FireMode;
using battle::Weapon;

// Everything that must change together when a weapon or fire mode is chosen: the labels, the
// stored choice and the record of the weapon in hand. The costLeft value is the left edge of the
// cost label, which moves with the weapon.
struct Choice {
    const char* caption;
    const char* cost;
    int costLeft;
    Weapon weapon;
    FireMode fireMode;
    int reach;
    battle::Damage damage;
    int rounds;
    bool burst;
    const char *shot1, *shot2, *standRight, *standLeft;
};

void expectChoice(const Battle& b, const Choice& c, const std::string& when)
{
    const auto& t = b.screen;
    EXPECT_EQ(t.weaponModeLabel.caption(), c.caption) << when;
    EXPECT_EQ(t.shotCostLabel.caption(), c.cost) << when;
    EXPECT_EQ(t.shotCostLabel.left(), c.costLeft) << when;
    EXPECT_EQ(t.weapon, c.weapon) << when;
    EXPECT_EQ(t.fireMode, c.fireMode) << when;
    // The record is looked up from the screen after the two stored fields are checked, so a right
    // choice paired with a wrong record still fails.
    const battle::WeaponMode& inHand = t.weaponInHand();
    EXPECT_EQ(inHand.reach, c.reach) << when;
    EXPECT_EQ(inHand.damage, c.damage) << when;
    EXPECT_EQ(inHand.rounds, c.rounds) << when;
    EXPECT_EQ(inHand.burst, c.burst) << when;
    // The names are C strings, so they are compared by content, not by address. Only the first two
    // frames are checked, and at(1) throws if there are fewer.
    EXPECT_STREQ(inHand.shotFrames.front(), c.shot1) << when;
    EXPECT_STREQ(inHand.shotFrames.at(1), c.shot2) << when;
    EXPECT_STREQ(inHand.standRight, c.standRight) << when;
    EXPECT_STREQ(inHand.standLeft, c.standLeft) << when;
}

const Choice plain{"Плазменная пушка:выстрел",
                   "5",
                   353,
                   Weapon::PlasmaGun,
                   FireMode::Plain,
                   35,
                   {35, 69},
                   1,
                   false,
                   "an/gs1p.bmp",
                   "an/gs2p.bmp",
                   "staygun.bmp",
                   "staygunl.bmp"};
const Choice aimed{"Плазменная пушка:Приц. выстрел",
                   "6",
                   353,
                   Weapon::PlasmaGun,
                   FireMode::Aimed,
                   35,
                   {35, 69},
                   1,
                   false,
                   "an/gs1p.bmp",
                   "an/gs2p.bmp",
                   "staygun.bmp",
                   "staygunl.bmp"};
const Choice minigun{"Минипушка Авенжер:очередь",
                     "6",
                     446,
                     Weapon::Minigun,
                     FireMode::Plain,
                     25,
                     {7, 10},
                     40,
                     true,
                     "an/ms1p.bmp",
                     "an/ms2p.bmp",
                     "staymini.bmp",
                     "stayminil.bmp"};

// The cost stands on the picture of the weapon in hand, at the spot where it
// stands on the other's: whole on it, never by the border between the two.
TEST(Weapons, TheCostStandsAtOneSpotOnThePictureOfTheWeaponInHand)
{
    Battle b;
    auto& t = b.screen;
    auto spot = [&t](const char* when) {
        const forms::Image& picture = t.weapon == Weapon::Minigun ? t.minigunIcon : t.plasmaGunIcon;
        const forms::Rect cost = t.shotCostLabel.bounds(), on = picture.bounds();
        EXPECT_TRUE(cost.left >= on.left && cost.top >= on.top && cost.left + cost.width <= on.left + on.width &&
                    cost.top + cost.height <= on.top + on.height)
            << when << ": the cost at " << cost.left << "," << cost.top << " " << cost.width << "x" << cost.height;
        return std::pair{cost.left - on.left, cost.top - on.top};
    };
    const auto plasmaGun = spot("the plasma gun");
    b.click(t.minigunIcon);
    EXPECT_EQ(spot("the minigun"), plasmaGun);
    b.click(t.plasmaGunIcon);
    b.click(t.plasmaGunIcon);
    EXPECT_EQ(spot("the aimed shot"), plasmaGun);
}

TEST(Weapons, ClicksOnThePlasmaGunInHandToggleTheFireMode)
{
    Battle b;
    auto& t = b.screen;
    // The battle opens with the plain shot, so the first click already gives the aimed one and
    // each further click flips it back.
    const Choice* expected[] = {&aimed, &plain, &aimed, &plain};
    for (const Choice* c : expected) {
        b.click(t.plasmaGunIcon);
        expectChoice(b, *c, c->caption);
        EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    }
}

TEST(Weapons, TakingEachWeaponSetsItsValuesAndStandPictureByFacing)
{
    struct Case {
        battle::Facing facing;
        const char* miniShown;
        const char* plasmaShown;
    };
    for (const Case& c : {Case{battle::Facing::Right, "staymini.bmp", "staygun.bmp"},
                          Case{battle::Facing::Left, "stayminil.bmp", "staygunl.bmp"}}) {
        Battle b;
        auto& t = b.screen;
        // Set directly, without a step, so only the choice of stand picture depends on it.
        t.facing = c.facing;
        b.click(t.plasmaGunIcon); // aimed shot first: the minigun resets the mode
        b.click(t.minigunIcon);
        expectChoice(b, minigun, "minigun");
        EXPECT_EQ(b.shows(t.player), c.miniShown);
        // With the minigun in hand this click takes the plasma gun and does not toggle, so the
        // mode is plain although the aimed shot was chosen earlier.
        b.click(t.plasmaGunIcon);
        expectChoice(b, plain, "back to the plasma gun");
        EXPECT_EQ(b.shows(t.player), c.plasmaShown);
    }
}

TEST(Weapons, TheMinigunInHandIgnoresAnotherClick)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.minigunIcon);
    // A picture no weapon uses serves as a mark: if the second click loaded the stand picture
    // again, the mark would be gone.
    t.player.loadFromFile(t.pic("dead.bmp"));
    b.click(t.minigunIcon);
    expectChoice(b, minigun, "second click");
    EXPECT_EQ(b.shows(t.player), "dead.bmp") << "not even the figure's picture changes";
}

// The figure keeps the plasma gun's picture, but the minigun is taken whole.
TEST(Weapons, AMissingStandPictureLeavesTheFigureAndTakesTheWholeWeapon)
{
    test::PictureFolderCopy folder;
    folder.remove("staymini.bmp");
    Battle b(folder.path());
    auto& t = b.screen;
    b.click(t.minigunIcon);
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"Cannot open file " + folder.path() + "staymini.bmp."});
    EXPECT_EQ(b.shows(t.player), "staygun.bmp");
    // The record still names staymini.bmp although the file is missing, as the names belong to the
    // weapon and not to what could be loaded.
    expectChoice(b, minigun, "without its picture");
}

} // namespace

namespace {

// What the help says of the keys 1 and 2: they change the
// weapon mid-step and in the enemies' turn too, not while a shot runs (it
// resolves with the weapon it was paid with) nor after a fall.
TEST(WeaponKeys, ChangeTheWeaponUnlessAShotRunsOrSomebodyFell)
{
    // The reach function brings a new battle to the moment in question; changes tells whether the
    // keys may act there.
    struct Case {
        const char* when;
        std::function<void(Battle&)> reach;
        bool changes;
    };
    const Case cases[] = {
        {"mid-step",
         [](Battle& b) {
             b.click(b.screen.arrowDown);
             b.advance(60);
         },
         true},
        {"the enemies' turn",
         [](Battle& b) {
             b.click(b.screen.endTurn);
             b.advance(400);
         },
         true},
        {"mid-shot",
         [](Battle& b) {
             // The first frame comes at 125 and the hit at 825, so 130 lies inside the running
             // shot.
             b.click(b.screen.player);
             b.advance(130);
         },
         false},
        {"after Mudokop's fall",
         [](Battle& b) {
             b.placeMudokopSteps(10);
             // The least plasma damage is 35, so with 1 hit point he falls whatever is rolled.
             b.screen.enemy.hitPoints = 1;
             b.click(b.screen.mudokop);
             b.runUntilIdle(1000);
         },
         false},
    };
    for (const Case& c : cases) {
        Battle b;
        c.reach(b);
        // None of the moments may have changed the weapon on the way, or the key checks would
        // start from the wrong one.
        ASSERT_EQ(b.screen.weapon, Weapon::PlasmaGun) << c.when;
        b.key('2');
        b.release('2');
        EXPECT_EQ(b.screen.weapon, c.changes ? Weapon::Minigun : Weapon::PlasmaGun) << c.when << ": 2";
        b.key('1');
        b.release('1');
        // Holds in every case, so it proves little alone. The checks before and after it tell the
        // cases apart: where keys act, 2, 1, 1 gives the minigun, the plain shot, then the aimed
        // one; elsewhere the plain plasma gun stays throughout.
        EXPECT_EQ(b.screen.weapon, Weapon::PlasmaGun) << c.when << ": 1";
        b.key('1');
        b.release('1');
        EXPECT_EQ(b.screen.fireMode, c.changes ? FireMode::Aimed : FireMode::Plain) << c.when << ": 1 again";
    }
}

} // namespace
