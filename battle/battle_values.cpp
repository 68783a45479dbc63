#include "battle/battle_values.h"

namespace battle {

namespace {
// Every value that names a picture.
constexpr std::string BattleValues::*pictures[] = {
    &BattleValues::plasmaStandRight,    &BattleValues::plasmaStandLeft, &BattleValues::minigunStandRight,
    &BattleValues::minigunStandLeft,    &BattleValues::standRight,      &BattleValues::standLeft,
    &BattleValues::shotPicture1,        &BattleValues::shotPicture2,    &BattleValues::mudokopShotPicture1,
    &BattleValues::mudokopShotPicture2,
};
} // namespace

BattleValues BattleValues::beforeStart()
{
    BattleValues v;
    v.hitPoints = v.actionPoints = v.facing = v.weapon = v.fireMode = 0;
    v.weaponRange = v.minDamage = v.damageBound = 0;
    v.playersTurn = false;
    for (auto* column : {&v.enemyHitPoints, &v.enemyMaxHitPoints, &v.enemyRange, &v.enemyActionPoints,
                         &v.enemyMinDamage, &v.enemyDamageBound, &v.enemyShotCost})
        column->fill(0);
    for (auto picture : pictures)
        (v.*picture).clear();
    return v;
}

BattleValues BattleValues::inFolder(const std::string& folder) const
{
    BattleValues v = *this;
    for (auto picture : pictures)
        v.*picture = folder + v.*picture;
    return v;
}

} // namespace battle
