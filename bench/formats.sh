#!/usr/bin/env bash
# Times what the sample formats and the tags cost `utils`: `--decode` (16 bits), `--pcm24 --decode`,
# `--float --decode`, `--tags --decode` and `--check` on the same tagged corpus, and optionally another build of
# utils (`--decode`); prints each one's time relative to plain 16-bit decoding.
#
# Usage: bench/formats.sh [utils binary [other utils binary]]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 4) files of MINUTES (default 5) minutes each; RUNS (default 10) timed runs.
#   Each file gets an ID3v2 tag with the usual texts and a cover picture (docs/main-window.png) first.
# Needs sox, lame and ffmpeg.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
files=${FILES:-4}
minutes=${MINUTES:-5}
runs=${RUNS:-10}
corpus=${BENCH_DIR:-$repo/build-bench}/corpus-${files}x${minutes}

utils=${1:-}
other=${2:-}
if [ -z "$utils" ]; then
    cmake -S "$repo" -B "$repo/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_TESTS=OFF \
        -DTONEWRIGHT_WERROR=ON >/dev/null
    cmake --build "$repo/build-bench" --target utils >/dev/null
    utils=$repo/build-bench/bin/utils
fi
utils=$(realpath "$utils")

source "$repo/bench/corpus.sh"
make_corpus "$files" $((minutes * 60)) "$corpus"
tagged=$corpus/tagged
if [ ! -f "$tagged/complete" ]; then
    mkdir -p "$tagged"
    for f in "$corpus"/*.mp3; do
        ffmpeg -nostdin -loglevel error -y -i "$f" -i "$repo/docs/main-window.png" -map 0 -map 1 -c copy \
            -id3v2_version 3 -metadata title="Title of $(basename "$f")" -metadata artist=Artist \
            -metadata album=Album -metadata track=3/12 -metadata date=2024 -metadata genre=Rock \
            -metadata comment="A comment" -disposition:v attached_pic "$tagged/$(basename "$f")"
    done
    touch "$tagged/complete"
fi

# The WAV files go to memory (/dev/shm) where there is some, so that the times compare the decoding, not the disk.
out=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$out"' EXIT
names=(pcm16 pcm24 float tags check)
declare -A options=([pcm16]=--decode [pcm24]="--pcm24 --decode" [float]="--float --decode" [tags]="--tags --decode"
                    [check]=--check)
[ -z "$other" ] || { names+=(other); other=$(realpath "$other"); }
run() {
    local f binary=$utils
    [ "$1" != other ] || binary=$other
    for f in "$tagged"/*.mp3; do
        # shellcheck disable=SC2086 # the options are words
        "$binary" ${options[$1]:---decode} "$f" "$out/out.wav" 2>/dev/null || true
    done
}
# The runs take turns, one of each in every round, so that a machine whose load changes over time burdens all of
# them alike; the first round warms up. Each run is timed after a sync, its times: wall, user, system.
TIMEFORMAT='%R %U %S'
for ((round = 0; round <= runs; round++)); do
    for name in "${names[@]}"; do
        sync
        { time run "$name"; } 2>"$out/time"
        [ "$round" -eq 0 ] || cat "$out/time" >>"$out/$name.times"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
echo "Corpus: $files files of $minutes minutes (stereo 44.1 kHz, tagged); $runs rounds after a warm-up round, each"
echo "variant once per round. Medians; CPU: user + system time. \"check\" checks each input against the last"
echo "file's output (one full answer, the others a mismatch)."
echo
echo "| Run | Wall (s) | CPU (s) | User (s) | System (s) | Wall / pcm16 | CPU / pcm16 |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for name in "${names[@]}"; do
    wall=$(awk '{ print $1 }' "$out/$name.times" | median)
    cpu=$(awk '{ print $2 + $3 }' "$out/$name.times" | median)
    user=$(awk '{ print $2 }' "$out/$name.times" | median)
    system=$(awk '{ print $3 }' "$out/$name.times" | median)
    [ "$name" != pcm16 ] || { baseWall=$wall; baseCpu=$cpu; }
    awk -v n="$name" -v w="$wall" -v c="$cpu" -v u="$user" -v s="$system" -v bw="$baseWall" -v bc="$baseCpu" \
        'BEGIN { printf "| %s | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f |\n", n, w, c, u, s, w / bw, c / bc }'
done
