// Weapon choice: the plasma gun (plain or aimed shot) or the minigun.
#include "battle/battle_screen.h"

namespace battle {

// What taking a weapon in hand sets, in the order it is set.
struct Weapon {
    std::int32_t number;
    const char* caption;
    const char* cost;
    int costLeft; // the cost stands on the weapon's picture
    std::string BattleScreen::*standRight;
    std::string BattleScreen::*standLeft;
    const char* shot1;
    const char* shot2;
    std::int32_t range, least, bound, rounds;
    bool burst;
};

static const Weapon plasmaGun{1, "Плазменная пушка:выстрел", "5", 353, &BattleScreen::plasmaStandRight, &BattleScreen::plasmaStandLeft,
                       "an/gs1p.bmp", "an/gs2p.bmp", 35, 35, 70, 1, false};
static const Weapon minigun{2, "Минипушка Авенжер:очередь", "6", 385, &BattleScreen::minigunStandRight, &BattleScreen::minigunStandLeft,
                     "an/ms1p.bmp", "an/ms2p.bmp", 25, 7, 11, 40, true};

void BattleScreen::takeWeapon(const Weapon& w)
{
    weapon = w.number;
    fireMode = 1;
    weaponModeLabel.setCaption(w.caption);
    shotCostLabel.setCaption(w.cost);
    shotCostLabel.setLeft(w.costLeft);
    if (facing == 1)
        loadPicture(player, this->*w.standRight);
    else if (facing == 2)
        loadPicture(player, this->*w.standLeft);
    standRight = this->*w.standRight;
    standLeft = this->*w.standLeft;
    shotPicture1 = pic(w.shot1);
    shotPicture2 = pic(w.shot2);
    weaponRange = w.range;
    minDamage = w.least;
    damageBound = w.bound;
    rounds = w.rounds;
    burst = w.burst;
}

void BattleScreen::onPlasmaGunClick()
{
    if (!playerMayChangeWeapon())
        return;
    if (weapon != 1) {
        takeWeapon(plasmaGun);
        return;
    }
    // the plasma gun in hand: switch between plain and aimed shot
    if (fireMode == 1) {
        fireMode = 2;
        weaponModeLabel.setCaption("Плазменная пушка:Приц. выстрел");
        shotCostLabel.setCaption("6");
    } else if (fireMode == 2) {
        fireMode = 1;
        weaponModeLabel.setCaption("Плазменная пушка:выстрел");
        shotCostLabel.setCaption("5");
    }
}

void BattleScreen::onMinigunClick()
{
    if (weapon == 1 && playerMayChangeWeapon())
        takeWeapon(minigun);
}

} // namespace battle
