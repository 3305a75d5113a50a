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
#   SHIELD                  the weight of the benchmark's CPU group, as for bench/batch/run.sh (default 256; 0
#                           runs without a group of its own)
# Needs Xvfb (xvfb-run), xclip, sox and lame, and root for the CPU group (or SHIELD=0).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-3}
files=${FILES:-1000}
seconds=${SECONDS_EACH:-5}
build=${BUILD_DIR:-$repo/build-bench}
bench_dir=${BENCH_DIR:-$build}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DTONEWRIGHT_TESTS=OFF \
    -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build "$build" --target tonewright utils >/dev/null

source "$repo/bench/corpus.sh"
corpus=$bench_dir/corpus-${files}x${seconds}s
make_corpus "$files" "$seconds" "$corpus"

# Outputs go to memory (/dev/shm) where there is some: the comparison is about the batch, not the disk.
work=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
cgroup=
leave() {
    rm -rf "$work"
    if [ -n "$cgroup" ]; then
        echo $$ >"${cgroup%/*}/cgroup.procs"
        for _ in 1 2 3 4 5; do
            rmdir "$cgroup" 2>/dev/null && return
            sleep 1
        done
        echo "the CPU group $cgroup is left behind" >&2
    fi
}
trap leave EXIT

# The decoders run in the idle scheduling class: on a busy machine they would only measure the others' load.
# The benchmark runs in a CPU group of its own, as bench/batch/run.sh explains.
shield=${SHIELD:-256}
if [ "$shield" -gt 0 ]; then
    cgroup=/sys/fs/cgroup/cpu/tonewright-skip-$$
    mkdir "$cgroup" && echo $((1024 * shield)) >"$cgroup/cpu.shares" && echo $$ >"$cgroup/cgroup.procs" ||
        { echo "cannot make the CPU group $cgroup (run with SHIELD=0 to go without)" >&2; exit 1; }
fi

prog=$work/program
out=$work/out
mkdir -p "$prog" "$out"
cp "$build/bin/tonewright" "$build/bin/utils" "$build/bin/complete.wav" "$prog/"
printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\nIfWavExists=skip\r\n' "$out" \
    >"$prog/tonewright.ini"
printf '%s\n' "$corpus"/*.mp3 >"$work/clipboard.txt"

# Prints the value of an awk expression.
calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# Wall seconds of one Tonewright run on the corpus under its own X server.
time_tonewright() {
    rm -f "$prog/tonewright.lst"
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        xclip -selection clipboard -i "$2" 2>/dev/null
        start=$(date +%s.%N)
        "$1/tonewright" -C 2>/dev/null
        end=$(date +%s.%N)
        awk "BEGIN { printf \"%.6f\", $end - $start }"
    ' _ "$prog" "$work/clipboard.txt"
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
