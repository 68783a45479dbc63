// The starting state of the battle: the first pictures of the four figures,
// then every value of the player, the weapon and the enemy table.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onFormCreate()
{
    player.loadFromFile(pic("staygun.bmp"));
    mudokop.loadFromFile(pic("staygunl.bmp"));
    clawBeast.loadFromFile(pic("an/dch1.bmp"));
    lizard.loadFromFile(pic("an/alh6.bmp"));
    fireMode = 1;
    weapon = 1;
    minigunStandRight = pic("staymini.bmp");
    plasmaStandRight = pic("staygun.bmp");
    minigunStandLeft = pic("stayminil.bmp");
    plasmaStandLeft = pic("staygunl.bmp");
    standRight = plasmaStandRight;
    standLeft = plasmaStandLeft;
    actionPoints = 10;
    facing = 1;
    shotPicture1 = pic("an/gs1p.bmp");
    shotPicture2 = pic("an/gs2p.bmp");
    hitPoints = 150;
    weaponRange = 35;
    minDamage = 35;
    damageBound = 70;
    speed = 100;
    playersTurn = true;
    keyHeld = false;
    enemyHitPoints[1] = 175;
    enemyMaxHitPoints[1] = 175;
    enemyActionPoints[1] = 7;
    enemyShotCost[1] = 5;
    enemyRange[1] = 35;
    enemyMinDamage[1] = 35;
    enemyDamageBound[1] = 70;
    mudokopShotPicture1 = pic("an/gs1l.bmp");
    mudokopShotPicture2 = pic("an/gs2l.bmp");
}

} // namespace battle
