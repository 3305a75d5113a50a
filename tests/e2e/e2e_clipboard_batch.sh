# The queue from the clipboard with "-C", decoded by our decoder, and the program closing itself.
source "$(dirname "$0")/lib.sh"

copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25
decode_all_and_check

for file in "${files[@]}"; do
    wav="${file%.mp3}.wav"
    [ "$(mpg123 -q -w - "$file" 2>/dev/null | samples_md5)" = "$(samples_md5 <"$wav")" ] || fail "samples of $wav differ from mpg123's"
done
[ -f "$PROG/tonewright.lst" ] || fail "no list file"
grep -q $'^\\[Form\\]\r$' "$PROG/tonewright.ini" || fail "placement not saved at close"
echo "ok"
