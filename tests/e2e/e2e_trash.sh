# "Delete source file after processing": a decoded MP3 file goes to the desktop's trash, whence it can be
# restored, and the log says so; on a file system without a trash the user can use, it is deleted as before.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

export HOME="$WORK/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
copy_fixtures mono-8k-mpeg25 mono-22k-vbr
at_home=${files[0]}
cp "$at_home" "$WORK/original.mp3"

# A drive whose top folder belongs to another user: no trash folder can be made on it, while the music
# folder on it is open to all. As root, the program runs without its rights so that this applies.
stick=$WORK/stick
mkdir -p "$stick"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=8m,mode=755,uid=65534 tmpfs "$stick" 2>/dev/null; then
    mkdir -m 777 "$stick/music"
    on_stick=$stick/music/stick.mp3
    mv "${files[1]}" "$on_stick"
    drop_privileges
else
    echo "no tmpfs mount: the drive without a trash is not tried"
    on_stick=
fi

write_settings "" 1
start_desktop
set_clipboard "$at_home" ${on_stick:+"$on_stick"}
start_program -C
wait_program 300
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"

trashed=$HOME/.local/share/Trash
[ -s "${at_home%.mp3}.wav" ] || fail "the file was not decoded"
[ ! -e "$at_home" ] || fail "the source stayed in place"
cmp -s "$trashed/files/$(basename "$at_home")" "$WORK/original.mp3" || fail "the source is not in the trash"
grep -qx "Path=${at_home// /%20}" "$trashed/info/$(basename "$at_home").trashinfo" ||
    fail "the trash does not know where the source came from"
grep -qxF "Moved \"$at_home\" to the trash."$'\r' "$PROG/Tonewright.log" ||
    fail "the log does not say the source went to the trash: $(cat "$PROG/Tonewright.log")"

if [ -n "$on_stick" ]; then
    [ -s "${on_stick%.mp3}.wav" ] || fail "the file on the drive was not decoded"
    [ ! -e "$on_stick" ] || fail "the source on the drive without a trash was kept"
    [ ! -e "$trashed/files/stick.mp3" ] || fail "the source on the drive went to the home trash"
    ! grep -qF "Moved \"$on_stick\"" "$PROG/Tonewright.log" || fail "the log claims a trash for the drive"
fi
echo "PASS"
