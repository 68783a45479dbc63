// Mudokop's turn (enemy_turn.cpp): what the move endPlayersTurn starts, his
// walk and shot a tick of his timer, and the shouts, his and the beasts'.
// Only the timers' wiring, the duel and the words need it; the rest of his
// turn stays inside its file.
#pragma once

#include "battle/battle_values.h"

namespace battle {

class BattleScreen;

// A tick of mudokopTurnTimer: his step's next picture, his shot's, or the hit and the duel after it.
void onMudokopTurnTimer(BattleScreen& screen);
// An attacker's shout above its frame, for 3.6 s (shoutTimer).
void shout(BattleScreen& screen, Figure who);
// The shout gone.
void onShoutTimer(BattleScreen& screen);
// The shout as shown, in the language spoken.
void sayShout(BattleScreen& screen);

} // namespace battle
