# Any decoder that speaks LAME's decode mode serves: LAME itself placed as the decoder.
source "$(dirname "$0")/lib.sh"

lame_path=$(command -v lame) || fail "lame is not installed"
cp "$lame_path" "$PROG/utils"
files=()
for name in stereo-44k-cbr128 mono-22k-vbr; do
    cp "$FIXTURES/$name.mp3" "$MUSIC/$name.mp3"
    files+=("$MUSIC/$name.mp3")
done
write_settings
run_with_clipboard 120 "${files[@]}" || fail "program did not end by itself (status $?)"
for file in "${files[@]}"; do
    [ -s "${file%.mp3}.wav" ] || fail "missing ${file%.mp3}.wav"
done
[ ! -s "$PROG/tonewright.lst" ] || fail "list file not emptied"
grep -q $'^Decoded 2 files in ' "$PROG/Tonewright.log" || fail "no summary in the log"
echo "ok"
