#!/usr/bin/env bash
# A whole battle won by ear: the game read and played through AT-SPI alone,
# as a screen reader's user plays it (what the test reads is the accessible
# tree, its states and the notifications the game raises; the keys and the
# presses are the player's). No pixel is looked at.
#   screen_reader_test.sh ru|en <krombat> <artifacts folder>
# ru: "Закрывать окно после битвы" unchecked, the banner waits and reads
# again, and English chosen then speaks English; en: checked, the outcome is heard before the window closes.
# With WITH_ORCA=1 the same battle is played with Orca listening too (orca,
# speech-dispatcher and espeak-ng into a null sound device); what Orca said
# goes to <artifacts>/orca-transcript-<language>.txt. Not a CI case.
scenario=$1 program=$2 artifacts=$3
export LANGUAGE=$scenario
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

declare -A w
if [[ $scenario == ru ]]; then
    w=([window]=КРОМБАТ [options]=Опции [level]=Сложность [easy]=Лёгкая [next]="с новой битвы"
        [close]="Закрывать окно после битвы" [speed]=Скорость [slow]=Медленно [done]=Готово
        [game]=Игра [new]="Новая игра" [newBattle]="Новая битва" [credits]=Авторы
        [creditsWords]="КРОМБАТ. Пошаговая битва" [plasma]="Плазменная пушка" [endTurn]=ХОД [minigun]="Минипушка Авенжер"
        [minigunLine]="Минипушка Авенжер:очередь, выстрел стоит 6 очков действия"
        [plasmaLine]="Плазменная пушка:выстрел, выстрел стоит 5 очков действия"
        [player]="ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!" [far]="Далеко" [distance]="Расстояние до Mudokop: 56 шагов"
        [unhurt]="Mudokop: Цел" [status]="Жизни: 150 из 150" [points]="Очки действия: 10 из 10"
        [underWay]="Идёт выстрел" [hit]="Mudokop ранен на" [noPoints]="Не хватает очков"
        [theirTurn]="Ходит Mudokop" [yourTurn]="Ваш ход: 10 очков действия" [won]="Победа!"
        [lost]="Поражение" [record]="Побед подряд: 1" [again]="Ctrl+N — новая битва"
        [cries]="Варфкхр|А-а-а-р|Это больно|Я до тебя")
else
    w=([window]=Krombat [options]=Options [level]=Difficulty [easy]=Easy [next]="from the next battle"
        [close]="Close the window after a battle" [speed]=Speed [slow]=Slow [done]=Done
        [game]=Game [new]="New game" [newBattle]="New battle" [credits]=Credits
        [creditsWords]="Krombat. A turn-based battle" [plasma]="Plasma gun" [endTurn]="End turn" [minigun]="Avenger minigun"
        [minigunLine]="Avenger minigun: burst, a shot costs 6 action points"
        [plasmaLine]="Plasma gun: shot, a shot costs 5 action points"
        [player]="THAT'S YOU!!!! DON'T SHOOT!!!" [far]="Out of reach" [distance]="Distance to Mudokop: 56 steps"
        [unhurt]="Mudokop: Unhurt" [status]="Hit points: 150 of 150" [points]="Action points: 10 of 10"
        [underWay]="A shot is under way" [hit]="Mudokop loses" [noPoints]="Not enough action points"
        [theirTurn]="Mudokop's turn" [yourTurn]="Your turn: 10 action points" [won]="Victory!"
        [lost]="Defeat" [record]="Wins in a row: 1" [again]="Ctrl+N — new battle"
        [cries]="Warfkhr|A-a-a-r|That hurts|get you")
fi
window_name=${w[window]}

heard_file=$work/heard
transcript=$artifacts/screen-reader-$scenario.txt
cleanup_steps+=('cp "$heard_file" "$transcript" 2>/dev/null')
heard_seen=0 # the lines of heard_file already looked at
# heard SECONDS WORDS...: waits for a notification, heard after the last one
# looked at, that holds every WORDS in their order (extended regular
# expressions); it becomes the last one looked at, kept in $said
heard() {
    local limit=$1
    shift
    local pattern= word
    for word in "$@"; do pattern+=$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$word").*; done
    local deadline=$((SECONDS + limit))
    while :; do
        local n=0 line
        while IFS= read -r line; do
            n=$((n + 1))
            ((n <= heard_seen)) && continue
            heard_seen=$n
            if grep -qE -- "${pattern%.\*}" <<<"$line"; then
                said=$line
                return 0
            fi
        done <"$heard_file"
        ((SECONDS > deadline)) && fail "not heard within $limit s: $* (heard: $(tail -n 5 "$heard_file" | tr '\n' '|'))"
        sleep 0.05
    done
}
# told STATE 0|1 NAME: the control's state was told changed so (a11y.py listen)
told() {
    for _ in $(seq 300); do
        grep -qxF "$1 $2 $3" "$heard_file.states" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "no change of $1 to $2 told for $3 ($(tr '\n' '|' <"$heard_file.states" 2>/dev/null))"
}
press_named() { a11y where --wait 15 "$1" "$2" >/dev/null && a11y press "$1" "$2" || fail "no $1 \"$2\" to press"; }
# menu TITLE ITEM...: the menus opened and the item chosen by the pointer, found by name
menu() {
    click_named "menu item" "$1"
    while (($# > 1)); do
        click_named "menu item" "$1" "menu item" "$2"
        shift
    done
}
checked_weapon() { a11y checked "push button"; }

start_display
if [[ -n ${WITH_ORCA:-} ]]; then
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
LogLevel 5
LogDir "$work/speechd"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultLanguage "$scenario"
CONF
    orca_transcript=$artifacts/orca-transcript-$scenario.txt
    orca --replace --debug-file="$work/orca.debug" >"$work/orca.log" 2>&1 &
    orca_pid=$!
    cleanup_steps+=('grep -E "SPEECH OUTPUT|^EVENT MANAGER: .*notification" "$work/orca.debug" >"$orca_transcript"'
        'cp "$work/orca.debug" "$artifacts/orca-debug-$scenario.out"' 'kill $orca_pid')
    for _ in $(seq 300); do grep -q "SPEECH OUTPUT" "$work/orca.debug" 2>/dev/null && break; sleep 0.1; done
    grep -q "SPEECH OUTPUT" "$work/orca.debug" || fail "Orca said nothing at its start ($(cat "$work/orca.log"))"
fi
: >"$heard_file"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" listen "$heard_file" &
listener_pid=$!
cleanup_steps+=('kill $listener_pid')
for _ in $(seq 200); do [[ -e $heard_file.ready ]] && break; sleep 0.05; done
[[ -e $heard_file.ready ]] || fail "the listener did not start"
start_game "$program"
find_window
a11y where --wait 30 "push button" "${w[plasma]}" >/dev/null || fail "no ${w[plasma]} ($(a11y tree 2>&1 | tr '\n' ';'))"

# the level mid-battle, then a new battle at it; the credits; slow shots
menu "${w[options]}" "${w[level]}" "${w[easy]}"
heard 15 "${w[next]}"
xdotool key ctrl+n
heard 15 "${w[newBattle]}" "${w[yourTurn]}"
menu "${w[credits]}" "${w[credits]}"
heard 15 "${w[creditsWords]}"
[[ $scenario == ru ]] && menu "${w[options]}" "${w[close]}"
menu "${w[options]}" "${w[speed]}"
click_named "radio button" "${w[slow]}"
click_named "push button" "${w[done]}"

# the weapons, by key, checked in the tree
xdotool key 2
heard 15 "${w[minigunLine]}"
told checked 1 "${w[minigun]}"
[[ $(checked_weapon) == "${w[minigun]}" ]] || fail "checked: $(checked_weapon), not ${w[minigun]}"
xdotool key 1
heard 15 "${w[plasmaLine]}"
[[ $(checked_weapon) == "${w[plasma]}" ]] || fail "checked: $(checked_weapon), not ${w[plasma]}"
# a shot at him from afar measures him and is refused; the status on request
xdotool key space
heard 15 "${w[far]}" "${w[distance]}" "${w[unhurt]}"
xdotool key s
heard 15 "${w[status]}" "${w[points]}" "${w[plasmaLine]}" "${w[distance]}"

# own figure's press: the shot from anywhere; a second weapon key while it runs
press_named image "${w[player]}"
xdotool key 1
heard 15 "${w[underWay]}"
heard 30 "${w[hit]}"
grep -qE "${w[cries]}" <<<"$said" && fail "a cry spoken over the report: $said"

# shots until he falls: two a turn, then the turn ends and comes back
shots=1
while :; do
    if ((shots == 2)); then
        press_named image "${w[player]}"
        heard 15 "${w[noPoints]}"
        xdotool key Return
        heard 15 "${w[theirTurn]}"
        told enabled 0 "${w[endTurn]}"
        heard 120 "${w[yourTurn]}"
        told enabled 1 "${w[endTurn]}"
        grep -q "${w[lost]}" "$heard_file" && fail "the battle was lost"
        shots=0
    fi
    press_named image "${w[player]}"
    shots=$((shots + 1))
    heard 30 "${w[hit]}"
    grep -q "${w[won]}" <<<"$said" && break
done
# the fall, the outcome, then the record and how to play again, in one text
heard_seen=0
heard 1 "${w[hit]}" "${w[won]}" "${w[record]}" "${w[again]}"

if [[ $scenario == ru ]]; then
    # the banner waits for the player: past the three seconds, read again on request
    sleep 4
    window_open || fail "the window closed with ${w[close]} unchecked"
    xdotool key s
    heard 15 "${w[won]}" "${w[record]}" "${w[again]}"
    [[ $said == "${w[won]}"* ]] || fail "the status does not begin with the outcome: $said"
    # English from here: the application's name told, the readouts in English
    menu "${w[options]}" Язык English
    told named 1 Krombat
    a11y where --wait 15 label "Victory!" >/dev/null || fail "no readout \"Victory!\" ($(a11y tree 2>&1 | tr '\n' ';'))"
    kill "$game_pid"
else
    wait_exit 15
fi
cp "$heard_file" "$transcript"
echo "ok: $scenario ($(wc -l <"$heard_file") notifications, in $transcript)"
