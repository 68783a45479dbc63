#include "battle/difficulty.h"

#include "battle/battle_screen.h"
#include "battle/level_texts.h"

namespace battle {

// Every number a level changes is here. Each was tuned with the simulated
// players of tests/levels/ (README, "Сложность"): the plain player of
// "Лёгкая" wins, and "Трудная" is won by keeping out of Mudokop's reach.
LevelRules levelRules(Difficulty level)
{
    LevelRules rules;
    switch (level) {
    case Difficulty::Easy: rules.mudokop.hitPoints = rules.mudokop.fullHitPoints = 120; break;
    case Difficulty::Hard:
        // tougher, a step farther a turn and harder hitting; his reach and shot as ever
        rules.mudokop.hitPoints = rules.mudokop.fullHitPoints = 280;
        rules.mudokop.actionPoints = 8;
        rules.mudokop.damage = {45, 89};
        rules.ownFigureFiresFromAnywhere = false;
        break;
    case Difficulty::Normal: break;
    }
    return rules;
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
                              .onClick = [&screen, level] { screen.chooseDifficulty(level); },
                              .items = {},
                              .whileReporting = false,
                              .checkable = true,
                              .checked = level == screen.difficulty,
                              .shortcut = {},
                              .group = "difficulty"});
    return menu;
}

void BattleScreen::chooseDifficulty(Difficulty level)
{
    // the battle under way keeps its Mudokop: the level is the next battle's
    nextBattle().difficulty = level;
    report({.kind = Report::Kind::LevelChosen, .level = level, .fromNextBattle = level != difficulty});
    chosen(Choice::Difficulty);
}

} // namespace battle
