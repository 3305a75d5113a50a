# "Delete source file after processing": a source goes only once its WAV file is on the disk. Traced with
# strace, the program itself (its decoders left out) syncs each WAV file, then the WAV file's folder, then
# moves the source to the trash, and only then saves the list that no longer holds it.
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || fail "strace is missing (scripts/install-deps.sh test installs it)"
export HOME="$WORK/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
copy_fixtures mono-8k-mpeg25 stereo-44k-cbr128
write_settings "" 1
start_x_server
set_clipboard "${files[@]}"
trace=$WORK/trace.txt
# Leak checks stop every thread through ptrace, which a traced program cannot allow: left to the other tests.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 timeout 300 strace -f -qq -y -o "$trace" -e trace=execve,fsync,unlink,unlinkat,rename,renameat,renameat2 \
    "$PROG/tonewright" -C || fail "the program did not end by itself (status $?)"

# The calls of the program's own threads, in the order they began; the decoders' are left out.
decoders=$(awk 'index($0, " execve(\"" prog "/utils\"") { print $1 }' prog="$PROG" "$trace" |
    sort -u | tr '\n' ' ')
[ -n "$decoders" ] || fail "no decoder was traced"
awk -v decoders="$decoders" 'BEGIN { split(decoders, ids, " "); for (i in ids) skip[ids[i]] = 1 }
    !($1 in skip)' "$trace" >"$WORK/program.txt"

for source in "${files[@]}"; do
    wav=${source%.mp3}.wav
    [ -s "$wav" ] || fail "$wav was not decoded"
    [ ! -e "$source" ] || fail "$source stayed in place"
    # Line numbers: the WAV file synced, then its folder, the source moved or deleted, the list's last save.
    read -r synced folder gone saved < <(awk -v wav="$wav" -v dir="$MUSIC" -v src="$source" \
        -v list="$PROG/tonewright.lst" '
        !synced && index($0, "fsync(") && index($0, "<" wav ">") { synced = NR }
        synced && !folder && index($0, "fsync(") && index($0, "<" dir ">") { folder = NR }
        !gone && (index($0, "rename") || index($0, "unlink")) && index($0, "\"" src "\"") { gone = NR }
        index($0, "rename") && index($0, "\"" list "\"") { saved = NR }
        END { print synced + 0, folder + 0, gone + 0, saved + 0 }' "$WORK/program.txt")
    [ "$synced" -gt 0 ] ||
        fail "the program never synced $wav: $(grep -E 'fsync|rename|unlink' "$WORK/program.txt" | head -20)"
    [ "$folder" -gt "$synced" ] || fail "the folder of $wav was not synced after it"
    [ "$gone" -gt "$folder" ] || fail "$source went at line $gone, before its WAV file was on the disk ($folder)"
    [ "$saved" -gt "$gone" ] || fail "the list was not saved after $source went"
done
echo "PASS"
