// "Новая игра": the battle back in its starting state at any moment, with
// the speed last applied (and the button it was chosen with) kept.
#include "battle/battle_screen.h"

namespace battle {

void BattleScreen::onNewBattleClick()
{
    const std::int32_t keptSpeed = speed;
    // a fanfare or a burst of the old battle would play on into the new one
    form.stopSounds();
    start();
    speed = keptSpeed;
    speedChosenWith_->setChecked(true);
}

} // namespace battle
