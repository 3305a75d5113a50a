# The program killed at random moments of a batch of 20 files and started again each time: the saved queue
# always holds the files not yet decoded, in order, as whole lines; every file taken off it has its complete
# WAV; the batch resumed by the user ends with every file decoded. TW_DECODERS sets the number of files
# decoded at once.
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
# TW_DECODERS files are decoded at once (the program's default when not set); the checks hold for any number.
write_settings "" 1
echo "files decoded at once: ${TW_DECODERS:-the default}"

# The queue the last started batch began with: the whole queue, then what a killed run left listed.
batch=("${queue[@]}")

# Checks the files after a run and sets "done" to the number of files decoded. The list file holds whole
# lines, files of the batch in the batch's order, though files decoded at once may have left it out of turn.
# A file is decoded when its source is gone, and then its WAV must be complete; every file no longer listed
# must be decoded. A decoded file may still be listed when the kill came between the disposal of its source
# and the list's save: the next start drops a listed file that is gone. Killed before the batch began, the
# program has saved no queue yet: then nothing may have been decoded. What stays listed is the next run's
# batch.
check_queue() {
    local lines=() line file position=0
    local -A listed=()
    if [ ! -e "$PROG/tonewright.lst" ]; then
        lines=("${queue[@]}")
    elif [ -s "$PROG/tonewright.lst" ]; then
        [ "$(tail -c 2 "$PROG/tonewright.lst" | od -An -c | tr -d ' ')" = '\r\n' ] ||
            fail "the list file ends in the middle of a line"
        mapfile -t lines < <(listed_paths)
    fi
    for line in "${lines[@]}"; do
        while [ "$position" -lt "${#batch[@]}" ] && [ "${batch[$position]}" != "$line" ]; do
            position=$((position + 1))
        done
        [ "$position" -lt "${#batch[@]}" ] ||
            fail "the list file's entry [$line] is not a file of the batch after the entries before it:" \
                "the list file holds [$(listed_paths)], the batch began with [$(printf '%s\n' "${batch[@]}")]"
        listed[$line]=1
        position=$((position + 1))
    done
    done=0
    for file in "${queue[@]}"; do
        if [ -n "${listed[$file]:-}" ]; then
            [ -e "$file" ] && continue
            cmp -s "${file%.mp3}.wav" "$WORK/reference/${fixture_of[$file]}.wav" ||
                fail "the source of the queued $file is gone before its WAV was complete"
        else
            [ ! -e "$file" ] || fail "the source of the decoded $file was kept although Delete is set"
            cmp -s "${file%.mp3}.wav" "$WORK/reference/${fixture_of[$file]}.wav" ||
                fail "the WAV of the decoded $file is not complete"
        fi
        done=$((done + 1))
    done
    batch=("${lines[@]}")
}

# Starts the program on the saved queue and the user presses Decode (allowing the overwrite of the
# unfinished outputs of a killed run, all at once); with no queue saved yet, the first start is repeated.
resume() {
    local file unfinished=0
    [ -z "${TW_DECODERS:-}" ] || grep -qx "Decoders=$TW_DECODERS"$'\r' "$PROG/tonewright.ini" ||
        fail "the settings no longer set Decoders=$TW_DECODERS: $(cat "$PROG/tonewright.ini")"
    for file in "${batch[@]}"; do
        [ ! -e "$file" ] || [ ! -e "${file%.mp3}.wav" ] || unfinished=1
    done
    if [ -e "$PROG/tonewright.lst" ]; then
        start_program
        press_in '^Tonewright 2\.7$' ctrl+d
    else
        set_clipboard "${queue[@]}"
        start_program -C
    fi
    [ "$unfinished" -eq 0 ] || answer '^Overwrite file\?$' alt+a
}

# The kill moments come from a seed: TW_KILL_SEED replays a run, whose seed is printed when it fails.
seed=${TW_KILL_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
RANDOM=$seed
trap '_exit=$?; [ "$_exit" -eq 0 ] || echo "kill moments: TW_KILL_SEED=$seed replays them" >&2; cleanup' EXIT

# Each kill comes after a random time (up to 2 s) of the run: the sleep is the moment itself. Six kills with the
# default number of decoders, four with more (each count is a test of its own, and together they should not
# take much longer than one did). The run after the last kill only has to decode every file and does so at
# full speed.
rounds=6
[ "${TW_DECODERS:-1}" -eq 1 ] || rounds=4
set_clipboard "${queue[@]}"
start_program -C
for round in $(seq "$rounds"); do
    # Drawn in this shell: a subshell's RANDOM starts from a new seed.
    printf -v delay '%d.%02d' $((RANDOM % 2)) $((RANDOM % 100))
    sleep "$delay"
    kill -9 "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    check_queue
    echo "round $round: killed after $delay s, $done of ${#queue[@]} files decoded"
    [ "$done" -lt "${#queue[@]}" ] || break
    [ "$round" -lt "$rounds" ] || mv "$PROG/utils.real" "$PROG/utils"
    resume
done

if [ "$done" -lt "${#queue[@]}" ]; then
    wait_program 300
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
fi
check_queue
[ "$done" -eq "${#queue[@]}" ] || fail "the resumed batch did not decode every file"
echo "ok"
