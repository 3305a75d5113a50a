# Closing the window while a batch decodes, after a file has failed: the close question, then the batch's end
# steps (the log question and the log file, with how far the batch came) before the program ends. The WAV file
# the stopped decoder had begun is removed; its MP3 file stays queued.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
copy_fixtures stereo-44k-cbr128
good=${files[0]}
bad="$MUSIC/empty \$name.mp3"
: >"$bad"
printf 'an earlier batch\r\n' >"$PROG/Tonewright.log"

# A decoder slow enough for the window to be closed while it works on the good file (the empty one fails
# at once), also on a loaded machine. The pause holds none of the decoder's pipes, so it does not outlive
# the test's output. It begins the WAV file first, as a decoder does.
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\n[ ! -s "$2" ] || { head -c 100000 /dev/zero >"$3"; sleep 20 </dev/null >/dev/null 2>&1; }
exec "$(dirname "$0")/utils.real" "$@"\n' >"$PROG/utils"
chmod +x "$PROG/utils"
write_settings "" 0
set_clipboard "$bad" "$good"
start_program -C

# The failed file has moved behind the good one once the good one is being decoded.
wait_list_is 120 "$good" "$bad"
wait_until test 120 "the decoder to begin the WAV file" -s "${good%.mp3}.wav"
press_in '^Tonewright 2\.7$' alt+F4
answer '^Warning$' Return
answer '^warning$' alt+n
wait_program 120
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"

grep -qF "An error occurred while trying to decode \"$bad\"!" "$PROG/Tonewright.log" ||
    fail "the log file does not describe this batch: $(cat "$PROG/Tonewright.log")"
grep -q $'^Stopped after 1 of 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
    fail "the log does not say how the batch ended: $(cat "$PROG/Tonewright.log")"
[ ! -e "${good%.mp3}.wav" ] || fail "the WAV file of the stopped decoder was left"
list_is "$good" "$bad"
echo "ok"
