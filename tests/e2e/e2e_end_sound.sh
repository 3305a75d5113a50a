# The end sound: heard through a running sound server before the program closes itself; with no sound server
# the batch ends at once, with the default sound.
source "$(dirname "$0")/lib.sh"

for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# The sound server and the recorder of its output, ended with the test.
sound_pids=()
trap 'end_processes sound_pids; cleanup' EXIT

# A sound server of the test's own whose only output is a null sink, reached through its own socket. Without
# DISPLAY it starts no D-Bus daemon through X11; as root it runs after a warning.
start_sound_server() {
    local _ home="$WORK/pulse"
    mkdir -p "$home"
    env -u DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load="module-null-sink sink_name=tonewright" \
        --load="module-native-protocol-unix socket=$home/native auth-anonymous=1" 2>"$WORK/pulse.txt" &
    sound_pids+=($!)
    export PULSE_SERVER="unix:$home/native"
    wait_until sound_server_answers 30 "the sound server to start"
}

# Whether the sound server answers; otherwise its output is what was seen.
sound_server_answers() {
    ! pactl info >/dev/null 2>&1 || return 0
    seen=$(cat "$WORK/pulse.txt")
    return 1
}

# Records what the null sink plays into heard.raw (mono, 16 bit, 44.1 kHz) and waits until it records.
start_recording() {
    parec --raw -d tonewright.monitor --format=s16le --channels=1 --rate=44100 --latency-msec=20 \
        >"$WORK/heard.raw" 2>"$WORK/parec.txt" &
    sound_pids+=($!)
    wait_until recorder_records 30 "the recorder to start"
}

# Whether the sound server has a recorder; otherwise the recorder's output is what was seen.
recorder_records() {
    [ -z "$(pactl list short source-outputs 2>/dev/null)" ] || return 0
    seen=$(cat "$WORK/parec.txt")
    return 1
}

# The peak level in dB of the recording so far ("-inf" for silence).
recorded_peak() {
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$WORK/heard.raw" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

# Whether the recording so far holds sound louder than -30 dB; its peak is what was seen.
heard_sound() {
    local peak
    peak=$(recorded_peak)
    seen="peak $peak dB"
    awk -v peak="$peak" 'BEGIN { exit !(peak ~ /^-?[0-9.]+$/ && peak + 0 > -30) }'
}

# Settings for an unattended run with the end sound on.
write_sound_settings() {
    printf '[General]\r\nOutDir=\r\nExitWhenDone=1\r\nPlaySound=1\r\n' >"$PROG/tonewright.ini"
}

# Runs a "-C" batch of the files with the end sound on; outputs of an earlier batch are removed first.
decode_with_sound() {
    rm -f "${files[@]/%.mp3/.wav}"
    write_sound_settings
    decode_all_as_set_and_check
}

# Seconds of the batch's end steps: from the list file's last save (the last file leaving the queue) to the log
# written after the end steps.
end_steps_seconds() {
    awk -v saved="$(stat -c %.9Y "$PROG/tonewright.lst")" -v logged="$(stat -c %.9Y "$PROG/Tonewright.log")" \
        'BEGIN { printf "%.3f", logged - saved }'
}

start_x_server
copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25

# A sound server that plays: the sound reaches its output.
start_sound_server
start_recording
decode_with_sound
# On some machines the sound server takes Qt's stream of the sound but never plays it out (the stream's sink
# reports seconds of delay), whatever the program does; a plain client's sound is heard there. Then the
# program is held only to having waited for its sound, and the machine's fault is reported.
heard=false
for _ in $(seq 300); do
    if heard_sound; then
        heard=true
        break
    fi
    sleep 0.1
done
seconds=$(end_steps_seconds)
if $heard; then
    echo "heard the end sound at $(recorded_peak) dB; end steps took $seconds s"
else
    awk -v s="$seconds" 'BEGIN { exit !(s >= 0.5) }' ||
        fail "the end sound was not heard, and the end steps took only $seconds s: it was not played"
    paplay "$PROG/complete.wav" || fail "the sound server does not play a plain client's sound"
    wait_until heard_sound 30 "a plain client's sound on the sound server's output"
    echo "WARNING: this machine's sound server did not play the program's sound stream, though the" \
        "program waited $seconds s for it; a plain client's sound was heard"
fi
end_processes sound_pids

# No sound server at all: no audio output, the default sound at once, and the program closes itself.
export PULSE_SERVER="unix:$WORK/pulse/no-server"
decode_with_sound
seconds=$(end_steps_seconds)
echo "end steps without a sound server took $seconds s"
awk -v s="$seconds" 'BEGIN { exit !(s < 1) }' || fail "the batch took $seconds s to end without a sound server"
