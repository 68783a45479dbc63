// Every text a player reads about the levels and the record of battles, in
// one place for the translators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/setup.h"

namespace battle::texts {

// "Сложность", the submenu's title.
std::string difficultyTitle();
// A level's name in the menu: "Лёгкая", "Обычная", "Трудная".
std::string levelName(Difficulty level);
// The message screen's line when a level is chosen: it is the next battle's
// unless it is the one in use already.
std::string levelChosenNote(Difficulty level, bool fromNextBattle);

// The banner's record line after a win: "Побед подряд: 3", and whether the
// run is the longest yet.
std::string winsInARowLine(std::int32_t wins, bool longestYet);
// After a loss: the level's wins and losses.
std::string tallyLine(std::int32_t won, std::int32_t lost);
// A win in fewer turns than ever: "Лучший результат: 4 хода".
std::string fewestTurnsLine(std::int32_t turns);

// "Статистика": the menu item, the window's title, its table's header and
// an empty cell, its button, the question before a reset and its answers.
std::string statisticsTitle();
std::vector<std::string> statisticsHeader();
std::string noWinYet();
std::string resetRecord();
std::string resetQuestion();
std::string yes();
std::string no();
std::string close();

} // namespace battle::texts
