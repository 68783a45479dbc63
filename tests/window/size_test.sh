#!/usr/bin/env bash
# "Опции" → "Масштаб" in the real window, played with XTEST input.
#   size_test.sh clicks <scale> <krombat> <ground picture> <artifacts>
# clicks: every control clicked at 1x, then at the scale (1.5 or 2): once
#   found by its accessible name, once at its 1x place scaled. After each
#   click, once the screen has come to rest, the client area at the scale,
#   sampled back to 753 x 537, is the 1x screen's pixel for pixel but for the
#   captions (drawn at the size) and what the dice decide; the window stays
#   on the screen. 2x is chosen in the menu, 1.5x with Ctrl+plus, and
#   Ctrl+0 brings 1x back.
#   size_test.sh looks <scale> <krombat> <ground picture> <artifacts>
# looks: the first screen, the speed panel, "Как играть", the enemies' turn
#   and the banner after a fall at the scale (1, 2 or 3), kept as screenshots.
#   size_test.sh multiplies <scale> <krombat> <ground picture> <artifacts>
# multiplies: with QT_SCALE_FACTOR=2 the window at the scale is twice as
#   large again.
scenario=$1 scale=$2 program=$3 ground=$4 artifacts=$5
scenario=$scenario-${scale/./_}
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"
SCREEN_W=2400 SCREEN_H=1800
said[size]=Масштаб said[help]="Как играть"
[[ $LANGUAGE == en* ]] && said[size]=Size said[help]="How to play"

# the client area's size at a scale: the form's pixels times it, rounded out
sized() { awk -v n="$1" -v s="$2" 'BEGIN { v = n * s; r = int(v); if (r < v) r++; print r }'; }
# find_client SCALE [RATIO]: the game's window and its client area at that
# scale, in device pixels RATIO times its own (window, cx, cy, cw, ch);
# fails unless it shows within 15 s
find_client() {
    cw=$(($(sized 753 "$1") * ${2:-1})) ch=$(($(sized 537 "$1") * ${2:-1}))
    timeout 15 xdotool search --sync --onlyvisible --name "^${said[window]}\$" >/dev/null ||
        fail "no window named ${said[window]}"
    window=$(xdotool search --onlyvisible --name "^${said[window]}\$" | head -n1)
    local client=
    for _ in $(seq 300); do
        client=$(xwininfo -children -id "$window" | awk -v size=" ${cw}x${ch}+0+" 'index($0, size) {print}')
        [[ -n $client ]] && break
        sleep 0.05
    done
    [[ -n $client ]] || fail "no ${cw}x${ch} client area at ${1}x: $(xwininfo -children -id "$window" | grep -E "[0-9]+x[0-9]+\+" | tr "\n" ";")"
    local menu_h
    menu_h=$(sed -E "s/.* ${cw}x${ch}\+0\+([0-9]+) .*/\1/" <<<"$client")
    read -r win_x win_y win_w win_h < <(geometry "$window")
    cx=$win_x cy=$((win_y + menu_h))
    ((win_x >= 0 && win_y >= 0 && win_x + win_w <= SCREEN_W && win_y + win_h <= SCREEN_H)) ||
        fail "the window at (${win_x}, ${win_y}), ${win_w} x ${win_h}: off the screen"
}
# grab FILE: the client area now, sampled back to the form's 753 x 537 (a
# pixel of the form: the screen's pixel whose middle falls in it)
grab() {
    import -window root -crop "${cw}x${ch}+$cx+$cy" +repage "$work/grab.png" || fail "no screenshot"
    convert "$work/grab.png" -sample '753x537!' "$1"
}
# rest FILE: waits until two grabs a quarter of a second apart are alike
rest() {
    local deadline=$(($(now) + 30000000))
    grab "$1"
    while :; do
        sleep 0.25
        grab "$work/rest.png"
        same "$1" "$work/rest.png" 753 537 0 0 && return 0
        mv "$work/rest.png" "$1"
        (($(now) < deadline)) || fail "the screen still changes after 30 s"
    done
}
# The captions, drawn at the size and so unlike 1x's letters, what the
# dice decide (the message screen, Mudokop's condition, the cries) and the
# speed panel (Qt's controls, drawn by the style at the size): left out of
# the comparison, as "width height x y" on the client area.
readonly CAPTIONS=("90 46 195 445" "300 24 254 512" "200 34 280 450" "160 42 588 448"
    "140 62 20 460" "300 20 0 226" "210 22 545 224" "195 22 560 144" "187 147 285 195")
masked() { # masked IN OUT: the picture with the captions' places blacked out
    local draw=() c w h x y
    for c in "${CAPTIONS[@]}"; do
        read -r w h x y <<<"$c"
        draw+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done
    convert "$1" -fill black "${draw[@]}" "$2"
}

# The controls, each as its role and accessible name, clicked in this
# order; "menu" opens the speed panel through the menu.
steps=("push button|Шаг вправо" "push button|Шаг вниз" "push button|Шаг влево" "push button|Шаг вверх"
    "push button|${said[minigun]}" "push button|${said[plasma_gun]}" "push button|${said[plasma_gun]}"
    "image|Mudokop" "image|${said[player]}" "menu|speed" "radio button|${said[fast]}"
    "push button|${said[done]}" "push button|${said[end_turn]}")

# play MODE: every step at the scale in use. MODE name: by accessible name
# (the places found are kept in $work/places, as 1x has them); MODE places:
# at the places 1x found, times the scale. Each screen at rest goes to
# $work/<run>-<n>.png, masked.
play() {
    local n=0 step role name x y w h
    [[ $1 == name ]] && : >"$work/places-$run"
    for step in "${steps[@]}"; do
        n=$((n + 1))
        role=${step%%|*} name=${step#*|}
        if [[ $role == menu ]]; then
            [[ $1 == name ]] && echo menu >>"$work/places-$run"
            choose_menu "${said[options]}" "${said[speed]}"
            a11y where --wait 15 "radio button" "${said[fast]}" >/dev/null || fail "no speed panel"
        elif [[ $1 == name ]]; then
            read -r x y w h < <(a11y where --wait 15 "$role" "$name") ||
                fail "no $role \"$name\" shown ($(a11y tree 2>&1 | tr '\n' ';'))"
            # the middle, on the client area, in the form's pixels
            echo "$(awk -v v=$((x - cx)) -v w="$w" -v s="$scale_now" 'BEGIN { print (v + w / 2) / s }') $(awk -v v=$((y - cy)) -v h="$h" -v s="$scale_now" 'BEGIN { print (v + h / 2) / s }')" >>"$work/places-$run"
            click $((x + w / 2 - cx)) $((y + h / 2 - cy))
        else
            read -r x y < <(sed -n "${n}p" "$work/places-1")
            click "$(awk -v v="$x" -v s="$scale_now" 'BEGIN { print int(v * s) }')" \
                "$(awk -v v="$y" -v s="$scale_now" 'BEGIN { print int(v * s) }')"
        fi
        point -5 -5 # off the field: no hint over what is compared
        if [[ $name == "${said[end_turn]}" ]]; then
            # the enemies' turn: the dice move Mudokop, so only "ХОД" and the
            # cross, struck through, are compared, as soon as they show
            local deadline=$(($(now) + 15000000))
            while grab "$work/$run-$n.png"; do
                ! same "$work/$run-$n.png" "$work/$run-start.png" 64 28 184 504 && break
                (($(now) < deadline)) || fail "\"ХОД\" not struck through"
                sleep 0.05
            done
            sleep 0.3
            grab "$work/$run-$n.png"
            convert "$work/$run-$n.png" -crop '64x28+184+504' +repage "$work/$run-$n-plate.png"
            convert "$work/$run-$n.png" -crop '60x56+345+384' +repage "$work/$run-$n-cross.png"
        else
            rest "$work/$run-$n-raw.png"
            masked "$work/$run-$n-raw.png" "$work/$run-$n.png"
        fi
    done
}
# same_as_1x RUN: each screen of the run is 1x's
same_as_1x() {
    local n
    for n in $(seq ${#steps[@]}); do
        local what="after \"${steps[$((n - 1))]#*|}\" ($1, ${scale}x)"
        if [[ -e $work/1-$n-plate.png ]]; then
            same "$work/1-$n-plate.png" "$work/$1-$n-plate.png" 64 28 0 0 || fail "$what: \"ХОД\" unlike 1x's"
            same "$work/1-$n-cross.png" "$work/$1-$n-cross.png" 60 56 0 0 || fail "$what: the cross unlike 1x's"
        else
            local unlike
            unlike=$(changed "$work/1-$n.png" "$work/$1-$n.png" 753 537 0 0)
            if ((unlike != 0)); then
                cp "$work/$1-$n-raw.png" "$artifacts/window-$scenario-$1-$n.png"
                cp "$work/1-$n-raw.png" "$artifacts/window-$scenario-1x-$n.png"
                fail "$what: $unlike pixels unlike 1x's (window-$scenario-$1-$n.png, -1x-$n.png)"
            fi
        fi
    done
}
# new_game SCALE: the game started afresh (its settings kept) at that scale
new_game() {
    [[ -n $game_pid ]] && { kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=; }
    start_game "$program"
    find_client "$1"
    scale_now=$1
    rest "$work/$run-start.png"
}

mkdir -p "$XDG_CONFIG_HOME/krombat"
settings=$XDG_CONFIG_HOME/krombat/krombat.conf
# no sound; the speed a player would leave for a quick test
printf 'sound=false\nspeed=10\n' >"$settings"
start_display "${SCREEN_W}x${SCREEN_H}x24"

case $scenario in
clicks-*)
    run=1
    new_game 1
    play name
    # the size chosen as a player would: 2x in the menu, 1.5x by Ctrl+plus
    run=name
    new_game 1
    if [[ $scale == 2 ]]; then
        click_named "menu item" "${said[options]}"
        read -r x y w h < <(a11y where --wait 15 "menu item" "${said[options]}" "menu item" "${said[size]}") ||
            fail "no \"${said[size]}\" in \"${said[options]}\""
        xdotool mousemove $((x + w / 2)) $((y + h / 2))
        read -r x y w h < <(a11y where --wait 15 "menu item" "${said[size]}" "menu item" 2x) ||
            fail "no \"2x\" in \"${said[size]}\""
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    else
        press ctrl+plus
    fi
    find_client "$scale"
    grep -qx "size=${scale}x" "$settings" || fail "the size is not kept: $(cat "$settings")"
    scale_now=$scale
    rest "$work/$run-start.png"
    # a kept choice: the next run opens at it
    new_game "$scale"
    play name
    same_as_1x name
    run=places
    new_game "$scale"
    play places
    same_as_1x places
    # Ctrl+0: 1x again, kept
    press ctrl+0
    find_client 1
    for _ in $(seq 100); do grep -qx "size=1x" "$settings" && break; sleep 0.05; done
    grep -qx "size=1x" "$settings" || fail "Ctrl+0 is not kept: $(cat "$settings")"
    ;;

looks-*)
    printf 'size=%sx\nspeed=1\nsound=false\ndifficulty=easy\ncloseAfterBattle=false\n' "$scale" >"$settings"
    run=looks
    new_game "$scale"
    screenshot start
    choose_menu "${said[options]}" "${said[speed]}"
    a11y where --wait 15 "radio button" "${said[fast]}" >/dev/null || fail "no speed panel"
    screenshot speed-panel
    press Escape
    press F1
    timeout 15 xdotool search --sync --onlyvisible --name "^${said[help]}\$" >/dev/null || fail "no \"${said[help]}\""
    sleep 0.5
    screenshot help
    press Escape
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^${said[help]}\$" >/dev/null || break; sleep 0.05; done
    # to a fall: the own figure fires, the turn ends, until somebody falls
    banner_up() {
        [[ $(import -window root -crop "1x1+$((cx + $(sized 196 "$scale")))+$((cy + $(sized 50 "$scale")))" -depth 8 txt:- 2>/dev/null | tail -n1) == *"(0,255,0)"* ]]
    }
    for turn in $(seq 12); do
        for _ in 1 2; do
            read -r x y w h < <(a11y where --wait 15 image "${said[player]}") || break
            xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
            sleep 0.6
            banner_up && break 2
        done
        read -r x y w h < <(a11y where --wait 15 "push button" "${said[end_turn]}") || fail "no \"ХОД\""
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
        if ((turn == 1)); then # "ХОД" and the cross dimmed and struck through
            xdotool mousemove 0 0
            sleep 0.3
            screenshot enemies-turn
        fi
        # the turn back: "ХОД" as it was at the start, no longer struck through
        sleep 0.5
        for _ in $(seq 300); do
            banner_up && break 2
            grab "$work/turn.png"
            same "$work/turn.png" "$work/looks-start.png" 64 28 184 504 && break
            sleep 0.1
        done
    done
    banner_up || fail "nobody fell"
    screenshot banner
    ;;
multiplies-*)
    # QT_SCALE_FACTOR=2 and the size chosen: the client area is both times
    # the form, the pictures' pixels still sharp
    printf 'size=%sx\nsound=false\n' "$scale" >"$settings"
    run=multiplies
    QT_SCALE_FACTOR=2 start_game "$program"
    find_client "$scale" 2
    screenshot start
    ;;
*) fail "no scenario $scenario" ;;
esac
echo "ok: $scenario in $(seconds_since "$started") s"
