#!/usr/bin/env bash
# Batch speed end to end: Tonewright started with "-C" on a corpus and closed by exit when done, against a shell
# loop running the same decoder on the same files one after the other. For each corpus (200 files of 5 s, 20
# files of 3 min) and decoder (our utils, and lame placed as utils) it prints the wall times, Tonewright's own
# CPU time against its decoders' CPU time, and how long the window's event loop took at most to answer a ping
# (sent every 10 ms from outside) while the batch ran.
#
# Usage: bench/batch/run.sh          RUNS (default 3) runs of each; corpora under BENCH_DIR (default build-bench);
#        CORPORA="corpus-20x3" DECODERS="utils" bench/batch/run.sh   only some of the cases.
# Needs a Release build (made in build-bench/), Xvfb, xclip, xdotool, sox, lame and libxcb1-dev.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-3}
build=$repo/build-bench
bench_dir=${BENCH_DIR:-$build}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_TESTS=OFF >/dev/null
cmake --build "$build" --target tonewright utils >/dev/null
cc -O2 -Wall -Wextra -Werror -o "$build/xping" "$repo/bench/batch/xping.c" -lxcb

source "$repo/bench/corpus.sh"
make_corpus 200 5 "$bench_dir/corpus-200x5s"
make_corpus 20 180 "$bench_dir/corpus-20x3"

# Outputs go to memory (/dev/shm) where there is some: the comparison is about the batch, not the disk.
work=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$work"' EXIT
prog=$work/program
out=$work/out
mkdir -p "$prog" "$out"
cp "$build/bin/tonewright" "$build/bin/complete.wav" "$prog/"
printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=0\r\n' "$out" >"$prog/tonewright.ini"

# Prints the value of an awk expression.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# Wall seconds of the decoder run on every file by a shell loop.
time_loop() {
    local decoder=$1 corpus=$2 start file
    rm -f "$out"/*
    start=$(date +%s.%N)
    for file in "$corpus"/*.mp3; do
        "$decoder" --decode "$file" "$out/$(basename "$file" .mp3).wav" 2>/dev/null
    done
    calc "$(date +%s.%N) - $start"
}

# Tonewright on the corpus under its own X server: prints its start and end times, its own user and system
# CPU and its decoders' (clock ticks read from /proc until it ends), the ticks per second, the pings answered,
# the longest answer in ms and the answers over 50 ms.
time_tonewright() {
    local corpus=$1
    rm -f "$out"/* "$prog/tonewright.lst"
    printf '%s\n' "$corpus"/*.mp3 >"$work/clipboard.txt"
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        prog=$1 work=$2 xping=$3
        xclip -selection clipboard -i "$work/clipboard.txt"
        ticks=$(getconf CLK_TCK)
        start=$(date +%s.%N)
        "$prog/tonewright" -C 2>/dev/null &
        program=$!
        window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tonewright 2\.7$" | head -1)
        "$xping" "$window" >"$work/ping.txt" &
        stat=
        while sample=$(cut -d")" -f2 "/proc/$program/stat" 2>/dev/null) && [ -n "$sample" ]; do
            stat=$sample
            sleep 0.02
        done
        wait "$program"
        end=$(date +%s.%N)
        wait
        read -r -a fields <<<"$stat"
        # Fields after the name: utime and stime are the 12th and 13th, cutime and cstime the 14th and 15th.
        echo "$start $end ${fields[11]} ${fields[12]} ${fields[13]} ${fields[14]} $ticks $(cat "$work/ping.txt")"
    ' _ "$prog" "$work" "$build/xping"
    [ "$(ls "$out" | wc -l)" -eq "$(ls "$corpus"/*.mp3 | wc -l)" ] || { echo "Tonewright left files undecoded" >&2; exit 1; }
}

echo "| Corpus | Decoder | Loop wall (s) | Tonewright wall (s) | Wall ratio | Tonewright CPU (s) | Decoders' CPU (s) | CPU share | Pings | Longest answer (ms) | Answers > 50 ms |"
echo "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for corpus_name in ${CORPORA:-corpus-200x5s corpus-20x3}; do
    corpus=$bench_dir/$corpus_name
    for decoder_name in ${DECODERS:-utils lame}; do
        decoder=$build/bin/utils
        [ "$decoder_name" = utils ] || decoder=$(command -v lame)
        cp "$decoder" "$prog/utils"
        for ((run = 1; run <= runs; run++)); do
            loop=$(time_loop "$decoder" "$corpus")
            result=$(time_tonewright "$corpus")
            read -r start end utime stime cutime cstime ticks pings longest over <<<"$result"
            [ -n "$over" ] || { echo "incomplete measurement: [$result]" >&2; exit 1; }
            wall=$(calc "$end - $start")
            own=$(calc "($utime + $stime) / $ticks")
            children=$(calc "($cutime + $cstime) / $ticks")
            printf '| %s | %s | %.2f | %.2f | %.3f | %.2f | %.2f | %.1f %% | %s | %s | %s |\n' \
                "$corpus_name" "$decoder_name" "$loop" "$wall" "$(calc "$wall / $loop")" "$own" "$children" \
                "$(calc "100 * $own / $children")" "$pings" "$longest" "$over"
        done
    done
done
