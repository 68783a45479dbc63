#!/usr/bin/env bash
# The real window with a damaged picture folder: the game is copied next to a
# copy of its pictures with some of them missing, and played by XTEST input.
#   damaged_folder_test.sh <scenario> <krombat> <pictures> <send-close-request> <artifacts folder>
# exit_with_box_open:  the start-up failure's box is open; "Игра" -> "Выход"
#                      in the window's menu ends the program with code 0
# close_with_box_open: the box is open; a close request from the window
#                      system ends the program with code 0
# told_once:           a walk whose frame is missing is told once: after the
#                      box is closed the walk goes on, a second step opens no
#                      other box, and "Выход" leaves; the battle resumed
#                      in a new run tells it no more; in a new battle a shot
#                      whose frame is missing opens one
#                      box, never a second over it; then "Выход" with it open
# pressed_look_ru, pressed_look_en: the pressed look of "ХОД" cut short (in
#                      the Russian set, or the English one with the game in
#                      English): a click on "ХОД" brings its box and ends
#                      the turn all the same (Mudokop walks)
scenario=$1 program=$2 pictures=$3 closer=$4 artifacts=$5
[[ $scenario == pressed_look_en ]] && export LANGUAGE=en
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
title=КРОМБАТ
[[ $LANGUAGE == en* ]] && title=Krombat

# the game's layout: <prefix>/bin/krombat reads <prefix>/share/krombat/pics/
copy_program "$program" "$work/prefix"
mkdir -p "$work/prefix/share/krombat"
cp -r "$pictures" "$work/prefix/share/krombat/pics"
pics=$work/prefix/share/krombat/pics
case $scenario in
exit_with_box_open | close_with_box_open) rm "$pics/staygun.bmp" ;;
told_once) rm "$pics/an/go1p.bmp" "$pics/an/gs1p.bmp" ;;
pressed_look_ru) head -c 500 "$pictures/turnon.gif" >"$pics/turnon.gif" ;;
pressed_look_en) head -c 500 "$pictures/en/turnon.gif" >"$pics/en/turnon.gif" ;;
*) fail "no scenario $scenario" ;;
esac

# windows: the ids of the visible windows named КРОМБАТ; main: the one
# holding the 753 x 537 client area; boxes: how many others
windows() {
    main= boxes=0
    local id
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
        if xwininfo -children -id "$id" | grep -q ' 753x537+0+'; then main=$id; else boxes=$((boxes + 1)) box=$id; fi
    done
}
# until_boxes N SECONDS: waits until exactly N boxes are open
until_boxes() {
    for _ in $(seq $(($2 * 20))); do
        windows
        [[ -n $main && $boxes -eq $1 ]] && return 0
        sleep 0.05
    done
    screenshot "boxes-$1-timeout"
    fail "expected $1 box(es), found $boxes ($shot)"
}
# boxes_stay N SECONDS: for that long, never other than N boxes
boxes_stay() {
    for _ in $(seq $(($2 * 10))); do
        windows
        [[ $boxes -eq $1 ]] || { screenshot "boxes-$boxes"; fail "$boxes boxes open where $1 should be ($shot)"; }
        sleep 0.1
    done
}
# until_box_seen SECONDS: the box is on the screen where the player sees it,
# above the window: its light face, not the dark battlefield under it
until_box_seen() {
    local x y w h brightness
    for _ in $(seq $(($1 * 4))); do
        read -r x y w h < <(geometry "$box")
        screenshot box
        brightness=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" -colorspace gray -format '%[fx:int(100*mean)]' info:)
        ((brightness > 60)) && return 0
        sleep 0.25
    done
    fail "the box is open but not seen: its place on the screen is $brightness % bright ($shot)"
}
place_main() {
    read -r win_x win_y _ _ < <(geometry "$main")
    local client
    client=$(xwininfo -children -id "$main" | awk '/ 753x537\+0\+[0-9]+ /{print $0}')
    menu_h=$(sed -E 's/.* 753x537\+0\+([0-9]+) .*/\1/' <<<"$client")
    cx=$win_x cy=$((win_y + menu_h))
}
# close_box: the player presses the box's OK button
close_box() {
    local x y w h
    read -r x y w h < <(geometry "$box")
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1 # the box takes the keyboard
    sleep 0.2
    xdotool key Return
}
# choose_exit: "Игра" -> "Выход" in the window's menu, by the pointer
choose_exit() {
    click_named "menu item" "Игра"
    local x y w h
    read -r x y w h < <(a11y where --wait 2 "menu item" "Игра" "menu item" "Выход") ||
        { screenshot no-menu; fail "the menu \"Игра\" did not open ($shot)"; }
    screenshot menu
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
# client_crop W H X Y: that place of the client area now, as a checksum
client_crop() {
    import -window root -crop "$1x$2+$((cx + $3))+$((cy + $4))" +repage rgb:- | md5sum
}
expect_exit() {
    wait_exit 2
    [[ $status -eq 0 ]] || fail "the program ended with code $status"
}

start_display
start_game "$work/prefix/bin/krombat"
failure_shot=$artifacts/window-damaged-$scenario-failure.png

case $scenario in
exit_with_box_open)
    until_boxes 1 15
    place_main
    until_box_seen 10
    choose_exit
    expect_exit
    ;;
close_with_box_open)
    until_boxes 1 15
    until_box_seen 10
    "$closer" "$main"
    expect_exit
    ;;
told_once)
    until_boxes 0 15
    place_main
    xdotool mousemove $((cx + 389)) $((cy + 412)) click 1 # the cross's right arrow: a walk
    until_boxes 1 5
    screenshot walk-box
    close_box
    until_boxes 0 5
    xdotool mousemove $((cx + 389)) $((cy + 412)) click 1 # a second step, with the same frame
    boxes_stay 0 2
    # leave, and try the shot in a battle of its own
    choose_exit
    expect_exit
    # the walk's battle goes on at the next start, its damaged frame told
    # already: played again to where it stood, it opens no box
    start_game "$work/prefix/bin/krombat"
    until_boxes 0 15
    boxes_stay 0 2
    choose_exit
    expect_exit
    # the shot in a battle of its own: the kept one goes
    rm "$XDG_STATE_HOME/krombat/unfinished-battle"
    start_game "$work/prefix/bin/krombat"
    until_boxes 0 15
    place_main
    xdotool mousemove $((cx + 10)) $((cy + 190)) click 1 # the player's own figure: a shot
    until_boxes 1 5
    boxes_stay 1 2 # the shot goes on without its frame while the box is open
    screenshot shot-box
    choose_exit
    expect_exit
    ;;
pressed_look_ru | pressed_look_en)
    until_boxes 0 15
    place_main
    # the battle drawn: the plate of "ХОД" is on the screen
    for _ in $(seq 300); do
        screenshot start
        [[ $(pixel $((cx + 216)) $((cy + 518))) != "0 0 0" ]] && break
        sleep 0.05
    done
    mudokop=$(client_crop 40 62 672 168)
    xdotool mousemove $((cx + 216)) $((cy + 518)) click 1
    until_boxes 1 10
    screenshot pressed-look-box
    # the turn is Mudokop's: he walks towards the player
    for _ in $(seq 300); do
        [[ $(client_crop 40 62 672 168) != "$mudokop" ]] && break
        sleep 0.05
    done
    [[ $(client_crop 40 62 672 168) != "$mudokop" ]] ||
        { screenshot no-walk; fail "the click on \"ХОД\" did not end the turn ($shot)"; }
    screenshot mudokop-walks
    "$closer" "$main"
    expect_exit
    ;;
esac
echo "ok: $scenario"
