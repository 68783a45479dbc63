// The end-turn button's pressed and released looks, read from the picture
// folder in the language spoken.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onEndTurnMouseDown()
{
    loadPicture(endTurn, picWithWords("turnon.gif"));
    tell(event::EndTurnPressed{});
}
void BattleScreen::onEndTurnMouseUp() { loadPicture(endTurn, picWithWords("turnoff.gif")); }

} // namespace battle
