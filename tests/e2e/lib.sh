# Shared steps of the end-to-end tests. Each test gets a program folder of its own (the program keeps its
# settings, list and log beside itself) and a music folder with copies of the MP3 fixtures.
set -euo pipefail

: "${TW_BIN_DIR:?}" "${TW_SOURCE_DIR:?}"
FIXTURES="$TW_SOURCE_DIR/tests/data"
WORK=$(mktemp -d)
PROG="$WORK/program"
MUSIC="$WORK/music"
mkdir -p "$PROG" "$MUSIC"
cp "$TW_BIN_DIR/tonewright" "$TW_BIN_DIR/utils" "$TW_BIN_DIR/complete.wav" "$PROG/"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# What the condition of wait_until last saw, for the message when the wait fails; conditions may set it.
seen=

# wait_until CONDITION SECONDS [WHAT [ARGUMENT...]]: runs the command CONDITION (a function or a program,
# with the given arguments; no string is evaluated) every 0.1 s until it succeeds. After SECONDS seconds it
# fails the test, naming WHAT (the condition when not given) and what the condition last saw.
wait_until() {
    local _condition=$1 _seconds=$2 _what=${3:-$1} _deadline
    shift $(($# < 3 ? $# : 3))
    _deadline=$((${EPOCHREALTIME//[!0-9]/} + _seconds * 1000000))
    seen=
    until "$_condition" "$@"; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$_deadline" ] ||
            fail "timed out after $_seconds s waiting for $_what${seen:+ (last seen: $seen)}"
        sleep 0.1
    done
}

# Whether the process with the given id has ended.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Ends the processes whose ids the named array holds, waits until they are gone and empties the array.
end_processes() {
    local -n _pids=$1
    [ ${#_pids[@]} -gt 0 ] || return 0
    kill "${_pids[@]}" 2>/dev/null || true
    wait "${_pids[@]}" 2>/dev/null || true
    _pids=()
}

# Processes of the test's X server (and its window manager), ended with the test. The server must be gone
# before the next test's server looks for a free display.
x_pids=()
stop_x_server() {
    end_processes x_pids
}

# The processes this test started and that still run: its children and theirs, by parent process id.
descendants_of() {
    local _child
    for _child in $(pgrep -P "$1"); do
        descendants_of "$_child"
        echo "$_child"
    done
}

# At the end of the test: stops the programs it started (their decoders end with them), the X server and
# mounts under the work folder.
cleanup() {
    local _pid
    for _pid in $(descendants_of $$); do
        [[ " ${x_pids[*]} " == *" $_pid "* ]] || kill -9 "$_pid" 2>/dev/null || true
    done
    stop_x_server
    awk -v work="$WORK/" 'index($2, work) == 1 { print $2 }' /proc/mounts | xargs -r umount 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Starts an X server on a free display and points DISPLAY at it. A server that does not answer is started
# again (twice at most).
start_x_server() {
    local _attempt
    for _attempt in 1 2 3; do
        try_x_server && return
        stop_x_server
    done
    fail "the X server did not start: $(cat "$WORK/xvfb.txt")"
}

# A server that names no display within 10 s counts as one that does not answer: the wait runs in a subshell
# whose failure only ends this try.
try_x_server() {
    rm -f "$WORK/display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$WORK/display" 2>"$WORK/xvfb.txt" &
    x_pids+=($!)
    (wait_until test 10 "the X server to name its display" -s "$WORK/display") 2>/dev/null || return 1
    export DISPLAY=":$(cat "$WORK/display")"
    xprop -root >/dev/null 2>&1
}

# Puts the contents of the given file on the clipboard (xclip serves it until another program takes the
# clipboard) and waits until it can be read there.
serve_clipboard() {
    xclip -selection clipboard -i "$1"
    wait_until clipboard_holds 10 "the clipboard to hold the contents of $1" "$1"
}

# Whether the clipboard holds the contents of the given file.
clipboard_holds() {
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$(cat "$1")" ]
}

# Puts the lines given as arguments on the clipboard.
set_clipboard() {
    printf '%s\n' "$@" >"$WORK/clipboard.txt"
    serve_clipboard "$WORK/clipboard.txt"
}

# The paths in the list file, one per line (nothing when there is no list file).
listed_paths() {
    tr -d '\r' <"$PROG/tonewright.lst" 2>/dev/null || true
}

# Fails unless the list file holds exactly the given paths, in this order.
list_is() {
    local expected actual
    expected=$(printf '%s\n' "$@")
    actual=$(listed_paths)
    [ "$actual" = "$expected" ] || fail "list file holds [$actual], expected [$expected]"
}

# The MD5 of the samples of the WAV data on standard input (all after its 44-byte header).
samples_md5() {
    tail -c +45 | md5sum | cut -d' ' -f1
}

# Settings for an unattended run: exit when done, no sound. TW_DECODERS, when set, is the number of files
# decoded at once; else the program's default applies.
write_settings() {
    printf '[General]\r\nOutDir=%s\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=%s\r\n' "${1:-}" "${2:-0}" \
        >"$PROG/tonewright.ini"
    [ -z "${TW_DECODERS:-}" ] || printf 'Decoders=%s\r\n' "$TW_DECODERS" >>"$PROG/tonewright.ini"
}

# Runs the program with "-C" and the given paths on the clipboard; waits for it to close itself (exit when
# done) at most the given number of seconds.
run_with_clipboard() {
    local seconds=$1
    shift
    [ ${#x_pids[@]} -gt 0 ] || start_x_server
    set_clipboard "$@"
    timeout "$seconds" "$PROG/tonewright" -C
}

# Copies the named fixtures into the music folder; their paths end up in the array "files".
copy_fixtures() {
    files=()
    local name
    for name in "$@"; do
        cp "$FIXTURES/$name.mp3" "$MUSIC/$name.mp3"
        files+=("$MUSIC/$name.mp3")
    done
}

# Runs a "-C" batch of the files that must end with the program closing itself, every WAV written and the
# summary for all of them in the log.
decode_all_and_check() {
    write_settings
    decode_all_as_set_and_check
}

# The same with the settings as they stand in the settings file.
decode_all_as_set_and_check() {
    run_with_clipboard 120 "${files[@]}" || fail "program did not end by itself (status $?)"
    local file
    for file in "${files[@]}"; do
        [ -s "${file%.mp3}.wav" ] || fail "missing ${file%.mp3}.wav"
    done
    [ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
    grep -q "^Decoded ${#files[@]} files in [0-9]*:[0-9][0-9]:[0-9][0-9]"$'\r$' "$PROG/Tonewright.log" ||
        fail "no summary in the log"
}

# The program's hand-over socket and its trash stay inside the work folder.
export XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_HOME="$WORK/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Waits (at most the given seconds) until the list file holds exactly the given paths, in this order.
wait_list_is() {
    local seconds=$1
    shift
    wait_until list_holds "$seconds" "the list file to hold [$(printf '%s\n' "$@")]" "$@"
}

# Whether the list file holds exactly the given paths, in this order.
list_holds() {
    local actual
    actual=$(listed_paths)
    seen="list file holds [$actual]"
    [ "$actual" = "$(printf '%s\n' "$@")" ]
}
