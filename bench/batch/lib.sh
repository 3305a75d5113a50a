# Shared by the batch benchmarks (sourced): the build, the work folder, the CPU group, and one run of
# Tonewright under an X server of its own with its own, its decoders' and the X server's processor time.
#
# Reads BUILD_DIR, BUILD_TYPE (default build-bench, Release), BUILD (0: no build), BENCH_DIR (where corpora
# are kept, default the build folder), WORK_DIR (default /dev/shm) and SHIELD (see below). Sets repo, build,
# bench_dir, work, prog (the portable program folder the runs use) and out (its output folder).
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$repo/build-bench}
bench_dir=${BENCH_DIR:-$build}

# BUILD=0 takes the program and utils as they are in the build folder, built before.
if [ "${BUILD:-1}" != 0 ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DTONEWRIGHT_TESTS=OFF \
        -DTONEWRIGHT_WERROR=ON >/dev/null
    cmake --build "$build" --target tonewright utils >/dev/null
fi
cc -O2 -Wall -Wextra -Werror -o "$build/cputimes" "$repo/bench/batch/cputimes.c"

source "$repo/bench/corpus.sh"

# Outputs go to memory (/dev/shm) where there is some: the comparison is about the batch, not the disk.
work=$(mktemp -d -p "${WORK_DIR:-$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}")
cgroup=
x_server=
leave_bench() {
    # Subshells that exit on an error run this too: only the benchmark's own shell cleans up.
    [ "$BASHPID" = $$ ] || return 0
    [ -z "$x_server" ] || kill "$x_server" 2>/dev/null || true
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
trap leave_bench EXIT

# The decoders run in the idle scheduling class, so on a machine that others keep busy they only get what is
# left over and every wall time measures the others' load. The benchmark (Tonewright, its decoders, the
# baselines) runs in a CPU group of its own, weighted as SHIELD ordinary processes (default 256, the most the
# system allows; 0 runs without): idle-class processes then yield only to the other processes of the group,
# and the group takes its share of the machine. Needs root.
shield=${SHIELD:-256}
if [ "$shield" -gt 0 ]; then
    cgroup=/sys/fs/cgroup/cpu/tonewright-bench-$$
    mkdir "$cgroup" && echo $((1024 * shield)) >"$cgroup/cpu.shares" && echo $$ >"$cgroup/cgroup.procs" ||
        { echo "cannot make the CPU group $cgroup (run with SHIELD=0 to go without)" >&2; exit 1; }
fi

prog=$work/program
out=$work/out
mkdir -p "$prog" "$out"
cp "$build/bin/tonewright" "$build/bin/utils" "$build/bin/complete.wav" "$prog/"

# Prints the value of an awk expression.
calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# The baselines run their decoders in the scheduling class Tonewright gives its own (SCHED_IDLE), so that
# both meet the rest of the machine's load alike.
idle() { chrt --idle 0 "$@"; }

# Writes the program's settings file: the output folder, exit when done, no sound, then the lines given
# (KEY=VALUE).
write_settings() {
    {
        printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\n' "$out"
        printf '%s\r\n' "$@"
    } >"$prog/tonewright.ini"
}

# The processor time of a process in clock ticks, its own (user + system) and its waited-for children's, read
# while it runs.
cpu_ticks() {
    local stat fields
    stat=$(<"/proc/$1/stat") || return 1
    read -r -a fields <<<"${stat##*)}"
    echo "$((fields[11] + fields[12])) $((fields[13] + fields[14]))"
}

# An X server of the benchmark's own, for every run of Tonewright: DISPLAY names it, x_server is its process.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
x_server=$!
read -r display_number <"$work/display"
export DISPLAY=:$display_number

# One run of Tonewright with "-C" on the files listed in the file $1 (one path a line), under the benchmark's
# X server. Prints its start and end times (seconds since the epoch), its own processor time, its decoders'
# and the X server's over the run, in seconds. With $2 = 1 the window is pinged from outside (batch/xping)
# and the pings answered, the longest answer in ms and the answers over 50 ms follow.
run_tonewright() {
    local list=$1 ping=${2:-0} x_before x_after start end runner program pinger= window
    rm -f "$prog/tonewright.lst" "$work/pings" "$work/pid" "$work/times"
    # xclip stays as the clipboard's owner: it must not hold the caller's output open.
    xclip -selection clipboard -i "$list" >/dev/null 2>&1
    read -r x_before _ <<<"$(cpu_ticks "$x_server")"
    start=$(date +%s.%N)
    "$build/cputimes" "$work/pid" "$prog/tonewright" -C >"$work/times" 2>/dev/null &
    runner=$!
    if [ "$ping" = 1 ]; then
        [ -p "$work/never" ] || mkfifo "$work/never"
        exec {never}<>"$work/never"
        until [ -s "$work/pid" ]; do read -r -t 0.001 -u "$never" || true; done
        program=$(<"$work/pid")
        while [ -z "$pinger" ] && kill -0 "$program" 2>/dev/null; do
            window=$(xdotool search --onlyvisible --name "^Tonewright 2\.7$" 2>/dev/null | head -1)
            if [ -n "$window" ]; then
                "$build/xping" "$window" >"$work/pings" &
                pinger=$!
            else
                read -r -t 0.02 -u "$never" || true
            fi
        done
        exec {never}<&-
    fi
    wait "$runner" || true
    end=$(date +%s.%N)
    [ -z "$pinger" ] || wait "$pinger"
    read -r x_after _ <<<"$(cpu_ticks "$x_server")"
    echo "$start $end $(<"$work/times") $(calc "($x_after - $x_before) / $(getconf CLK_TCK)")" \
        "$(cat "$work/pings" 2>/dev/null)"
}
