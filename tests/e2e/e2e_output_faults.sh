# Outputs that cannot be written: a read-only output folder or drive, which keeps the batch from starting, a
# folder that becomes read-only during the batch, which stops it, and a full disk, which stops it too (no
# output without audio left, sources kept, still queued in order, logged).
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

# A folder the user may not write into, and one on a read-only drive (where one can be mounted): the batch
# does not start, a notice names the folder, and no file fails for it.
refused_folder() {
    local out=$1
    printf 'an earlier batch\r\n' >"$PROG/Tonewright.log"
    write_settings "$out/" 1
    set_clipboard "${files[@]}"
    start_program -C
    answer '^Decoding not started$' Return
    close_program
    # No batch ran: no log was written and the queue from the clipboard was not saved over the list.
    [ ! -e "$PROG/tonewright.lst" ] || list_is "${files[@]}"
    [ "$(cat "$PROG/Tonewright.log")" = $'an earlier batch\r' ] || fail "a log was written: $(cat "$PROG/Tonewright.log")"
    [ -z "$(ls -A "$out")" ] || fail "files appeared in the folder that cannot be written: $(ls -A "$out")"
    local file
    for file in "${files[@]}"; do
        [ -f "$file" ] || fail "the source $file was deleted"
    done
}
out=$WORK/read-only
mkdir "$out"
chmod 555 "$out"
refused_folder "$out"
out=$WORK/read-only-drive
mkdir "$out"
if mount -t tmpfs -o ro,size=100k tmpfs "$out" 2>/dev/null; then
    refused_folder "$out"
    umount "$out"
else
    echo "mounting refused: no read-only drive"
fi

# A folder that becomes read-only during the batch, beside the MP3 files: the files being decoded finish, the
# batch stops with a notice before the file of that folder, which stays queued without failing, and the log
# says why and how far the batch came.
second=$MUSIC/second
mkdir "$second"
cp "${files[1]}" "$second/later.mp3"
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\nwhile [ ! -e "%s" ]; do sleep 0.1; done\nexec "$(dirname "$0")/utils.real" "$@"\n' \
    "$WORK/go" >"$PROG/utils"
chmod +x "$PROG/utils"
write_settings "" 0
set_clipboard "${files[0]}" "$second/later.mp3"
rm -f "$PROG/tonewright.lst"
start_program -C
wait_until test 120 "the batch to start" -e "$PROG/tonewright.lst"
chmod 555 "$second"
touch "$WORK/go"
answer '^Decoding stopped$' Return
answer '^warning$' alt+n
close_program
[ -s "${files[0]%.mp3}.wav" ] || fail "the file being decoded did not finish"
list_is "$second/later.mp3"
grep -qF "The batch stopped: The WAV files cannot be written into the folder \"$second\"" "$PROG/Tonewright.log" ||
    fail "the log does not name the folder: $(cat "$PROG/Tonewright.log")"
grep -q $'^Stopped after 1 of 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
    fail "the log does not say how far the batch came: $(cat "$PROG/Tonewright.log")"
! grep -q "An error occurred" "$PROG/Tonewright.log" || fail "a file was counted as failed"
mv "$PROG/utils.real" "$PROG/utils"
rm "${files[0]%.mp3}.wav"

# A full disk: a 100 KiB file system where it can be mounted. The small first file fits; the larger second
# does not, and no file after it could: the batch stops with a notice that names the drive and the room the
# files left need, and nothing counts as failed. Without a mount, a 64 KiB file-size limit on the decoder
# makes the larger files fail for their output: logged with the decoder's reason and counted apart.
out=$WORK/full
mkdir "$out"
if mount -t tmpfs -o size=100k tmpfs "$out" 2>/dev/null; then
    write_settings "$out/" 1
    set_clipboard "${files[@]}"
    start_program -C
    answer '^Decoding stopped$' Return
    answer '^warning$' alt+n
    close_program
    grep -qF "The output drive \"$out\" is full: the WAV file of \"${files[1]}\" did not fit. The files left in the list need about " \
        "$PROG/Tonewright.log" || fail "the log does not name the full drive: $(cat "$PROG/Tonewright.log")"
    grep -q $'^Stopped after 1 of 3 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
        fail "the log does not say how far the batch came: $(cat "$PROG/Tonewright.log")"
    ! grep -q "An error occurred\|could not be written" "$PROG/Tonewright.log" || fail "a file was counted as failed"
else
    echo "mounting refused: the decoder gets a file-size limit instead"
    mv "$PROG/utils" "$PROG/utils.real"
    printf '#!/bin/sh\nulimit -f 64\nexec "$(dirname "$0")/utils.real" "$@"\n' >"$PROG/utils"
    chmod +x "$PROG/utils"
    decode_into "$out"
    grep -qF "\"${files[1]}\" was not decoded: its WAV file could not be written to the output drive." \
        "$PROG/Tonewright.log" || fail "the log does not tell the output failure: $(cat "$PROG/Tonewright.log")"
    grep -q '^2 files could not be written to the output drive: see their lines above.' "$PROG/Tonewright.log" ||
        fail "the summary does not count the files not written: $(cat "$PROG/Tonewright.log")"
fi
[ -s "$out/mono-8k-mpeg25.wav" ] || fail "the file that fits was not decoded"
[ ! -e "${files[0]}" ] || fail "the decoded file's source was kept although Delete is set"
list_is "${files[@]:1}"
for file in "${files[@]:1}"; do
    [ -f "$file" ] || fail "the source of $file was deleted"
done
[ -z "$(find "$out" -name '*.wav' -size -45c)" ] || fail "an output without audio was left in $out"
grep -q '^Decoded one file in \|^Stopped after 1 of 3 files in ' "$PROG/Tonewright.log" || fail "no summary in the log"
mountpoint -q "$out" && umount "$out"
echo "ok"
