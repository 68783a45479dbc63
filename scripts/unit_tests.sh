#!/usr/bin/env bash
# make test-unit: each unit test program of a built tree run once, two at a
# time, and the layer check; CTest's one process per case is for make test.
# battle_test holds the catalogues to the sources too (Catalogue.*), so a text
# left untranslated fails here.
#   scripts/unit_tests.sh [build-dir]
set -uo pipefail
build=$(realpath "${1:-build}")
cd "$(dirname "$0")/.."
programs=(battle_test forms_test pictures_test sounds_test)
for program in "${programs[@]}"; do
    [[ -x $build/bin/$program ]] || { echo "$build/bin/$program is not built: cmake --build $build" >&2; exit 2; }
done
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
# run PROGRAM [SHARD]: the program, or one of two halves of its cases,
# logged in $logs; a failure shows its log and fails
run() {
    local log=$logs/$1${2:-} shards=()
    [[ -n ${2:-} ]] && shards=(GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$2)
    env QT_QPA_PLATFORM=offscreen "${shards[@]}" "$build/bin/$1" --gtest_brief=1 >"$log" 2>&1 && return 0
    cat "$log"
    return 1
}
# the largest in two halves, beside the two small ones in turn
run "${programs[0]}" 0 & first=$!
run "${programs[0]}" 1 & second=$!
for program in "${programs[@]:1}"; do run "$program" || status=1; done
wait "$first" || status=1
wait "$second" || status=1
if grep -rnE '#include [<"](QtWidgets|QWidget|QMainWindow|QApplication|QMessageBox|QLabel|QPushButton|desktop/)' forms battle; then
    echo "forms/ or battle/ includes a widget or desktop/ header" >&2
    status=1
fi
for log in "$logs"/*; do
    grep -hE '^\[  (PASSED|FAILED)  \]' "$log" | sed "s/^/$(basename "$log"): /"
done
exit $status
