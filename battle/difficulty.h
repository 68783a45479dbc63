// "Опции" → "Сложность": three levels, a menu group kept from run to run.
// A level sets Mudokop's numbers and whether the own figure fires from any
// distance; a level chosen during a battle is the next battle's (Ctrl+N or
// the next start).
#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_values.h"
#include "battle/setup.h"
#include "forms/form.h"

namespace battle {

class BattleScreen;

// Every level, easiest first, as the menu lists them.
constexpr Difficulty difficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// What a level makes of a battle; what it leaves is as the battle's values
// have it by default ("Обычная" leaves everything).
struct LevelRules {
    MudokopValues mudokop = BattleValues{}.enemy;
    bool ownFigureFiresFromAnywhere = BattleValues{}.ownFigureFiresFromAnywhere;
};
LevelRules levelRules(Difficulty level);

// The level's word in the settings file and in the record ("easy", "normal", "hard").
std::string difficultyWord(Difficulty level);

// The submenu "Сложность": one radio item a level, the level in use marked.
forms::MenuItem difficultyMenu(BattleScreen& screen);

} // namespace battle
