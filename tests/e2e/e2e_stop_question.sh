# The Cancel question about a batch that ends while it is open: it closes by itself as if answered "go on",
# and the batch's end steps follow (log file, exit when done). Then "Stop now", pressed by its Alt key: the
# decoder's unfinished WAV file is removed, the file stays queued, and the log says how far the batch came.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
copy_fixtures stereo-44k-cbr128
good=${files[0]}

# A decoder that waits for the test's word before it decodes, so that the question is open while it works.
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\nwhile [ ! -e "%s" ]; do sleep 0.1; done\nexec "$(dirname "$0")/utils.real" "$@"\n' \
    "$WORK/go" >"$PROG/utils"
chmod +x "$PROG/utils"
write_settings "" 0
set_clipboard "$good"
start_program -C

wait_list_is 120 "$good"
press_in '^Tonewright 2\.7$' alt+c
wait_window '^Question$'
touch "$WORK/go"
# Nobody answers: the batch ends, the question closes, and with "Exit when done" the program ends.
wait_until window_closed 120 "the question to close by itself"
wait_program 120
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
[ -s "${good%.mp3}.wav" ] || fail "the file was not decoded"
grep -q $'^Decoded one file in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
    fail "no summary in the log: $(cat "$PROG/Tonewright.log")"
list_is

# A decoder that has begun its WAV file and goes on until it is ended.
printf '#!/bin/sh\nhead -c 100000 /dev/zero >"$3"\nexec sleep 600\n' >"$PROG/utils"
rm "${good%.mp3}.wav"
set_clipboard "$good"
start_program -C
wait_until test 120 "the decoder to begin the WAV file" -s "${good%.mp3}.wav"
press_in '^Tonewright 2\.7$' alt+c
answer '^Question$' alt+s
wait_until grep 120 "the log of the stopped batch" -q $'^Stopped after 0 of 1 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' \
    "$PROG/Tonewright.log"
[ ! -e "${good%.mp3}.wav" ] || fail "the unfinished WAV file was left"
list_is "$good"
close_program
echo "ok"
