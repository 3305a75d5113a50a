# Files given to the program on its command line, and through its desktop entry as a file manager's
# "Open With" does: queued behind the saved list as a drop queues them (folders searched, other files
# refused), and with "-C" decoded together with the clipboard's files.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

entry=$TW_SOURCE_DIR/resources/tonewright.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=tonewright %F' "$entry" || fail "the desktop entry does not take files"
for type in audio/mpeg audio/x-mpegurl audio/x-scpls; do
    grep -q "^MimeType=.*$type;" "$entry" || fail "the desktop entry does not open $type"
done

copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25 stereo-48k-abr-tagged
saved=${files[0]}
odd="$MUSIC/it's \$HOME \"odd\" -C.mp3"
mv "${files[1]}" "$odd"
mkdir -p "$MUSIC/folder with space/sub"
deep="$MUSIC/folder with space/sub/deep.mp3"
mv "${files[2]}" "$deep"
echo 'not music' >"$MUSIC/folder with space/notes.txt"
echo 'not music' >"$MUSIC/notes.txt"
printf '[General]\r\nPlaySound=0\r\n' >"$PROG/tonewright.ini"
printf '%s\r\n' "$saved" >"$PROG/tonewright.lst"

start_desktop
drop_privileges
# The file manager finds the program on the PATH, as it finds an installed one.
PATH="$PROG:$PATH" "${launcher[@]}" gio launch "$entry" "$odd" "$MUSIC/folder with space" "$MUSIC/notes.txt" \
    2>>"$WORK/stderr.txt" || fail "gio could not launch the desktop entry: $(cat "$WORK/stderr.txt")"
wait_window '^Tonewright 2\.7$'
wait_list_is 60 "$saved" "$odd" "$deep"
program_pid=$(xdotool getwindowpid "$window")
press_in '^Tonewright 2\.7$' alt+F4
wait_until process_ended 120 "the program to end" "$program_pid"

# "-C" with a relative file: the clipboard's file and the named one make the list, in place of the saved
# one, and decode.
write_settings
copy_fixtures stereo-48k-abr-tagged
set_clipboard "${files[0]}"
cd "$MUSIC/folder with space/sub"
mv deep.mp3 'rel ative.mp3'
start_program -C 'rel ative.mp3' ../notes.txt
wait_program 300
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
list_is
for wav in "${files[0]%.mp3}.wav" 'rel ative.wav'; do
    [ -s "$wav" ] || fail "$wav was not decoded"
done
for wav in "${saved%.mp3}.wav" "$MUSIC/folder with space/notes.wav"; do
    [ ! -e "$wav" ] || fail "$wav was decoded"
done
echo "PASS"
