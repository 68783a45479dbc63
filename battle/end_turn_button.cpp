// The end-turn button's pressed and released looks, read from the picture folder.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onEndTurnMouseDown()
{
    endTurn.loadFromFile(pic("turnon.gif"));
    form.cue(forms::Sound::EndTurnClick);
}
void BattleScreen::onEndTurnMouseUp() { endTurn.loadFromFile(pic("turnoff.gif")); }

} // namespace battle
