// "Масштаб" under "Опции": how many times larger the window is drawn (1x,
// 1.5x, 2x, 3x), one of a group kept between runs. Only the choice is the
// battle's: the front end draws the window at it (forms::Form::windowScale).
#pragma once

#include <string>

#include "battle/setup.h"
#include "forms/form.h"

namespace battle {

class BattleScreen;

// The submenu; the setup's size marks one of its items (kept_choices.cpp).
forms::MenuItem windowSizeOption(BattleScreen& screen);

// The size's word in the settings file ("1x", "1.5x", "2x", "3x"), and the
// size of a word (false: no size of the game).
std::string windowSizeWord(const Setup& setup);
bool readWindowSize(const std::string& word, Setup& into);

// The size in use marked in the menu and handed to the front end.
void showWindowSize(BattleScreen& screen);

} // namespace battle
