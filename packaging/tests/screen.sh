# The game on a virtual X screen, for the tests next to this file (sourced).
# Sets: work (a temporary folder, removed at exit), DISPLAY, game_pid, window,
# client_x, client_y (the top-left corner of the client area on the screen).

# The virtual screen, failures and cleaning up are the window tests' own.
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/window/lib.sh"

# start_game_at <program> <client width> <client height> [VAR=value...]: runs
# the program from / (so nothing is found by the working folder) and waits for
# its window: the only one called КРОМБАТ, holding the client area, which is a
# window of its own. A message box about missing pictures opens before the
# main window, under the same title.
start_game_at() {
    local program=$1 width=$2 height=$3
    shift 3
    (cd / && exec env "$@" "$program") >"$work/game.log" 2>&1 &
    game_pid=$!
    timeout 15 xdotool search --sync --onlyvisible --name '^КРОМБАТ$' >/dev/null ||
        fail "no window named КРОМБАТ appeared"
    sleep 0.3 # a box opened with the window shows up by now
    local windows line
    mapfile -t windows < <(xdotool search --onlyvisible --name '^КРОМБАТ$')
    [[ ${#windows[@]} -eq 1 ]] || fail "${#windows[@]} windows named КРОМБАТ: an error box opened?"
    window=${windows[0]}
    # the client's place on the screen is the last field xwininfo prints for it
    line=$(xwininfo -children -id "$window" | grep -E " ${width}x${height}\+[0-9]+\+[0-9]+ +[+-][0-9]+[+-][0-9]+\$" |
        head -n1) || fail "the window КРОМБАТ has no ${width}x${height} client area (an error box?): $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
    read -r client_x client_y < <(sed -E 's/.* \+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2/' <<<"$line")
}

# shoot <file>: the whole screen into a PNG
shoot() { import -window root "$1" || fail "no screenshot"; }

# wait_drawn <shot file> <picture-check drawn arguments after the screenshot...>:
# screenshots for up to three seconds until the picture is on the screen
wait_drawn() {
    local shot=$1
    shift
    for _ in $(seq 30); do
        shoot "$shot"
        "$checker" drawn "$shot" "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    "$checker" drawn "$shot" "$@" || true
    return 1
}

stop_game() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}
