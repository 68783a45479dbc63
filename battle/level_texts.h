// Every text a player reads about the levels, in
// one place for the translators.
#pragma once

#include <cstdint>
#include <string>

#include "battle/kept_choices.h"

namespace battle::texts {

// "Сложность", the submenu's title.
std::string difficultyTitle();
// A level's name in the menu: "Лёгкая", "Обычная", "Трудная".
std::string levelName(Difficulty level);
// The message screen's line when a level is chosen: it is the next battle's
// unless it is the one in use already.
std::string levelChosenNote(Difficulty level, bool fromNextBattle);

} // namespace battle::texts
