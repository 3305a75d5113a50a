#!/usr/bin/env bash
# Installs the Debian 12 packages Tonewright needs, quiet when all is there:
#   install-deps.sh run    what building and running the program needs (scripts/run.sh)
#   install-deps.sh test   that and the tools of the tests, fuzzing, benchmarks and packaging (scripts/test.sh)
set -euo pipefail

# Building and running: compiler, CMake, Ninja, Qt with its translation tools and its own translations,
# libmpg123 and libsoxr for the decoder, chmcmd for the help file, libchm for the help window.
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libmpg123-dev libsoxr-dev libebur128-dev
    fp-utils libchm1 libchm-dev
)

# Tests only: format check, fuzzing and sanitizer runtimes, reference decoders and encoders, benchmarks, the
# system-call tracer, numpy for measuring tones, the X server and desktop tools of the end-to-end tests, the
# package checks, and the accessibility bus with its Python binding, and dbus-launch, as every desktop has it
# (the tests prove that they never autolaunch a session bus).
test_packages=(
    clang libclang-rt-14-dev clang-format qt6-tools-dev-tools
    lame mpg123 sox libsox-fmt-mp3 ffmpeg hyperfine time strace python3-numpy sndfile-programs mediainfo
    xvfb xauth xclip x11-utils openbox xdotool pulseaudio pulseaudio-utils
    lintian desktop-file-utils appstream
    dbus dbus-x11 at-spi2-core python3-pyatspi
    fusefat dosfstools
)

case "${1:-}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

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
