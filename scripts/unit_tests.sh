#!/usr/bin/env bash
# make test-unit: each unit test program of a built tree run once, two at a
# time, and the layer check; CTest's one process per case is for make test.
#   scripts/unit_tests.sh [build-dir]
set -uo pipefail
build=$(realpath "${1:-build}")
cd "$(dirname "$0")/.."
programs=(battle_test forms_test pictures_test)
for program in "${programs[@]}"; do
    [[ -x $build/bin/$program ]] || { echo "$build/bin/$program is not built: cmake --build $build" >&2; exit 2; }
done
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
run() { QT_QPA_PLATFORM=offscreen "$build/bin/$1" --gtest_brief=1 >"$logs/$1" 2>&1; }
# the largest first, beside the two small ones in turn
run "${programs[0]}" & first=$!
for program in "${programs[@]:1}"; do
    run "$program" || { status=1; cat "$logs/$program"; }
done
wait "$first" || { status=1; cat "$logs/${programs[0]}"; }
if grep -rnE '#include [<"](QtWidgets|QWidget|QMainWindow|QApplication|QMessageBox|QLabel|QPushButton|desktop/)' forms battle; then
    echo "forms/ or battle/ includes a widget or desktop/ header" >&2
    status=1
fi
for program in "${programs[@]}"; do
    grep -hE '^\[  (PASSED|FAILED)  \]' "$logs/$program" | sed "s/^/$program: /"
done
exit $status
