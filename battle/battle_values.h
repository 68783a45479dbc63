// The battle's values, each with the value it has right after start-up: one
// definition for the first battle and every new one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace battle {

struct BattleValues {
    // the player
    std::int32_t hitPoints = 150, actionPoints = 10;
    std::int32_t facing = 1; // 1 right, 2 left
    bool playersTurn = true, keyHeld = false;
    // the weapon in hand: 1 the plasma gun (fire mode 1 plain, 2 aimed), 2 the minigun
    std::int32_t weapon = 1, fireMode = 1, rounds = 0;
    bool burst = false;
    // a shot's reach in steps and its damage: minDamage up to damageBound - 1
    std::int32_t weaponRange = 35, minDamage = 35, damageBound = 70;
    // the frame counters of the animations (shared by the walks and shots), and the enemies' turn
    std::int32_t animationStep = 0, attackStep = 0, walkSteps = 0, attacks = 0;
    // pictures, as names in the picture folder until the screen puts the folder before them
    std::string plasmaStandRight = "staygun.bmp", plasmaStandLeft = "staygunl.bmp";
    std::string minigunStandRight = "staymini.bmp", minigunStandLeft = "stayminil.bmp";
    std::string standRight = "staygun.bmp", standLeft = "staygunl.bmp";
    std::string shotPicture1 = "an/gs1p.bmp", shotPicture2 = "an/gs2p.bmp";
    std::string mudokopShotPicture1 = "an/gs1l.bmp", mudokopShotPicture2 = "an/gs2l.bmp";
    // the enemy table, indexed 1 to 3 by actor number (0 unused): only Mudokop's row is used
    std::array<std::int32_t, 4> enemyHitPoints{0, 175}, enemyMaxHitPoints{0, 175}, enemyRange{0, 35},
        enemyActionPoints{0, 7}, enemyMinDamage{0, 35}, enemyDamageBound{0, 70}, enemyShotCost{0, 5};
    // set by the hit that fells the player or Mudokop: the battle is over
    bool figureFallen = false;

    // The values before the start-up has run: every number 0, every picture unnamed.
    static BattleValues beforeStart();
    // The same values with the folder put before every picture name.
    BattleValues inFolder(const std::string& folder) const;

    bool operator==(const BattleValues&) const = default;
};

} // namespace battle
