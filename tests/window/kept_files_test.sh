#!/usr/bin/env bash
# A save that fails is told in the window, in the game's words and in the
# language it speaks, and on standard error: the settings and the data
# folder taking no writing, "Звук" turned off, then the record reset from
# "Статистика".
#   kept_files_test.sh ru|en <krombat> <artifacts folder>
# The folders are a read-only tmpfs where the test may mount one (root),
# else folders without write permission (not root), else folders under
# /sys, which takes no new file.
scenario=$1 program=$2 artifacts=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

mkdir -p "$XDG_CONFIG_HOME/krombat" "$XDG_DATA_HOME/krombat"
how=
if [[ $(id -u) == 0 ]] && mount -t tmpfs -o ro,size=16k tmpfs "$XDG_CONFIG_HOME/krombat" 2>/dev/null; then
    cleanup_steps+=('umount "$XDG_CONFIG_HOME/krombat" "$XDG_DATA_HOME/krombat" 2>/dev/null')
    mount -t tmpfs -o ro,size=16k tmpfs "$XDG_DATA_HOME/krombat" || fail "a second tmpfs could not be mounted"
    how="a read-only tmpfs"
elif [[ $(id -u) != 0 ]]; then
    chmod 555 "$XDG_CONFIG_HOME/krombat" "$XDG_DATA_HOME/krombat"
    cleanup_steps+=('chmod 755 "$XDG_CONFIG_HOME/krombat" "$XDG_DATA_HOME/krombat"')
    how="folders without write permission"
else
    export XDG_CONFIG_HOME=/sys/krombat-test-config XDG_DATA_HOME=/sys/krombat-test-data
    how="folders under /sys"
fi
echo "the folders: $how"
settings=$XDG_CONFIG_HOME/krombat/krombat.conf record=$XDG_DATA_HOME/krombat/record.conf

case $scenario in
ru)
    export LANGUAGE=ru
    game=Игра options=Опции sound=Звук statistics=Статистика reset=Сбросить yes=Да window_name=КРОМБАТ
    choice_told="Выбор в меню не сохранён в $settings: запись туда запрещена."
    record_told="Рекорд битв не сохранён в $record: запись туда запрещена."
    ;;
en)
    export LANGUAGE=en
    game=Game options=Options sound=Sound statistics=Statistics reset=Reset yes=Yes window_name=Krombat
    choice_told="The choice was not saved in $settings: it is read-only."
    record_told="The record of battles was not saved in $record: it is read-only."
    ;;
*) fail "no scenario $scenario" ;;
esac

start_display
start_game "$program"
find_window
failure_shot=$artifacts/window-kept-files-$scenario-failure.png

# told_in_a_box WORDS SHOT: a box over the window says them; its screenshot, then OK
told_in_a_box() {
    a11y where --wait 15 label "$1" >/dev/null || fail "no box says \"$1\" ($(a11y tree 2>&1 | tr '\n' ';'))"
    screenshot "kept-files-$2"
    grep -qF "krombat: $1" "$work/game.log" || fail "standard error does not say \"$1\""
    xdotool key Return
    for _ in $(seq 300); do a11y where label "$1" >/dev/null || return 0; sleep 0.05; done
    fail "the box saying \"$1\" did not close"
}

click_named "menu item" "$options"
click_named "menu item" "$options" "menu item" "$sound"
told_in_a_box "$choice_told" choice

click_named "menu item" "$game"
click_named "menu item" "$game" "menu item" "$statistics"
click_named "push button" "$reset"
click_named "push button" "$yes"
told_in_a_box "$record_told" record

kill "$game_pid"
echo "ok: $scenario ($how)"
