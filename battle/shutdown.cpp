// Leaving the game: "Выход" and the end-of-game countdown close the window.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onExitClick() { form.close(); }
void BattleScreen::onGameOverTimer() { form.close(); }

} // namespace battle
