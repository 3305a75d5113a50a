# "Delete source file after processing" where the trash cannot take a decoded file: a read-only drive that
# still holds a trash folder of the user's, and a home trash whose "info" folder the user cannot write. The
# batch ends as usual and at once: the source on the read-only drive stays and the log says so, the one at
# home is deleted for good.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

drive=$WORK/drive
read_only=$WORK/read-only
mkdir -p "$drive" "$read_only"
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o size=8m tmpfs "$drive" 2>/dev/null; then
    echo "no tmpfs mount (needs root): not tried"
    exit 0
fi

export HOME="$WORK/home"
unset XDG_DATA_HOME
mkdir -p "$HOME/.local/share/Trash/files" "$HOME/.local/share/Trash/info"
chmod 555 "$HOME/.local/share/Trash/info"

copy_fixtures mono-8k-mpeg25 mono-22k-vbr
at_home=${files[0]}
mkdir -p "$drive/music" "$drive/.Trash-$(id -u)/files" "$drive/.Trash-$(id -u)/info"
mv "${files[1]}" "$drive/music/drive.mp3"
mount --bind "$drive" "$read_only"
mount -o remount,ro,bind "$read_only"
on_drive=$read_only/music/drive.mp3

# The program runs without the administrator's rights, so that the folders' permissions apply to it.
drop_privileges
write_settings "$WORK/out/" 1
start_desktop
set_clipboard "$at_home" "$on_drive"
start_program -C
wait_program 120
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"

for file in "$at_home" "$on_drive"; do
    name=${file##*/}
    [ -s "$WORK/out/${name%.mp3}.wav" ] || fail "$name was not decoded"
done
[ ! -e "$at_home" ] || fail "the source at home stayed in place"
[ -z "$(ls -A "$HOME/.local/share/Trash/files")" ] || fail "the home trash took a file without its info"
[ -e "$on_drive" ] || fail "the source on the read-only drive is gone"
[ ! -s "$PROG/tonewright.lst" ] || fail "the list still holds [$(listed_paths)]"
! grep -qF "Moved " "$PROG/Tonewright.log" || fail "the log claims a trash: $(cat "$PROG/Tonewright.log")"
grep -qxF "Deleted \"$at_home\" for good: its drive has no trash that could take it."$'\r' "$PROG/Tonewright.log" ||
    fail "the log does not say the source at home was deleted for good: $(cat "$PROG/Tonewright.log")"
grep -qxF "\"$on_drive\" could neither be moved to the trash nor deleted; it stays where it is."$'\r' \
    "$PROG/Tonewright.log" || fail "the log does not name the source kept: $(cat "$PROG/Tonewright.log")"
echo "PASS"
