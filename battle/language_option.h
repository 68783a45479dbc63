// "Язык" under "Опции": the language the game speaks, one of a group
// ("Как в системе", "Русский", "English"), kept between runs.
#pragma once

#include <string>

#include "battle/setup.h"
#include "forms/form.h"

namespace battle {

class BattleScreen;

// The submenu; the setup's language marks one of its items (kept_choices.cpp).
forms::MenuItem languageOption(BattleScreen& screen);

// The language's word in the settings file, and the language of a word
// (false: no language of the game).
const char* languageWord(Language language);
bool readLanguage(const std::string& word, Setup& into);

} // namespace battle
