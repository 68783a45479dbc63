// The choices a player keeps from battle to battle and from run to run, each
// described once: its key and words in the settings file, its value at the
// first run, how it shows in a battle and when a choice made takes effect.
// The desktop reads and writes the words; what they mean is the battle's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/setup.h"

namespace battle {

class BattleScreen;

struct KeptChoice {
    Choice choice;
    const char* key; // in the settings file
    Takes effect;
    // Its value in a setup as its word in the file.
    std::function<std::string(const Setup& setup)> word;
    // A word of the file put into a setup; false, the setup as it was, for
    // a word that is none of its values.
    std::function<bool(const std::string& word, Setup& into)> read;
    // Shows the value in use where the player sees it (a radio button, a
    // menu mark) and hands it to the form; every battle starts so.
    std::function<void(BattleScreen& screen)> show;
    // An on/off choice: a check item under "Опции" made from this row, its
    // value in the setup (its words "true" and "false") and its caption;
    // every such item turns over through one handler (BattleScreen::turnOver).
    bool Setup::*mark = nullptr;
    const char* caption = nullptr;  // marked for translation
    const char* itemName = nullptr; // the menu item's name, for the front end
    // What turning it over does besides showing it (the sound cut short).
    std::function<void(BattleScreen& screen)> turned = {};
};

// Every kept choice of the game, in the order of Choice.
const std::vector<KeptChoice>& keptChoices();
const KeptChoice& keptChoice(Choice choice);

} // namespace battle
