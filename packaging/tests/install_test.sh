#!/usr/bin/env bash
# An install into a fresh prefix, the game started from it, and the removal.
#   install_test.sh <build> <source> <picture-check> <uninstall.cmake> <app id> <artifacts>
# The program, its pictures, the desktop entry, its metadata, the icons and
# the manual page land in the prefix; the program started from there opens with its pictures; removing
# the files of the install manifest leaves nothing but empty folders.
set -euo pipefail
build=$1 source=$2 checker=$3 uninstall=$4 app_id=$5 artifacts=$6
. "$(dirname "$0")/screen.sh"
failure_shot=$artifacts/install-failed.png
prefix=$work/prefix

# the manifest of an install made by hand from this build is put back at the end
manifest=$build/install_manifest.txt
if [[ -f $manifest ]]; then
    cp "$manifest" "$work/manifest.before"
    cleanup_steps+=('cp "$work/manifest.before" "$manifest"')
else
    cleanup_steps+=('rm -f "$manifest"')
fi

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"
cp "$manifest" "$work/manifest"

# --- what is installed
[[ -x $prefix/bin/krombat ]] || fail "no program at bin/krombat"
(cd "$source/pics" && find . -type f | sort) >"$work/pictures.want"
(cd "$prefix/share/krombat/pics" && find . -type f | sort) >"$work/pictures.got"
[[ $(wc -l <"$work/pictures.want") -eq 36 ]] || fail "the source has $(wc -l <"$work/pictures.want") pictures, not 36"
diff "$work/pictures.want" "$work/pictures.got" >&2 || fail "the installed pictures are not those of pics/"
while read -r picture; do
    cmp -s "$source/pics/$picture" "$prefix/share/krombat/pics/$picture" || fail "$picture differs from pics/"
done <"$work/pictures.want"
(cd "$source/sounds" && find . -type f | sort) >"$work/sounds.want"
(cd "$prefix/share/krombat/sounds" && find . -type f | sort) >"$work/sounds.got"
[[ $(wc -l <"$work/sounds.want") -eq 12 ]] || fail "the source has $(wc -l <"$work/sounds.want") sounds, not 12"
diff "$work/sounds.want" "$work/sounds.got" >&2 || fail "the installed sounds are not those of sounds/"
while read -r sound; do
    cmp -s "$source/sounds/$sound" "$prefix/share/krombat/sounds/$sound" || fail "$sound differs from sounds/"
done <"$work/sounds.want"
for file in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml; do
    cmp -s "$source/packaging/${file##*/}" "$prefix/$file" || fail "not installed as in packaging/: $file"
done
gzip -dc "$prefix/share/man/man6/krombat.6.gz" | cmp -s - "$source/packaging/krombat.6" ||
    fail "no manual page krombat(6) at share/man/man6/krombat.6.gz"
gzip -dc "$prefix/share/man/ru/man6/krombat.6.gz" | cmp -s - "$source/packaging/man/ru/man6/krombat.6" ||
    fail "no Russian manual page krombat(6) at share/man/ru/man6/krombat.6.gz"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/krombat.png
    [[ -f $icon ]] || fail "no icon at ${icon#"$prefix/"}"
    "$checker" size "$icon" "$size" "$size" || fail "wrong icon size"
done
# the manifest names every file put down, so the removal below can be complete
(cd "$prefix" && find . -type f -o -type l | sed "s|^\.|$prefix|" | sort) >"$work/files"
diff <(sort "$work/manifest") "$work/files" >&2 || fail "the install manifest does not list exactly what is installed"

# --- the installed program runs and finds its pictures: the player's figure
# stands at 0,168 of the client area, drawn from share/krombat/pics/staygun.bmp
start_display 1024x768x24
start_game_at "$prefix/bin/krombat" 753 537
wait_drawn "$artifacts/installed.png" "$prefix/share/krombat/pics/staygun.bmp" \
    "$client_x" $((client_y + 168)) 1 19 60 || fail "the player's figure is not drawn ($artifacts/installed.png)"
stop_game

# --- the removal
cmake -DMANIFEST="$work/manifest" -P "$uninstall" >"$work/uninstall.log" ||
    fail "uninstall failed: $(cat "$work/uninstall.log")"
[[ ! -e $prefix/share/krombat ]] || fail "share/krombat is still there after the uninstall"
left=$(find "$prefix" ! -type d)
[[ -z $left ]] || fail "left after the uninstall: $left"
find "$prefix" -mindepth 1 -depth -type d -empty -delete
[[ -z $(ls -A "$prefix") ]] || fail "the prefix is not empty: $(find "$prefix")"
echo "ok: installed, ran with its pictures, removed"
