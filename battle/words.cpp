// The words that stand on the screen from the start: the window's caption,
// the menus, the figures' hints, the names a screen reader gives the
// controls, the weapon line, the speed panel, the credits and the hint after
// the fall, and the pictures with words. Put here once, in the player's
// language (words.h); then every word play has put up (the readout, the
// report, a cry or a shout, the banner and its record lines) said again.
#include "battle/words.h"

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/enemy_turn.h"
#include "battle/kept_choices.h"
#include "battle/level_texts.h"
#include "battle/statistics.h"
#include "battle/weapons.h"
#include "forms/picture.h"

namespace battle {

void BattleScreen::sayWords()
{
    showPicturesWithWords([](const std::string& path) { return forms::Picture::load(path); });
    form.caption = said(QT_TRANSLATE_NOOP("battle", "КРОМБАТ"));
    MenuItems& m = menuItems_;
    auto menuCaption = [](forms::MenuItem* item, const char* caption) { item->caption = said(caption); };
    menuCaption(m.game, QT_TRANSLATE_NOOP("battle", "Игра"));
    menuCaption(m.newBattle, QT_TRANSLATE_NOOP("battle", "Новая игра"));
    menuCaption(m.exit, QT_TRANSLATE_NOOP("battle", "Выход"));
    menuCaption(m.creditsMenu, QT_TRANSLATE_NOOP("battle", "Авторы"));
    menuCaption(m.credits, QT_TRANSLATE_NOOP("battle", "Авторы"));
    menuCaption(m.options, QT_TRANSLATE_NOOP("battle", "Опции"));
    menuCaption(m.speed, QT_TRANSLATE_NOOP("battle", "Скорость"));
    for (const KeptChoice& row : keptChoices())
        if (row.mark)
            menuCaption(&m.onOff(row.choice), row.caption);
    menuCaption(m.sizeMenu, QT_TRANSLATE_NOOP("battle", "Масштаб"));
    menuCaption(m.sizes[0], QT_TRANSLATE_NOOP("battle", "1x"));
    menuCaption(m.sizes[1], QT_TRANSLATE_NOOP("battle", "1.5x"));
    menuCaption(m.sizes[2], QT_TRANSLATE_NOOP("battle", "2x"));
    menuCaption(m.sizes[3], QT_TRANSLATE_NOOP("battle", "3x"));
    menuCaption(m.languageMenu, QT_TRANSLATE_NOOP("battle", "Язык"));
    menuCaption(m.languages[0], QT_TRANSLATE_NOOP("battle", "Как в системе"));
    // a language is named in itself, whatever the game speaks
    menuCaption(m.languages[1], QT_TRANSLATE_NOOP("battle", "Русский"));
    menuCaption(m.languages[2], QT_TRANSLATE_NOOP("battle", "English"));
    m.statistics->caption = texts::statisticsTitle();
    menuCaption(m.watchAgain, QT_TRANSLATE_NOOP("battle", "Посмотреть битву снова"));
    m.difficultyMenu->caption = texts::difficultyTitle();
    for (std::size_t i = 0; i < std::size(difficulties); ++i)
        m.levels[i]->caption = texts::levelName(difficulties[i]);

    lizard.hint = said(QT_TRANSLATE_NOOP("battle", "Злой Ванамингос"));
    mudokop.hint = said(QT_TRANSLATE_NOOP("battle", "Mudokop"));
    clawBeast.hint = said(QT_TRANSLATE_NOOP("battle", "Очень злой Смертокогт"));
    player.hint = said(QT_TRANSLATE_NOOP("battle", "ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!"));
    plasmaGunIcon.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Плазменная пушка"));
    minigunIcon.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Минипушка Авенжер"));
    endTurn.accessibleName = said(QT_TRANSLATE_NOOP("battle", "ХОД"));
    arrowLeft.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Шаг влево"));
    arrowUp.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Шаг вверх"));
    arrowRight.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Шаг вправо"));
    arrowDown.accessibleName = said(QT_TRANSLATE_NOOP("battle", "Шаг вниз"));

    weaponModeLabel.setCaption(said(weaponInHand().caption));
    creditsLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "КРОМБАТ. Пошаговая битва с Мудокопом. Программирование, "
                                                             "рисунки и тесты: команда разработчиков КРОМБАТа.")));
    const std::string speedRange = said(QT_TRANSLATE_NOOP("battle", "(От 0 до 200)"));
    speedRangeLabel.setCaption(speedRange);
    customSpeedEdit.accessibleName = speedRange; // the box is what the range is of
    slowButton.caption = said(QT_TRANSLATE_NOOP("battle", "Медленно"));
    normalButton.caption = said(QT_TRANSLATE_NOOP("battle", "Нормально"));
    fastButton.caption = said(QT_TRANSLATE_NOOP("battle", "Быстро"));
    doneButton.caption = said(QT_TRANSLATE_NOOP("battle", "Готово"));
    newBattleHintLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "Ctrl+N — новая битва")));

    // and what play has put up since, from what the battle knows, never from the captions
    sayCondition();
    sayReport();
    sayCry();
    sayShout(*this);
    sayOutcome();
    recordOfBattles_->sayLines();
}

} // namespace battle
