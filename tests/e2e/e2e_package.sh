# The installed package: `cmake --install` fills a folder (a space in its name) with what the archive holds, the
# start script runs the program from any current folder, and the installed program decodes a batch.
source "$(dirname "$0")/lib.sh"

PROG="$WORK/Tone Wright"
cmake --install "$TW_BIN_DIR/.." --prefix "$PROG" >/dev/null || fail "cmake --install failed"

expected="complete.wav
tonewright
tonewright-128.png
tonewright-64.png
tonewright.chm
tonewright.desktop
tonewright.sh
utils"
[ "$(LC_ALL=C ls "$PROG")" = "$expected" ] || fail "package holds: $(ls "$PROG" | tr '\n' ' ')"
grep -q '^Exec=tonewright.sh$' "$PROG/tonewright.desktop" || fail "desktop entry does not run the start script"

# The start script finds the program beside itself, also through a link; --version needs no display.
ln -s "$PROG/tonewright.sh" "$WORK/tw-link"
version=$(cd / && env -u DISPLAY "$WORK/tw-link" --version) || fail "--version failed"
[ "$version" = "Tonewright 2.7" ] || fail "--version printed: $version"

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
grep -q $'^Decoded 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
    fail "no summary in the log"
echo "ok"
