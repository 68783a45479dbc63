#!/usr/bin/env bash
# The game in the player's language, read off its menus by their accessible
# names as a screen reader would.
#   language_test.sh en|de|ru|switch <krombat> <artifacts folder>
# en, de, ru: started with LANG=en_US.UTF-8, de_DE.UTF-8 (no catalogue:
# English) or ru_RU.UTF-8, the window's title and menus are in that language.
# switch: started in Russian, "Опции" → "Язык" → "English" turns the menus
# and the title English at once, and "Статистика", opened before, opens as
# "Statistics".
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

# a window of the game's own, found by its title as the window system shows it
# (Qt adds the game's name: "Statistics — Krombat"); read as UTF-8 whatever
# the tools' locale, as the title above
shown_window() {
    local id name
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        [[ $name == "$1" || $name == "$1 — "* ]] && { echo "$id"; return; }
    done
}
statistics_shown() { # statistics_shown GAME STATISTICS TITLE: opened from the menu, called TITLE, closed
    click_named "menu item" "$1"
    click_named "menu item" "$1" "menu item" "$2"
    for _ in $(seq 300); do [[ -n $(shown_window "$3") ]] && break; sleep 0.05; done
    [[ -n $(shown_window "$3") ]] ||
        fail "\"$2\" shows no window \"$3\" ($(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' ';'))"
    screenshot "statistics-$3"
    xdotool key Escape
    for _ in $(seq 300); do [[ -z $(shown_window "$3") ]] && break; sleep 0.05; done
    [[ -z $(shown_window "$3") ]] || fail "\"$3\" still open after Escape"
}

if [[ $scenario == switch ]]; then
    # made in Russian before the switch, it speaks English after it
    statistics_shown "Игра" "Статистика" "Статистика"
    click_named "menu item" "Опции"
    click_named "menu item" "Опции" "menu item" "Язык"
    click_named "menu item" "Язык" "menu item" "English"
    for _ in $(seq 100); do [[ $(title) == Krombat ]] && break; sleep 0.1; done
    [[ $(title) == Krombat ]] || fail "the window is called '$(title)' after choosing English"
    menus_read "Game" "New game" "Options" "Language" "Help" "How to play"
    screenshot english
    statistics_shown "Game" "Statistics" "Statistics"
fi

kill "$game_pid"
echo "ok: $scenario"
