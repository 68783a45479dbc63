#!/usr/bin/env bash
# The benchmark table never passes a figure it could not take: bench/table.sh's
# rows against a table of figures, and bench/instructions.sh with valgrind
# broken. Needs no benchmark build.
#   tests/bench/table_test.sh <source folder>
set -uo pipefail
src=$1
source "$src/bench/table.sh"
status=0
err=$(mktemp)
fail() { echo "FAIL: $*"; status=1; }

# kind | game | baseline | target | what the row must say (its last column)
cases=(
    "row|120.5|100|1.3|yes"
    "row|140|100|1.3|NO"
    "row|-|100|1.3|FAIL"      # no valgrind: instructions.sh once printed "-"
    "row||100|1.3|FAIL"       # a program that failed printed nothing
    "row|0.0|24.1|1.3|FAIL"   # a benchmark that failed gave 0
    "row|25|0|1.3|FAIL"
    "row|abc|10|1.3|FAIL"
    "row|1e9|10|1.3|FAIL"
    "at_most|0|0||yes"        # an idle program: nothing at all is the best figure
    "at_most|3|0||NO"
    "at_most|-|0||FAIL"
    "at_most|2.5|3||FAIL"
    "info|0.302|0.728||-"
    "info|-1|2||-"            # a frame a rounding before it was due
    "info|-|2||FAIL"
    "info||0.7||FAIL"
    "within|4|1|16.7|yes"     # key to repaint against one screen refresh
    "within|0|0|16.7|yes"
    "within|17|1|16.7|NO"
    "within|-|1|16.7|FAIL"    # player-feel saw no key answered
    "within|3||16.7|FAIL"     # the bare window failed
    "within|-3|1|16.7|yes"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r kind game base target want <<<"$entry"
    table_failed=() table_missed=()
    line=$("$kind" "case" "$game" "$base" $target)
    # $( ) runs the row in a subshell: run it again here for its lists
    "$kind" "case" "$game" "$base" $target >/dev/null
    said=$(awk -F'|' '{ gsub(/ /, "", $7); print $7 }' <<<"$line")
    [[ $said == "$want" ]] || fail "$entry: the row says '$said': $line"
    if [[ $want == FAIL ]]; then
        ((${#table_failed[@]} == 1)) || fail "$entry: not remembered as failed"
        if table_end >/dev/null 2>"$err"; then fail "$entry: the table ended well"; fi
        grep -q '"case"' "$err" || fail "$entry: the failure does not name the row"
    else
        table_end >/dev/null 2>&1 || fail "$entry: the table failed"
        ended=$(table_end 2>/dev/null)
        if [[ $want == NO ]]; then
            grep -q 'Targets missed (NO): "case"' <<<"$ended" || fail "$entry: the end does not name the missed row"
        else
            grep -q 'Every target met' <<<"$ended" || fail "$entry: the end says: $ended"
        fi
    fi
done

# the table written into the benchmarks' page: only between its marks
page=$(mktemp)
printf 'before\n%s\nold row\n%s\nafter\n' "$table_mark_begin" "$table_mark_end" >"$page"
printf '| new row |\n' | table_write_into "$page"
[[ $(cat "$page") == "$(printf 'before\n%s\n| new row |\n%s\nafter' "$table_mark_begin" "$table_mark_end")" ]] ||
    fail "the table written into the page: $(cat "$page")"
printf 'no marks\n' >"$page"
if printf '| new row |\n' | table_write_into "$page" 2>/dev/null; then fail "a page with no marks took the table"; fi
[[ $(cat "$page") == "no marks" ]] || fail "a page with no marks was changed"
rm -f "$page"

# valgrind that cannot run: instructions.sh fails instead of printing figures
work=$(mktemp -d)
trap 'rm -rf "$work" "$err"' EXIT
mkdir "$work/broken" "$work/bin"
printf '#!/bin/sh\necho "valgrind: broken" >&2\nexit 1\n' >"$work/broken/valgrind"
chmod +x "$work/broken/valgrind"
if out=$(PATH="$work/broken:$PATH" bash "$src/bench/instructions.sh" "$work/bin" 2>/dev/null); then
    fail "instructions.sh with valgrind broken succeeded, printing '$out'"
fi
# and none on the PATH at all
mkdir "$work/tools"
for tool in bash awk cat mktemp rm env; do ln -s "$(command -v $tool)" "$work/tools/$tool"; done
if out=$(PATH="$work/tools" "$work/tools/bash" "$src/bench/instructions.sh" "$work/bin" 2>/dev/null); then
    fail "instructions.sh without valgrind succeeded, printing '$out'"
fi
# a program whose window never answered: player_feel.sh gives no figure for it
mkdir "$work/feel"
printf '#!/bin/sh\n[ "$2" = "$(dirname "$0")/krombat" ] && exit 1\necho "key 1 2 3 30 30"\necho "frames 1 2 3 90 90"\n' \
    >"$work/feel/player-feel"
chmod +x "$work/feel/player-feel"
out=$(bash "$src/bench/player_feel.sh" "$work/feel" 2 2>/dev/null)
grep -q ' game ' <<<"$out" && fail "player_feel.sh gave figures for a game that failed: $out"
[[ $(grep -c '^quiet bare key 1 2 3 30 30$\|^load bare key 1 2 3 30 30$' <<<"$out") == 2 ]] ||
    fail "player_feel.sh lost the bare window's figures: $out"
table_failed=() table_missed=()
within "key to repaint p95" "$(awk '$1 == "load" && $2 == "game" && $3 == "key" { print $5 }' <<<"$out")" 2 16.7 >/dev/null
((${#table_failed[@]} == 1)) || fail "the key's row passed with no figure from the game"
exit $status
