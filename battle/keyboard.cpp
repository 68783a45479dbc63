// Keyboard play: a key stands for the player's click on an element, the
// whole gesture (onto it, press, release) with the click's own rules, so a
// key can do nothing a click could not. A held key's auto-repeat does
// nothing; another key's press acts at once, as its click would then.
#include "battle/battle_screen.h"

#include <algorithm>

namespace battle {

const std::vector<KeyClick> keyClicks = {
    {'1', "plasmaGunIcon"}, {'2', "minigunIcon"}, // a second 1 is a second click: the other fire mode
    {' ', "mudokop"},       {'F', "mudokop"},     // the pointer onto him measures the distance first
    {13, "endTurn"},        {'E', "endTurn"},     // pressed and released, as "ХОД" is by the mouse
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
    forms::Element& target = *form.find(bound->element);
    // a hidden or disabled element takes no click: not the player's turn
    if (!target.visible())
        return;
    if (!target.enabled()) {
        onDisabledControlClick();
        return;
    }
    forms::playClick(target);
}

} // namespace battle
