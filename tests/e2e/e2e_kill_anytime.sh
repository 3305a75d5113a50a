# The program killed at random moments of a batch of 20 files and started again each time: the saved queue
# always holds exactly the files not yet decoded, in order, as whole lines; every file taken off it has its
# complete WAV; the batch resumed by the user ends with every file decoded.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
fixtures=(stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25 stereo-48k-abr-tagged)
mkdir "$WORK/reference"
for fixture in "${fixtures[@]}"; do
    "$PROG/utils" --decode "$FIXTURES/$fixture.mp3" "$WORK/reference/$fixture.wav" 2>/dev/null
done
queue=()
declare -A fixture_of
for number in $(seq -w 1 20); do
    fixture=${fixtures[$((10#$number % ${#fixtures[@]}))]}
    file="$MUSIC/$number $fixture.mp3"
    cp "$FIXTURES/$fixture.mp3" "$file"
    queue+=("$file")
    fixture_of[$file]=$fixture
done

# A decoder slow enough for a kill to land at any point of the batch: before, during or between files.
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\nsleep 0.6\nexec "$(dirname "$0")/utils.real" "$@"\n' >"$PROG/utils"
chmod +x "$PROG/utils"
write_settings "" 1

# Checks the files after a run and sets "done" to the number of files taken off the queue. Killed before the
# batch began, the program has saved no queue yet: then nothing may have been decoded.
check_queue() {
    local lines=() index file
    if [ ! -e "$PROG/tonewright.lst" ]; then
        lines=("${queue[@]}")
    elif [ -s "$PROG/tonewright.lst" ]; then
        [ "$(tail -c 2 "$PROG/tonewright.lst" | od -An -c | tr -d ' ')" = '\r\n' ] ||
            fail "the list file ends in the middle of a line"
        mapfile -t lines < <(listed_paths)
    fi
    done=$((${#queue[@]} - ${#lines[@]}))
    [ "$done" -ge 0 ] || fail "the list file holds more entries than the queue"
    for index in "${!lines[@]}"; do
        [ "${lines[$index]}" = "${queue[$((done + index))]}" ] ||
            fail "entry $((index + 1)) of the list file is [${lines[$index]}], expected [${queue[$((done + index))]}]"
    done
    for index in "${!queue[@]}"; do
        file=${queue[$index]}
        if [ "$index" -lt "$done" ]; then
            [ ! -e "$file" ] || fail "the source of the decoded $file was kept although Delete is set"
            cmp -s "${file%.mp3}.wav" "$WORK/reference/${fixture_of[$file]}.wav" ||
                fail "the WAV of the decoded $file is not complete"
        else
            [ -f "$file" ] || fail "the source of the queued $file is gone"
        fi
    done
}

# Starts the program on the saved queue and the user presses Decode (allowing the overwrite of the
# unfinished output of a killed run); with no queue saved yet, the first start is repeated.
resume() {
    local file unfinished=0
    for file in "${queue[@]:$done}"; do
        [ ! -e "${file%.mp3}.wav" ] || unfinished=1
    done
    if [ -e "$PROG/tonewright.lst" ]; then
        start_program
        press_in '^Tonewright 2\.7$' ctrl+d
    else
        set_clipboard "${queue[@]}"
        start_program -C
    fi
    [ "$unfinished" -eq 0 ] || answer '^Overwrite file\?$' alt+y
}

# The kill moments come from a seed: TW_KILL_SEED replays a run, whose seed is printed when it fails.
seed=${TW_KILL_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
RANDOM=$seed
trap '_exit=$?; [ "$_exit" -eq 0 ] || echo "kill moments: TW_KILL_SEED=$seed replays them" >&2; cleanup' EXIT

set_clipboard "${queue[@]}"
start_program -C
for round in 1 2 3 4 5 6; do
    delay=$((RANDOM % 2)).$(printf '%02d' $((RANDOM % 100)))
    sleep "$delay"
    kill -9 "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    check_queue
    echo "round $round: killed after $delay s, $done of ${#queue[@]} files decoded"
    [ "$done" -lt "${#queue[@]}" ] || break
    resume
done

if [ "$done" -lt "${#queue[@]}" ]; then
    wait_program 300
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
fi
check_queue
[ "$done" -eq "${#queue[@]}" ] || fail "the resumed batch did not decode every file"
echo "ok"
