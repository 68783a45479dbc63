#include "battle/window_size.h"

#include "battle/battle_screen.h"

namespace battle {

namespace {
struct SizeItem {
    int percent;
    const char* item; // its name in the menu
    const char* word; // in the settings file, and the item's caption
};
constexpr SizeItem sizeItems[] = {
    {100, "size1Item", "1x"},
    {150, "size15Item", "1.5x"},
    {200, "size2Item", "2x"},
    {300, "size3Item", "3x"},
};
} // namespace

forms::MenuItem windowSizeOption(BattleScreen& screen)
{
    forms::MenuItem menu{.name = "sizeMenu", .caption = {}, .onClick = {}, .items = {}};
    for (const SizeItem& s : sizeItems)
        menu.items.push_back({.name = s.item,
                              .caption = {}, // words.cpp
                              .onClick = [&screen, percent = s.percent] { screen.chooseWindowSize(percent); },
                              .items = {},
                              .whileReporting = false,
                              .checkable = true,
                              .checked = s.percent == screen.windowSize,
                              // the size the window was made in, whatever size it has now
                              .shortcut = s.percent == 100 ? "Ctrl+0" : "",
                              .group = "windowSize",
                              .windowScale = s.percent / 100.0});
    return menu;
}

std::string windowSizeWord(const Setup& setup)
{
    for (const SizeItem& s : sizeItems)
        if (s.percent == setup.windowSize)
            return s.word;
    return "1x";
}

bool readWindowSize(const std::string& word, Setup& into)
{
    for (const SizeItem& s : sizeItems)
        if (word == s.word) {
            into.windowSize = s.percent;
            return true;
        }
    return false;
}

void showWindowSize(BattleScreen& screen)
{
    for (std::size_t i = 0; i < std::size(sizeItems); ++i)
        screen.menuItems().sizes.at(i)->checked = sizeItems[i].percent == screen.windowSize;
    screen.form.windowScale = screen.windowSize / 100.0;
}

void BattleScreen::chooseWindowSize(int percent)
{
    windowSize = percent;
    chosen(Choice::WindowSize);
}

} // namespace battle
