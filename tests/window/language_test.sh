#!/usr/bin/env bash
# The game in the player's language, read off its menus by their accessible
# names as a screen reader would.
#   language_test.sh en|de|ru|switch <krombat> <artifacts folder>
# en, de, ru: started with LANG=en_US.UTF-8, de_DE.UTF-8 (no catalogue:
# English) or ru_RU.UTF-8, the window's title and menus are in that language.
# switch: started in Russian, "Опции" → "Язык" → "English" turns the menus
# and the title English at once.
scenario=$1 program=$2 artifacts=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
unset LANGUAGE LC_ALL LC_MESSAGES

# the game's LANG alone: the tools keep the test's (a locale not installed
# would leave xdotool unable to read a window's name in Cyrillic)
case $scenario in
en) lang=en_US.UTF-8 ;;
de) lang=de_DE.UTF-8 ;;
ru | switch) lang=ru_RU.UTF-8 ;;
*) fail "no scenario $scenario" ;;
esac
# the name X reads from WM_NAME is mangled where the locale of LANG is not
# installed: the window is found by any name, its title read as UTF-8 below
window_name='.+'
title() { xprop -id "$window" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/'; }

start_display
start_game env LANG=$lang "$program"
find_window
expected_title=Krombat
[[ $scenario == ru || $scenario == switch ]] && expected_title=КРОМБАТ
[[ $(title) == "$expected_title" ]] || fail "the window is called '$(title)', not $expected_title"

# menus: a title of the bar, then an item of its menu
menus_read() { # menus_read TITLE ITEM ...: each title opens and shows its item
    while (($#)); do
        click_named "menu item" "$1"
        a11y where --wait 15 "menu item" "$1" "menu item" "$2" >/dev/null ||
            fail "the menu \"$1\" shows no \"$2\" ($(a11y tree 2>&1 | tr '\n' ';'))"
        xdotool key Escape
        shift 2
    done
}
if [[ $scenario == ru || $scenario == switch ]]; then
    menus_read "Игра" "Новая игра" "Опции" "Звук" "Справка" "Как играть"
else
    menus_read "Game" "New game" "Options" "Sound" "Help" "How to play"
fi
screenshot start

if [[ $scenario == switch ]]; then
    click_named "menu item" "Опции"
    click_named "menu item" "Опции" "menu item" "Язык"
    click_named "menu item" "Язык" "menu item" "English"
    for _ in $(seq 100); do [[ $(title) == Krombat ]] && break; sleep 0.1; done
    [[ $(title) == Krombat ]] || fail "the window is called '$(title)' after choosing English"
    menus_read "Game" "New game" "Options" "Language" "Help" "How to play"
    screenshot english
fi

kill "$game_pid"
echo "ok: $scenario"
