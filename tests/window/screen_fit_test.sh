#!/usr/bin/env bash
# What the screen can hold: an error box and the window never larger than or
# placed off the screen's available area, and a start without the picture
# folder told in one box. openbox manages the windows, XTEST plays.
#   screen_fit_test.sh <scenario> <krombat> <ground picture> <artifacts>
# long_error_box:   100 kB pasted into the speed panel's edit box and
#                   "Готово": the box and its OK button lie on the screen,
#                   and Return closes it
# large_window:     twice the size (QT_SCALE_FACTOR=2) on a 1280 x 1024
#                   screen: the window's frame starts on the screen
# missing_pictures: the program copied alone: one box, the same line on
#                   standard error naming the folder, no window, exit code 1
# pictures_not_a_folder: a file where the picture folder belongs: the same
scenario=$1 program=$2 ground=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"
failure_shot=$artifacts/window-$scenario-failure.png

# frame_of ID: the window's frame (its window manager's decoration around
# it) as "left top width height" on the screen
frame_of() {
    local x y w h extents
    read -r x y w h < <(geometry "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -nE 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)/\1 \2 \3 \4/p')
    [[ -n $extents ]] || fail "the window manager gave the window no frame"
    local left right top bottom
    read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# on_screen WHAT LEFT TOP WIDTH HEIGHT SCREEN_W SCREEN_H
on_screen() {
    (($2 >= 0 && $3 >= 0 && $2 + $4 <= $6 && $3 + $5 <= $7)) ||
        fail "$1 at ($2, $3), ${4} x ${5}: not within the ${6} x ${7} screen"
}
# inked W H X Y: how many pixels of the place in $shot are dark (text)
inked() {
    convert "$shot" -crop "$1x$2+$3+$4" +repage -colorspace gray -fx 'r<0.5' -format '%[fx:round(mean*w*h)]' info:
}
# until_windows N: waits for exactly N visible windows named КРОМБАТ
until_windows() {
    for _ in $(seq 300); do
        (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == $1)) && return 0
        sleep 0.05
    done
    fail "not $1 windows named КРОМБАТ"
}

# start_alone: the program copied to a folder of its own, with the picture
# folder it looks for absent (or made by the caller)
start_alone() {
    mkdir -p "$work/alone/bin" "$work/alone/share/krombat"
    cp "$program" "$work/alone/bin/krombat"
    start_display
    start_window_manager
    start_game "$work/alone/bin/krombat"
    until_windows 1
    box=$(xdotool search --onlyvisible --name '^КРОМБАТ$')
    xwininfo -children -id "$box" | grep -q ' 753x537+0+' && fail "the game's window opened"
    local expected="The picture folder $work/alone/share/krombat/pics $1: the installation is incomplete."
    for _ in $(seq 100); do grep -Fq "$expected" "$work/game.log" && break; sleep 0.05; done
    (($(grep -Fxc "$expected" "$work/game.log") == 1)) ||
        fail "standard error did not say \"$expected\" once: $(cat "$work/game.log")"
    # the box says the same line
    xdotool key Return
    wait_exit 15
    ((status != 0)) || fail "the program ended with code 0"
    (($(xdotool search --onlyvisible --name '^КРОМБАТ$' | wc -l) == 0)) || fail "a window stayed open"
}

case $scenario in
long_error_box)
    window_manager=1
    open_battle
    choose_menu Опции Скорость
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" ]]'
    click 378 278 # into the edit box
    # xclip keeps the clipboard until the display ends
    head -c 100000 /dev/zero | tr '\0' 7 | xclip -selection clipboard
    for _ in $(seq 100); do [[ $(xclip -o -selection clipboard 2>/dev/null | wc -c) == 100000 ]] && break; sleep 0.05; done
    xdotool key ctrl+v
    # the text reaches the edit box's right end
    until_seen 15 pasted "the pasted text in the edit box" eval '(($(inked 40 13 390 272) > 40))'
    click_done
    until_windows 2
    box=$(xdotool search --onlyvisible --name '^КРОМБАТ$' | grep -vx "$window")
    sleep 0.5 # the window manager frames it
    read -r bx by bw bh < <(frame_of "$box")
    screenshot box
    on_screen "the error box" "$bx" "$by" "$bw" "$bh" 1024 768
    xdotool key Return # its OK button
    until_windows 1
    ;;

large_window)
    start_display 1280x1024x24
    start_window_manager
    QT_SCALE_FACTOR=2 start_game "$program"
    timeout 15 xdotool search --sync --onlyvisible --name '^КРОМБАТ$' >/dev/null || fail "no window named КРОМБАТ"
    window=$(xdotool search --onlyvisible --name '^КРОМБАТ$')
    sleep 0.5 # the window manager frames it
    read -r fx fy fw fh < <(frame_of "$window")
    screenshot placed
    ((fw > 1280 || fh > 1024)) || fail "the window (${fw} x ${fh}) fits the screen: no test of a larger one"
    ((fx >= 0 && fy >= 0)) || fail "the window's frame starts at ($fx, $fy), off the screen ($shot)"
    ;;

missing_pictures) start_alone "is missing" ;;

pictures_not_a_folder)
    touch "$work/alone-pics"
    mkdir -p "$work/alone/share/krombat"
    mv "$work/alone-pics" "$work/alone/share/krombat/pics"
    start_alone "is not a folder"
    ;;

*) fail "no scenario $scenario" ;;
esac
echo "ok: $scenario in $(seconds_since "$started") s"
