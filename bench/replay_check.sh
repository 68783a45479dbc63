#!/usr/bin/env bash
# The battle replay once, as a test: after every step the game's view, plain
# Qt and the limit must show the same pixels (battle-replay ends with an
# error naming the step where they differ).
#   bench/replay_check.sh <battle-replay program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/virtual_display.sh"
start_virtual_display
"$1" 1
