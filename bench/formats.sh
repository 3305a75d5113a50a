#!/usr/bin/env bash
# Times what the sample formats and the tags cost `utils`: `--decode` (16 bits), `--pcm24 --decode`,
# `--float --decode`, `--tags --decode` and `--check` on the same tagged corpus, and optionally another build of
# utils (`--decode`); prints each one's time relative to plain 16-bit decoding.
#
# Usage: bench/formats.sh [utils binary [other utils binary]]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 4) files of MINUTES (default 5) minutes each; RUNS (default 10) timed runs.
#   Each file gets an ID3v2 tag with the usual texts and a cover picture (docs/main-window-en.png) first.
# Needs sox, lame and ffmpeg.
set -euo pipefail
source "$(dirname "$0")/corpus.sh"
bench_utils "${1:-}"
files=${FILES:-4}
minutes=${MINUTES:-5}
runs=${RUNS:-10}
corpus=${BENCH_DIR:-$repo/build-bench}/corpus-${files}x${minutes}
other=${2:-}
make_corpus "$files" $((minutes * 60)) "$corpus"
tagged=$corpus/tagged
if [ ! -f "$tagged/complete" ]; then
    mkdir -p "$tagged"
    for f in "$corpus"/*.mp3; do
        ffmpeg -nostdin -loglevel error -y -i "$f" -i "$repo/docs/main-window-en.png" -map 0 -map 1 -c copy \
            -id3v2_version 3 -metadata title="Title of $(basename "$f")" -metadata artist=Artist \
            -metadata album=Album -metadata track=3/12 -metadata date=2024 -metadata genre=Rock \
            -metadata comment="A comment" -disposition:v attached_pic "$tagged/$(basename "$f")"
    done
    touch "$tagged/complete"
fi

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
time_in_turns "$runs" "${names[@]}"

echo "Corpus: $files files of $minutes minutes (stereo 44.1 kHz, tagged); $runs rounds after a warm-up round, each"
echo "variant once per round. Medians; CPU: user + system time. \"check\" checks each input against the last"
echo "file's output (one full answer, the others a mismatch)."
echo
print_times pcm16 "${names[@]}"
