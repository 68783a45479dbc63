// Keyboard play: a key stands for the player's click on a control and makes
// the same moves as its whole gesture (onto it, press, release), each with
// its own checks, so a key can do nothing a click could not. A held key's
// auto-repeat does nothing; another key's press acts at once, as its click
// would then.
#include "battle/battle_screen.h"

#include <algorithm>

namespace battle {

const std::vector<KeyClick> keyClicks = {
    {'1', KeyMove::TakePlasmaGun}, {'2', KeyMove::TakeMinigun},   // a second 1 is a second click: the other fire mode
    {' ', KeyMove::FireAtMudokop}, {'F', KeyMove::FireAtMudokop}, // the pointer onto him measures the distance first
    {13, KeyMove::EndTurn},        {'E', KeyMove::EndTurn},       // pressed and released, as "ХОД" is by the mouse
};

void BattleScreen::onActionKey(int key, unsigned shift)
{
    // Ctrl and Alt make other keys (Ctrl+N is the menu's)
    if (shift & (forms::CtrlKey | forms::AltKey))
        return;
    if (key == statusKey) { // once a press, as every key
        if (keysTaken.insert(key).second && onStatusAsked)
            onStatusAsked();
        return;
    }
    const auto bound =
        std::find_if(keyClicks.begin(), keyClicks.end(), [key](const KeyClick& k) { return k.key == key; });
    if (bound == keyClicks.end() || keysTaken.contains(key))
        return;
    keysTaken.insert(key); // until this key is released, as for the arrows
    keyMove(bound->move);
}

void BattleScreen::keyMove(KeyMove move)
{
    switch (move) {
    case KeyMove::TakePlasmaGun: takePlasmaGun(); return;
    case KeyMove::TakeMinigun: takeMinigun(); return;
    case KeyMove::FireAtMudokop:
        // in the enemies' turn he takes no pointer: the shot alone is refused
        if (playersTurn)
            measureMudokop();
        fireAtMudokop();
        return;
    case KeyMove::EndTurn:
        // in the enemies' turn "ХОД" takes no press: no pressed look, the move refused
        if (!playersTurn) {
            endPlayersTurn();
            return;
        }
        onEndTurnMouseDown();
        endPlayersTurn();
        onEndTurnMouseUp();
        return;
    }
}

forms::Element& BattleScreen::clickedBy(KeyMove move)
{
    switch (move) {
    case KeyMove::TakePlasmaGun: return plasmaGunIcon;
    case KeyMove::TakeMinigun: return minigunIcon;
    case KeyMove::FireAtMudokop: return mudokop;
    case KeyMove::EndTurn: break;
    }
    return endTurn;
}

} // namespace battle
