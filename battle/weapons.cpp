// Weapon choice: the plasma gun (plain or aimed shot) or the minigun.
#include "battle/weapons.h"

#include "battle/battle_screen.h"

namespace battle {

namespace {
const WeaponMode plasmaPlain{.weapon = Weapon::PlasmaGun,
                             .fireMode = FireMode::Plain,
                             .caption = "Плазменная пушка:выстрел",
                             .cost = "5",
                             .costLeft = 353,
                             .reach = 35,
                             .damage = {35, 69},
                             .rounds = 1,
                             .burst = false,
                             .standRight = "staygun.bmp",
                             .standLeft = "staygunl.bmp",
                             .shotFrames = {"an/gs1p.bmp", "an/gs2p.bmp", "an/gs1p.bmp", "an/gs1p.bmp"}};
// the aimed shot costs a point more and is otherwise the plain one
const WeaponMode plasmaAimed = [] {
    WeaponMode aimed = plasmaPlain;
    aimed.fireMode = FireMode::Aimed;
    aimed.caption = "Плазменная пушка:Приц. выстрел";
    aimed.cost = "6";
    return aimed;
}();
const WeaponMode minigunBurst{
    .weapon = Weapon::Minigun,
    .fireMode = FireMode::Plain,
    .caption = "Минипушка Авенжер:очередь",
    .cost = "6",
    .costLeft = 385,
    .reach = 25,
    .damage = {7, 10},
    .rounds = 40,
    .burst = true,
    .standRight = "staymini.bmp",
    .standLeft = "stayminil.bmp",
    .shotFrames = {"an/ms1p.bmp", "an/ms2p.bmp", "an/ms1p.bmp", "an/ms1p.bmp", "an/ms2p.bmp"}};
} // namespace

const WeaponMode& weaponMode(Weapon weapon, FireMode fireMode)
{
    if (weapon == Weapon::Minigun)
        return minigunBurst;
    return fireMode == FireMode::Aimed ? plasmaAimed : plasmaPlain;
}

const WeaponMode& BattleScreen::weaponInHand() const { return weaponMode(weapon, fireMode); }

const char* BattleScreen::standPicture() const
{
    const WeaponMode& inHand = weaponInHand();
    return facing == Facing::Right ? inHand.standRight : inHand.standLeft;
}

void BattleScreen::takeWeapon(Weapon taken)
{
    weapon = taken;
    fireMode = FireMode::Plain;
    const WeaponMode& inHand = weaponInHand();
    weaponModeLabel.setCaption(inHand.caption);
    shotCostLabel.setCaption(inHand.cost);
    shotCostLabel.setLeft(inHand.costLeft);
    loadPicture(player, pic(standPicture()));
}

void BattleScreen::onPlasmaGunClick()
{
    if (!playerMayChangeWeapon())
        return;
    if (weapon != Weapon::PlasmaGun) {
        takeWeapon(Weapon::PlasmaGun);
        return;
    }
    // the plasma gun in hand: switch between plain and aimed shot
    fireMode = fireMode == FireMode::Plain ? FireMode::Aimed : FireMode::Plain;
    weaponModeLabel.setCaption(weaponInHand().caption);
    shotCostLabel.setCaption(weaponInHand().cost);
}

void BattleScreen::onMinigunClick()
{
    if (weapon == Weapon::PlasmaGun && playerMayChangeWeapon())
        takeWeapon(Weapon::Minigun);
}

} // namespace battle
