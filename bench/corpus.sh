# Shared by the benchmarks: make_corpus FILES SECONDS DIR generates FILES MP3 files of SECONDS seconds each
# into DIR once (stereo 44.1 kHz noise and tones from sox, encoded by lame in turn at constant, variable and
# average bit rates) and reuses them afterwards.
make_corpus() {
    local files=$1 seconds=$2 dir=$3 i name synth encoding
    [ -f "$dir/complete" ] && return
    mkdir -p "$dir"
    local sources=("whitenoise vol 0.3" "pinknoise vol 0.5" "sine 220 sine 330" "sine 100-8000 sine 8000-100"
                   "square 110 sine 440 vol 0.3" "brownnoise sine 1000 vol 0.5")
    local encodings=("-b 128" "-V 2" "-b 192" "-V 5" "-b 320" "--abr 160")
    for ((i = 0; i < files; i++)); do
        name=$(printf '%03d' "$i")
        read -ra synth <<<"${sources[i % ${#sources[@]}]}"
        read -ra encoding <<<"${encodings[i % ${#encodings[@]}]}"
        sox -D -R -n -r 44100 -c 2 -b 16 "$dir/$name.wav" synth "$seconds" "${synth[@]}"
        lame --quiet "${encoding[@]}" "$dir/$name.wav" "$dir/$name.mp3"
        rm "$dir/$name.wav"
    done
    touch "$dir/complete"
}
