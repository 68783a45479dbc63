// What a battle starts from besides its starting values: the player's kept
// choices, each at its first run's value (their rows: kept_choices.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace battle {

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
    // "Масштаб": how many times larger the window is drawn, in hundredths
    // (100, 150, 200 or 300)
    int windowSize = 100;

    bool operator==(const Setup&) const = default;
};

// When a choice the player makes takes effect.
enum class Takes { AtOnce, FromNextBattle };

// Each kept choice, by which its row is reached (the table's order).
enum class Choice { Speed, Sound, Difficulty, Language, CloseAfterBattle, WindowSize };

// Kept choices as the settings file holds them: words by key. What the
// player's files need of the choices' rows (kept_choices.cpp):
using KeptWords = std::map<std::string, std::string>;
// a choice's key in the file ("speed");
const char* keyOf(Choice choice);
// every choice of a setup as its word, by key;
KeptWords keptWords(const Setup& setup);
// every word that is a value of its choice put into a setup, and those
// words alone given back (a word that is not sound, or of no choice, is left out).
KeptWords readKept(const KeptWords& words, Setup& into);

} // namespace battle
