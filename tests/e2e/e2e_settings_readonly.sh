# A program folder the user cannot write to (the settings, list and log live there): every failed write is
# reported with its path, nothing there is damaged, and the program stays usable and closes normally.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
drop_privileges
copy_fixtures mono-8k-mpeg25
chmod 555 "$PROG"
ls -l "$PROG" >"$WORK/program-folder-before"

# First start: the settings file cannot be created. Then a batch from the clipboard cannot save its queue
# and does not start; the file dialog still works; closing cannot save the settings.
set_clipboard "${files[@]}"
start_program -C
answer '^Error Report$' Return
answer '^Error Report$' Return
press_in '^Tonewright 2\.7$' ctrl+o
answer '^Open$' Escape
press_in '^Tonewright 2\.7$' alt+F4
answer '^Error Report$' Return
wait_program 30
[ "$status" -eq 0 ] || fail "the program ended with status $status"

for name in tonewright.ini tonewright.lst; do
    grep -qF "Tonewright: Unable to write to $PROG/$name" "$WORK/stderr.txt" ||
        fail "no report naming $name: $(cat "$WORK/stderr.txt")"
done
[ "$(grep -c "Unable to write to $PROG/tonewright.ini" "$WORK/stderr.txt")" -eq 2 ] ||
    fail "the settings write was not reported at start and at close"
ls -l "$PROG" | cmp -s - "$WORK/program-folder-before" || fail "the program folder changed"
[ -f "${files[0]}" ] && [ ! -e "${files[0]%.mp3}.wav" ] || fail "a batch ran without a saved queue"
echo "ok"
