# The program killed while its decoder runs: the decoder ends with it and writes no more into its file, so
# that a restarted batch never finds an old decoder still writing. The decoder is held stopped when the
# program is killed, so that it cannot end by itself first.
source "$(dirname "$0")/lib.sh"

start_x_server
copy_fixtures stereo-44k-cbr128
# The decoder leaves its process id and is stopped by a watcher as soon as it has become the real decoder:
# decoding the fixture takes less time than a test's poll, so only a watcher that never sleeps can catch it.
# The watcher holds none of the decoder's pipes and ends once the decoder is stopped or gone.
mv "$PROG/utils" "$PROG/utils.real"
cat >"$PROG/utils" <<'SCRIPT'
#!/bin/sh
real="$(dirname "$0")/utils.real"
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

set_clipboard "${files[@]}"
"$PROG/tonewright" -C 2>>"$WORK/stderr.txt" &
program=$!
wait_until decoder_held 120 "the program's decoder to run and be held stopped"
decoder=$(cat "$PROG/decoder.pid")

kill -9 "$program"
wait "$program" 2>/dev/null || true
wait_until process_gone 30 "the decoder to end with the killed program" "$decoder"
echo "ok"
