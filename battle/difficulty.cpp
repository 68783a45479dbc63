#include "battle/difficulty.h"

#include "battle/battle_screen.h"
#include "battle/level_texts.h"

namespace battle {

std::int32_t mudokopHitPointsAt(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return 120;
    case Difficulty::Hard: return 230;
    case Difficulty::Normal: break;
    }
    return 175;
}

std::string difficultyWord(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Hard: return "hard";
    case Difficulty::Normal: break;
    }
    return "normal";
}

forms::MenuItem difficultyMenu(BattleScreen& screen)
{
    forms::MenuItem menu{.name = "difficultyMenu", .caption = texts::difficultyTitle(), .onClick = {}, .items = {}};
    for (const Difficulty level : difficulties)
        menu.items.push_back({.name = difficultyWord(level) + "Item",
                              .caption = texts::levelName(level),
                              .onClick = [&screen, level] { screen.onDifficultyClick(level); },
                              .items = {},
                              .whileReporting = false,
                              .checkable = true,
                              .checked = level == screen.difficulty,
                              .shortcut = {},
                              .group = "difficulty"});
    return menu;
}

void BattleScreen::onDifficultyClick(Difficulty level)
{
    // the battle under way keeps its Mudokop: the level is the next battle's
    nextBattle().difficulty = level;
    shown.report = {.kind = Report::Kind::LevelChosen, .level = level, .fromNextBattle = level != difficulty};
    sayReport();
    chosen(keptChoice("difficulty"));
}

} // namespace battle
