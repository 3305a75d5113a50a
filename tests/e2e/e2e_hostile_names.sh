# File names that a shell, a format string or an option parser would misread: each decodes to the right WAV
# and nothing else ever runs. A path longer than the system allows is left out of the queue.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

names=(
    'double"quote.mp3'
    "single'quote.mp3"
    'back\slash.mp3'
    '$(touch pwned).mp3'
    '`touch pwned`.mp3'
    'semi;colon & amp | pipe > out.mp3'
    '-leading dash.mp3'
    '--decode.mp3'
    ' leading space.mp3'
    'spaces   inside .mp3'
    $'tab\there.mp3'
    '*?[glob].mp3'
    '%1 %s %n %%.mp3'
    'é 日本 🎵.mp3'
    "$(printf 'x%.0s' {1..251}).mp3"
    "$(printf '日%.0s' {1..83}).mp3"
)
fixtures=(stereo-44k-cbr128 mono-22k-vbr mono-8k-mpeg25)
declare -A reference
for fixture in "${fixtures[@]}"; do
    reference[$fixture]=$(mpg123 -q -w - "$FIXTURES/$fixture.mp3" 2>/dev/null | samples_md5)
done

queue=()
declare -A source_of
add_file() {
    local fixture=${fixtures[$((${#queue[@]} % ${#fixtures[@]}))]}
    cp "$FIXTURES/$fixture.mp3" "$1"
    queue+=("$1")
    source_of[$1]=$fixture
}
for name in "${names[@]}"; do
    add_file "$MUSIC/$name"
done

# A folder path of about 4000 bytes still works; one over 4096 bytes cannot be opened by anyone.
segment=$(printf 'd%.0s' {1..200})
deep=$MUSIC
while [ ${#deep} -lt 3700 ]; do deep+=/$segment; done
mkdir -p "$deep"
add_file "$deep/deep but allowed.mp3"
too_deep=$deep/$segment/$segment
(cd "$deep" && mkdir -p "$segment/$segment" && cd "$segment/$segment" &&
    cp "$FIXTURES/mono-8k-mpeg25.mp3" "too deep.mp3")
[ ${#too_deep} -gt 4096 ] || fail "test set-up: the deep path is only ${#too_deep} bytes"

write_settings
start_desktop
set_clipboard "${queue[@]}" "$too_deep/too deep.mp3"
cd "$MUSIC"
start_program -C
wait_program 300
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"

for file in "${queue[@]}"; do
    output=${file%.mp3}.wav
    [ -f "$output" ] || fail "missing output for [$file]"
    [ "$(samples_md5 <"$output")" = "${reference[${source_of[$file]}]}" ] ||
        fail "the samples of [$output] differ from mpg123's"
done
grep -q "^Decoded ${#queue[@]} files in " "$PROG/Tonewright.log" || fail "not every file was decoded"
[ ! -s "$PROG/tonewright.lst" ] || fail "the list file was not emptied"
(cd "$deep" && cd "$segment/$segment" && [ ! -e "too deep.wav" ]) || fail "an output was written for the too-deep path"
[ -z "$(find "$WORK" "$PROG" "$MUSIC" /tmp -maxdepth 1 -name 'pwned*' 2>/dev/null)" ] || fail "a name was run"
echo "ok"
