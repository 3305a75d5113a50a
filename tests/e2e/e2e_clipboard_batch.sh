# The queue from the clipboard with "-C", decoded by our decoder, and the program closing itself.
source "$(dirname "$0")/lib.sh"

files=()
for name in stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25; do
    cp "$FIXTURES/$name.mp3" "$MUSIC/$name.mp3"
    files+=("$MUSIC/$name.mp3")
done
write_settings
run_with_clipboard 120 "${files[@]}" || fail "program did not end by itself (status $?)"

for file in "${files[@]}"; do
    wav="${file%.mp3}.wav"
    [ -s "$wav" ] || fail "missing $wav"
    reference=$(mpg123 -q -w - "$file" 2>/dev/null | tail -c +45 | md5sum | cut -d' ' -f1)
    actual=$(tail -c +45 "$wav" | md5sum | cut -d' ' -f1)
    [ "$reference" = "$actual" ] || fail "samples of $wav differ from mpg123's"
done
[ -f "$PROG/tonewright.lst" ] && [ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
grep -q $'^Decoded 3 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" || fail "no summary in the log"
grep -q $'^\\[Form\\]\r$' "$PROG/tonewright.ini" || fail "placement not saved at close"
echo "ok"
