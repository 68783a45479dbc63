// The choices a player keeps from battle to battle and from run to run, each
// described once: its key and words in the settings file, its value at the
// first run, how it shows in a battle and when a choice made takes effect.
// The desktop reads and writes the words; what they mean is the battle's.
#pragma once

#include <cstdint>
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
    // "Масштаб": how many times larger the window is drawn, in hundredths
    // (100, 150, 200 or 300)
    int windowSize = 100;

    bool operator==(const Setup&) const = default;
};

// When a choice the player makes takes effect.
enum class Takes { AtOnce, FromNextBattle };

struct KeptChoice {
    const char* key; // in the settings file
    Takes effect;
    // Its value in a setup as its word in the file.
    std::string (*word)(const Setup& setup);
    // A word of the file put into a setup; false, the setup as it was, for
    // a word that is none of its values.
    bool (*read)(const std::string& word, Setup& into);
    // Shows the value in use where the player sees it (a radio button, a
    // menu mark) and hands it to the form; every battle starts so.
    void (*show)(BattleScreen& screen);
};

// Every kept choice of the game.
const std::vector<KeptChoice>& keptChoices();
// The one of that key (a key no choice has is a programming error).
const KeptChoice& keptChoice(const std::string& key);

// Kept choices as the settings file holds them: words by key.
using KeptWords = std::map<std::string, std::string>;

// Puts into a setup every word that is a value of its choice; gives those
// words alone (a word that is not sound, or of no choice, is left out).
KeptWords readKept(const KeptWords& words, Setup& into);

} // namespace battle
