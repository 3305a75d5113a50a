#!/usr/bin/env bash
# Makes the small MPEG audio files the decoder tests read, and reference-decodes.txt: for each file, the
# sample count of its source signal ("-" where the decode is not meant to give it back), and the sample count
# and SHA-256 of the sample data that `mpg123 -w` decodes from it.
# Needs sox, lame, mpg123 and sha256sum; the same tool versions make the same files.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# signal NAME RATE CHANNELS SECONDS: a sweep in the first channel, a tone in the second, at half scale.
signal() {
    local waves=(sine 200-4000)
    [ "$3" -eq 2 ] && waves+=(sine 440)
    sox -D -R -n -r "$2" -c "$3" -b 16 "$work/$1.wav" synth "$4" "${waves[@]}" vol 0.5
}

# Little-endian and big-endian 32-bit numbers, and ID3v2's 7-bit "syncsafe" one, as escapes for printf's %b.
le32() { printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
be32() { printf '\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255)); }
syncsafe32() { printf '\\x%02x' $(($1 >> 21 & 127)) $(($1 >> 14 & 127)) $(($1 >> 7 & 127)) $(($1 & 127)); }

# id3v2 BODYFILE [footer]: an ID3v2.3 tag whose PRIV frame holds BODYFILE, then 4 KiB of padding; with
# "footer", an ID3v2.4 tag that ends in a footer (and has no padding, which a footer rules out).
id3v2() {
    local owner='tonewright-test' version=3 flags=0 padding=4096
    [ "${2:-}" = footer ] && version=4 flags=16 padding=0
    local frameSize=$(($(stat -c %s "$1") + ${#owner} + 1))
    local tagSize=$((10 + frameSize + padding))
    local frameSizeField
    frameSizeField=$(if [ $version = 4 ]; then syncsafe32 $frameSize; else be32 $frameSize; fi)
    printf 'ID3%b\x00%b%b' "\\x0$version" "\\x$(printf %02x $flags)" "$(syncsafe32 $tagSize)"
    printf 'PRIV%b\x00\x00%s\x00' "$frameSizeField" "$owner"
    cat "$1"
    head -c $padding /dev/zero
    [ $version = 3 ] || printf '3DI%b\x00%b%b' "\\x0$version" "\\x$(printf %02x $flags)" "$(syncsafe32 $tagSize)"
}

# apev2 [noheader]: an APEv2 tag with one text item and a footer, after a header unless "noheader" is given.
apev2() {
    local key='Title' value='Tonewright fixture'
    local itemSize=$((8 + ${#key} + 1 + ${#value}))
    local size=$((itemSize + 32))
    local reserved='\x00\x00\x00\x00\x00\x00\x00\x00'
    local footerFlags=0x80000000
    if [ "${1:-}" = noheader ]; then
        footerFlags=0
    else
        printf 'APETAGEX%b%b%b%b%b' "$(le32 2000)" "$(le32 $size)" "$(le32 1)" "$(le32 0xA0000000)" "$reserved"
    fi
    printf '%b%b%s\x00%s' "$(le32 ${#value})" "$(le32 0)" "$key" "$value"
    printf 'APETAGEX%b%b%b%b%b' "$(le32 2000)" "$(le32 $size)" "$(le32 1)" "$(le32 $footerFlags)" "$reserved"
}

# lyrics3v1 and lyrics3v2: Lyrics3 tags of either version, each to be followed by an ID3v1 tag.
lyrics3v1() {
    printf 'LYRICSBEGIN%sLYRICSEND' '[00:01]Tonewright fixture'
}
lyrics3v2() {
    local lyrics='[00:01]Tonewright fixture'
    local fields
    fields=$(printf 'IND0000210LYR%05d%s' ${#lyrics} "$lyrics")
    printf 'LYRICSBEGIN%s%06dLYRICS200' "$fields" $((11 + ${#fields}))
}

# id3v1: a 128-byte ID3v1 tag.
id3v1() {
    printf 'TAG%-30s%-30s%-30s%-4s%-30s\xff' 'Tonewright fixture' 'Tonewright' 'Tests' '2024' ''
}

signal stereo44 44100 2 2
lame --quiet -b 128 "$work/stereo44.wav" stereo-44k-cbr128.mp3

# Other sounds of the same length and format: its decode is a WAV file of exactly the same size.
sox -D -R -n -r 44100 -c 2 -b 16 "$work/other44.wav" synth 2 sine 3000-300 sine 660 vol 0.5
lame --quiet -b 128 "$work/other44.wav" stereo-44k-cbr128-other.mp3

signal mono22 22050 1 2
lame --quiet -V 4 "$work/mono22.wav" mono-22k-vbr.mp3

# 32 kbit/s: a frame large enough for the LAME tag, which makes the decode sample-exact.
signal mono8 8000 1 1.5
lame --quiet -b 32 "$work/mono8.wav" mono-8k-mpeg25.mp3

# The ID3v2 tag holds a whole MP3 stream, which must be skipped, not decoded.
signal stereo48 48000 2 1
lame --quiet --abr 96 -m s --resample 48 "$work/stereo48.wav" "$work/stereo48.mp3"
{ id3v2 mono-8k-mpeg25.mp3; cat "$work/stereo48.mp3"; apev2; id3v1; } > stereo-48k-abr-tagged.mp3

signal layer2 44100 2 1
sox -D -R "$work/layer2.wav" -C 192 stereo-44k-layer2.mp2

signal damaged 44100 2 3
lame --quiet -b 128 "$work/damaged.wav" damaged.mp3
dd if=/dev/zero of=damaged.mp3 bs=1 seek=$(($(stat -c %s damaged.mp3) / 2)) count=1000 conv=notrunc status=none

signal truncated 44100 2 1
lame --quiet -b 128 "$work/truncated.wav" "$work/truncated.mp3"
head -c $(($(stat -c %s "$work/truncated.mp3") - 150)) "$work/truncated.mp3" > truncated-last-frame.mp3

# Recordings joined end to end, each with its own LAME tag: mono then stereo, and 44.1 kHz then 48 kHz.
signal joinmono 44100 1 1
lame --quiet -b 128 "$work/joinmono.wav" "$work/joinmono.mp3"
signal joinstereo 44100 2 1
lame --quiet -b 128 "$work/joinstereo.wav" "$work/joinstereo.mp3"
cat "$work/joinmono.mp3" "$work/joinstereo.mp3" > mono-then-stereo-joined.mp3
signal join48 48000 2 1
lame --quiet -b 128 "$work/join48.wav" "$work/join48.mp3"
cat "$work/joinstereo.mp3" "$work/join48.mp3" > rate-change-joined.mp3

# Tags of every kind where taggers leave them, none of which is junk: two ID3v2 tags before the audio (the
# second one, larger than the audio, ends in a footer), and tags between recordings joined end to end.
printf 'Tonewright fixture\n' > "$work/note.txt"
{ id3v2 "$work/note.txt"; id3v2 mono-22k-vbr.mp3 footer; cat mono-8k-mpeg25.mp3; } > two-id3v2-tags.mp3
for part in 1 2 3; do
    signal "part$part" 8000 1 "0.$((6 - part))"
    lame --quiet -b 32 "$work/part$part.wav" "$work/part$part.mp3"
done
cat "$work/part1.mp3" "$work/part2.mp3" "$work/part3.mp3" > "$work/parts.mp3"
{
    cat "$work/part1.mp3"
    apev2 noheader
    lyrics3v2
    id3v1
    cat "$work/part2.mp3"
    id3v2 mono-22k-vbr.mp3 footer
    apev2
    lyrics3v1
    id3v1
    id3v2 "$work/note.txt"
    cat "$work/part3.mp3"
} > tags-between-recordings.mp3

# Sounds of 5, 20 and 50 ms, two to four frames long, with LAME's info frame and without it; one between tags.
for ms in 5 20 50; do
    signal "short$ms" 44100 2 "$(printf '0.%03d' $ms)"
    lame --quiet -b 128 "$work/short$ms.wav" "short-${ms}ms.mp3"
    lame --quiet -b 128 -t "$work/short$ms.wav" "short-${ms}ms-no-info.mp3"
done
{ id3v2 "$work/note.txt"; cat short-20ms.mp3; apev2 noheader; lyrics3v2; id3v1; } > short-20ms-tagged.mp3

# A loud master: square waves at just under full scale, which decode to peaks well above it. Kept out of
# reference-decodes.txt: the tests count its clipped samples from its floating-point decode.
sox -D -R -n -r 44100 -c 2 -b 16 "$work/loud.wav" synth 0.5 square 220 square 330 vol 0.98
lame --quiet -b 128 "$work/loud.wav" loud-square.mp3

# reference FILE SOURCE [UNTAGGED]: one line of reference-decodes.txt. With UNTAGGED, mpg123 decodes that file,
# the same audio without the tags FILE holds between its recordings, in which mpg123 gives up or finds frames.
reference() {
    mpg123 -q -w "$work/reference.wav" "${3:-$1}"
    [ "$(head -c 40 "$work/reference.wav" | tail -c 4)" = data ] || { echo "unexpected WAV header from mpg123" >&2; exit 1; }
    local channels samples checksum
    channels=$(soxi -c "$work/reference.wav")
    samples=$(( ($(stat -c %s "$work/reference.wav") - 44) / (2 * channels) ))
    checksum=$(tail -c +45 "$work/reference.wav" | sha256sum | cut -d' ' -f1)
    if [ "$2" != - ] && [ "$2" != "$samples" ]; then
        echo "$1: mpg123 decodes $samples samples, the source has $2" >&2
        exit 1
    fi
    echo "$1 $2 $samples $checksum"
}

{
    echo "# file source-samples reference-samples reference-sha256 (of mpg123 -w's sample data)"
    reference stereo-44k-cbr128.mp3 "$(soxi -s "$work/stereo44.wav")"
    reference mono-22k-vbr.mp3 "$(soxi -s "$work/mono22.wav")"
    reference mono-8k-mpeg25.mp3 "$(soxi -s "$work/mono8.wav")"
    reference stereo-48k-abr-tagged.mp3 "$(soxi -s "$work/stereo48.wav")"
    reference stereo-44k-layer2.mp2 -
    reference truncated-last-frame.mp3 -
    reference two-id3v2-tags.mp3 "$(soxi -s "$work/mono8.wav")"
    reference tags-between-recordings.mp3 - "$work/parts.mp3"
    for ms in 5 20 50; do
        reference "short-${ms}ms.mp3" "$(soxi -s "$work/short$ms.wav")"
        reference "short-${ms}ms-no-info.mp3" -
    done
    reference short-20ms-tagged.mp3 "$(soxi -s "$work/short20.wav")"
} > reference-decodes.txt
