#!/usr/bin/env bash
# A second run over a converted library with "Skip it if it is complete": Tonewright started with "-C" on a
# corpus and closed by exit when done, once into an empty output folder (every file decoded: the baseline)
# and right after on the same files again (every WAV file checked by the decoder and skipped). Per corpus an
# untimed pair warms up (page cache, corpus, program); then each timed run follows a `sync`, so that no run
# pays for the previous one's write-back. Prints both wall times and the second against the first, each pair
# measured in one go; then checks the targets of bench/README.md (the second run takes at most 5 % of the
# first with 1000 files of 5 s, at most 3 % with 100 files of 60 s).
#
# Usage: bench/batch/skip.sh            RUNS (default 3) pairs on each corpus
#        CORPORA="1000x5" RUNS=1 bench/batch/skip.sh
#   CORPORA   FILESxSECONDS each (default "1000x5 100x60"); the target of a shape not named above is 5 %
#   VERIFY    1: with "Verify every file completely" (each check compares the whole decode)
#   BUILD_DIR, BUILD_TYPE   where and how the program is built (default build-bench, Release)
#   BENCH_DIR               where the corpora are kept (default the build folder)
#   SHIELD                  the weight of the benchmark's CPU group (see lib.sh; default 256, 0 runs without)
# Needs Xvfb, xclip, sox and lame, and root for the CPU group (or SHIELD=0).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
runs=${RUNS:-3}
corpora=${CORPORA:-1000x5 100x60}
declare -A target=([1000x5]=0.05 [100x60]=0.03)
settings=("IfWavExists=skip")
[ "${VERIFY:-0}" != 1 ] || settings+=("VerifyComplete=1")
write_settings "${settings[@]}"

# Wall seconds of one Tonewright run on the list, after a sync.
time_tonewright() {
    local start end
    sync
    read -r start end _ <<<"$(run_tonewright "$work/list")"
    calc "$end - $start"
}

# One pair on the corpus of the given number of files: prints the first run's and the second run's seconds.
time_pair() {
    local files=$1 first second
    rm -f "$out"/*
    first=$(time_tonewright)
    [ "$(ls "$out" | wc -l)" -eq "$files" ] || { echo "the first run left files undecoded" >&2; exit 1; }
    second=$(time_tonewright)
    grep -q "^$files files skipped (already complete)."$'\r$' "$prog/Tonewright.log" ||
        { echo "the second run did not skip every file: $(tail -3 "$prog/Tonewright.log")" >&2; exit 1; }
    echo "$first $second"
}

echo "| Corpus | Run | Load | First run, all decoded (s) | Second run, all skipped (s) | Second / first |"
echo "|---|---:|---:|---:|---:|---:|"
verdicts=()
missed=0
for shape in $corpora; do
    files=${shape%x*}
    seconds=${shape#*x}
    corpus=$bench_dir/corpus-${files}x${seconds}s
    make_corpus "$files" "$seconds" "$corpus"
    printf '%s\n' "$corpus"/*.mp3 >"$work/list"
    time_pair "$files" >/dev/null
    worst=0
    for ((run = 1; run <= runs; run++)); do
        load=$(cut -d" " -f1 /proc/loadavg)
        pair=$(time_pair "$files")
        read -r first second <<<"$pair"
        ratio=$(calc "$second / $first")
        worst=$(calc "$ratio > $worst ? $ratio : $worst")
        printf '| %s × %s s | %d | %s | %.2f | %.2f | %.3f |\n' "$files" "$seconds" "$run" "$load" "$first" \
            "$second" "$ratio"
    done
    limit=${target[$shape]:-0.05}
    if awk -v worst="$worst" -v limit="$limit" 'BEGIN { exit !(worst <= limit) }'; then
        verdict=met
    else
        verdict=MISSED
        missed=1
    fi
    verdicts+=("$(printf 'target %s × %s s: second run <= %.0f %% of the first: worst %.1f %% %s' "$files" \
        "$seconds" "$(calc "100 * $limit")" "$(calc "100 * $worst")" "$verdict")")
done
echo
printf '%s\n' "${verdicts[@]}"
exit "$missed"
