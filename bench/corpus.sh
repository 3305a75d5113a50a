# Shared by the benchmarks.

# bench_utils [BINARY]: sets utils to the given build of utils, else builds one (Release) into build-bench/;
# sets repo to the repository's folder and out to a fresh folder for the WAV files, in memory (/dev/shm) where
# there is some, so that the times compare the decoding, not the disk; it is removed at the end.
bench_utils() {
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    utils=${1:-}
    if [ -z "$utils" ]; then
        cmake -S "$repo" -B "$repo/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_TESTS=OFF \
            -DTONEWRIGHT_WERROR=ON >/dev/null
        cmake --build "$repo/build-bench" --target utils >/dev/null
        utils=$repo/build-bench/bin/utils
    fi
    utils=$(realpath "$utils")
    out=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
    trap 'rm -rf "$out"' EXIT
}

# make_corpus FILES SECONDS DIR [RATE] generates FILES MP3 files of SECONDS seconds each into DIR once (stereo
# noise and tones from sox at RATE, 44100 by default, encoded by lame in turn at constant, variable and average
# bit rates) and reuses them afterwards.
make_corpus() {
    local files=$1 seconds=$2 dir=$3 rate=${4:-44100} i name synth encoding
    [ -f "$dir/complete" ] && return
    mkdir -p "$dir"
    local sources=("whitenoise vol 0.3" "pinknoise vol 0.5" "sine 220 sine 330" "sine 100-8000 sine 8000-100"
                   "square 110 sine 440 vol 0.3" "brownnoise sine 1000 vol 0.5")
    local encodings=("-b 128" "-V 2" "-b 192" "-V 5" "-b 320" "--abr 160")
    for ((i = 0; i < files; i++)); do
        name=$(printf '%03d' "$i")
        read -ra synth <<<"${sources[i % ${#sources[@]}]}"
        read -ra encoding <<<"${encodings[i % ${#encodings[@]}]}"
        sox -D -R -n -r "$rate" -c 2 -b 16 "$dir/$name.wav" synth "$seconds" "${synth[@]}"
        lame --quiet "${encoding[@]}" "$dir/$name.wav" "$dir/$name.mp3"
        rm "$dir/$name.wav"
    done
    touch "$dir/complete"
}

# time_in_turns RUNS NAME...: times the caller's function `run NAME` for each name, in rounds of one run of each,
# so that a machine whose load changes over time burdens all of them alike; the first round warms up. Each run
# is timed after a sync; its times (wall, user, system) go to $out/NAME.times.
time_in_turns() {
    local runs=$1 round name
    shift
    local TIMEFORMAT='%R %U %S'
    for ((round = 0; round <= runs; round++)); do
        for name in "$@"; do
            sync
            { time run "$name"; } 2>"$out/time"
            [ "$round" -eq 0 ] || cat "$out/time" >>"$out/$name.times"
        done
    done
}

# print_times BASE NAME...: a table of the medians of the times of time_in_turns, each against BASE's.
print_times() {
    local base=$1 name wall cpu user system baseWall baseCpu
    shift
    median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
    baseWall=$(awk '{ print $1 }' "$out/$base.times" | median)
    baseCpu=$(awk '{ print $2 + $3 }' "$out/$base.times" | median)
    echo "| Run | Wall (s) | CPU (s) | User (s) | System (s) | Wall / $base | CPU / $base |"
    echo "|---|---:|---:|---:|---:|---:|---:|"
    for name in "$@"; do
        wall=$(awk '{ print $1 }' "$out/$name.times" | median)
        cpu=$(awk '{ print $2 + $3 }' "$out/$name.times" | median)
        user=$(awk '{ print $2 }' "$out/$name.times" | median)
        system=$(awk '{ print $3 }' "$out/$name.times" | median)
        awk -v n="$name" -v w="$wall" -v c="$cpu" -v u="$user" -v s="$system" -v bw="$baseWall" -v bc="$baseCpu" \
            'BEGIN { printf "| %s | %.3f | %.3f | %.3f | %.3f | %.3f | %.3f |\n", n, w, c, u, s, w / bw, c / bc }'
    done
}
