# The program killed while its decoder runs: the decoder ends with it and writes no more into its file, so
# that a restarted batch never finds an old decoder still writing. The decoder is held stopped when the
# program is killed, so that it cannot end by itself first. The same for the long-lived child that checks
# existing WAV files with "Skip it if it is complete", which also runs in the idle scheduling class.
source "$(dirname "$0")/lib.sh"

start_x_server
copy_fixtures stereo-44k-cbr128
# The decoder leaves its process id and is stopped by a watcher as soon as it has become the real decoder:
# decoding the fixture takes less time than a test's poll, so only a watcher that never sleeps can catch it.
# The watcher holds none of the decoder's pipes and ends once the decoder is stopped or gone. The question
# for the decoder's capabilities is answered.
mv "$PROG/utils" "$PROG/utils.real"
cat >"$PROG/utils" <<'SCRIPT'
#!/bin/sh
real="$(dirname "$0")/utils.real"
[ "$1" != --capabilities ] || exec "$real" "$@"
decoder=$$
echo "$decoder" >"$(dirname "$0")/decoder.pid"
(
    while [ -e "/proc/$decoder" ]; do
        [ "$(readlink "/proc/$decoder/exe")" != "$real" ] || exec kill -STOP "$decoder"
    done
) </dev/null >/dev/null 2>&1 &
exec "$real" "$@"
SCRIPT
chmod +x "$PROG/utils"
write_settings

# The state letter of the process with the given id (nothing when it has gone).
process_state() {
    sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1
}

# Whether the decoder is held: it has left its process id, become the real decoder and been stopped.
decoder_held() {
    local decoder
    decoder=$(cat "$PROG/decoder.pid" 2>/dev/null) && [ -n "$decoder" ] &&
        [ "$(readlink "/proc/$decoder/exe")" = "$PROG/utils.real" ] && [ "$(process_state "$decoder")" = T ]
}

# Whether the process with the given id has ended: gone, or a zombie (an ended child of a killed program may
# stay one for a while).
process_gone() {
    case $(process_state "$1") in "" | Z | X) return 0 ;; esac
    return 1
}

# Starts a batch of the fixture, holds its decoder stopped, kills the program and waits for the decoder's end.
# Sets held to the decoder's arguments and its scheduling policy (5: SCHED_IDLE) as they were while it was
# held.
kill_program_while_held() {
    local program decoder
    rm -f "$PROG/decoder.pid"
    set_clipboard "${files[@]}"
    "$PROG/tonewright" -C 2>>"$WORK/stderr.txt" &
    program=$!
    wait_until decoder_held 120 "the program's decoder to run and be held stopped"
    decoder=$(cat "$PROG/decoder.pid")
    held="$(tr '\0' ' ' <"/proc/$decoder/cmdline")
$(sed -n 's/^policy *: *//p' "/proc/$decoder/sched")"
    kill -9 "$program"
    wait "$program" 2>/dev/null || true
    wait_until process_gone 30 "the decoder to end with the killed program" "$decoder"
}

kill_program_while_held
grep -q -- "--decode" <<<"$held" || fail "the held child was no decoder: $held"

# An existing WAV file with "Skip it if it is complete": the check-list child is the one held.
wav=${files[0]%.mp3}.wav
printf 'not a WAV file' >"$wav"
printf 'IfWavExists=skip\r\n' >>"$PROG/tonewright.ini"
kill_program_while_held
grep -q -- "--check-list" <<<"$held" || fail "the held child was no check-list child: $held"
[ "$(tail -1 <<<"$held")" = 5 ] || fail "the check-list child does not run in the idle class: $held"
[ "$(cat "$wav")" = "not a WAV file" ] || fail "the checked WAV file was changed"
echo "ok"
