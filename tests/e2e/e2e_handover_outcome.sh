# A second start hands over the files on its own clipboard, which may be another display's than the running
# program's, and ends with what became of them: 0 when a batch decodes them, 3 when they could only be
# queued (the running program has a dialog open).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25 stereo-48k-abr-tagged
printf '[General]\r\nPlaySound=0\r\n' >"$PROG/tonewright.ini"

# The second display holds the second start's files on its clipboard, the first display (the running
# program's desktop) others. The desktop comes first: a desktop that has to be started again ends every
# server of the test, which would take the second display with it.
start_desktop
first_display=$DISPLAY
start_x_server
second_display=$DISPLAY
set_clipboard "${files[2]}" "${files[3]}"
export DISPLAY=$first_display
set_clipboard "${files[0]}" "${files[1]}"
start_program
wait_window '^Tonewright 2\.7$'

# Runs "tonewright -C" on the second display; its exit status lands in "status", its output in stdout.txt.
second_start() {
    status=0
    DISPLAY=$second_display "$PROG/tonewright" -C >"$WORK/stdout.txt" 2>>"$WORK/stderr.txt" || status=$?
}

# "-C" from the second display decodes the second display's files, not those on the running program's
# clipboard.
second_start
[ "$status" -eq 0 ] || fail "the -C hand-over ended with status $status: $(cat "$WORK/stderr.txt")"
grep -qF "Tonewright is running already: it added the files of this start to its queue and is decoding them." \
    "$WORK/stdout.txt" || fail "no report of the started batch: [$(cat "$WORK/stdout.txt")]"
# Decoded: the batch has left its log, and the list (saved once the files were queued) is empty again.
batch_logged() {
    [ -s "$PROG/Tonewright.log" ]
}
wait_until batch_logged 300 "the batch's log"
wait_list_is 60
for file in "${files[2]}" "${files[3]}"; do
    [ -s "${file%.mp3}.wav" ] || fail "${file%.mp3}.wav of the second display's clipboard was not decoded"
done
for file in "${files[0]}" "${files[1]}"; do
    [ ! -e "${file%.mp3}.wav" ] || fail "${file%.mp3}.wav of the running program's own clipboard was decoded"
    [ -e "$file" ] || fail "$file of the running program's own clipboard is gone"
done

# With a dialog open (the file dialog) no batch can start: the files are queued, the second start says so
# and ends with status 3, and closing the dialog starts nothing.
DISPLAY=$second_display set_clipboard "${files[0]}"
press_in '^Tonewright 2\.7$' ctrl+o
wait_window '^Open$'
second_start
[ "$status" -eq 3 ] || fail "the queued-only hand-over ended with status $status: $(cat "$WORK/stderr.txt")"
grep -qF "Tonewright: Tonewright is running already: it added the files of this start to its queue, but no batch" \
    "$WORK/stderr.txt" || fail "no report of the batch that did not start: [$(cat "$WORK/stderr.txt")]"
wait_list_is 60 "${files[0]}"
answer '^Open$' Escape
# Time for a batch that must not start.
sleep 1
list_is "${files[0]}"
[ ! -e "${files[0]%.mp3}.wav" ] || fail "a batch started although the hand-over was answered as queued only"
close_program
echo "PASS"
