# Shared steps of the end-to-end tests. Each test gets a program folder of its own (the program keeps its
# settings, list and log beside itself) and a music folder with copies of the MP3 fixtures.
set -euo pipefail

: "${TW_BIN_DIR:?}" "${TW_SOURCE_DIR:?}"
FIXTURES="$TW_SOURCE_DIR/tests/data"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PROG="$WORK/program"
MUSIC="$WORK/music"
mkdir -p "$PROG" "$MUSIC"
cp "$TW_BIN_DIR/tonewright" "$TW_BIN_DIR/utils" "$TW_BIN_DIR/complete.wav" "$PROG/"

fail() {
    echo "FAIL: $*" >&2
    exit 1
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

# Settings for an unattended run: exit when done, no sound.
write_settings() {
    printf '[General]\r\nOutDir=%s\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=%s\r\n' "${1:-}" "${2:-0}" \
        >"$PROG/tonewright.ini"
}

# Runs the program with "-C" and the given paths on the clipboard, under a fresh X server; waits for it
# to close itself (exit when done) at most the given number of seconds.
run_with_clipboard() {
    local seconds=$1
    shift
    printf '%s\n' "$@" >"$WORK/clipboard.txt"
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        xclip -selection clipboard -i "$1" &
        sleep 0.5
        timeout "$2" "$3/tonewright" -C
    ' _ "$WORK/clipboard.txt" "$seconds" "$PROG"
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
    run_with_clipboard 120 "${files[@]}" || fail "program did not end by itself (status $?)"
    local file
    for file in "${files[@]}"; do
        [ -s "${file%.mp3}.wav" ] || fail "missing ${file%.mp3}.wav"
    done
    [ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
    grep -q "^Decoded ${#files[@]} files in [0-9]*:[0-9][0-9]:[0-9][0-9]"$'\r$' "$PROG/Tonewright.log" ||
        fail "no summary in the log"
}
