#!/usr/bin/env bash
# The program's command line as a terminal sees it, with no display at all:
# --help and --version answer and end, a bad argument gets one line and
# exit code 2, and Qt's own -platform still opens the battle (offscreen).
#   tests/desktop/command_line_test.sh <krombat> <version>
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# a terminal without a desktop, and no player's files of the machine's
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM LC_ALL LC_MESSAGES
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state
export LANG=C.UTF-8
mkdir -p "$HOME"
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# run <name> <language> <arguments...>: its output in $work/<name>.out and
# .err, its exit code in $code; none of them may wait for anything
run() {
    local name=$1 language=$2
    shift 2
    LANGUAGE=$language timeout 60 "$program" "$@" >"$work/$name.out" 2>"$work/$name.err"
    code=$?
}

# expect <name> <code> <stdout's first line or -> <stderr's whole text or ->
expect() {
    local name=$1 want=$2 out=$3 err=$4
    [[ $code == "$want" ]] || fail "$name: exit code $code, not $want"
    if [[ $out == - ]]; then
        [[ ! -s $work/$name.out ]] || fail "$name: said on standard output: $(head -n 3 "$work/$name.out")"
    else
        [[ $(head -n 1 "$work/$name.out") == "$out" ]] ||
            fail "$name: standard output begins $(head -n 1 "$work/$name.out"), not $out"
    fi
    if [[ $err == - ]]; then
        [[ ! -s $work/$name.err ]] || fail "$name: said on standard error: $(head -n 3 "$work/$name.err")"
    else
        [[ $(cat "$work/$name.err") == "$err" ]] || fail "$name: standard error says $(cat "$work/$name.err"), not $err"
    fi
}

run help en --help
expect help 0 "Usage: $program [OPTION]..." -
grep -q -- '--replay FILE' "$work/help.out" || fail "help: --replay is not in it"
run help_ru ru -h
expect help_ru 0 "Использование: $program [ПАРАМЕТР]..." -
run version en --version
expect version 0 "krombat $version" -
[[ $(wc -l <"$work/version.out") == 1 ]] || fail "version: more than one line"

run unknown en --bogus
expect unknown 2 - "krombat: unknown option '--bogus'. Try '$program --help'."
run unknown_ru ru --bogus
expect unknown_ru 2 - "krombat: неизвестный параметр «--bogus». Справка: «$program --help»."
run no_file_name en --replay
expect no_file_name 2 - "krombat: option '--replay' needs a value. Try '$program --help'."
run stray en battle.txt
expect stray 2 - "krombat: unexpected argument 'battle.txt'. Try '$program --help'."
run no_file en --replay "$work/none"
expect no_file 2 - "krombat: there is no file '$work/none'."

# Qt's own option names the platform: no display needed, and the battle
# opens on it. The platform's plugin is in the process, and then the sound
# module, which the game loads once the window's first frame is painted.
"$program" -platform offscreen >"$work/offscreen.out" 2>"$work/offscreen.err" &
pid=$!
for _ in $(seq 600); do
    grep -q krombat-sound "/proc/$pid/maps" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "offscreen: the program ended ($?): $(cat "$work/offscreen.err")"
else
    grep -q libqoffscreen "/proc/$pid/maps" || fail "offscreen: Qt's offscreen platform is not in the program"
    grep -q krombat-sound "/proc/$pid/maps" || fail "offscreen: the battle's first frame was not painted in 60 s"
fi
exit $status
