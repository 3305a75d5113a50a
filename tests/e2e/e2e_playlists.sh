# Playlists chosen in the file dialog: one of 100 000 lines, one of 100 000 entries, binary garbage under
# both extensions and a link that loops. The program neither crashes nor hangs, stays within bounded memory
# and queues exactly the files that exist, once each, in the playlists' order; the batch then decodes them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
copy_fixtures mono-8k-mpeg25 mono-22k-vbr stereo-48k-abr-tagged stereo-44k-cbr128
lists=$WORK/lists
mkdir "$lists"

# 100 000 lines: names that do not exist, comments, a 70 000-character line, the first three files (one
# of them twice, one written relative to the playlist).
{
    echo "#EXTM3U"
    echo "${files[0]}"
    for number in $(seq 1 49997); do echo "missing $number.mp3"; done
    printf 'x%.0s' $(seq 1 70000)
    echo
    echo "../music/$(basename "${files[1]}")"
    for number in $(seq 1 49997); do echo "#EXTINF:$number,comment"; done
    echo "${files[0]}"
    echo "${files[2]}"
} >"$lists/long.m3u"
[ "$(wc -l <"$lists/long.m3u")" -eq 100000 ] || fail "test set-up: long.m3u has $(wc -l <"$lists/long.m3u") lines"

# 100 000 entries, the last file at the very end.
{
    printf '[playlist]\r\nNumberOfEntries=100000\r\n'
    for number in $(seq 1 99999); do printf 'File%d=missing %d.mp3\r\n' "$number" "$number"; done
    printf 'File100000=%s\r\n' "${files[3]}"
} >"$lists/many.pls"

# Compressed bytes: no line structure, every byte value. Cut after compressing, so no pipe closes early.
gzip -9c "$PROG/utils" >"$WORK/utils.gz"
head -c 1000000 "$WORK/utils.gz" >"$lists/garbage.m3u"
{
    printf '[playlist]\r\nNumberOfEntries=2147483647\r\n'
    cat "$lists/garbage.m3u"
} >"$lists/garbage.pls"
ln -s loop-b.m3u "$lists/loop-a.m3u"
ln -s loop-a.m3u "$lists/loop-b.m3u"

write_settings
# Under AddressSanitizer, freed memory is held back in a quarantine; a small one keeps the figure near the real.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16
launcher=(/usr/bin/time -o "$WORK/peak-kb" -f %M)
start_program
# Types the path into the file dialog's name box and presses Enter ("window" is the dialog).
choose_in_file_dialog() {
    press_in '^Tonewright 2\.7$' ctrl+o
    press_in '^Open$' ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
}
for playlist in long.m3u garbage.m3u garbage.pls many.pls; do
    choose_in_file_dialog "$lists/$playlist"
    wait_closed
done
# Whether the number of visible windows captioned "Open" passes the given test.
open_windows() {
    [ "$(xdotool search --onlyvisible --name '^Open$' 2>/dev/null | wc -l)" "$1" "$2" ]
}
# The dialog itself refuses the looping link with a message of its own, also captioned "Open".
choose_in_file_dialog "$lists/loop-a.m3u"
wait_until open_windows 10 "the file dialog's message about the looping link" -ge 2
xdotool key Return
wait_until open_windows 10 "the file dialog's message to close" -le 1
xdotool key Escape
wait_closed
# The relative entry is listed by its clean full path.
wait_list_is 60 "${files[@]}"
press_in '^Tonewright 2\.7$' ctrl+d
wait_program 120
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
for file in "${files[@]}"; do
    [ -s "${file%.mp3}.wav" ] || fail "missing ${file%.mp3}.wav"
done
peak=$(tail -1 "$WORK/peak-kb")
echo "peak memory: $((peak / 1024)) MB"
[ "$peak" -lt 400000 ] || fail "the program used $((peak / 1024)) MB"
echo "ok"
