# The decoder missing when a batch starts, and gone between two files of a batch.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25
write_settings "" 1

# Missing at the start: the hint, no batch, the saved queue untouched.
mv "$PROG/utils" "$WORK/utils"
printf '%s\r\n' "${files[@]}" >"$PROG/tonewright.lst"
cp "$PROG/tonewright.lst" "$WORK/list-before"
start_program
press_in '^Tonewright 2\.7$' ctrl+d
answer '^Hint$' Return
close_program
cmp -s "$PROG/tonewright.lst" "$WORK/list-before" || fail "the list file changed: $(cat "$PROG/tonewright.lst")"
for file in "${files[@]}"; do
    [ -f "$file" ] || fail "source $file is gone"
    [ ! -e "${file%.mp3}.wav" ] || fail "an output was written without a decoder"
done

# Gone after the first file: the error is reported, the batch ends, the files not decoded stay queued in
# order with their sources, and the log says which file could not be started.
cat >"$PROG/utils" <<SCRIPT
#!/bin/sh
"$WORK/utils" "\$@"
status=\$?
rm -f "\$0"
exit \$status
SCRIPT
chmod +x "$PROG/utils"
set_clipboard "${files[@]}"
start_program -C
answer '^Error Report$' Return
view_log_and_close
[ -s "${files[0]%.mp3}.wav" ] || fail "the first file was not decoded"
[ ! -e "${files[0]}" ] || fail "the first source was kept although Delete is set"
list_is "${files[@]:1}"
for file in "${files[@]:1}"; do
    [ -f "$file" ] || fail "source $file is gone"
done
grep -qF "The decoder could not be started for \"${files[1]}\": " "$PROG/Tonewright.log" ||
    fail "the log does not name the file: $(cat "$PROG/Tonewright.log")"
grep -qF "Tonewright: " "$WORK/stderr.txt" || fail "no error report on the console"
echo "ok"
