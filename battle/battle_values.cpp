/*
 * Starts from the defaults and zeroes the nonzero ones, so every number is 0.
 */
#include "battle/battle_values.h"

namespace battle {

BattleValues BattleValues::beforeStart()
{
    BattleValues v;
    v.hitPoints = v.actionPoints = 0;
    v.playersTurn = false;
    v.turn = 0;
    v.enemy = {0, 0, 0, 0, 0, {0, 0}};
    return v;
}

} // namespace battle
