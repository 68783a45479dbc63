// The background duel (duel.cpp): the beasts' strikes after Mudokop's turn,
// a tick of the striker's timer, and the turn given back after the last.
// Only Mudokop's turn and the timers' wiring need it.
#pragma once

#include "battle/battle_values.h"

namespace battle {

class BattleScreen;

// clawBeast's first strike of four, then lizard's three.
void startDuel(BattleScreen& screen);
// A tick of the striking beast's timer: its next picture, or the hit on the other beast.
void onStrikeTimer(BattleScreen& screen, Figure striker);

} // namespace battle
