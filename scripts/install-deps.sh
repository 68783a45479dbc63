#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, only
# those that are missing. Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
    cmake ninja-build g++ qt6-base-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libx11-dev
    xvfb xauth xdotool x11-utils imagemagick fonts-liberation2
    dpkg-dev file desktop-file-utils
    qt6-wayland weston libweston-10-dev
    appstream lintian
)

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages (${missing[*]}) and neither root nor sudo to install them." >&2
    exit 1
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
