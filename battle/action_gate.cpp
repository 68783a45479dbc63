// What may happen now: one player's action at a time, and nothing after a
// fall but leaving. Every handler of the player and every enemy timer asks here.
#include "battle/battle_screen.h"

namespace battle {

bool BattleScreen::playerActionRunning() const
{
    for (const Timer* playerTimer : {&walkUpTimer, &walkDownTimer, &walkLeftTimer, &walkRightTimer, &shotTimer})
        if (playerTimer->running())
            return true;
    return false;
}

// Whose turn it is, the controls' Enabled says (and playersTurn for the keys).
bool BattleScreen::playerMayAct() const { return !battleOver() && !playerActionRunning(); }

std::optional<Refusal> BattleScreen::actionRefusal() const
{
    if (!playersTurn)
        return Refusal::EnemiesTurn;
    if (!playerMayAct())
        return Refusal::ActionUnderWay;
    return std::nullopt;
}

// A shot is paid with its weapon; a walk or the enemies' turn leaves the weapon free.
bool BattleScreen::playerMayChangeWeapon() const { return !battleOver() && !shotTimer.running(); }

void BattleScreen::refuse(Refusal why)
{
    if (battleOver())
        return;
    tell(event::MoveRefused{why});
}

// Only the enemies' turn disables the player's controls.
void BattleScreen::onDisabledControlClick()
{
    if (!playersTurn)
        refuse(Refusal::EnemiesTurn);
}

} // namespace battle
