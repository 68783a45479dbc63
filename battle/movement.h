// The player's walk (movement.cpp): what the move step starts, played out in
// three ticks of the direction's timer, and the form's keys, the arrows
// among them. Only the wiring of the timers and the keys needs it; the rest
// of the walk stays inside its file.
#pragma once

#include "battle/events.h"

namespace battle {

class BattleScreen;

// A tick of a walk timer: the step's next move, or the figure standing at its end.
void onWalkTimer(BattleScreen& screen, Direction direction);
// A key pressed on the form: an arrow steps, once a press; any other goes to the keys' table (keyboard.cpp).
void onFormKeyDown(BattleScreen& screen, int key, unsigned shift);
// A key released: its next press acts again.
void onFormKeyUp(BattleScreen& screen, int key);

} // namespace battle
