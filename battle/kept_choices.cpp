// The table of the kept choices: the speed, "Звук", "Сложность", "Язык",
// "Закрывать окно после битвы" and "Масштаб".
#include "battle/kept_choices.h"

#include <QString>

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/language_option.h"
#include "battle/window_size.h"
#include "battle/words.h"

namespace battle {

namespace {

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
    for (const SpeedOfButton& b : speedButtons)
        if (speed == b.speed)
            into.speedChosenWith = b.button;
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

// An on/off choice: a check item under "Опции", its words "true" and "false".
KeptChoice onOff(Choice choice, const char* key, Takes effect, bool Setup::*mark, const char* caption,
                 const char* itemName, std::function<void(BattleScreen&)> alsoShow = {},
                 std::function<void(BattleScreen&)> turned = {})
{
    return {.choice = choice,
            .key = key,
            .effect = effect,
            .word = [mark](const Setup& s) { return markWord(s.*mark); },
            .read = [mark](const std::string& word, Setup& into) { return readMark(word, into.*mark); },
            .show =
                [choice, mark, alsoShow](BattleScreen& screen) {
                    screen.menuItems().onOff(choice).checked = screen.setup().*mark;
                    if (alsoShow)
                        alsoShow(screen);
                },
            .mark = mark,
            .caption = caption,
            .itemName = itemName,
            .turned = std::move(turned)};
}

const std::vector<KeptChoice> choices = {
    {.choice = Choice::Speed,
     .key = "speed",
     .effect = Takes::AtOnce, // the next frame of any animation is timed by it
     .word = [](const Setup& s) { return std::to_string(s.speed); },
     .read = readSpeed,
     .show = [](BattleScreen& screen) { screen.speedButton(screen.speedChosenWith).setChecked(true); }},
    onOff(
        Choice::Sound, "sound", Takes::AtOnce, &Setup::soundOn, QT_TRANSLATE_NOOP("battle", "Звук"), "soundOption",
        [](BattleScreen& screen) { screen.form.soundOn = screen.soundOn; },
        // off is silence at once, not once what plays has died away
        [](BattleScreen& screen) {
            if (!screen.soundOn)
                screen.form.stopSounds();
        }),
    {.choice = Choice::Difficulty,
     .key = "difficulty",
     .effect = Takes::FromNextBattle, // the battle under way keeps its Mudokop
     .word = [](const Setup& s) { return difficultyWord(s.difficulty); },
     .read = readDifficulty,
     .show =
         [](BattleScreen& screen) {
             for (std::size_t i = 0; i < std::size(difficulties); ++i)
                 screen.menuItems().levels[i]->checked = difficulties[i] == screen.difficulty;
         }},
    {.choice = Choice::Language,
     .key = "language",
     .effect = Takes::AtOnce, // the menus, the panel and every word put from now on
     .word = [](const Setup& s) { return std::string(languageWord(s.language)); },
     .read = readLanguage,
     .show = [](BattleScreen& screen) { screen.speakLanguage(); }},
    // read when the countdown after a fall ends (shutdown.cpp)
    onOff(Choice::CloseAfterBattle, "closeAfterBattle", Takes::AtOnce, &Setup::closeAfterBattle,
          QT_TRANSLATE_NOOP("battle", "Закрывать окно после битвы"), "closeAfterBattleOption"),
    {.choice = Choice::WindowSize,
     .key = "size",
     .effect = Takes::AtOnce, // the window grows or shrinks as soon as it is chosen
     .word = windowSizeWord,
     .read = readWindowSize,
     .show = showWindowSize},
};

} // namespace

const std::vector<KeptChoice>& keptChoices() { return choices; }

const KeptChoice& keptChoice(Choice choice) { return choices.at(static_cast<std::size_t>(choice)); }

const char* keyOf(Choice choice) { return keptChoice(choice).key; }

KeptWords keptWords(const Setup& setup)
{
    KeptWords words;
    for (const KeptChoice& choice : choices)
        words[choice.key] = choice.word(setup);
    return words;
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

void BattleScreen::turnOver(Choice choice)
{
    const KeptChoice& row = keptChoice(choice);
    // the setup holds the value; the menu's mark only shows it
    Setup& in = row.effect == Takes::AtOnce ? setup() : nextBattle();
    in.*row.mark = !(in.*row.mark);
    if (row.turned)
        row.turned(*this);
    chosen(choice);
}

void BattleScreen::chosen(Choice choice)
{
    const KeptChoice& row = keptChoice(choice);
    const bool atOnce = row.effect == Takes::AtOnce;
    if (atOnce)
        row.show(*this);
    tell(event::ChoiceMade{choice, row.word(atOnce ? setup() : nextBattle_)});
}

} // namespace battle
