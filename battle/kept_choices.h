// The choices a player keeps from battle to battle and from run to run, each
// described once: its key and words in the settings file, its value at the
// first run, how it shows in a battle and when a choice made takes effect.
// The desktop reads and writes the words; what they mean is the battle's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace battle {

class BattleScreen;

// "Язык": the player's list of languages (Russian where it comes before
// English, else English), or one chosen.
enum class Language { System, Russian, English };

// The radio buttons of the speed panel.
enum class SpeedButton { Slow, Normal, Fast };

// Which speed each radio button of the speed panel gives.
struct SpeedOfButton {
    SpeedButton button;
    std::int32_t speed;
};
constexpr SpeedOfButton speedButtons[] = {
    {SpeedButton::Fast, 10}, {SpeedButton::Normal, 100}, {SpeedButton::Slow, 200}};

// "Сложность": how hard Mudokop is to fell (difficulty.cpp).
enum class Difficulty { Easy, Normal, Hard };

// What a battle starts from besides its starting values: every kept choice,
// at its value for a player who has chosen nothing yet.
struct Setup {
    // "Скорость": milliseconds added to each animation frame
    std::int32_t speed = 100;
    // the button the speed was chosen with; a typed speed keeps the button
    // it was typed over (within a run: the file holds the speed alone)
    SpeedButton speedChosenWith = SpeedButton::Normal;
    // "Звук": the battle's sounds are heard
    bool soundOn = true;
    // "Сложность": the level of the battle; a choice waits for the next battle
    Difficulty difficulty = Difficulty::Normal;
    // "Язык": the language the game speaks
    Language language = Language::System;
    // "Закрывать окно после битвы": the window closes 3 s after a fall;
    // off, the outcome stays until a new battle or leaving
    bool closeAfterBattle = true;

    bool operator==(const Setup&) const = default;
};

// When a choice the player makes takes effect.
enum class Takes { AtOnce, FromNextBattle };

// Each kept choice, by which its row is reached (the table's order).
enum class Choice { Speed, Sound, Difficulty, Language, CloseAfterBattle };

struct KeptChoice {
    Choice choice;
    const char* key; // in the settings file
    Takes effect;
    // Its value in a setup as its word in the file.
    std::function<std::string(const Setup& setup)> word;
    // A word of the file put into a setup; false, the setup as it was, for
    // a word that is none of its values.
    std::function<bool(const std::string& word, Setup& into)> read;
    // Shows the value in use where the player sees it (a radio button, a
    // menu mark) and hands it to the form; every battle starts so.
    std::function<void(BattleScreen& screen)> show;
    // An on/off choice: a check item under "Опции" made from this row, its
    // value in the setup (its words "true" and "false") and its caption;
    // every such item turns over through one handler (BattleScreen::turnOver).
    bool Setup::*mark = nullptr;
    const char* caption = nullptr;  // marked for translation
    const char* itemName = nullptr; // the menu item's name, for the front end
    // What turning it over does besides showing it (the sound cut short).
    std::function<void(BattleScreen& screen)> turned = {};
};

// Every kept choice of the game, in the order of Choice.
const std::vector<KeptChoice>& keptChoices();
const KeptChoice& keptChoice(Choice choice);

// Kept choices as the settings file holds them: words by key.
using KeptWords = std::map<std::string, std::string>;

// Puts into a setup every word that is a value of its choice; gives those
// words alone (a word that is not sound, or of no choice, is left out).
KeptWords readKept(const KeptWords& words, Setup& into);

} // namespace battle
