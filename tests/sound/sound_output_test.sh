#!/usr/bin/env bash
# The game's sound on a real sound server: a PulseAudio server of the test's
# own with a null sink, the game on a virtual X display, a shot fired by a
# click (XTEST) on the player's own figure, and the sink's monitor recorded
# while the figure is watched.
#   sound_output_test.sh <on|off|server_gone|server_back> <krombat> <sound-probe> <ground picture> <artifacts folder>
#   sound_output_test.sh overlap <krombat> <sound-overlap> "" <artifacts folder>
#   sound_output_test.sh <cut_by_option|cut_by_new_battle> <krombat> <sound-cut-probe> <ground picture> <artifacts folder>
# on:           sound energy rises within 150 ms of the shot's first frame, and
#               the game's voices are all closed again once they have played
# off:          with "Звук" turned off under "Опции", nothing is heard
# server_gone:  the server is killed mid-game; two shots play out all the same,
#               no box opens, and standard error tells it once
# server_back:  the server is killed once the game is connected to it, a shot
#               plays out in silence, the server is started again, and the
#               next shot is heard as with "on"; the loss told once
# cut_by_option, cut_by_new_battle: while a shot sounds, "Звук" is turned
#               off under "Опции" (or Ctrl+N starts a new battle), and the sink
#               falls silent within one audio period (25 ms, PulseAudio's
#               default) of the click on the item (or the key), which
#               sound-cut-probe makes and stamps itself
# overlap:      no game window: the game's sound player plays the loudest
#               overlap the game makes (loudest_overlap.h), the game's own
#               sound files on the game's timing, and no sample of the mix
#               reaches full scale
set -euo pipefail
mode=$1 program=$2 probe=$3 ground=$4 artifacts=$5
scenario=sound-$mode
source "$(dirname "${BASH_SOURCE[0]}")/../window/play_lib.sh"

# A private server: its own runtime folder and socket, one null sink as the
# default, never exiting while idle; nothing of the machine's own sound.
start_sound_server() {
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse PULSE_SERVER=unix:$work/pulse.socket
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no \
        --log-target="file:$work/pulse.log" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse.socket" \
        --load="module-null-sink sink_name=krombat_test rate=44100 channels=1" &
    pulse_pid=$!
    # once: a server started again is the one the step finds
    [[ -n ${pulse_cleanup:-} ]] || cleanup_steps+=('kill $pulse_pid; wait $pulse_pid 2>/dev/null')
    pulse_cleanup=yes
    for _ in $(seq 200); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$pulse_pid" 2>/dev/null || fail "the sound server did not start: $(cat "$work/pulse.log")"
        sleep 0.05
    done
    pactl set-default-sink krombat_test || fail "no null sink: $(cat "$work/pulse.log")"
}

start_sound_server
if [[ $mode == overlap ]]; then
    "$probe" krombat_test.monitor "$(dirname "$program")/../share/krombat/sounds/" >"$work/overlap" 2>"$work/game.log" ||
        fail "the overlap was not played"
    declare -A probed
    while read -r key value; do probed[$key]=$value; done <"$work/overlap"
    echo "the loudest overlap: ${probed[clipped]} samples at full scale, peak ${probed[peak]} dBFS"
    awk -v p="${probed[peak]}" 'BEGIN { exit !(p > -30) }' || fail "the overlap was hardly heard (peak ${probed[peak]} dBFS)"
    [[ ${probed[clipped]} == 0 ]] || fail "${probed[clipped]} samples of the loudest overlap at full scale"
    [[ -s $work/game.log ]] && fail "the player complained"
    echo "PASS"
    exit 0
fi
open_battle
if [[ $mode == off ]]; then
    choose_menu Опции Звук
fi
if [[ $mode == server_gone ]]; then
    kill -KILL "$pulse_pid"
    wait "$pulse_pid" 2>/dev/null || true
    click 30 200
    until_seen 30 first-hit "the first shot's report" eval '! same "$start_shot" "$shot" $MESSAGES'
    first=$shot
    click 30 200
    until_seen 30 second-shot "the second shot paid" eval '! same "$first" "$shot" $AP_READOUT'
    settled 30 second-hit $MESSAGES
    find_window # still one window: no box opened
    kill -0 "$game_pid" || fail "the game ended"
    told=$(grep -c '^krombat: ' "$work/game.log" || true)
    [[ $told -eq 1 ]] || fail "the loss of the sound server was told $told times, not once"
    cat "$work/game.log"
    echo "PASS"
    exit 0
fi

if [[ $mode == server_back ]]; then
    # the game has its connection before the server goes
    for _ in $(seq 600); do
        pactl list clients 2>/dev/null | grep -q 'application.name = "КРОМБАТ"' && break
        sleep 0.05
    done
    pactl list clients | grep -q 'application.name = "КРОМБАТ"' || fail "the game never connected to the sound server"
    kill -KILL "$pulse_pid"
    wait "$pulse_pid" 2>/dev/null || true
    for _ in $(seq 600); do
        grep -q '^krombat: ' "$work/game.log" && break
        sleep 0.05
    done
    grep -q '^krombat: ' "$work/game.log" || fail "the game never told the server was gone"
    # a shot with no server: its cues ask for one in vain
    click 30 200
    until_seen 30 first-hit "the first shot's report" eval '! same "$start_shot" "$shot" $MESSAGES'
    settled 30 first-shot-over $MESSAGES
    start_sound_server
fi

if [[ $mode == cut_by_* ]]; then
    figure="$((cx + 30)) $((cy + 200))" # the player's own figure: a click fires
    if [[ $mode == cut_by_option ]]; then
        # where the menu shows "Звук": opened once by name, closed again by its title
        read -r tx ty tw th < <(a11y where --wait 15 "menu item" Опции) || fail "no menu \"Опции\""
        xdotool mousemove $((tx + tw / 2)) $((ty + th / 2)) click 1
        read -r ix iy iw ih < <(a11y where --wait 15 "menu item" Опции "menu item" Звук) ||
            fail "the menu \"Опции\" did not show \"Звук\""
        xdotool click 1
        for _ in $(seq 300); do
            a11y where "menu item" Опции "menu item" Звук >/dev/null || break
            sleep 0.05
        done
        a11y where "menu item" Опции "menu item" Звук >/dev/null && fail "the menu \"Опции\" stayed open"
        "$probe" krombat_test.monitor menu $figure $((tx + tw / 2)) $((ty + th / 2)) $((ix + iw / 2)) $((iy + ih / 2)) \
            >"$work/cut" || fail "the probe failed"
    else
        "$probe" krombat_test.monitor new-battle $figure >"$work/cut" || fail "the probe failed"
    fi
    declare -A probed
    while read -r key value; do probed[$key]=$value; done <"$work/cut"
    echo "the shot at ${probed[before]} dBFS before the cut, sounding until ${probed[after]} ms after it"
    snap after-cut
    awk -v b="${probed[before]}" 'BEGIN { exit !(b > -50) }' || fail "nothing sounded at the cut (${probed[before]} dBFS)"
    awk -v a="${probed[after]}" 'BEGIN { exit !(a <= 25) }' || fail "the sound went on ${probed[after]} ms after the cut"
    grep -q 'krombat:' "$work/game.log" && fail "the game complained: $(cat "$work/game.log")"
    echo "PASS"
    exit 0
fi

# the probe watches the player's figure (at 0,168 of the client area, 65 x 65)
coproc PROBE { "$probe" krombat_test.monitor "$cx" $((cy + 168)) 65 65 4; }
read -r ready <&"${PROBE[0]}" || fail "the probe did not start"
[[ $ready == ready ]] || fail "the probe said: $ready"
# a click on the player's own figure fires, from any distance
click 30 200
mapfile -t probe_lines <&"${PROBE[0]}"
declare -A probed
for line in "${probe_lines[@]}"; do probed[${line%% *}]=${line#* }; done
echo "first frame at ${probed[frame]} ms, first sound at ${probed[sound]} ms, peak ${probed[peak]} dBFS"
snap after-shot

[[ ${probed[frame]} != -1.0 ]] || fail "the shot's first frame never came"
case $mode in
on | server_back)
    [[ ${probed[sound]} != -1.0 ]] || fail "nothing was heard (peak ${probed[peak]} dBFS)"
    awk -v f="${probed[frame]}" -v s="${probed[sound]}" 'BEGIN { exit !(s - f <= 150) }' ||
        fail "the sound came $(awk -v f="${probed[frame]}" -v s="${probed[sound]}" 'BEGIN { print s - f }') ms after the first frame"
    # every voice of the shot is closed once it has played: none stays open on the server
    for _ in $(seq 150); do
        [[ -z $(pactl list short sink-inputs) ]] && break
        sleep 0.1
    done
    [[ -z $(pactl list short sink-inputs) ]] ||
        fail "voices still open on the server long after the shot: $(pactl list sink-inputs | grep media.name)"
    ;;
off)
    [[ ${probed[sound]} == -1.0 ]] || fail "sound was heard at ${probed[sound]} ms with \"Звук\" off"
    ;;
esac
if [[ $mode == server_back ]]; then
    told=$(grep -c '^krombat: ' "$work/game.log" || true)
    [[ $told -eq 1 ]] || fail "the loss of the sound server was told $told times, not once: $(cat "$work/game.log")"
else
    grep -q 'krombat:' "$work/game.log" && fail "the game complained: $(cat "$work/game.log")"
fi
echo "PASS"
