# Outputs that cannot be written: a read-only output folder, and a full disk. The files that cannot be
# written fail cleanly (no output without audio left, sources kept, still queued in order, logged); the others
# are decoded.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
drop_privileges
copy_fixtures mono-8k-mpeg25 stereo-44k-cbr128 mono-22k-vbr

# Runs a "-C" batch of every file into the given folder, with Delete set; at least one file fails.
decode_into() {
    write_settings "$1/" 1
    set_clipboard "${files[@]}"
    start_program -C
    view_log_and_close
}

# Checks that the given files failed: logged, sources kept, no output without audio.
failed_cleanly() {
    local file output
    for file in "$@"; do
        [ -f "$file" ] || fail "the source of the failed $file was deleted"
        grep -qF "An error occurred while trying to decode \"$file\"!" "$PROG/Tonewright.log" ||
            fail "the log does not name $file"
    done
    [ -z "$(find "$out" -name '*.wav' -size -45c)" ] || fail "an output without audio was left in $out"
}

# A read-only folder: every file fails and the queue keeps its order.
out=$WORK/read-only
mkdir "$out"
chmod 555 "$out"
decode_into "$out"
list_is "${files[@]}"
failed_cleanly "${files[@]}"
[ -z "$(ls -A "$out")" ] || fail "files appeared in the read-only folder: $(ls -A "$out")"

# A full disk: a 100 KiB file system where it can be mounted, else a 64 KiB file-size limit on the decoder.
# The small first file fits; the two larger ones do not.
out=$WORK/full
mkdir "$out"
if ! mount -t tmpfs -o size=100k tmpfs "$out" 2>/dev/null; then
    echo "mounting refused: the decoder gets a file-size limit instead"
    mv "$PROG/utils" "$PROG/utils.real"
    printf '#!/bin/sh\nulimit -f 64\nexec "$(dirname "$0")/utils.real" "$@"\n' >"$PROG/utils"
    chmod +x "$PROG/utils"
fi
decode_into "$out"
[ -s "$out/mono-8k-mpeg25.wav" ] || fail "the file that fits was not decoded"
[ ! -e "${files[0]}" ] || fail "the decoded file's source was kept although Delete is set"
list_is "${files[@]:1}"
failed_cleanly "${files[@]:1}"
grep -q '^Decoded one file in ' "$PROG/Tonewright.log" || fail "no summary in the log"
echo "ok"
