#!/bin/bash
# Takes the main window's picture in every language the program ships, five files queued, under a virtual X
# server: docs/main-window-LL.png. Run after a build: docs/screenshots.sh [BUILD_BIN_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bin}
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
pids+=($!)
sleep 1
DISPLAY=$display openbox &
pids+=($!)
mkdir -p "$work/music"
for name in "01 Intro" "02 Harbour Lights" "03 Åsa" "10 Night Train" "11 Coda"; do
    cp tests/data/stereo-44k-cbr128.mp3 "$work/music/$name.mp3"
done
for language in en de fr es; do
    prog="$work/program-$language"
    mkdir -p "$prog"
    cp "$bin/tonewright" "$bin/utils" "$prog/"
    case $language in en) locale=C.UTF-8 ;; *) locale=${language}_$(echo "$language" | tr a-z A-Z).UTF-8 ;; esac
    DISPLAY=$display LANGUAGE= LC_ALL= LANG=$locale XDG_RUNTIME_DIR=$work "$prog/tonewright" "$work/music" &
    pid=$!
    sleep 3
    window=$(DISPLAY=$display xdotool search --pid "$pid" --onlyvisible --name Tonewright | head -1)
    DISPLAY=$display import -window "$window" -frame "docs/main-window-$language.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
