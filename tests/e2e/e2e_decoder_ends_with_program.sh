# The program killed while its decoder runs: the decoder ends with it and writes no more into its file, so
# that a restarted batch never finds an old decoder still writing. The decoder is held stopped when the
# program is killed, so that it cannot end by itself first.
source "$(dirname "$0")/lib.sh"

start_x_server
copy_fixtures stereo-44k-cbr128
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\necho $$ >"$(dirname "$0")/decoder.pid"\nexec "$(dirname "$0")/utils.real" "$@"\n' >"$PROG/utils"
chmod +x "$PROG/utils"
write_settings

# Running, stopped or sleeping; not ended (an ended child of a killed program may stay a zombie for a while).
process_alive() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

set_clipboard "${files[@]}"
"$PROG/tonewright" -C 2>>"$WORK/stderr.txt" &
program=$!
for _ in $(seq 1200); do
    [ -s "$PROG/decoder.pid" ] && [ "$(readlink "/proc/$(cat "$PROG/decoder.pid")/exe")" = "$PROG/utils.real" ] &&
        break
    sleep 0.1
done
decoder=$(cat "$PROG/decoder.pid" 2>/dev/null) || fail "the program did not start its decoder"
[ "$(readlink "/proc/$decoder/exe")" = "$PROG/utils.real" ] || fail "the decoder did not start"
kill -STOP "$decoder"

kill -9 "$program"
wait "$program" 2>/dev/null || true
for _ in $(seq 300); do
    process_alive "$decoder" || break
    sleep 0.1
done
process_alive "$decoder" && fail "the decoder outlived the killed program by 30 s"
echo "ok"
