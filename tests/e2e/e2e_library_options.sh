# A whole music library: two albums that both hold "01 Intro.mp3", decoded into one output folder with the
# folder tree kept, tags copied and a hot master's clipped samples logged; a second run with "skip if
# complete" skips every file without touching its WAV file; a run in another sample format decodes again;
# LAME in the decoder's place, which knows none of these options, is refused before anything runs.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

for tool in sox lame ffprobe; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

library="$MUSIC/library"
out="$WORK/wav"
one="$library/Artist/Album One/01 Intro.mp3"
two="$library/Artist/Album Two/01 Intro.mp3"
mkdir -p "${one%/*}" "${two%/*}"
# A hot master: a square wave at full scale, whose MP3 decode overshoots full scale.
sox -n -r 44100 -c 2 "$WORK/hot.wav" synth 2 square 220 gain -n -0.1
lame --quiet -b 192 --tt "Intro One" --ta "The Artist" --tl "Album One" "$WORK/hot.wav" "$one"
lame --quiet -b 192 --tt "Intro Two" --ta "The Artist" --tl "Album Two" "$WORK/hot.wav" "$two"

# Settings for an unattended run in the given format and with the given choice for existing WAV files.
library_settings() {
    printf '[General]\r\nOutDir=%s/\r\nExitWhenDone=1\r\nPlaySound=0\r\nKeepFolders=1\r\nKeepFoldersBelow=%s/\r\n' \
        "$out" "$library" >"$PROG/tonewright.ini"
    printf 'WavFormat=%s\r\nCopyTags=1\r\nIfWavExists=%s\r\n' "$1" "$2" >>"$PROG/tonewright.ini"
}

# The log's lines without their CR.
log_lines() {
    tr -d '\r' <"$PROG/Tonewright.log"
}

# A tag of a WAV file as ffprobe reads it.
tag_of() {
    ffprobe -v error -show_entries "format_tags=$2" -of default=noprint_wrappers=1:nokey=1 "$1"
}

start_desktop
wav_one="$out/Artist/Album One/01 Intro.wav"
wav_two="$out/Artist/Album Two/01 Intro.wav"

# First run: 16-bit, tags copied, both albums kept apart.
library_settings 16 ask
run_with_clipboard 120 "$one" "$two" || fail "first run did not end by itself (status $?)"
[ -s "$wav_one" ] && [ -s "$wav_two" ] || fail "the albums' WAV files are missing: $(find "$out" | sort)"
[ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
[ "$(tag_of "$wav_one" title)" = "Intro One" ] || fail "title of album one: $(tag_of "$wav_one" title)"
[ "$(tag_of "$wav_two" title)" = "Intro Two" ] || fail "title of album two: $(tag_of "$wav_two" title)"
[ "$(tag_of "$wav_two" artist)" = "The Artist" ] || fail "artist: $(tag_of "$wav_two" artist)"
log=$(log_lines)
for input in "$one" "$two"; do
    grep -qE "^\"$(printf '%s' "$input" | sed 's/[][\.*^$]/\\&/g')\": [0-9][0-9,.]* samples clipped \(peak \+[0-9]+\.[0-9] dBFS\)$" \
        <<<"$log" || fail "no clip line for $input in the log: $log"
done
grep -qx "Decoded 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$log" || fail "no summary: $log"
grep -qx "2 files clipped: see their lines above." <<<"$log" || fail "no clip summary: $log"

# Second run, "skip if complete": both WAV files are checked and kept, nothing is decoded.
touch -d '2000-01-01' "$wav_one" "$wav_two"
stamps=$(stat -c '%Y %s' "$wav_one" "$wav_two")
library_settings 16 skip
run_with_clipboard 120 "$one" "$two" || fail "second run did not end by itself (status $?)"
[ "$(stat -c '%Y %s' "$wav_one" "$wav_two")" = "$stamps" ] || fail "a skipped WAV file was written"
[ ! -s "$PROG/tonewright.lst" ] || fail "skipped files stay listed"
[ -f "$one" ] && [ -f "$two" ] || fail "a skipped file's source is gone"
log=$(log_lines)
grep -qxF "\"$one\": skipped (already complete)" <<<"$log" || fail "album one not skipped: $log"
grep -qxF "\"$two\": skipped (already complete)" <<<"$log" || fail "album two not skipped: $log"
grep -qx "2 files skipped (already complete)." <<<"$log" || fail "no skip summary: $log"
grep -qx "Decoded 0 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$log" || fail "files were decoded: $log"

# Third run, floating point with "skip if complete": the 16-bit files are not what is asked, so both are
# decoded again, in floating point, which never clips.
library_settings float skip
run_with_clipboard 120 "$one" "$two" || fail "third run did not end by itself (status $?)"
log=$(log_lines)
grep -qx "Decoded 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]" <<<"$log" || fail "not decoded again: $log"
! grep -q "clipped" <<<"$log" || fail "floating point clipped: $log"
for wav in "$wav_one" "$wav_two"; do
    [ "$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$wav")" = pcm_f32le ] ||
        fail "$wav is not floating point"
done

# LAME placed as the decoder cannot write 24-bit files: Decode shows the hint, nothing runs, the queue stays.
cp "$(command -v lame)" "$PROG/utils"
library_settings 24 ask
rm -rf "$out"
printf '%s\r\n' "$one" "$two" >"$PROG/tonewright.lst"
cp "$PROG/tonewright.lst" "$WORK/list-before"
start_program
press_in '^Tonewright 2\.7$' ctrl+d
answer '^Hint$' Return
close_program
cmp -s "$PROG/tonewright.lst" "$WORK/list-before" || fail "the list file changed: $(cat "$PROG/tonewright.lst")"
[ ! -e "$out" ] || fail "LAME was run: $(find "$out")"
echo "ok"
