#!/usr/bin/env bash
# "Игра" → "Журнал битвы" in the real window, played with XTEST input and
# read through AT-SPI as a screen reader reads it.
#   battle_log_test.sh <krombat> <ground picture> <artifacts folder>
# A shot, then the log opened from the menu: its lines read through its text
# (the report as the message screen's readout says it); "ХОД" clicked while
# it is open and the lines of Mudokop's turn coming in until the turn is back;
# all of it copied with Ctrl+A and Ctrl+C, one line selected with the pointer
# and copied from the right button's menu; Escape closes it; "Выход" and a
# new start resume the battle with its whole log; a new battle has a new
# log, at once in the log left open. Run with LANGUAGE=ru and LANGUAGE=en.
#   Whole-screen shots: <artifacts>/window-battle_log-open.png (the log over
#   the battle), -turn-back.png and -new-battle-log.png.
scenario=battle_log program=$1 ground=$2 artifacts=$3
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

if [[ $LANGUAGE == en* ]]; then
    game=Game item="Battle log" new_game="New game" exit_item=Exit message="Message: " turn="Turn" start="The battle begins"
    mudokops_turn="Mudokop's turn" your_turn="Your turn"
else
    game=Игра item="Журнал битвы" new_game="Новая игра" exit_item=Выход message="Сообщение: " turn="Ход" start="Битва началась"
    mudokops_turn="Ходит Mudokop" your_turn="Ваш ход"
fi

# log_text: the log's text as a screen reader reads it ("" when it is not shown)
log_text() { a11y text text "$item" 2>/dev/null || true; }
# until_log TEST WHAT: waits for the log's text to pass TEST (a grep pattern of a whole line)
until_log() {
    for _ in $(seq 300); do
        log_text | grep -qxF -- "$1" && return 0
        sleep 0.05
    done
    screenshot log-timeout
    fail "$2: the log has no line \"$1\" ($shot): $(log_text | tr '\n' '|')"
}
# keys_on_log X Y: a click at that place of the log's text, then waits until its window has the keys
keys_on_log() {
    xdotool mousemove "$1" "$2" click 1
    local shown
    shown=$(xdotool search --onlyvisible --name "^$item\$" | head -n1)
    for _ in $(seq 300); do [[ $(xdotool getwindowfocus 2>/dev/null) == "$shown" ]] && return 0; sleep 0.05; done
    fail "a click on the log did not give it the keys"
}
log_windows() { xdotool search --onlyvisible --name "^$item\$" 2>/dev/null | grep -c . || true; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# until_clipboard TEXT WHAT: waits for the clipboard to hold TEXT
until_clipboard() {
    for _ in $(seq 300); do
        [[ $(clipboard) == "$1" ]] && return 0
        sleep 0.05
    done
    fail "$2: the clipboard holds \"$(clipboard)\", not \"$1\""
}
# the message screen's words, as its readout tells a screen reader
message_readout() { a11y tree | sed -n "s/^ *label \"$message\(.*\)\" .*/\1/p"; }

mkdir -p "$XDG_CONFIG_HOME/krombat"
printf 'speed=1\nsound=false\n' >"$XDG_CONFIG_HOME/krombat/krombat.conf"
open_battle

# ---- a shot, then the log: the lines so far, the report as the screen shows it ----
click_player
until_seen 20 shot "the report of the shot" eval '! same "$start_shot" "$shot" $MESSAGES'
report=
for _ in $(seq 300); do
    report=$(message_readout)
    [[ -n $report ]] && break
    sleep 0.05
done
[[ -n $report ]] || fail "the message screen's readout says nothing after the shot"
choose_menu "$game" "$item"
until_log "$turn 1: $report" "opened after the shot"
[[ $(log_text | head -n1) == "$turn 1: $start" ]] || fail "the log starts with \"$(log_text | head -n1)\""
screenshot open
echo "the log opened: $(log_text | tr '\n' '|')"

# ---- "ХОД" while it is open: Mudokop's turn comes in, to the turn back ----
click_end_turn
until_log "$turn 1: $mudokops_turn" "Mudokop's turn while it is open"
until_log "$turn 2: $your_turn" "the turn back while it is open"
screenshot turn-back
lines=$(log_text | grep -c .)
((lines > 10)) || fail "only $lines lines after a turn: $(log_text | tr '\n' '|')"

# ---- copied: everything by the keys, one line by the pointer and the right button's menu ----
read -r x y w h < <(a11y where text "$item") || fail "the log's text is not shown"
keys_on_log $((x + w / 2)) $((y + h - 10))
echo -n nothing | xclip -selection clipboard
press ctrl+a
press ctrl+c
until_clipboard "$(log_text)" "Ctrl+A, Ctrl+C"
first="$turn 1: $start"
press ctrl+Home # the first line in sight
for _ in $(seq 300); do
    read -r _ ay _ _ < <(a11y character text "$item" 0) && ((ay >= y)) && break
    sleep 0.05
done
read -r ax ay _ ah < <(a11y character text "$item" 0) || fail "no first character"
read -r bx _ bw _ < <(a11y character text "$item" $((${#first} - 1))) || fail "no end of the first line"
xdotool mousemove "$ax" $((ay + ah / 2)) mousedown 1
xdotool mousemove $((bx + bw / 2)) $((ay + ah / 2))
xdotool mousemove $((bx + bw + 1)) $((ay + ah / 2)) mouseup 1
echo -n nothing | xclip -selection clipboard
menus_closed
xdotool mousemove $((ax + 20)) $((ay + ah / 2)) click 3
until_popups 1 "the right button opened no menu on the log"
press Down # its first item, "Копировать" ("Copy")
press Return
until_popups 0 "the right button's menu stayed open"
until_clipboard "$first" "the first line copied from the right button's menu"

# ---- Escape closes it, the game stays ----
before=$(log_text)
press Escape
for _ in $(seq 300); do (($(log_windows) == 0)) && break; sleep 0.05; done
(($(log_windows) == 0)) || fail "Escape left the log open"
window_open || fail "Escape closed the game's window"

# ---- "Выход" mid-battle and a new start: the battle goes on, its log whole ----
choose_menu "$game" "$exit_item"
wait_exit 15
start_game "$program"
find_window
choose_menu "$game" "$item"
until_log "$turn 2: $your_turn" "the log of the battle resumed"
[[ $(log_text) == "$before" ]] || fail "the resumed battle's log differs: $(log_text | tr '\n' '|')"

# ---- a new battle, a new log, shown at once in the log left open ----
choose_menu "$game" "$new_game"
for _ in $(seq 300); do [[ $(log_text) == "$turn 1: $start" ]] && break; sleep 0.05; done
[[ $(log_text) == "$turn 1: $start" ]] || fail "the new battle's log holds: $(log_text | tr '\n' '|')"
screenshot new-battle-log
read -r x y w h < <(a11y where text "$item") || fail "the log's text is not shown"
keys_on_log $((x + w / 2)) $((y + h / 2)) # the keys back on the log, from the game's menu
press Escape
for _ in $(seq 300); do (($(log_windows) == 0)) && break; sleep 0.05; done
(($(log_windows) == 0)) || fail "Escape left the log open"
until_seen 15 new-battle "the new battle" eval 'drawn 0 && same "$start_shot" "$shot" 753 441 0 0'
echo "ok: $scenario ($LANGUAGE) in $(seconds_since "$started") s"
