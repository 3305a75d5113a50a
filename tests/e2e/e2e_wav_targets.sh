# WAV files made for an audio CD: a folder of 48 kHz, 22.05 kHz and mono MP3 files becomes 44.1 kHz 16-bit
# stereo WAV files of exact lengths, as sox and ffprobe read them; a second run with "skip if complete"
# rewrites none of them; another preset (the sampler's, mono) makes them all again.
source "$(dirname "$0")/lib.sh"

for tool in sox lame ffprobe; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

out="$WORK/wav"
# name, rate, channels and length in samples of each source; odd lengths, so that the resampled length is
# rounded.
sources=("high 48000 2 100001" "low 22050 2 50001" "mono 44100 1 77777")
inputs=()
for source in "${sources[@]}"; do
    read -r name rate channels samples <<<"$source"
    sox -r "$rate" -c "$channels" -n -b 16 "$WORK/$name.wav" synth "${samples}s" sine 440 sine 660 gain -n -6
    mode=j
    [ "$channels" = 1 ] && mode=m
    lame --quiet -b 128 -m "$mode" "$WORK/$name.wav" "$MUSIC/$name.mp3"
    inputs+=("$MUSIC/$name.mp3")
done

# Settings for an unattended run into the output folder with the given rate, channels and existing-file rule.
target_settings() {
    printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\n' "$out" >"$PROG/tonewright.ini"
    printf 'SampleRate=%s\r\nChannels=%s\r\nIfWavExists=%s\r\n' "$1" "$2" "$3" >>"$PROG/tonewright.ini"
}

log_lines() {
    tr -d '\r' <"$PROG/Tonewright.log"
}

# One audio stream field of a file as ffprobe reads it.
probe() {
    ffprobe -v error -select_streams a:0 -show_entries "stream=$2" -of default=noprint_wrappers=1:nokey=1 "$1"
}

# Every WAV file is 44.1 kHz 16-bit PCM with the given channels, round(N * 44100 / rate) samples long (halves
# up), by sox and by ffprobe alike.
check_wav_files() {
    local want_channels=$1 source name rate channels samples wav expected
    for source in "${sources[@]}"; do
        read -r name rate channels samples <<<"$source"
        wav="$out/$name.wav"
        expected=$(((samples * 44100 * 2 + rate) / (2 * rate)))
        [ "$(sox --i -r "$wav")" = 44100 ] || fail "$wav: sox reads the rate $(sox --i -r "$wav")"
        [ "$(sox --i -b "$wav")" = 16 ] || fail "$wav: sox reads $(sox --i -b "$wav") bits"
        [ "$(sox --i -c "$wav")" = "$want_channels" ] || fail "$wav: sox reads $(sox --i -c "$wav") channels"
        [ "$(sox --i -s "$wav")" = "$expected" ] ||
            fail "$wav: sox reads $(sox --i -s "$wav") samples, not round($samples * 44100 / $rate) = $expected"
        [ "$(probe "$wav" codec_name)" = pcm_s16le ] || fail "$wav: ffprobe reads $(probe "$wav" codec_name)"
        [ "$(probe "$wav" sample_rate)" = 44100 ] || fail "$wav: ffprobe reads $(probe "$wav" sample_rate) Hz"
        [ "$(probe "$wav" channels)" = "$want_channels" ] ||
            fail "$wav: ffprobe reads $(probe "$wav" channels) channels"
        [ "$(probe "$wav" duration_ts)" = "$expected" ] ||
            fail "$wav: ffprobe reads $(probe "$wav" duration_ts) samples, not $expected"
    done
}

# First run: "Audio CD".
target_settings 44100 stereo ask
run_with_clipboard 120 "${inputs[@]}" || fail "first run did not end by itself (status $?)"
[ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
grep -qx "Decoded 3 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$(log_lines)" || fail "not decoded: $(log_lines)"
check_wav_files 2

# Second run with "skip if complete": every WAV file is proved complete and left as it is.
touch -d '2000-01-01' "$out"/*.wav
stamps=$(stat -c '%n %Y %s' "$out"/*.wav)
target_settings 44100 stereo skip
run_with_clipboard 120 "${inputs[@]}" || fail "second run did not end by itself (status $?)"
[ "$(stat -c '%n %Y %s' "$out"/*.wav)" = "$stamps" ] || fail "a complete WAV file was written again"
log=$(log_lines)
grep -qx "3 files skipped (already complete)." <<<"$log" || fail "not skipped: $log"
grep -qx "Decoded 0 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$log" || fail "files were decoded: $log"

# Third run, the sampler's preset (mono) with "skip if complete": the stereo files are not what is asked now,
# so each is made again.
target_settings 44100 mono skip
run_with_clipboard 120 "${inputs[@]}" || fail "third run did not end by itself (status $?)"
grep -qx "Decoded 3 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$(log_lines)" || fail "not redone: $(log_lines)"
check_wav_files 1
echo "ok"
