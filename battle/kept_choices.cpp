// The table of the kept choices: the speed, "Звук", "Сложность", "Язык",
// "Закрывать окно после битвы" and "Масштаб".
#include "battle/kept_choices.h"

#include <stdexcept>

#include <QString>

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/language_option.h"
#include "battle/window_size.h"

namespace battle {

namespace {

forms::RadioButton& buttonOf(BattleScreen& screen, SpeedButton button)
{
    switch (button) {
    case SpeedButton::Slow: return screen.slowButton;
    case SpeedButton::Fast: return screen.fastButton;
    case SpeedButton::Normal: break;
    }
    return screen.normalButton;
}

// A speed from the file: a whole number from 1 to 200 in decimal, as the
// panel applies them. The speed of a button selects it; a typed one leaves
// the selection as it is.
bool readSpeed(const std::string& word, Setup& into)
{
    bool whole = false;
    const int speed = QString::fromStdString(word).toInt(&whole, 10);
    if (!whole || speed < 1 || speed > 200)
        return false;
    into.speed = speed;
    if (speed == 10)
        into.speedChosenWith = SpeedButton::Fast;
    else if (speed == 100)
        into.speedChosenWith = SpeedButton::Normal;
    else if (speed == 200)
        into.speedChosenWith = SpeedButton::Slow;
    return true;
}

// A check mark's words: "true" or "false", and nothing else is one.
bool readMark(const std::string& word, bool& into)
{
    if (word != "true" && word != "false")
        return false;
    into = word == "true";
    return true;
}
std::string markWord(bool checked) { return checked ? "true" : "false"; }

// A level by its word; any other word is no level.
bool readDifficulty(const std::string& word, Setup& into)
{
    for (const Difficulty level : difficulties)
        if (word == difficultyWord(level)) {
            into.difficulty = level;
            return true;
        }
    return false;
}

const std::vector<KeptChoice> choices = {
    {.key = "speed",
     .effect = Takes::AtOnce, // the next frame of any animation is timed by it
     .word = [](const Setup& s) { return std::to_string(s.speed); },
     .read = readSpeed,
     .show = [](BattleScreen& screen) { buttonOf(screen, screen.speedChosenWith).setChecked(true); }},
    {.key = "sound",
     .effect = Takes::AtOnce,
     .word = [](const Setup& s) { return markWord(s.soundOn); },
     .read = [](const std::string& word, Setup& into) { return readMark(word, into.soundOn); },
     .show =
         [](BattleScreen& screen) {
             screen.form.soundOn = screen.soundOn;
             screen.form.findMenuItem("soundOption")->checked = screen.soundOn;
         }},
    {.key = "difficulty",
     .effect = Takes::FromNextBattle, // the battle under way keeps its Mudokop
     .word = [](const Setup& s) { return difficultyWord(s.difficulty); },
     .read = readDifficulty,
     .show =
         [](BattleScreen& screen) {
             for (forms::MenuItem* item : screen.form.menuGroup("difficulty"))
                 item->checked = item->name == difficultyWord(screen.difficulty) + "Item";
         }},
    {.key = "language",
     .effect = Takes::AtOnce, // the menus, the panel and every word put from now on
     .word = [](const Setup& s) { return std::string(languageWord(s.language)); },
     .read = readLanguage,
     .show = [](BattleScreen& screen) { screen.speakLanguage(); }},
    {.key = "closeAfterBattle",
     .effect = Takes::AtOnce, // read when the countdown after a fall ends (shutdown.cpp)
     .word = [](const Setup& s) { return markWord(s.closeAfterBattle); },
     .read = [](const std::string& word, Setup& into) { return readMark(word, into.closeAfterBattle); },
     .show =
         [](BattleScreen& screen) {
             screen.form.findMenuItem("closeAfterBattleOption")->checked = screen.closeAfterBattle;
         }},
    {.key = "size",
     .effect = Takes::AtOnce, // the window grows or shrinks as soon as it is chosen
     .word = windowSizeWord,
     .read = readWindowSize,
     .show = showWindowSize},
};

} // namespace

const std::vector<KeptChoice>& keptChoices() { return choices; }

const KeptChoice& keptChoice(const std::string& key)
{
    for (const KeptChoice& choice : choices)
        if (choice.key == key)
            return choice;
    throw std::logic_error("no kept choice " + key);
}

KeptWords readKept(const KeptWords& words, Setup& into)
{
    KeptWords taken;
    for (const KeptChoice& choice : choices)
        if (const auto word = words.find(choice.key); word != words.end() && choice.read(word->second, into))
            taken.insert(*word);
    return taken;
}

void BattleScreen::startFrom(const Setup& kept)
{
    setup() = nextBattle_ = kept;
    for (const KeptChoice& choice : keptChoices())
        choice.show(*this);
}

void BattleScreen::chosen(const KeptChoice& choice)
{
    const bool atOnce = choice.effect == Takes::AtOnce;
    if (atOnce)
        choice.show(*this);
    if (onChoiceKept)
        onChoiceKept(choice, choice.word(atOnce ? setup() : nextBattle_));
}

} // namespace battle
