# Files that are not decodable MP3 audio, queued with a good one: each fails on its own, is logged and stays
# queued with its source; the good one is decoded.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
copy_fixtures mono-8k-mpeg25
good=${files[0]}
cp "$PROG/complete.wav" "$MUSIC/a wave file.mp3"
: >"$MUSIC/empty.mp3"
head -c 16000 "$FIXTURES/stereo-44k-cbr128.mp3" >"$MUSIC/cut in half.mp3"
cp "$FIXTURES/damaged.mp3" "$MUSIC/damaged.mp3"
bad=("$MUSIC/a wave file.mp3" "$MUSIC/empty.mp3" "$MUSIC/cut in half.mp3" "$MUSIC/damaged.mp3")
for file in "${bad[@]}"; do
    md5sum "$file" >>"$WORK/sources.md5"
done

write_settings "" 1
set_clipboard "$good" "${bad[@]}"
start_program -C
view_log_and_close

[ -s "${good%.mp3}.wav" ] || fail "the good file was not decoded"
[ ! -e "$good" ] || fail "the good file's source was kept although Delete is set"
list_is "${bad[@]}"
md5sum --quiet -c "$WORK/sources.md5" || fail "a failed file's source changed"
for file in "${bad[@]}"; do
    grep -qF "An error occurred while trying to decode \"$file\"!" "$PROG/Tonewright.log" ||
        fail "the log does not name $file"
    output=${file%.mp3}.wav
    [ ! -e "$output" ] || [ "$(stat -c %s "$output")" -gt 44 ] || fail "an output without audio was left: $output"
done
grep -q '^Decoded one file in ' "$PROG/Tonewright.log" || fail "no summary in the log"
grep -q "^4 files couldn't be decoded" "$PROG/Tonewright.log" || fail "the failures are not counted in the log"
echo "ok"
