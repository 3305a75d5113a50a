#!/usr/bin/env bash
# Batch speed end to end: Tonewright started with "-C" on a corpus and closed by exit when done, with one or
# more files decoded at once (the setting Decoders), against the same decoder run on the same files by a
# sequential shell loop and, for more than one at once, by `xargs -P`. Each case is measured in one go, the
# baselines right before the program, and every ratio is taken within that go. Per case it prints the load
# average, the wall times, Tonewright's own CPU time against its decoders' CPU time, where the wall time went,
# and, from a second run of Tonewright, how long the window's event loop took at most to answer a ping (sent
# every 10 ms from outside) while the batch ran: answering a hundred pings a second costs the program about
# 2.5 % of a core, which is no part of its normal work and stays out of the first run's figures. Then it
# checks the targets of bench/README.md on the rows they apply to.
#
# Usage: bench/batch/run.sh            every case, RUNS (default 2) times; corpora under BENCH_DIR (default
#                                      the build folder)
#        CORPORA="corpus-20x3" DECODERS="utils" COUNTS="1" RUNS=1 bench/batch/run.sh   only some cases
#   CORPORA   corpus-20x5 (20 files of 5 min), corpus-200x5s (200 of 5 s), corpus-20x3 (20 of 3 min),
#             corpus-1x5s (1 of 5 s: what starting and closing the program costs)
#   DECODERS  utils (ours), lame (LAME placed as utils)
#   COUNTS    files decoded at once (default: 1 and the number of cores)
#   BUILD_DIR, BUILD_TYPE   where and how the program is built (default build-bench, Release)
#   PINGS     0 leaves out the second run and its event-loop answers
#   DELETE    1 adds a run of Tonewright with "Delete source file after processing" on, over a copy of the
#             corpus (made before the run, untimed) whose files go to a trash in the work folder; its wall
#             time against the run that keeps the sources is printed in a table of its own
#   WORK_DIR  where outputs (and, with DELETE, the copies and the trash) go: by default /dev/shm, where
#             syncing to the disk costs nothing; a folder on a disk shows what the sync before a source goes
#             costs
#   SHIELD    the weight of the benchmark's CPU group against one ordinary process elsewhere (default 256, the
#             most the system allows; 0 runs without a group of its own)
# Needs Xvfb, xclip, xdotool, sox, lame, chrt, libxcb1-dev, and root for the CPU group (or SHIELD=0).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-2}
cores=$(nproc)
build=${BUILD_DIR:-$repo/build-bench}
bench_dir=${BENCH_DIR:-$build}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DTONEWRIGHT_TESTS=OFF \
    -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build "$build" --target tonewright utils >/dev/null
cc -O2 -Wall -Wextra -Werror -o "$build/xping" "$repo/bench/batch/xping.c" -lxcb

source "$repo/bench/corpus.sh"
declare -A corpus_shape=([corpus-20x5]="20 300" [corpus-200x5s]="200 5" [corpus-20x3]="20 180" [corpus-1x5s]="1 5")
corpora=${CORPORA:-corpus-20x5 corpus-200x5s corpus-20x3 corpus-1x5s}
for corpus_name in $corpora; do
    [ -n "${corpus_shape[$corpus_name]:-}" ] || { echo "unknown corpus $corpus_name" >&2; exit 2; }
    # shellcheck disable=SC2086 # files and seconds
    make_corpus ${corpus_shape[$corpus_name]} "$bench_dir/$corpus_name"
done

# Outputs go to memory (/dev/shm) where there is some: the comparison is about the batch, not the disk.
cgroup=
work=$(mktemp -d -p "${WORK_DIR:-$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}")
leave() {
    rm -rf "$work"
    if [ -n "$cgroup" ]; then
        echo $$ >"${cgroup%/*}/cgroup.procs"
        # The clipboard's owner may still be on its way out with its X server.
        for _ in 1 2 3 4 5; do
            rmdir "$cgroup" 2>/dev/null && return
            sleep 1
        done
        echo "the CPU group $cgroup is left behind" >&2
    fi
}
trap leave EXIT

# The decoders run in the idle scheduling class, so on a machine that others keep busy they only get what is
# left over and every wall time measures the others' load. The benchmark (Tonewright, its decoders, the
# baselines) runs in a CPU group of its own, weighted as SHIELD ordinary processes: idle-class processes then
# yield only to the other processes of the group, and the group takes its share of the machine. The shield
# is weaker for Tonewright than for the baselines: the system shares a group's weight out among the cores by
# the load of its processes there, and an idle-class process counts next to nothing, so the core of a decoder
# gets little of the weight while Tonewright itself runs on the other.
shield=${SHIELD:-256}
if [ "$shield" -gt 0 ]; then
    cgroup=/sys/fs/cgroup/cpu/tonewright-bench-$$
    mkdir "$cgroup" && echo $((1024 * shield)) >"$cgroup/cpu.shares" && echo $$ >"$cgroup/cgroup.procs" ||
        { echo "cannot make the CPU group $cgroup (run with SHIELD=0 to go without)" >&2; exit 1; }
fi

prog=$work/program
out=$work/out
mkdir -p "$prog" "$out"
cp "$build/bin/tonewright" "$build/bin/complete.wav" "$prog/"

# Prints the value of an awk expression.
calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# The baselines run their decoders in the scheduling class Tonewright gives its own (SCHED_IDLE), so that
# both meet the rest of the machine's load alike.
idle() { chrt --idle 0 "$@"; }

# Where a run's wall time went, from the creation and the last change of its outputs: prints the time from the
# start to the first output's creation, from the last output's last write to the end, and the mean time in ms
# between one output's last write and the next output's creation (the gap between two files; one file at a
# time only).
output_times() {
    local start=$1 end=$2
    stat -c '%.9W %.9Y' "$out"/*.wav | sort -n | awk -v start="$start" -v end="$end" '
        { born[NR] = $1; written[NR] = $2; if ($2 > last) last = $2 }
        END {
            for (i = 2; i <= NR; i++) gaps += born[i] - written[i - 1]
            printf "%.6f %.6f %.3f\n", born[1] - start, end - last, (NR > 1 ? 1000 * gaps / (NR - 1) : 0)
        }'
}

# The decoder run on every file by a shell loop, one after the other: prints the wall seconds and the
# output_times.
time_loop() {
    local decoder=$1 corpus=$2 start end
    rm -f "$out"/*
    start=$(date +%s.%N)
    idle bash -c 'decoder=$1 out=$2; shift 2
        for file; do
            name=${file##*/}
            "$decoder" --decode "$file" "$out/${name%.mp3}.wav" 2>/dev/null
        done
    ' _ "$decoder" "$out" "$corpus"/*.mp3
    end=$(date +%s.%N)
    echo "$(calc "$end - $start") $(output_times "$start" "$end")"
}

# Wall seconds of the decoder run on every file by xargs, jobs at once.
time_xargs() {
    local decoder=$1 corpus=$2 jobs=$3 start file name
    rm -f "$out"/*
    for file in "$corpus"/*.mp3; do
        name=${file##*/}
        printf '%s\0%s\0' "$file" "$out/${name%.mp3}.wav"
    done >"$work/pairs"
    start=$(date +%s.%N)
    idle xargs -0 -n 2 -P "$jobs" -a "$work/pairs" "$decoder" --decode 2>/dev/null
    calc "$(date +%s.%N) - $start"
}

# Tonewright on the corpus under its own X server: prints its start and end times, its own user and system
# CPU and its decoders' (clock ticks read from /proc until it ends), the ticks per second, and, when its window
# is pinged (third argument 1), the pings answered, the longest answer in ms and the answers over 50 ms. With
# a fourth argument 1 it decodes a copy of the corpus with "Delete source file after processing" on, its home
# (and so its trash) in the work folder.
time_tonewright() {
    local corpus=$1 count=$2 ping=$3 delete=${4:-0} sources=$corpus home=
    rm -f "$out"/* "$prog/tonewright.lst" "$work/never" "$work/stat.txt"
    if [ "$delete" = 1 ]; then
        sources=$work/sources home=$work/home
        rm -rf "$sources" "$home"
        mkdir -p "$sources" "$home"
        cp "$corpus"/*.mp3 "$sources/"
    fi
    printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=%d\r\nDecoders=%d\r\n' \
        "$out" "$delete" "$count" >"$prog/tonewright.ini"
    printf '%s\n' "$sources"/*.mp3 >"$work/clipboard.txt"
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        prog=$1 work=$2 xping=$3 ping=$4
        [ -z "$5" ] || export HOME=$5
        xclip -selection clipboard -i "$work/clipboard.txt" 2>/dev/null
        ticks=$(getconf CLK_TCK)
        start=$(date +%s.%N)
        "$prog/tonewright" -C 2>/dev/null &
        program=$!
        # Sampled with builtins only, so that the sampling starts no process: a read from a FIFO that nobody
        # writes to waits 20 ms.
        mkfifo "$work/never"
        (
            exec {never}<>"$work/never"
            while read -r sample 2>/dev/null <"/proc/$program/stat"; do
                printf "%s\n" "${sample##*)}" >"$work/stat.txt"
                read -r -t 0.02 -u "$never" || true
            done
        ) &
        # The window is pinged from when it shows until it closes; a short batch may end before it is found.
        echo "0 0.0 0" >"$work/ping.txt"
        while [ "$ping" = 1 ] && kill -0 "$program" 2>/dev/null; do
            window=$(xdotool search --onlyvisible --name "^Tonewright 2\.7$" 2>/dev/null | head -1)
            if [ -n "$window" ]; then
                "$xping" "$window" >"$work/ping.txt" &
                break
            fi
            sleep 0.05
        done
        wait "$program"
        end=$(date +%s.%N)
        wait
        stat=$(<"$work/stat.txt")
        read -r -a fields <<<"$stat"
        # Fields after the name: utime and stime are the 12th and 13th, cutime and cstime the 14th and 15th.
        echo "$start $end ${fields[11]} ${fields[12]} ${fields[13]} ${fields[14]} $ticks $(cat "$work/ping.txt")"
    ' _ "$prog" "$work" "$build/xping" "$ping" "$home"
    [ "$(ls "$out" | wc -l)" -eq "$(ls "$corpus"/*.mp3 | wc -l)" ] || { echo "Tonewright left files undecoded" >&2; exit 1; }
    [ "$delete" != 1 ] || [ -z "$(ls -A "$sources")" ] || { echo "Tonewright left sources in place" >&2; exit 1; }
}

results=$work/results.tsv
echo "| Corpus | Decoder | At once | Load | Loop (s) | xargs (s) | Tonewright (s) | / loop | / xargs | Own CPU (s) | Decoders' CPU (s) | Share | Pings | Longest answer (ms) | > 50 ms | First output, loop / Tonewright (s) | Gap, loop / Tonewright (ms) | Close (s) |"
echo "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for ((run = 1; run <= runs; run++)); do
    for corpus_name in $corpora; do
        corpus=$bench_dir/$corpus_name
        for decoder_name in ${DECODERS:-utils lame}; do
            decoder=$build/bin/utils
            [ "$decoder_name" = utils ] || decoder=$(command -v lame)
            cp "$decoder" "$prog/utils"
            for count in ${COUNTS:-1 $cores}; do
                load=$(cut -d" " -f1 /proc/loadavg)
                read -r loop loop_first _ loop_gap <<<"$(time_loop "$decoder" "$corpus")"
                parallel=-
                [ "$count" -eq 1 ] || parallel=$(time_xargs "$decoder" "$corpus" "$count")
                result=$(time_tonewright "$corpus" "$count" 0)
                read -r start end utime stime cutime cstime ticks _ <<<"$result"
                [ -n "$ticks" ] || { echo "incomplete measurement: [$result]" >&2; exit 1; }
                read -r first close gap <<<"$(output_times "$start" "$end")"
                if [ "${DELETE:-0}" = 1 ]; then
                    deleting=$(time_tonewright "$corpus" "$count" 0 1)
                    read -r delete_start delete_end _ <<<"$deleting"
                    printf '| %s | %s | %s | %.2f | %.2f | %.3f |\n' "$corpus_name" "$decoder_name" "$count" \
                        "$(calc "$end - $start")" "$(calc "$delete_end - $delete_start")" \
                        "$(calc "($delete_end - $delete_start) / ($end - $start)")" >>"$work/delete.md"
                fi
                pings=- longest=- over=-
                if [ "${PINGS:-1}" != 0 ]; then
                    pinged=$(time_tonewright "$corpus" "$count" 1)
                    read -r _ _ _ _ _ _ _ pings longest over <<<"$pinged"
                    [ -n "$over" ] || { echo "incomplete measurement: [$pinged]" >&2; exit 1; }
                fi
                wall=$(calc "$end - $start")
                own=$(calc "($utime + $stime) / $ticks")
                children=$(calc "($cutime + $cstime) / $ticks")
                share=$(calc "$children > 0 ? 100 * $own / $children : -1")
                to_loop=$(calc "$wall / $loop")
                to_xargs=-
                [ "$parallel" = - ] || to_xargs=$(calc "$wall / $parallel")
                printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$corpus_name" "$decoder_name" "$count" "$to_loop" \
                    "$to_xargs" "$share" "$longest" >>"$results"
                gaps=-
                [ "$count" -ne 1 ] || gaps=$(printf '%.1f / %.1f' "$loop_gap" "$gap")
                printf '| %s | %s | %s | %s | %.2f | %s | %.2f | %.3f | %s | %.2f | %.2f | %s | %s | %s | %s | %.2f / %.2f | %s | %.2f |\n' \
                    "$corpus_name" "$decoder_name" "$count" "$load" "$loop" \
                    "$([ "$parallel" = - ] && echo - || printf '%.2f' "$parallel")" "$wall" "$to_loop" \
                    "$([ "$to_xargs" = - ] && echo - || printf '%.3f' "$to_xargs")" "$own" "$children" \
                    "$(awk "BEGIN { if ($share < 0) print \"-\"; else printf \"%.1f %%\", $share }")" \
                    "$pings" "$longest" "$over" "$loop_first" "$first" "$gaps" "$close"
            done
        done
    done
done

if [ -s "$work/delete.md" ]; then
    echo
    echo "| Corpus | Decoder | At once | Sources kept (s) | Sources to the trash (s) | Trash / kept |"
    echo "|---|---|---:|---:|---:|---:|"
    cat "$work/delete.md"
fi

# The targets, each on the rows it applies to: the worst value measured against the limit.
echo
awk -F'\t' -v cores="$cores" '
    function check(name, value, limit, unit) {
        if (!(name in worst) || value > worst[name]) worst[name] = value
        limits[name] = limit; units[name] = unit
        if (!(name in order)) { order[name] = ++n; names[n] = name }
    }
    {
        corpus = $1; decoder = $2; count = $3; toLoop = $4; toXargs = $5; share = $6; longest = $7
        if (corpus == "corpus-1x5s") next
        parallelCorpus = corpus == "corpus-20x5" || corpus == "corpus-200x5s"
        if (decoder == "utils" && count == cores && parallelCorpus) {
            check("wall / xargs -P " cores ", utils, " cores " at once, " corpus, toXargs, 1.15, "")
            check("wall / loop, utils, " cores " at once, " corpus, toLoop, 0.60, "")
        }
        if (count == 1 && corpus == "corpus-20x3")
            check("wall / loop, " decoder ", 1 at once, " corpus, toLoop, 1.05, "")
        if (count <= 2)
            check("own CPU / decoders, " decoder ", " count " at once, " corpus, share, \
                  decoder == "lame" ? 5 : 10, " %")
        if (decoder == "lame" && count == cores && longest != "-")
            check("longest answer, lame, " cores " at once, " corpus, longest, 50, " ms")
    }
    END {
        print "| Target | Worst | Limit | Met |"
        print "|---|---:|---:|---|"
        for (i = 1; i <= n; i++) {
            name = names[i]
            printf "| %s | %.3g%s | %s%s | %s |\n", name, worst[name], units[name], limits[name], units[name], \
                   worst[name] <= limits[name] ? "yes" : "no"
        }
    }' "$results"
