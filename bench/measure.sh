#!/usr/bin/env bash
# Times measuring the loudness (`utils --measure`) against the plain decode (`utils --decode`) of the same
# files, and, where a second build is given, that build's --measure too (to compare a change).
#
# Usage: bench/measure.sh [utils binary [other utils binary]]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 4) files of MINUTES (default 5) minutes each, stereo 44.1 kHz; RUNS (default 5) timed runs.
# Needs sox and lame.
set -euo pipefail
source "$(dirname "$0")/corpus.sh"
bench_utils "${1:-}"
other=${2:+$(realpath "$2")}
files=${FILES:-4}
minutes=${MINUTES:-5}
runs=${RUNS:-5}
corpus=${BENCH_DIR:-$repo/build-bench}/corpus-${files}x${minutes}
make_corpus "$files" $((minutes * 60)) "$corpus"

names=(decode measure ${other:+other})
run() {
    local f
    for f in "$corpus"/*.mp3; do
        case $1 in
        decode) "$utils" --decode "$f" "$out/out.wav" 2>/dev/null ;;
        measure) "$utils" --measure "$f" >/dev/null 2>&1 ;;
        other) "$other" --measure "$f" >/dev/null 2>&1 ;;
        esac
    done
}
time_in_turns "$runs" "${names[@]}"

echo "Corpus: $files files of $minutes minutes (stereo 44.1 kHz); $runs rounds after a warm-up round, each variant"
echo "once per round. Medians; CPU: user + system time. decode: utils --decode; measure: utils --measure${other:+;
other: $other --measure}."
echo
print_times decode "${names[@]}"
