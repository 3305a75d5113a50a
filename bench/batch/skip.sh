#!/usr/bin/env bash
# A second run over a converted library with "Skip it if it is complete": Tonewright started with "-C" on a
# corpus of short files and closed by exit when done, once into an empty output folder (every file decoded)
# and right after on the same files again (every WAV file checked by the decoder and skipped). Prints both
# wall times and the second against the first, each pair measured in one go; then checks the target of
# bench/README.md (the second run takes at most 5 % of the first).
#
# Usage: bench/batch/skip.sh            RUNS (default 3) pairs on 1000 files of 5 s
#        FILES=200 SECONDS_EACH=2 RUNS=1 bench/batch/skip.sh
#   BUILD_DIR, BUILD_TYPE   where and how the program is built (default build-bench, Release)
#   BENCH_DIR               where the corpus is kept (default the build folder)
#   SHIELD                  the weight of the benchmark's CPU group (see lib.sh; default 256, 0 runs without)
# Needs Xvfb, xclip, sox and lame, and root for the CPU group (or SHIELD=0).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
runs=${RUNS:-3}
files=${FILES:-1000}
seconds=${SECONDS_EACH:-5}

corpus=$bench_dir/corpus-${files}x${seconds}s
make_corpus "$files" "$seconds" "$corpus"
write_settings "IfWavExists=skip"
printf '%s\n' "$corpus"/*.mp3 >"$work/list"

# Wall seconds of one Tonewright run on the corpus, after a sync.
time_tonewright() {
    local start end
    sync
    read -r start end _ <<<"$(run_tonewright "$work/list")"
    calc "$end - $start"
}

echo "| Run | Load | First run, all decoded (s) | Second run, all skipped (s) | Second / first |"
echo "|---:|---:|---:|---:|---:|"
worst=0
for ((run = 1; run <= runs; run++)); do
    rm -f "$out"/*
    load=$(cut -d" " -f1 /proc/loadavg)
    first=$(time_tonewright)
    [ "$(ls "$out" | wc -l)" -eq "$files" ] || { echo "the first run left files undecoded" >&2; exit 1; }
    second=$(time_tonewright)
    grep -q "^$files files skipped (already complete)."$'\r$' "$prog/Tonewright.log" ||
        { echo "the second run did not skip every file: $(tail -3 "$prog/Tonewright.log")" >&2; exit 1; }
    ratio=$(calc "$second / $first")
    worst=$(calc "$ratio > $worst ? $ratio : $worst")
    printf '| %d | %s | %.2f | %.2f | %.3f |\n' "$run" "$load" "$first" "$second" "$ratio"
done
echo
awk -v worst="$worst" 'BEGIN {
    printf "target: second run <= 5 %% of the first: worst %.1f %% %s\n", 100 * worst, (worst <= 0.05 ? "met" : "MISSED")
    exit !(worst <= 0.05)
}'
