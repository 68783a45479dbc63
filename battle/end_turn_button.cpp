// The end-turn button's pressed and released looks, read from the picture folder.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onEndTurnMouseDown()
{
    loadPicture(endTurn, pic("turnon.gif"));
    form.cue(forms::Sound::EndTurnClick);
}
void BattleScreen::onEndTurnMouseUp() { loadPicture(endTurn, pic("turnoff.gif")); }

} // namespace battle
