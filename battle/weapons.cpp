// Weapon choice: the plasma gun (plain or aimed shot) or the minigun.
#include "battle/weapons.h"

#include "battle/battle_screen.h"
#include "battle/words.h"
#include "forms/convert.h"

namespace battle {

namespace {
// clang-format off: a weapon mode reads best as a row: weapon, mode, the red line, the cost and its
// place (on each weapon's picture at the same spot, 67 pixels in: 286 + 67, 379 + 67), reach, damage of a round,
// rounds, burst, stand pictures, the shot's frames
const WeaponMode plasmaPlain{Weapon::PlasmaGun,
                             FireMode::Plain,
                             QT_TRANSLATE_NOOP("battle", "Плазменная пушка:выстрел"),
                             5,
                             353,
                             35,
                             {35, 69},
                             1,
                             false,
                             "staygun.bmp",
                             "staygunl.bmp",
                             {"an/gs1p.bmp", "an/gs2p.bmp", "an/gs1p.bmp", "an/gs1p.bmp"}};
const WeaponMode minigunBurst{Weapon::Minigun,
                              FireMode::Plain,
                              QT_TRANSLATE_NOOP("battle", "Минипушка Авенжер:очередь"),
                              6,
                              446,
                              25,
                              {7, 10},
                              40,
                              true,
                              "staymini.bmp",
                              "stayminil.bmp",
                              {"an/ms1p.bmp", "an/ms2p.bmp", "an/ms1p.bmp", "an/ms1p.bmp", "an/ms2p.bmp"}};
// clang-format on
// the aimed shot costs a point more and is otherwise the plain one
const WeaponMode plasmaAimed = [] {
    WeaponMode aimed = plasmaPlain;
    aimed.fireMode = FireMode::Aimed;
    aimed.caption = QT_TRANSLATE_NOOP("battle", "Плазменная пушка:Приц. выстрел");
    aimed.cost = 6;
    return aimed;
}();
} // namespace

const WeaponMode& weaponMode(Weapon weapon, FireMode fireMode)
{
    if (weapon == Weapon::Minigun)
        return minigunBurst;
    return fireMode == FireMode::Aimed ? plasmaAimed : plasmaPlain;
}

const WeaponMode& BattleScreen::weaponInHand() const { return weaponMode(weapon, fireMode); }

std::int32_t BattleScreen::shotCost() const { return weaponInHand().cost; }

void BattleScreen::showShotCost() { shotCostLabel.setCaption(forms::intToStr(shotCost())); }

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
    weaponModeLabel.setCaption(said(inHand.caption));
    showShotCost();
    shotCostLabel.setLeft(inHand.costLeft);
    loadPicture(player, pic(standPicture()));
    tell(event::WeaponTaken{weapon, fireMode});
}

void BattleScreen::takePlasmaGun()
{
    if (!playerMayChangeWeapon()) {
        refuse(Refusal::ActionUnderWay);
        return;
    }
    if (weapon != Weapon::PlasmaGun) {
        takeWeapon(Weapon::PlasmaGun);
        return;
    }
    // the plasma gun in hand: switch between plain and aimed shot
    fireMode = fireMode == FireMode::Plain ? FireMode::Aimed : FireMode::Plain;
    weaponModeLabel.setCaption(said(weaponInHand().caption));
    showShotCost();
    tell(event::WeaponTaken{weapon, fireMode});
}

void BattleScreen::takeMinigun()
{
    if (weapon != Weapon::PlasmaGun)
        return; // the minigun has one way to fire
    if (playerMayChangeWeapon())
        takeWeapon(Weapon::Minigun);
    else
        refuse(Refusal::ActionUnderWay);
}

} // namespace battle
