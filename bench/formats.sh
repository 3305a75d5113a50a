#!/usr/bin/env bash
# Times what the sample formats and the tags cost `utils`: `--decode` (16 bits), `--pcm24 --decode`,
# `--float --decode` and `--tags --decode` on the same tagged corpus, and optionally another build of utils
# (`--decode`), with hyperfine; prints each one's time relative to plain 16-bit decoding.
#
# Usage: bench/formats.sh [utils binary [other utils binary]]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 4) files of MINUTES (default 5) minutes each; RUNS (default 10) timed runs.
#   Each file gets an ID3v2 tag with the usual texts and a cover picture (docs/main-window.png) first.
# Needs sox, lame, ffmpeg and hyperfine.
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
each() { echo "for f in '$tagged'/*.mp3; do $1 \"\$f\" '$out/out.wav'; done"; }
commands=(-n pcm16 "$(each "'$utils' --decode")" -n pcm24 "$(each "'$utils' --pcm24 --decode")"
          -n float "$(each "'$utils' --float --decode")" -n tags "$(each "'$utils' --tags --decode")"
          -n check "for f in '$tagged'/*.mp3; do '$utils' --check \"\$f\" '$out/out.wav'; done || true")
[ -z "$other" ] || commands+=(-n other "$(each "'$(realpath "$other")' --decode")")
hyperfine --style basic --warmup 1 --runs "$runs" --prepare sync --export-csv "$out/times.csv" "${commands[@]}" >&2

echo
echo "Corpus: $files files of $minutes minutes (stereo 44.1 kHz, tagged); $runs runs each. \"check\" checks the"
echo "last file's output against every file (one full answer, the others a mismatch), so it counts each input."
echo
echo "| Run | Wall (s) | ± (s) | Best (s) | CPU (s) | Wall / pcm16 | Best / pcm16 | CPU / pcm16 |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
awk -F, 'NR > 1 { name[NR] = $1; wall[NR] = $2; sd[NR] = $3; cpu[NR] = $5 + $6; best[NR] = $7; last = NR
                  if ($1 == "pcm16") { baseWall = $2; baseCpu = $5 + $6; baseBest = $7 } }
    END { for (i = 2; i <= last; i++)
              printf "| %s | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f |\n", name[i], wall[i], sd[i], best[i],
                     cpu[i], wall[i] / baseWall, best[i] / baseBest, cpu[i] / baseCpu }' "$out/times.csv"
