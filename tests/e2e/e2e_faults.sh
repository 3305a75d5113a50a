# Faults from outside during a batch: the decoder killed mid-file, and the program itself killed mid-batch.
source "$(dirname "$0")/lib.sh"

# A decoder that hangs on the file named victim (until it is killed) and decodes every other file. The
# hanging decoder leaves its process id in victim.pid.
mv "$PROG/utils" "$PROG/utils.real"
cat >"$PROG/utils" <<'SCRIPT'
#!/bin/sh
case "$2" in
*victim*)
    echo $$ >"$(dirname "$0")/victim.pid"
    exec sleep 61.5
    ;;
esac
exec "$(dirname "$0")/utils.real" "$@"
SCRIPT
chmod +x "$PROG/utils"

start_x_server
# Starts a "-C" batch of the clipboard file and, once the decoder hangs on the victim, runs the given function
# ($program is the program's process id, $decoder the hanging decoder's).
interfere() {
    rm -f "$PROG/victim.pid"
    serve_clipboard "$WORK/clipboard.txt"
    "$PROG/tonewright" -C &
    program=$!
    wait_until test 30 "the decoder to start on the victim" -s "$PROG/victim.pid"
    decoder=$(cat "$PROG/victim.pid")
    "$1"
    wait "$program" 2>/dev/null || true
}

kill_program() {
    kill -9 "$program"
}

# The decoder killed; once the batch has gone on with the others and ended (it asks whether to view the log of
# its error), the program is killed too.
kill_decoder() {
    kill -9 "$decoder"
    wait_list_is 60 "$MUSIC/a victim.mp3"
    wait_until end_question_shown 60 "the question at the batch's end"
    kill_program
}

# Whether the program asks whether to view the log.
end_question_shown() {
    [ -n "$(xdotool search --onlyvisible --name '^warning$' 2>/dev/null)" ]
}

# The program killed while the first file is being decoded: the saved queue is the whole queue, in order.
cp "$FIXTURES/stereo-44k-cbr128.mp3" "$MUSIC/a victim.mp3"
copy_fixtures mono-22k-vbr mono-8k-mpeg25
queue=("$MUSIC/a victim.mp3" "${files[@]}")
printf '[General]\r\nExitWhenDone=1\r\nPlaySound=0\r\nDelete=1\r\n' >"$PROG/tonewright.ini"
printf '%s\n' "${queue[@]}" >"$WORK/clipboard.txt"
interfere kill_program
list_is "${queue[@]}"
for file in "${queue[@]}"; do
    [ -f "$file" ] || fail "source $file is gone"
done

# The decoder killed from outside: that file fails, stays listed (moved to the end) with its source, and the
# batch goes on with the others.
rm -f "$MUSIC"/*.wav
interfere kill_decoder
list_is "$MUSIC/a victim.mp3"
[ -f "$MUSIC/a victim.mp3" ] || fail "the source of the failed file was deleted"
[ ! -e "$MUSIC/a victim.wav" ] || [ "$(stat -c %s "$MUSIC/a victim.wav")" -gt 44 ] ||
    fail "an output without audio was left"
for file in "${files[@]}"; do
    [ -s "${file%.mp3}.wav" ] || fail "the batch did not go on: missing ${file%.mp3}.wav"
    [ ! -e "$file" ] || fail "the source of a decoded file was kept although Delete is set"
done
echo "ok"
