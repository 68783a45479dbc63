# Playing the real window like a person: places on the client area, the
# game's window on a virtual display, screenshots read by their pixels, and
# the pointer and keyboard driven with XTEST (xdotool without --window).
# Sourced after a script has set scenario, program, ground and artifacts.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
rm -f "$artifacts/window-$scenario"-[0-9][0-9]-*.png "$artifacts/window-$scenario-failure.png"
failure_shot=${failure_shot:-$artifacts/window-$scenario-failure.png}

# ---- places on the client area ----
readonly AP_READOUT="30 18 201 469"     # action points, "10" at a turn's start
readonly MESSAGES="129 57 24 464"       # the message screen
readonly DISTANCE="40 18 593 452"       # distance to Mudokop
readonly CONDITION="100 14 593 472"     # Mudokop's condition
readonly WEAPON_CAPTION="230 18 258 516"
readonly CREDITS="690 44 8 16"
readonly BEASTS="150 90 540 320"
readonly PANEL="185 145 286 196"
readonly EDIT_BOX="121 21 318 268"
# the figures' heads and shoulders: clear of the speed panel, the shouts
# above the figures and a fallen figure, which lies 24 pixels lower
readonly PLAYER_STRIP="300 20 0 172"
readonly MUDOKOP_STRIP="453 20 300 172"

now() { echo "${EPOCHREALTIME/./}"; } # microseconds
started=$(now)
seconds_since() { printf '%d.%03d' $((($(now) - $1) / 1000000)) $(((($(now) - $1) / 1000) % 1000)); }

# ---- screenshots ----
# Every screenshot is checked to have been taken while the window was open:
# "the window closed" is never read as "the screen did not change".
stage=0
window_closed=
frames_seen=0 # the recorded frames before this one are older than a screenshot already looked at
capture() { # capture FILE: the client area now (taken at $shot_at); fails once the window has closed
    shot_at=$(now)
    local recorded=
    [[ -s $work/frames/next ]] && recorded=$(<"$work/frames/next")
    if import -window root -crop "753x537+$cx+$cy" +repage -quality 10 "$1" && window_open; then
        [[ -n $recorded ]] && frames_seen=$recorded # the recorded frames are older than this shot
        return 0
    fi
    window_closed=yes
    return 1
}
# snap NAME: the client area now, kept as the next stage's screenshot in $shot
snap() {
    stage=$((stage + 1))
    shot=$(printf '%s/window-%s-%02d-%s.png' "$artifacts" "$scenario" "$stage" "$1")
    capture "$shot" || fail "$1: the window closed"
}
# peek: the client area now, in $shot, not kept; fails once the window has closed
peek() {
    shot=$work/peek.png
    capture "$shot"
}
keep() { # keep NAME: keeps the last peek as the next stage's screenshot
    stage=$((stage + 1))
    local kept
    kept=$(printf '%s/window-%s-%02d-%s.png' "$artifacts" "$scenario" "$stage" "$1")
    cp "$shot" "$kept"
    shot=$kept
}

# A loaded machine may take seconds over one look at the screen, and the
# game may show something for less (the fall stands 3 s before the window
# closes). While a recording runs, the client area is captured over and over
# in the background (with xwd: ImageMagick's import takes seconds on a busy
# machine); the last frames are kept, named by their number and the time
# they were taken, each one taken while the window was open. A wait
# that meets a closed window looks for what it waits for in the frames
# taken since the last screenshot of the open window.
recorder_pid=
start_recording() {
    mkdir -p "$work/frames"
    echo 0 >"$work/frames/next"
    (
        n=0
        while taken=$(now) && xwd -root -silent >"$work/frames/taking.xwd" && window_open; do
            mv "$work/frames/taking.xwd" "$(printf '%s/frames/%06d-%s.xwd' "$work" "$n" "$taken")"
            rm -f "$(printf '%s/frames/%06d-' "$work" $((n - 100)))"*.xwd
            n=$((n + 1))
            echo "$n" >"$work/frames/next"
            sleep 0.1
        done
    ) &
    recorder_pid=$!
    cleanup_steps+=('[[ -n $recorder_pid ]] && kill $recorder_pid')
}
# recorded_frames FROM: the frames numbered FROM on, oldest first, once the recording ended
recorded_frames() {
    [[ -d $work/frames ]] || return 0
    if [[ -n $recorder_pid ]]; then
        wait "$recorder_pid" 2>/dev/null || true
        recorder_pid=
    fi
    local frame
    for frame in "$work"/frames/[0-9]*.xwd; do
        [[ -e $frame ]] || continue
        local n=${frame##*/}
        n=$((10#${n%%-*}))
        ((n >= $1)) && echo "$frame"
    done
    return 0
}

# until_seen SECONDS NAME WHAT TEST...: screenshots until TEST passes on one
# (kept as NAME); fails with "WHAT" after SECONDS, or when the window closed
# before it was seen. TEST is run again for each screenshot: a test that
# names $shot must be quoted for eval.
until_seen() {
    local limit=$1 name=$2 what=$3
    shift 3
    local deadline=$(($(now) + limit * 1000000))
    while :; do
        if ! peek; then
            local frame
            while read -r frame; do
                local taken=${frame##*/}
                shot=$work/recorded.png shot_at=${taken#*-}
                shot_at=${shot_at%.xwd}
                convert "xwd:$frame" -crop "753x537+$cx+$cy" +repage "$shot"
                taken=${taken%%-*}
                frames_seen=$((10#$taken + 1))
                if "$@"; then
                    keep "$name"
                    echo "$what: seen in a frame recorded before the window closed"
                    return 0
                fi
            done < <(recorded_frames "$frames_seen")
            fail "$what: the window closed before it was seen"
        fi
        if "$@"; then
            keep "$name"
            return 0
        fi
        if (($(now) > deadline)); then
            keep "$name-timeout"
            fail "$what: not seen within $limit s ($shot)"
        fi
        sleep 0.05
    done
}

# settled SECONDS NAME W H X Y: screenshots until two in a row, a quarter of a
# second or more apart, show the place alike (kept as NAME): whatever an
# input set going has come to rest, however slow the machine. Fails after
# SECONDS, or when the window closed. What must not have happened is checked
# on that screenshot.
settled() {
    local limit=$1 name=$2
    shift 2
    local deadline=$(($(now) + limit * 1000000)) last=$work/settled.png
    peek || fail "$name: the window closed"
    while :; do
        cp "$shot" "$last"
        sleep 0.25
        peek || fail "$name: the window closed"
        if same "$last" "$shot" "$@"; then
            keep "$name"
            return 0
        fi
        (($(now) > deadline)) && { keep "$name-timeout"; fail "$name: still changing after $limit s ($shot)"; }
    done
}

# ---- reading a screenshot (places as "width height x y" on the client area) ----
# changed A B W H X Y: how many pixels of the place differ between two screenshots
changed() {
    compare -metric AE -extract "$3x$4+$5+$6" "$1" "$2" null: 2>&1 || true
}
same() { [[ $(changed "$@") == 0 ]]; }
# lime W H X Y: how many pixels of the place in $shot are bright green (text)
lime() {
    convert "$shot" -crop "$1x$2+$3+$4" +repage -fx 'g>200/255 && r<100/255' -format '%[fx:round(mean*w*h)]' info:
}
# red W H X Y: how many pixels of the place in $shot are red (a cry, a shout)
red() {
    convert "$shot" -crop "$1x$2+$3+$4" +repage -fx 'r>200/255 && g<80/255' -format '%[fx:round(mean*w*h)]' info:
}
# figure W H X Y: the columns of the place in $shot that differ from the bare
# ground, as "first last" on the client area, or "none"
figure() {
    local box
    box=$(convert "$shot" -crop "$1x$2+$3+$4" +repage \( "$ground" -crop "$1x$2+$3+$4" +repage \) \
        -compose difference -composite -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    local w=${box%%x*} rest=${box#*+}
    local x=${rest%%+*}
    if ((w == 0)); then echo none; else echo "$((x - 1 + $3)) $((x - 2 + $3 + w))"; fi
}
# The player's frame Left: the strip's first figure column less the stand
# picture's own see-through columns before its drawn part in the strip's
# rows (4 to 23 below the figure's top at 168).
body_x=$(convert "$(dirname "$program")/../share/krombat/pics/staygun.bmp" -crop x20+0+4 +repage \
    -fill black -opaque '#ff00ff' -bordercolor black -border 1 -format '%@' info:)
body_x=${body_x#*+}
body_x=$((${body_x%%+*} - 1))
player_left() {
    local f
    f=$(figure $PLAYER_STRIP)
    if [[ $f == none ]]; then echo none; else echo $((${f%% *} - body_x)); fi
}
mudokop_left() { local f; f=$(figure $MUDOKOP_STRIP); echo "${f%% *}"; }
player_at() { [[ $(player_left) == "$1" ]]; }
drawn() { # the battle is on the screen: the player at his place, Mudokop and the panel
    [[ $(player_left) == "$1" && $(mudokop_left) != none && $(lime 20 14 233 469) -gt 10 ]]
}

# ---- a person's hands: client coordinates ----
point() { xdotool mousemove $((cx + $1)) $((cy + $2)); }
# A second click on the same spot soon after the first is a double click,
# which is no second click; like a person meaning two clicks, wait a little.
last_click_x=-100 last_click_y=-100 last_click_at=0
click() {
    if (($1 - last_click_x < 6 && last_click_x - $1 < 6 && $2 - last_click_y < 6 && last_click_y - $2 < 6)); then
        local wait=$((last_click_at + 800000 - $(now)))
        ((wait <= 0)) || sleep "$(printf '0.%06d' "$wait")"
    fi
    xdotool mousemove $((cx + $1)) $((cy + $2)) click 1
    last_click_x=$1 last_click_y=$2 last_click_at=$(now)
}
press() { xdotool key "$1"; }
# click_element ROLE NAME: a click in the middle of a battlefield element
# found by its accessible name (a11y.py), with click()'s double-click care
click_element() {
    local x y w h
    read -r x y w h < <(a11y where --wait 15 "$1" "$2") ||
        fail "no $1 \"$2\" shown ($(a11y tree 2>&1 | tr '\n' ';'))"
    click $((x + w / 2 - cx)) $((y + h / 2 - cy))
}
# The names the game gives its window and controls in the language it is run
# in (lib.sh sets LANGUAGE=ru unless the caller chose one: LANGUAGE=en for
# the English screenshot).
declare -A said=([window]=КРОМБАТ [end_turn]=ХОД [plasma_gun]="Плазменная пушка" [minigun]="Минипушка Авенжер"
    [player]="ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!" [done]=Готово [options]=Опции [speed]=Скорость
    [fast]=Быстро [normal]=Нормально [slow]=Медленно)
if [[ $LANGUAGE == en* ]]; then
    said=([window]=Krombat [end_turn]="End turn" [plasma_gun]="Plasma gun" [minigun]="Avenger minigun"
        [player]="THAT'S YOU!!!! DON'T SHOOT!!!" [done]=Done [options]=Options [speed]=Speed
        [fast]=Fast [normal]=Normal [slow]=Slow)
fi
window_name=${said[window]}
# the cross: the middle of an arrow
click_right_arrow() { click 389 412; }
click_end_turn() { click_element "push button" "${said[end_turn]}"; }
click_plasma_gun() { click_element "push button" "${said[plasma_gun]}"; }
click_minigun() { click_element "push button" "${said[minigun]}"; }
click_player() { click_element "image" "${said[player]}"; } # the player's own figure: a shot
click_done() { click_named "push button" "${said[done]}"; } # on the speed panel

# set_speed fast|normal|slow|TEXT: chooses that radio button on the speed
# panel, or types TEXT into its edit box; then "Готово"
set_speed() {
    choose_menu "${said[options]}" "${said[speed]}"
    until_seen 15 speed-panel "the speed panel" eval '[[ $(pixel 291 266) == "212 208 200" && $(pixel 466 201) == "212 208 200" ]]'
    local panel_shot=$shot
    case $1 in
    fast | normal | slow)
        local caption
        caption=${said[$1]}
        click_named "radio button" "$caption"
        until_seen 15 "$1" "the radio button \"$1\" chosen" eval '! same "$panel_shot" "$shot" 20 70 318 204'
        ;;
    *)
        click_named "text" "*" # the panel's only edit box
        xdotool type "$1"
        until_seen 15 typed "the typed text in the edit box" eval '! same "$panel_shot" "$shot" $EDIT_BOX'
        ;;
    esac
    click_done
    until_seen 15 panel-closed "the speed panel closed" eval 'same "$start_shot" "$shot" $PANEL'
}

# choose_menu TITLE ITEM: the title of the menu bar and the item of its
# menu, both found by name (a11y.py), chosen by the pointer as a person would
choose_menu() {
    click_named "menu item" "$1"
    local x y w h
    read -r x y w h < <(a11y where --wait 15 "menu item" "$1" "menu item" "$2") ||
        fail "the menu \"$1\" did not show \"$2\""
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    snap "menu-$1"
    xdotool click 1
    for _ in $(seq 300); do
        a11y where "menu item" "$1" "menu item" "$2" >/dev/null || return 0
        sleep 0.05
    done
    fail "the menu \"$1\" stayed open"
}

# popups: the game's menus open now, one window id a line (menus_closed: those before)
menus_closed() { popup_base=$(xdotool search --onlyvisible --classname krombat | sort); }
popups() { comm -13 <(echo "$popup_base") <(xdotool search --onlyvisible --classname krombat | sort); }
until_popups() { # until_popups N WHAT: waits for N menus open
    for _ in $(seq 300); do
        (($(popups | grep -c .) == $1)) && return 0
        sleep 0.05
    done
    fail "$2"
}
# the keyboard layouts set now, as "us,ru"
layouts() { setxkbmap -query | sed -n 's/^layout: *//p'; }
# set_layouts LAYOUTS: the player's layouts, the first one active
set_layouts() {
    setxkbmap -layout "$1"
    [[ $(layouts) == "$1" ]] || fail "the keyboard layout stayed $(layouts)"
}

# open_battle [PROGRAM ARGS...]: the game (the program under test unless told)
# on a new virtual display (with openbox when window_manager is set, the
# keyboard layout keyboard_layout when set), drawn
# and ready; start_shot is its first screen
open_battle() {
    start_display
    # a player's own layout: its letters are keys of their own, not remapped by xdotool
    [[ -n ${keyboard_layout:-} ]] && set_layouts "$keyboard_layout"
    [[ -n ${window_manager:-} ]] && start_window_manager
    start_game "${@:-$program}"
    find_window
    until_seen 30 start "the battle drawn" drawn 0
    start_shot=$shot
}
