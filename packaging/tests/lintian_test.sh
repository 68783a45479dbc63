#!/usr/bin/env bash
# lintian on the Debian package built from this tree: no error. Its whole
# report, warnings and notes included, goes to artifacts/lintian.txt.
#   lintian_test.sh <build> <artifacts>
set -euo pipefail
build=$1 artifacts=$2
. "$(dirname "$0")/screen.sh"
. "$(dirname "$0")/deb.sh"

make_deb "$build"
status=0
lintian --fail-on error --display-info "$deb" >"$artifacts/lintian.txt" 2>"$work/lintian.err" || status=$?
cat "$artifacts/lintian.txt"
((status == 0)) || fail "lintian found errors (or failed, $status): $(cat "$work/lintian.err")"
echo "ok: no lintian error in $(basename "$deb")"
