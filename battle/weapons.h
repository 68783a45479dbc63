// The weapons as the player holds them: each weapon in each of its fire
// modes, with everything a shot with it is and shows.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/battle_values.h"

namespace battle {

struct WeaponMode {
    Weapon weapon;
    FireMode fireMode;
    const char* caption; // the red line under the panel
    std::int32_t cost;   // action points; shown on the weapon's picture
    int costLeft;
    std::int32_t reach; // in steps
    Damage damage;      // of one round that hits
    // a burst fires rounds at once, of which a roll decides how many hit
    std::int32_t rounds;
    bool burst;
    // the player's stand pictures with it, by facing
    const char* standRight;
    const char* standLeft;
    // a shot's pictures, one a tick; the hit comes on the tick after the last
    std::vector<const char*> shotFrames;
};

const WeaponMode& weaponMode(Weapon weapon, FireMode fireMode);

} // namespace battle
