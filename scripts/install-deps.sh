#!/usr/bin/env bash
# Installs every package Tonewright needs to build, run and test (Debian 12). Quiet when all is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-qpa-plugins libgl-dev
    libmpg123-dev
    lame mpg123 sox libsox-fmt-mp3 ffmpeg hyperfine
    xvfb xauth xclip x11-utils openbox xdotool time libxcb1-dev desktop-file-utils
    fp-utils libchm1 libchm-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
