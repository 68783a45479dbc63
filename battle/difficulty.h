// "Опции" → "Сложность": three levels, a menu group kept from run to run.
// A level sets Mudokop's starting and full hit points; a level chosen during
// a battle is the next battle's (Ctrl+N or the next start).
#pragma once

#include <cstdint>
#include <string>

#include "battle/kept_choices.h"
#include "forms/form.h"

namespace battle {

class BattleScreen;

// Every level, easiest first, as the menu lists them.
constexpr Difficulty difficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// Mudokop's starting and full hit points at a level ("Обычная": 175, as ever).
std::int32_t mudokopHitPointsAt(Difficulty level);

// The level's word in the settings file and in the record ("easy", "normal", "hard").
std::string difficultyWord(Difficulty level);

// The submenu "Сложность": one radio item a level, the level in use marked.
forms::MenuItem difficultyMenu(BattleScreen& screen);

} // namespace battle
