#!/usr/bin/env bash
# Times what resampling 48 kHz to 44.1 kHz costs `utils` (`--rate 44100 --decode` against `--decode`), and the
# whole run against `sox in.mp3 -r 44100 out.wav rate -v` and `ffmpeg -i in.mp3 -ar 44100 out.wav` on the same
# files; then measures how far below the signal the difference between `utils`'s resampling and sox's lies.
#
# Usage: bench/resample.sh [utils binary]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 4) files of MINUTES (default 5) minutes each, stereo 48 kHz; RUNS (default 5) timed runs.
# Needs sox (with libsox-fmt-mp3), lame and ffmpeg.
set -euo pipefail
source "$(dirname "$0")/corpus.sh"
bench_utils "${1:-}"
files=${FILES:-4}
minutes=${MINUTES:-5}
runs=${RUNS:-5}
corpus=${BENCH_DIR:-$repo/build-bench}/corpus-48k-${files}x${minutes}
make_corpus "$files" $((minutes * 60)) "$corpus" 48000

names=(decode resample sox ffmpeg)
run() {
    local f
    for f in "$corpus"/*.mp3; do
        case $1 in
        decode) "$utils" --decode "$f" "$out/out.wav" 2>/dev/null ;;
        resample) "$utils" --rate 44100 --decode "$f" "$out/out.wav" 2>/dev/null ;;
        sox) sox "$f" -r 44100 "$out/out.wav" rate -v 2>/dev/null ;;
        ffmpeg) ffmpeg -nostdin -loglevel error -y -i "$f" -ar 44100 "$out/out.wav" ;;
        esac
    done
}
time_in_turns "$runs" "${names[@]}"

echo "Corpus: $files files of $minutes minutes (stereo 48 kHz); $runs rounds after a warm-up round, each variant"
echo "once per round. Medians; CPU: user + system time. decode: utils --decode (48 kHz); resample: utils --rate"
echo "44100 --decode; sox: sox in.mp3 -r 44100 out.wav rate -v; ffmpeg: ffmpeg -i in.mp3 -ar 44100 out.wav."
echo
print_times resample "${names[@]}"

# The same floating-point samples resampled by both: the decode at 48 kHz is sox's input.
rms() { sox "$@" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
echo
echo "Difference to sox (rate -v), floating-point samples, 48 to 44.1 kHz:"
echo
echo "| File | Signal RMS (dBFS) | Difference RMS (dBFS) | Difference below the signal (dB) |"
echo "|---|---:|---:|---:|"
for f in "$corpus"/*.mp3; do
    "$utils" --float --decode "$f" "$out/in.wav" 2>/dev/null
    "$utils" --float --rate 44100 --decode "$f" "$out/ours.wav" 2>/dev/null
    sox "$out/in.wav" -e floating-point -b 32 "$out/theirs.wav" rate -v 44100
    signal=$(rms "$out/ours.wav")
    difference=$(rms -m -v 1 "$out/ours.wav" -v -1 "$out/theirs.wav")
    awk -v n="$(basename "$f")" -v s="$signal" -v d="$difference" \
        'BEGIN { printf "| %s | %.1f | %.1f | %.1f |\n", n, s, d, s - d }'
done
