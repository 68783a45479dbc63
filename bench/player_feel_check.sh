#!/usr/bin/env bash
# What a player feels, as a test: a few steps by XTEST keys on the game and on
# the bare window, each key answered by a drawing and every frame of its step
# seen (bin/player-feel ends with an error when no key is answered).
#   bench/player_feel_check.sh <bin folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
work=$(mktemp -d)
source "$here/virtual_display.sh"
start_virtual_display
status=0
for program in krombat bare-window; do
    out=$("$bin/player-feel" 4 "$bin/$program" 2>"$work/err") || { echo "FAIL: $program: player-feel failed: $(cat "$work/err")"; status=1; continue; }
    grep -Eq '^key -?[0-9]+ -?[0-9]+ -?[0-9]+ 4 4$' <<<"$out" || { echo "FAIL: $program: not every key answered: $out"; status=1; }
    grep -Eq '^frames -?[0-9]+ -?[0-9]+ -?[0-9]+ 12 12$' <<<"$out" || { echo "FAIL: $program: not every frame seen: $out"; status=1; }
done
exit $status
