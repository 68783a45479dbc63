// The player's shot at Mudokop (shot.cpp): what the moves fireAtMudokop and
// fireFromOwnFigure start, played out a frame a tick. Only the timer's
// wiring needs it; the rest of the shot stays inside its file.
#pragma once

namespace battle {

class BattleScreen;

// A tick of shotTimer: the shot's next picture, or on the tick after the last, the hit.
void onShotTimer(BattleScreen& screen);

} // namespace battle
