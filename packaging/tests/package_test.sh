#!/usr/bin/env bash
# The Debian package built from this tree.
#   package_test.sh <build> <source> <picture-check> <app id> <artifacts>
# It is called krombat, sits in the games section, depends on the Qt 6
# libraries, Qt's Wayland platform and the Liberation fonts, installs under
# /usr with the program in /usr/games; the program unpacked from it opens
# with its pictures.
set -euo pipefail
build=$1 source=$2 checker=$3 app_id=$4 artifacts=$5
. "$(dirname "$0")/screen.sh"
. "$(dirname "$0")/deb.sh"
failure_shot=$artifacts/package-failed.png

# the manifest of the last real install is what `uninstall` removes: cpack
# leaves it alone
manifest=$build/install_manifest.txt
manifest_before=$(stat -c '%Y %s' "$manifest" 2>/dev/null || echo none)
make_deb "$build"
dpkg-deb -I "$deb" >"$artifacts/package-info.txt"
[[ $(stat -c '%Y %s' "$manifest" 2>/dev/null || echo none) == "$manifest_before" ]] ||
    fail "cpack wrote $manifest: \`uninstall\` would remove $(head -n1 "$manifest") and the rest"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == krombat ]] || fail "package name: $(field Package)"
[[ $(field Section) == games ]] || fail "section: $(field Section)"
[[ $(field Architecture) == $(dpkg --print-architecture) ]] || fail "architecture: $(field Architecture)"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
[[ $(field Description) == *battle* ]] || fail "description: $(field Description)"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-wayland fonts-liberation2; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
outside=$(grep -Ev '^\./(usr/.*)?$' "$work/contents" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
! grep -q '^\./usr/bin/' "$work/contents" || fail "the package has /usr/bin: a game's program goes to /usr/games"
for path in ./usr/games/krombat ./usr/lib/krombat/modules/krombat-sound.so ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/krombat.png ./usr/share/man/man6/krombat.6.gz ./usr/share/man/ru/man6/krombat.6.gz \
    ./usr/share/doc/krombat/copyright ./usr/share/doc/krombat/changelog.gz; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
[[ $(grep -c '^\./usr/share/krombat/pics/.*\.\(bmp\|gif\)$' "$work/contents") -eq 36 ]] ||
    fail "the package does not hold the 36 pictures (34 and the end-turn plate in English)"
[[ $(grep -c '^\./usr/share/krombat/sounds/.*\.wav$' "$work/contents") -eq 12 ]] ||
    fail "the package does not hold the 12 sounds"
grep -qx './usr/share/krombat/sounds/refused.wav' "$work/contents" || fail "the package lacks the sound of a refused move"

# --- unpacked: the metadata, the desktop entry and the icons agree
dpkg -x "$deb" "$work/root"
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 ||
    fail "the package's AppStream metadata: $(cat "$work/appstream.log")"

# --- the program unpacked runs and draws the player's figure from its pictures
start_display 1024x768x24
start_game_at "$work/root/usr/games/krombat" 753 537
wait_drawn "$artifacts/packaged.png" "$work/root/usr/share/krombat/pics/staygun.bmp" \
    "$client_x" $((client_y + 168)) 1 19 60 || fail "the player's figure is not drawn ($artifacts/packaged.png)"
stop_game
echo "ok: $(basename "$deb"), Depends: $depends"
