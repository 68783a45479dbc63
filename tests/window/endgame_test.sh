#!/usr/bin/env bash
# The end of a battle in the real window, played with XTEST input.
#   endgame_test.sh banner_stays|statistics_keys <krombat> <ground picture> <artifacts folder>
# banner_stays: "Опции" → "Закрывать окно после битвы" unchecked by the
#   pointer (and kept); "Статистика" opened mid-battle shows the battle as it
#   counts at the fall; the banner then stays well past the 3 s the first
#   run's choice gives; "Статистика" opened from it shows the battle just
#   counted and Return closes it without a question; "Новая игра" takes the
#   banner away and "Выход" ends the program with code 0.
#   Whole-screen shots: <artifacts>/window-banner_stays-counted-while-open.png,
#   -banner-stays.png and -statistics-from-banner.png.
# statistics_keys: "Статистика" opened from the menu has the keys on
#   "Закрыть": Return closes it and asks nothing.
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

# statistics_windows: the windows called "Статистика" on the screen (the
# window itself, or the question before a reset, which has its title)
statistics_windows() { xdotool search --onlyvisible --name '^Статистика' 2>/dev/null | grep -c . || true; }
open_statistics() {
    choose_menu Игра Статистика
    a11y where --wait 15 "dialog" "Статистика" "table cell" "Лёгкая" >/dev/null ||
        fail "\"Статистика\" shows no row \"Лёгкая\""
}
# easy_row: the row of "Лёгкая" as "Статистика" shows it now: the level, won,
# lost, wins in a row, the best run, the fewest turns
easy_row() {
    a11y tree | grep -A5 'table cell "Лёгкая"' | sed -n 's/.*table cell "\([^"]*\)".*/\1/p' | tr '\n' ' '
}
# until_row ROW WHAT: waits for "Статистика" to show ROW for "Лёгкая"
until_row() {
    local deadline=$(($(now) + 15000000))
    until [[ $(easy_row) == "$1" ]]; do
        (($(now) < deadline)) || { screenshot row-timeout; fail "$2: \"Статистика\" shows \"$(easy_row)\", not \"$1\" ($shot)"; }
        sleep 0.1
    done
}
# Return on a window just opened, once it has the keys; then no window
# "Статистика" may stay, nor a question open in its stead
return_closes_statistics() {
    local statistics
    statistics=$(xdotool search --onlyvisible --name '^Статистика$' | head -n1)
    for _ in $(seq 300); do [[ $(xdotool getwindowfocus 2>/dev/null) == "$statistics" ]] && break; sleep 0.05; done
    press Return
    for _ in $(seq 300); do (($(statistics_windows) == 0)) && return 0; sleep 0.05; done
    screenshot return-kept-it
    fail "Return left $(statistics_windows) window(s) \"Статистика\" open: a question to clear the record? ($shot)"
}

if [[ $scenario == statistics_keys ]]; then
    open_battle
    open_statistics
    screenshot statistics
    return_closes_statistics
    window_open || fail "Return closed the game's window"
    echo "ok: $scenario"
    exit 0
fi
[[ $scenario == banner_stays ]] || fail "no scenario $scenario"

# the fastest speed, no sound and the easy level, as a player would have left
# them: Mudokop falls within a few shots, or the player does
mkdir -p "$XDG_CONFIG_HOME/krombat"
printf 'speed=1\nsound=false\ndifficulty=easy\n' >"$XDG_CONFIG_HOME/krombat/krombat.conf"
settings=$XDG_CONFIG_HOME/krombat/krombat.conf record=$XDG_DATA_HOME/krombat/record.conf
open_battle

# ---- the choice unchecked by the pointer, and kept ----
choose_menu Опции "Закрывать окно после битвы"
for _ in $(seq 300); do grep -qx 'closeAfterBattle=false' "$settings" && break; sleep 0.05; done
grep -qx 'closeAfterBattle=false' "$settings" || fail "the choice is not kept: $(cat "$settings")"

# ---- "Статистика" open while the battle is fought ----
open_statistics
until_row "Лёгкая 0 0 0 0 — " "before the battle"
# The window lies over the middle of the field; the banner's top edge, the
# message screen, the action points and the player's figure stay in sight.
banner_up() {
    [[ $(import -window root -crop "1x1+$((cx + 196))+$((cy + 50))" -depth 8 txt:- 2>/dev/null | tail -n1) == *"(0,255,0)"* ]]
}
turn=1 shots=0 banner_at=
while [[ -z $banner_at ]]; do
    ap=10
    # the plasma gun, 5 points a shot, fired by a click on the player's own figure
    while ((ap >= 5)); do
        peek || fail "the window closed during the battle"
        before=$work/before-shot.png
        cp "$shot" "$before"
        click_player
        point 200 100
        clicked=$(now) shots=$((shots + 1)) ap=$((ap - 5))
        until_seen 20 "turn-$turn-shot-$shots" "the end of the shot" eval 'banner_up || ! same "$before" "$shot" $MESSAGES ||
            { ((shot_at - clicked > 1500000)) && same "$before" "$shot" 60 60 0 168; }'
        banner_up && { banner_at=$(now); break; }
    done
    [[ -n $banner_at ]] && break
    ((turn < 10)) || fail "nobody fell in $turn turns"
    click_end_turn
    until_seen 40 "turn-$turn-back" "the player's turn back" eval 'banner_up || same "$start_shot" "$shot" $AP_READOUT'
    banner_up && banner_at=$(now)
    turn=$((turn + 1))
done
for _ in $(seq 300); do [[ -s $record ]] && break; sleep 0.05; done
if grep -qx 'easy.won=1' "$record" 2>/dev/null; then
    counted="Лёгкая 1 0 1 1 $turn "
    echo "Mudokop fell in turn $turn after $shots shots"
elif grep -qx 'easy.lost=1' "$record" 2>/dev/null; then
    counted="Лёгкая 0 1 0 0 — "
    echo "the player fell in turn $turn"
else
    fail "a banner, but no battle in $record: $(cat "$record" 2>&1)"
fi
# the open window shows the battle as it counts, without being opened again
until_row "$counted" "counted while it was open"
screenshot counted-while-open
click_named "push button" "Закрыть"
for _ in $(seq 300); do (($(statistics_windows) == 0)) && break; sleep 0.05; done
(($(statistics_windows) == 0)) || fail "\"Закрыть\" left \"Статистика\" open"

# ---- the banner stays, well past the first run's 3 s ----
until (($(now) - banner_at > 6000000)); do
    window_open || fail "the window closed $(seconds_since "$banner_at") s after the banner, the choice unchecked"
    banner_up || fail "the banner went $(seconds_since "$banner_at") s after it came"
    sleep 0.2
done
snap banner-stays
(($(lime 356 38 198 114) > 100)) || fail "no \"Ctrl+N — новая битва\" under the outcome ($shot)"
screenshot banner-stays

# ---- "Статистика" from the banner: the battle just counted ----
open_statistics
until_row "$counted" "opened from the banner"
screenshot statistics-from-banner
return_closes_statistics
banner_up || fail "the banner went with \"Статистика\""

# ---- "Новая игра" and "Выход" from the banner ----
choose_menu Игра "Новая игра"
until_seen 15 new-battle "the new battle: the figures at their places, the banner gone" \
    eval 'drawn 0 && same "$start_shot" "$shot" 753 441 0 0'
choose_menu Игра Выход
wait_exit 15
[[ $status -eq 0 ]] || fail "the program ended with code $status"
echo "ok: $scenario: the banner stood $(seconds_since "$banner_at") s, in $(seconds_since "$started") s"
