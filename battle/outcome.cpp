// The outcome over the field: who won, and how to play again, shown from
// the fall until the window closes (or a new battle takes it away).
#include "battle/battle_screen.h"
#include "battle/play_words.h"
#include "battle/words.h"

namespace battle {

void BattleScreen::showOutcome(bool won)
{
    shown.won = won;
    sayOutcome();
    for (Label* part : {&outcomeBorder, &outcomeLabel, &newBattleHintLabel})
        part->setVisible(true);
}

void BattleScreen::sayOutcome()
{
    if (!figureFallen) // no banner yet
        return;
    outcomeLabel.setCaption(outcomeWords(shown.won));
}

std::string outcomeWords(bool won)
{
    return said(won ? QT_TRANSLATE_NOOP("battle", "Победа!") : QT_TRANSLATE_NOOP("battle", "Поражение"));
}

} // namespace battle
