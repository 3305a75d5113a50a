# One program per settings folder: a second start hands its files (and "-C") to the running program and
# ends; --version never hands over; a program killed with SIGKILL does not block the next start; a running
# program that refuses gets a message; and no other user can hand anything over.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

copy_fixtures stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25 stereo-48k-abr-tagged
odd="$MUSIC/it's \$HOME \"odd\".mp3"
mv "${files[1]}" "$odd"
printf '[General]\r\nPlaySound=0\r\n' >"$PROG/tonewright.ini"

# As the given user (owner: the program's, other: another, root), sends a hand-over message with the given
# switch byte and paths (no clipboard files) to the given socket; prints the answer byte, "closed" when the
# connection closed without one, or the error when it was refused.
raw_hand_over() {
    local as=()
    case $1 in
    owner) as=("${launcher[@]}") ;;
    other) as=(setpriv --reuid=65533 --regid=65533 --clear-groups) ;;
    esac
    shift
    "${as[@]}" /usr/bin/python3 -c '
import socket, struct, sys
payload = bytes([int(sys.argv[2]), 0]) + b"".join(p.encode() + b"\0" for p in sys.argv[3:])
try:
    s = socket.socket(socket.AF_UNIX)
    s.connect(sys.argv[1])
    s.sendall(b"TWHO\x02" + struct.pack(">I", len(payload)) + payload)
    print(s.recv(1).decode() or "closed")
except OSError as error:
    print(type(error).__name__)
' "$@"
}

start_desktop
# The program runs as a user of its own where the test can make one (as root), so that another user
# (root, who passes every file permission) can try to reach it.
if [ "$(id -u)" -eq 0 ]; then
    owner=65534
    chown -R "$owner" "$PROG" "$MUSIC" "$XDG_RUNTIME_DIR"
    chmod 711 "$WORK"
    launcher=(setpriv --reuid="$owner" --regid="$owner" --clear-groups --reset-env env "DISPLAY=$DISPLAY"
        "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" "HOME=$WORK" "PATH=/usr/bin:/bin" "LSAN_OPTIONS=${LSAN_OPTIONS:-}"
        "DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}")
fi
# The socket's own access must keep others out, not the umask.
umask 0
start_program "${files[0]}"
first=$program
wait_window '^Tonewright 2\.7$'
wait_list_is 60 "${files[0]}"
socket=$(find "$XDG_RUNTIME_DIR" -type s -name 'tonewright-*')
[ -n "$socket" ] || fail "the running program has no socket in the runtime folder"

# A second start hands its file over, says so and ends at once.
"${launcher[@]}" "$PROG/tonewright" "$odd" >"$WORK/stdout.txt" 2>>"$WORK/stderr.txt" ||
    fail "the second start failed: $(cat "$WORK/stderr.txt")"
grep -qF "it added the files of this start to its queue." "$WORK/stdout.txt" ||
    fail "the second start did not report the queued files: [$(cat "$WORK/stdout.txt")]"
wait_list_is 60 "${files[0]}" "$odd"
[ "$(xdotool search --onlyvisible --name '^Tonewright 2\.7$' | wc -l)" -eq 1 ] || fail "two windows are open"

# --version prints and ends without handing over.
[ "$("${launcher[@]}" "$PROG/tonewright" --version)" = "Tonewright 2.7" ] || fail "--version printed something else"
# Time for a hand-over that must not come.
sleep 1
list_is "${files[0]}" "$odd"

# Other users are refused. The socket's folder is opened to them, so only the socket itself keeps them out;
# root passes that and is refused by its user id.
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$XDG_RUNTIME_DIR"
    other=$(raw_hand_over other "$socket" 0 "${files[2]}")
    [ "$other" = PermissionError ] || fail "another user reached the socket: $other"
    as_root=$(raw_hand_over root "$socket" 0 "${files[2]}")
    case $as_root in closed | ConnectionResetError | BrokenPipeError) ;; *) fail "root was answered: $as_root" ;; esac
    [ "$(raw_hand_over owner "$socket" 7)" = R ] || fail "a malformed message was not refused"
    # Time for the refused paths to show up in the list, which they must not.
    sleep 1
    list_is "${files[0]}" "$odd"
    chmod 700 "$XDG_RUNTIME_DIR"
fi

# Killed at once, the program leaves its socket behind; the next start replaces it and runs.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -S "$socket" ] || fail "test set-up: the socket went with the program"
start_program "${files[2]}"
wait_window '^Tonewright 2\.7$'
wait_list_is 60 "${files[0]}" "$odd" "${files[2]}"

# "-C" hands the clipboard's files over and starts the batch in the running program.
set_clipboard "${files[3]}"
"${launcher[@]}" "$PROG/tonewright" -C 2>>"$WORK/stderr.txt" || fail "the -C start failed: $(cat "$WORK/stderr.txt")"
wait_list_is 300
for file in "${files[0]}" "$odd" "${files[2]}" "${files[3]}"; do
    [ -s "${file%.mp3}.wav" ] || fail "${file%.mp3}.wav was not decoded"
done
close_program

# A program that listens but refuses: the second start says so and ends with an error.
rm -f "$socket"
/usr/bin/python3 -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
os.chmod(sys.argv[1], 0o777)
s.listen(1)
open(sys.argv[2], "w").close()
while True:
    c, _ = s.accept()
    c.recv(65536)
    c.sendall(b"R")
    c.close()
' "$socket" "$WORK/refusing" &
refusing=$!
x_pids+=("$refusing")
wait_until test 10 "the refusing program to listen" -e "$WORK/refusing"
start_program "${files[0]}"
answer '^Tonewright 2\.7$' Return
wait_program 60
[ "$status" -eq 1 ] || fail "a refused hand-over ended with status $status"
grep -qF "Tonewright: Tonewright is running already with the same settings folder but did not take" \
    "$WORK/stderr.txt" || fail "no message for a refused hand-over: $(cat "$WORK/stderr.txt")"
echo "PASS"
