#!/usr/bin/env bash
# Installs the Debian packages one command needs, only those that are missing:
#   install-deps.sh run     build and start the game
#   install-deps.sh test    build everything and run every test
#   install-deps.sh bench   build and run the benchmarks
#   install-deps.sh fuzz    build the fuzz targets with clang and run them
# (no argument: all of them). Runs apt-get as root, or through a sudo that
# needs no password; otherwise it says what to run and stops.
set -euo pipefail

run=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libpulse-dev qt6-wayland libgl1-mesa-dev fonts-liberation2)
test=(
    "${run[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libx11-dev libxtst-dev libxdamage-dev lld
    xvfb xauth xdotool x11-utils x11-apps imagemagick openbox xclip x11-xkb-utils
    pulseaudio pulseaudio-utils
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    dpkg-dev file desktop-file-utils clang-format
    weston libweston-10-dev
    appstream lintian
)
bench=("${run[@]}" libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev xvfb xauth x11-utils valgrind)
# clang's libFuzzer and sanitizer runtimes are only recommended by clang
fuzz=("${run[@]}" clang libclang-rt-14-dev)

packages=()
for command in "${@:-run test bench fuzz}"; do
    for word in $command; do
        case $word in
            run) packages+=("${run[@]}") ;;
            test) packages+=("${test[@]}") ;;
            bench) packages+=("${bench[@]}") ;;
            fuzz) packages+=("${fuzz[@]}") ;;
            *) echo "usage: $0 [run|test|bench|fuzz]..." >&2; exit 2 ;;
        esac
    done
done

# A package counts only when installed: a removed one whose configuration
# files remain is "deinstall ok config-files".
missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
