#include "battle/language_option.h"

#include "battle/battle_screen.h"

namespace battle {

namespace {
struct LanguageItem {
    Language language;
    const char* item; // its name in the menu
    const char* word; // in the settings file
};
constexpr LanguageItem languageItems[] = {
    {Language::System, "systemLanguageItem", "system"},
    {Language::Russian, "russianItem", "ru"},
    {Language::English, "englishItem", "en"},
};
} // namespace

forms::MenuItem languageOption(BattleScreen& screen)
{
    forms::MenuItem menu{.name = "languageMenu", .caption = {}, .onClick = {}, .items = {}};
    for (const LanguageItem& l : languageItems)
        menu.items.push_back({.name = l.item,
                              .caption = {}, // words.cpp
                              .onClick = [&screen, language = l.language] { screen.chooseLanguage(language); },
                              .items = {},
                              .group = "language"});
    return menu;
}

const char* languageWord(Language language)
{
    for (const LanguageItem& l : languageItems)
        if (l.language == language)
            return l.word;
    // Reached only by a value that has no row in the table.
    return "system";
}

bool readLanguage(const std::string& word, Setup& into)
{
    for (const LanguageItem& l : languageItems)
        if (word == l.word) {
            into.language = l.language;
            return true;
        }
    return false;
}

void BattleScreen::chooseLanguage(Language chosenLanguage)
{
    language = chosenLanguage;
    chosen(Choice::Language);
}

void BattleScreen::speakLanguage()
{
    for (std::size_t i = 0; i < std::size(languageItems); ++i)
        menuItems_.languages.at(i)->checked = languageItems[i].language == language;
    // the front end installs the catalogue; every word standing is then put again
    if (onLanguage)
        onLanguage(language);
    sayWords();
}

} // namespace battle
