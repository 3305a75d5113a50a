#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang into build-fuzz/ and runs each for a bounded time on a
# copy of its seed corpus (the committed corpus never grows) and of the inputs that once broke it
# (tests/fuzz/regressions/<target>/). Fails on any crash, leak, timeout or memory blow-up; what broke is kept in
# build-fuzz/fuzz-run/<target>/artifacts/.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds per target]" >&2
    exit 2
fi

root="$PWD"
build="$root/build-fuzz"
runs="$build/fuzz-run"

# Longest input per target: long enough for many lines, tags and junk around a few dozen MPEG frames; longer
# inputs only repeat what shorter ones do, more slowly. Inputs may reach it from the start (-len_control=0):
# a short run would otherwise spend its time on inputs of a few dozen bytes.
declare -A max_len=(
    [decoderoutput]=4096
    [m3u]=4096
    [pls]=4096
    [profile]=4096
    [filelist]=4096
    [handover]=4096
    [utils]=16384
    [id3]=4096
)

echo "== fuzz build"
# The whole tree gets coverage and sanitizer instrumentation; only the fuzz targets link libFuzzer's main.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTONEWRIGHT_SANITIZE=ON -DTONEWRIGHT_FUZZ=ON -DTONEWRIGHT_WERROR=ON \
    "-DCMAKE_C_FLAGS=-O1 -fsanitize=fuzzer-no-link" "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target tw_fuzz

rm -rf "$runs"
summary=()
failed=0
for source in tests/fuzz/fuzz_*.cpp; do
    name="$(basename "$source" .cpp)"
    target="${name#fuzz_}"
    if [ -z "${max_len[$target]:-}" ] || [ ! -d "tests/fuzz/corpus/$target" ]; then
        echo "$name: no max_len in $0 or no seed corpus in tests/fuzz/corpus/$target" >&2
        exit 2
    fi
    work="$runs/$target"
    mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
    cp -R "tests/fuzz/corpus/$target/." "$work/corpus/"
    # Inputs that once broke a target are checked again first (the ordinary tests also replay them).
    if [ -d "tests/fuzz/regressions/$target" ]; then
        cp -R "tests/fuzz/regressions/$target/." "$work/corpus/"
    fi

    echo "== fuzz $target (${seconds} s)"
    status=0
    # Run inside the target's own folder, with its own TMPDIR: relative names in inputs and every file a
    # target makes stay there.
    (cd "$work" && TMPDIR="$work/tmp" \
        LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1" \
        "$build/bin/$name" -max_total_time="$seconds" -max_len="${max_len[$target]}" -len_control=0 \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
        >"$work/log" 2>&1) || status=$?

    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)"
    if [ "$status" -ne 0 ]; then
        failed=1
        tail -n 60 "$work/log"
        summary+=("$(printf '%-16s %12s  FAILED (exit %d, see %s)' "$target" "${executions:-?}" "$status" \
            "$work/artifacts")")
    else
        summary+=("$(printf '%-16s %12s  ok' "$target" "${executions:-?}")")
    fi
done

echo "== fuzz executions per target (${seconds} s each)"
printf '%s\n' "${summary[@]}"
exit "$failed"
