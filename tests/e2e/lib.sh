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

list_file_lines() {
    tr -d '\r' <"$PROG/tonewright.lst"
}

# Number of samples per channel in a 16-bit WAV file with a canonical 44-byte header.
wav_frames() {
    local size channels
    size=$(stat -c %s "$1")
    channels=$(od -An -t u2 -j 22 -N 2 "$1" | tr -d ' ')
    echo $(((size - 44) / (2 * channels)))
}
