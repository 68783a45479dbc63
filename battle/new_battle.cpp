// "Новая игра": the battle back in its starting state at any moment; the
// kept choices in use stay, as start() shows them.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::newBattle()
{
    // a fanfare or a burst of the old battle would play on into the new one
    form.stopSounds();
    start();
}

} // namespace battle
