// The battle's menu: "Игра", "Авторы" and "Опции", made once; the battle
// reaches each item through its handle (MenuItems), never by its name, which
// is the front end's and the tests'.
#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/kept_choices.h"
#include "battle/language_option.h"
#include "battle/window_size.h"

namespace battle {

void BattleScreen::buildMenu()
{
    std::vector<forms::MenuItem> options{{"speedItem", "", [this] { onSpeedClick(); }, {}}, difficultyMenu(*this)};
    // an on/off choice's check item is made from its row, in the table's order
    for (const KeptChoice& row : keptChoices())
        if (row.mark)
            options.push_back({.name = row.itemName,
                               .caption = {}, // words.cpp
                               .onClick = [this, choice = row.choice] { turnOver(choice); },
                               .items = {},
                               .whileReporting = false,
                               .checkable = true,
                               .checked = setup().*row.mark});
    options.push_back(windowSizeOption(*this));
    options.push_back(languageOption(*this));
    form.menu = {
        {"gameMenu",
         "",
         {},
         {{.name = "newBattleItem",
           .caption = "",
           .onClick = [this] { newBattle(); },
           .items = {},
           .shortcut = "Ctrl+N"},
          {"statisticsItem", "", [this] { onStatisticsClick(); }, {}},
          {"watchAgainItem", "", [this] { watchAgain(); }, {}},
          {"exitItem", "", [this] { onExitClick(); }, {}, true}}},
        {"creditsMenu", "", {}, {{"creditsItem", "", [this] { onCreditsClick(); }, {}}}},
        {"optionsMenu", "", {}, std::move(options)},
    };

    // the handles, by place: the menu does not change after this
    MenuItems& m = menuItems_;
    m.game = &form.menu[0];
    m.newBattle = &m.game->items[0];
    m.statistics = &m.game->items[1];
    m.watchAgain = &m.game->items[2];
    m.exit = &m.game->items[3];
    // windows of their own, and leaving: a battle's tape passes them by
    for (forms::MenuItem* outside : {m.statistics, m.watchAgain, m.exit})
        outside->outsideTheForm = true;
    m.creditsMenu = &form.menu[1];
    m.credits = &m.creditsMenu->items[0];
    m.options = &form.menu[2];
    m.speed = &m.options->items[0];
    m.difficultyMenu = &m.options->items[1];
    for (std::size_t i = 0; i < m.levels.size(); ++i)
        m.levels[i] = &m.difficultyMenu->items[i];
    std::size_t next = 2;
    for (const KeptChoice& row : keptChoices())
        if (row.mark)
            m.onOffs[row.choice] = &m.options->items[next++];
    m.sizeMenu = &m.options->items[next];
    for (std::size_t i = 0; i < m.sizes.size(); ++i)
        m.sizes[i] = &m.sizeMenu->items[i];
    m.languageMenu = &m.options->items[next + 1];
    for (std::size_t i = 0; i < m.languages.size(); ++i)
        m.languages[i] = &m.languageMenu->items[i];
}

} // namespace battle
