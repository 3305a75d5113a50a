#!/usr/bin/env bash
# Times MP3-to-WAV decoding of one corpus by our `utils --decode`, `lame --decode`, `mpg123 -w` and ffmpeg,
# with hyperfine, and prints a table of the times and of each one's ratio to utils.
#
# Usage: bench/decoders.sh [utils binary]
#   Without a binary, a Release build of utils is made in build-bench/.
#   FILES (default 20) files of MINUTES (default 3) minutes each make the corpus; RUNS (default 5) timed runs.
#   The corpus is generated once into BENCH_DIR (default build-bench/corpus-FILESxMINUTES) and reused.
# Needs sox, lame, mpg123, ffmpeg and hyperfine.
set -euo pipefail
source "$(dirname "$0")/corpus.sh"
bench_utils "${1:-}"
files=${FILES:-20}
minutes=${MINUTES:-3}
runs=${RUNS:-5}
corpus=${BENCH_DIR:-$repo/build-bench}/corpus-${files}x${minutes}

make_corpus "$files" $((minutes * 60)) "$corpus"

each() { echo "for f in '$corpus'/*.mp3; do $1; done"; }
hyperfine --style basic --warmup 1 --runs "$runs" --export-csv "$out/times.csv" \
    -n utils "$(each "'$utils' --decode \"\$f\" '$out/out.wav'")" \
    -n mpg123 "$(each "mpg123 -w '$out/out.wav' \"\$f\"")" \
    -n lame "$(each "lame --decode \"\$f\" '$out/out.wav'")" \
    -n ffmpeg "$(each "ffmpeg -nostdin -loglevel error -y -i \"\$f\" '$out/out.wav'")" >&2

echo
echo "Corpus: $files files of $minutes minutes (stereo 44.1 kHz, CBR and VBR); $runs runs each."
echo "Wall: elapsed time for the whole corpus, mean ± standard deviation and best run. CPU: user + system time."
echo
echo "| Decoder | Wall (s) | ± (s) | Best (s) | CPU (s) | Wall / utils | Best / utils | CPU / utils |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
awk -F, 'NR > 1 { name[NR] = $1; wall[NR] = $2; sd[NR] = $3; cpu[NR] = $5 + $6; best[NR] = $7; last = NR
                  if ($1 == "utils") { baseWall = $2; baseCpu = $5 + $6; baseBest = $7 } }
    END { for (i = 2; i <= last; i++)
              printf "| %s | %.3f | %.3f | %.3f | %.3f | %.2f | %.2f | %.2f |\n", name[i], wall[i], sd[i], best[i],
                     cpu[i], wall[i] / baseWall, best[i] / baseBest, cpu[i] / baseCpu }' "$out/times.csv"
