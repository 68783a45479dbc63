// The outcome over the field: who won, and how to play again, shown from
// the fall until the window closes (or a new battle takes it away).
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::showOutcome(bool won)
{
    outcomeLabel.setCaption(won ? "Победа!" : "Поражение");
    for (Label* part : {&outcomeBorder, &outcomeLabel, &newBattleHintLabel})
        part->setVisible(true);
}

} // namespace battle
