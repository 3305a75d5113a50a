#!/bin/sh
# Builds the file list benchmark in Release and runs it on a folder tree of 100 000 small MP3-named files
# (made on the first run). Usage: bench/filelist/run.sh [corpus folder] [file count]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench-filelist}
corpus=${1:-${TMPDIR:-/tmp}/tonewright-filelist-corpus}
count=${2:-100000}

cmake -S "$root/bench/filelist" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build "$build" --target bench_filelist
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/bench_filelist" "$corpus" "$count"
