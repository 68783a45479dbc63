// Leaving the game: "Выход" closes the window, and so does the end-of-game
// countdown while "Закрывать окно после битвы" is checked.
#include "battle/shutdown.h"

#include "battle/battle_screen.h"

namespace battle {

forms::MenuItem closeAfterBattleOption(BattleScreen& screen)
{
    return {.name = "closeAfterBattleOption",
            .caption = {}, // words.cpp
            .onClick = [&screen] { screen.onCloseAfterBattleClick(); },
            .items = {},
            .whileReporting = false,
            .checkable = true,
            .checked = screen.closeAfterBattle};
}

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

void BattleScreen::onCloseAfterBattleClick()
{
    // the form has turned the mark over already
    closeAfterBattle = form.findMenuItem("closeAfterBattleOption")->checked;
    chosen(keptChoice("closeAfterBattle"));
}

} // namespace battle
