# The Debian package of a build, for the tests next to this file (sourced
# after screen.sh, whose `work` and `fail` it uses).
# make_deb <build>: runs cpack into $work/out; sets deb to the one .deb made.
make_deb() {
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$work/cpack.log")"
    local debs=("$work"/out/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: $(ls "$work/out")"
    deb=${debs[0]}
}
