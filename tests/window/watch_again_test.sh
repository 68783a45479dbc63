#!/usr/bin/env bash
# "Игра" → "Посмотреть битву снова" in the real window, with XTEST input:
# a battle of two steps and a shot watched again shows the same pixels as
# the battle did at its start, after its first step and at its end, and the
# battle is given back as it stood; the player's keys do nothing while it
# plays; Escape stops a second watch at once and gives the battle back.
# Then `krombat --replay FILE` with that battle's file: it is watched in the
# window (its first step as it was), then the player's own battle comes, a
# fresh one here; a file that is no battle is told in a box, and the
# player's battle goes on.
#   watch_again_test.sh <krombat> <ground picture> <artifacts folder>
scenario=watch_again program=$1 ground=$2 artifacts=$3
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

mkdir -p "$XDG_CONFIG_HOME/krombat"
printf 'sound=false\n' >"$XDG_CONFIG_HOME/krombat/krombat.conf"
open_battle
whole="753 537 0 0"
# every pixel of the client area as in a screenshot kept before
as_before() { same "$1" "$shot" $whole; }

# ---- the battle: a step, a long look, a step, the own figure's shot ----
press Right
until_seen 10 stepping "the first step" eval '! same "$start_shot" "$shot" $AP_READOUT'
settled 10 first-step $whole
first_step=$shot
sleep 1.5 # the first step's picture stands this long in the battle, and so in the watch
press Right
until_seen 10 stepping-again "the second step" eval '! same "$first_step" "$shot" $AP_READOUT'
settled 10 second-step $whole
second_step=$shot
click_player
until_seen 10 hit "the shot landing" eval '! same "$second_step" "$shot" $MESSAGES'
settled 10 battle-end $whole
battle_end=$shot

# ---- watched again: the start, the first step, then the battle back ----
choose_menu Игра "Посмотреть битву снова"
until_seen 10 watch-start "the battle's start in the watch" as_before "$start_shot"
press Right # the player's key does nothing while it plays
press Left
until_seen 10 watch-first-step "the first step in the watch" as_before "$first_step"
until_seen 20 given-back "the battle given back as it stood" as_before "$battle_end"
echo "watched and given back"

# ---- Escape ends a watch at once ----
sleep 4 # the cry is gone: the battle stands still
settled 10 before-second-watch $whole
before_second=$shot
choose_menu Игра "Посмотреть битву снова"
until_seen 10 watch-again-start "the second watch's start" as_before "$start_shot"
press Escape
escaped=$(now)
until_seen 10 escaped "the battle given back at Escape" as_before "$before_second"
# the watch would have lasted the whole battle, over 6 s
(($(now) - escaped < 5000000)) || fail "Escape did not stop the watch: the battle came back after $(seconds_since "$escaped") s"
echo "given back $(seconds_since "$escaped") s after Escape"

# ---- the battle's file watched from the command line ----
choose_menu Игра Выход
wait_exit 10
kept=$XDG_STATE_HOME/krombat/unfinished-battle
[[ -s $kept ]] || fail "no battle kept in $kept"
mv "$kept" "$work/battle"
start_game "$program" --replay "$work/battle"
find_window
until_seen 15 replay-first-step "the first step of the battle of the file" as_before "$first_step"
until_seen 20 replay-given-back "a fresh battle after the file's" as_before "$start_shot"
choose_menu Игра Выход
wait_exit 10
echo "no battle" >"$work/no-battle"
start_game "$program" --replay "$work/no-battle"
timeout 15 xdotool search --sync --onlyvisible --name '^КРОМБАТ$' >/dev/null || fail "no window for a file that is no battle"
for _ in $(seq 300); do (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 2)) && break; sleep 0.05; done
(($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 2)) || fail "a file that is no battle opened no box"
a11y where --wait 10 "label" "Битву из $work/no-battle не показать: это файл не этой игры." >/dev/null ||
    { screenshot no-battle; fail "the box does not say why the file is no battle ($shot)"; }
screenshot no-battle
echo "ok: $scenario"
