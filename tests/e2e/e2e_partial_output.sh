# A download cut short fails, and its partial WAV file stays: the log says it was kept, how long it is (as
# sox measures it) and why it is partial. With "Skip it if it is complete", the next batch does not count
# that WAV file complete: the file is decoded again and fails again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

command -v soxi >/dev/null || fail "soxi is not installed"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$TW_SOURCE_DIR/tests/lsan.supp}
start_desktop
cut="$MUSIC/cut short.mp3"
wav="$MUSIC/cut short.wav"
whole="$FIXTURES/stereo-44k-cbr128.mp3"
head -c $(($(stat -c %s "$whole") / 2)) "$whole" >"$cut"

# The log's line for the file, without its CR.
failure_line() {
    tr -d '\r' <"$PROG/Tonewright.log" | grep -F "An error occurred while trying to decode \"$cut\"!"
}

write_settings
set_clipboard "$cut"
start_program -C
view_log_and_close
[ -s "$wav" ] || fail "the partial WAV file is gone"
seconds=$(soxi -D "$wav" | cut -d. -f1)
length=$(printf '0:00:%02d' "$seconds")
line=$(failure_line) || fail "the log does not name the file: $(cat "$PROG/Tonewright.log")"
kept="A partial WAV file with the audio that could be decoded was kept: \"$wav\", $length long."
[[ $line == *"! $kept It is partial because the MP3 file is cut short: it holds "[0-9]*" of the "[0-9]*" frames it announces." ]] ||
    fail "the log line says: $line"
list_is "$cut"

# "Skip it if it is complete": the partial WAV file is checked, found incomplete and decoded again.
write_settings
printf 'IfWavExists=skip\r\n' >>"$PROG/tonewright.ini"
start_program
press_in '^Tonewright 2\.7$' ctrl+d
view_log_and_close
! grep -q 'skipped' "$PROG/Tonewright.log" || fail "the partial WAV file was skipped: $(cat "$PROG/Tonewright.log")"
line=$(failure_line) || fail "the second batch did not decode the file again: $(cat "$PROG/Tonewright.log")"
[[ $line == *"! $kept "* ]] || fail "the second log line says: $line"
list_is "$cut"
echo "ok"
