// Leaving the game: "Выход" closes the window, and so does the end-of-game
// countdown while "Закрывать окно после битвы" is checked.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onExitClick() { form.close(); }

// The countdown always runs its 3 s from the fall, and the choice is read as
// it ends: unchecked within them, the window stays; checked again within
// them, it closes on time, never later than the fall said. Checked once the
// countdown is over, it closes nothing now: the next fall's countdown does.
void BattleScreen::onGameOverTimer()
{
    if (closeAfterBattle)
        form.close();
    else
        gameOverTimer.setInterval(0); // the outcome stays, and nothing ticks while the player reads it
}

} // namespace battle
