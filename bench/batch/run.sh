#!/usr/bin/env bash
# Batch speed end to end: Tonewright started with "-C" on a corpus and closed by exit when done, with one or
# more files decoded at once (the setting Decoders), against the bare decoders: the same decoder run on the
# same files by `xargs -P <files at once>` in the same scheduling class. Each case is measured in one go: an
# untimed warm-up run of xargs, then xargs, Tonewright and xargs again, each after a `sync`, so that no run
# pays for the previous one's write-back; the baseline is the mean of the two xargs runs. Per case it prints
# the load average, the wall times, the processor time of Tonewright and of its X server against its
# decoders', Tonewright's processor time per file, where the wall time went, and, from a further run of
# Tonewright, how long the window's event loop took at most to answer a ping (sent every 10 ms from outside;
# answering a hundred pings a second is no part of the program's normal work, so that run gives no other
# figure). Then it checks the targets of bench/README.md on the rows they apply to.
#
# Usage: bench/batch/run.sh            every case, RUNS (default 2) times; corpora under BENCH_DIR (default
#                                      the build folder)
#        CORPORA="corpus-20x5" DECODERS="utils" COUNTS="1" RUNS=1 bench/batch/run.sh   only some cases
#   CORPORA   corpus-20x5 (20 files of 5 min), corpus-200x5s (200 of 5 s), corpus-200x1s and corpus-2000x1s
#             (200 and 2000 of 1 s: the cost of a finished file against the length of the queue), corpus-20x3
#             (20 of 3 min), corpus-1x5s (1 of 5 s: what starting and closing the program costs)
#   DECODERS  utils (ours, the default), lame (LAME placed as utils)
#   COUNTS    files decoded at once (default: the number of cores)
#   BUILD_DIR, BUILD_TYPE   where and how the program is built (default build-bench, Release)
#   PINGS     0 leaves out the pinged run
#   DELETE    1 adds a run of Tonewright with "Delete source file after processing" on, over a copy of the
#             corpus (made before the run, untimed) whose files go to a trash in the work folder; its wall
#             time against the run that keeps the sources is printed in a table of its own
#   WORK_DIR  where outputs (and, with DELETE, the copies and the trash) go: by default /dev/shm, where
#             syncing to the disk costs nothing; a folder on a disk shows what the sync before a source goes
#             costs
#   SHIELD    the weight of the benchmark's CPU group (see lib.sh; default 256, 0 runs without a group)
# Needs Xvfb, xclip, xdotool, sox, lame, chrt, libxcb1-dev, and root for the CPU group (or SHIELD=0).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
runs=${RUNS:-2}
cores=$(nproc)
cc -O2 -Wall -Wextra -Werror -o "$build/xping" "$repo/bench/batch/xping.c" -lxcb

declare -A corpus_shape=([corpus-20x5]="20 300" [corpus-200x5s]="200 5" [corpus-200x1s]="200 1"
                         [corpus-2000x1s]="2000 1" [corpus-20x3]="20 180" [corpus-1x5s]="1 5")
corpora=${CORPORA:-corpus-20x5 corpus-200x5s corpus-200x1s corpus-2000x1s}
for corpus_name in $corpora; do
    [ -n "${corpus_shape[$corpus_name]:-}" ] || { echo "unknown corpus $corpus_name" >&2; exit 2; }
    # shellcheck disable=SC2086 # files and seconds
    make_corpus ${corpus_shape[$corpus_name]} "$bench_dir/$corpus_name"
done

# From the creation and last change of the outputs: the time from the start to the first output's creation
# and from the last output's last write to the end.
output_times() {
    local start=$1 end=$2
    find "$out" -name '*.wav' -exec stat -c '%.9W %.9Y' {} + | awk -v start="$start" -v end="$end" '
        NR == 1 || $1 < first { first = $1 }
        $2 > last { last = $2 }
        END { printf "%.6f %.6f\n", first - start, end - last }'
}

# Wall seconds of the decoder run by xargs over the pairs of input and output in $work/pairs, jobs at once.
time_xargs() {
    local decoder=$1 jobs=$2 start
    rm -f "$out"/*
    sync
    start=$(date +%s.%N)
    idle xargs -0 -n 2 -P "$jobs" -a "$work/pairs" "$decoder" --decode >/dev/null 2>&1
    calc "$(date +%s.%N) - $start"
}

# One run of Tonewright on the corpus into an empty output folder, after a sync; checks that every file was
# decoded (and, deleting, that every source went) and prints run_tonewright's figures.
time_tonewright() {
    local corpus=$1 ping=$2 delete=${3:-0} files
    rm -f "$out"/*
    files=$(find "$corpus/" -maxdepth 1 -name '*.mp3' | wc -l)
    if [ "$delete" = 1 ]; then
        rm -rf "$work/sources" "$work/home"
        mkdir -p "$work/sources" "$work/home"
        cp "$corpus"/*.mp3 "$work/sources/"
        printf '%s\n' "$work/sources"/*.mp3 >"$work/list"
    fi
    sync
    if [ "$delete" = 1 ]; then
        HOME=$work/home run_tonewright "$work/list" "$ping"
        [ -z "$(ls -A "$work/sources")" ] || { echo "Tonewright left sources in place" >&2; exit 1; }
    else
        run_tonewright "$work/list" "$ping"
    fi
    [ "$(find "$out" -name '*.wav' | wc -l)" -eq "$files" ] || { echo "Tonewright left files undecoded" >&2; exit 1; }
}

results=$work/results.tsv
echo "| Corpus | Decoder | At once | Run | Load | xargs before / after (s) | Tonewright (s) | / xargs | Own CPU (s) | X server CPU (s) | Decoders' CPU (s) | Own + X / decoders | Own CPU per file (ms) | First output (s) | Close (s) | Pings | Longest answer (ms) | > 50 ms |"
echo "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for ((run = 1; run <= runs; run++)); do
    for corpus_name in $corpora; do
        corpus=$bench_dir/$corpus_name
        files=$(find "$corpus/" -maxdepth 1 -name '*.mp3' | wc -l)
        for file in "$corpus"/*.mp3; do
            name=${file##*/}
            printf '%s\0%s\0' "$file" "$out/${name%.mp3}.wav"
        done >"$work/pairs"
        for decoder_name in ${DECODERS:-utils}; do
            decoder=$build/bin/utils
            [ "$decoder_name" = utils ] || decoder=$(command -v lame)
            cp "$decoder" "$prog/utils"
            for count in ${COUNTS:-$cores}; do
                write_settings "Decoders=$count"
                printf '%s\n' "$corpus"/*.mp3 >"$work/list"
                load=$(cut -d" " -f1 /proc/loadavg)
                time_xargs "$decoder" "$count" >/dev/null
                before=$(time_xargs "$decoder" "$count")
                result=$(time_tonewright "$corpus" 0)
                read -r start end own children xcpu _ <<<"$result"
                [ -n "$xcpu" ] || { echo "incomplete measurement: [$result]" >&2; exit 1; }
                read -r first close <<<"$(output_times "$start" "$end")"
                after=$(time_xargs "$decoder" "$count")
                if [ "${DELETE:-0}" = 1 ]; then
                    write_settings "Decoders=$count" "Delete=1"
                    read -r delete_start delete_end _ <<<"$(time_tonewright "$corpus" 0 1)"
                    write_settings "Decoders=$count"
                    printf '%s\n' "$corpus"/*.mp3 >"$work/list"
                    printf '| %s | %s | %s | %.2f | %.2f | %.3f |\n' "$corpus_name" "$decoder_name" "$count" \
                        "$(calc "$end - $start")" "$(calc "$delete_end - $delete_start")" \
                        "$(calc "($delete_end - $delete_start) / ($end - $start)")" >>"$work/delete.md"
                fi
                pings=- longest=- over=-
                if [ "${PINGS:-1}" != 0 ]; then
                    pinged=$(time_tonewright "$corpus" 1)
                    read -r _ _ _ _ _ pings longest over <<<"$pinged"
                    [ -n "$over" ] || { echo "incomplete measurement: [$pinged]" >&2; exit 1; }
                fi
                wall=$(calc "$end - $start")
                baseline=$(calc "($before + $after) / 2")
                to_xargs=$(calc "$wall / $baseline")
                share=$(calc "100 * ($own + $xcpu) / $children")
                per_file=$(calc "1000 * $own / $files")
                printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$corpus_name" "$decoder_name" "$count" "$run" \
                    "$to_xargs" "$share" "$per_file" "$longest" >>"$results"
                printf '| %s | %s | %s | %s | %s | %.2f / %.2f | %.2f | %.3f | %.3f | %.3f | %.2f | %.1f %% | %.2f | %.2f | %.2f | %s | %s | %s |\n' \
                    "$corpus_name" "$decoder_name" "$count" "$run" "$load" "$before" "$after" "$wall" \
                    "$to_xargs" "$own" "$xcpu" "$children" "$share" "$per_file" "$first" "$close" \
                    "$pings" "$longest" "$over"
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
        corpus = $1; decoder = $2; count = $3; run = $4; toXargs = $5; share = $6; perFile = $7; longest = $8
        if (decoder == "utils" && count == cores && corpus == "corpus-20x5")
            check("wall / xargs -P " cores ", utils, " corpus, toXargs, 1.05, "")
        if (decoder == "utils" && count == cores && corpus == "corpus-200x5s")
            check("wall / xargs -P " cores ", utils, " corpus, toXargs, 1.10, "")
        if (count == cores && corpus == "corpus-20x5")
            check("own + X server CPU / decoders, " decoder ", " corpus, share, 3, " %")
        if (corpus == "corpus-200x1s" || corpus == "corpus-2000x1s")
            perFileOf[corpus, decoder, count, run] = perFile
        if (longest != "-")
            check("longest answer, " decoder ", " count " at once, " corpus, longest, 50, " ms")
    }
    END {
        for (key in perFileOf) {
            split(key, parts, SUBSEP)
            if (parts[1] != "corpus-2000x1s" || !(("corpus-200x1s", parts[2], parts[3], parts[4]) in perFileOf))
                continue
            check("CPU per file, 2000 / 200 files of 1 s, " parts[2] ", " parts[3] " at once", \
                  perFileOf[key] / perFileOf["corpus-200x1s", parts[2], parts[3], parts[4]], 1.2, "")
        }
        print "| Target | Worst | Limit | Met |"
        print "|---|---:|---:|---|"
        for (i = 1; i <= n; i++) {
            name = names[i]
            printf "| %s | %.3g%s | %s%s | %s |\n", name, worst[name], units[name], limits[name], units[name], \
                   worst[name] <= limits[name] ? "yes" : "no"
        }
    }' "$results"
