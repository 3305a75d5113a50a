#!/usr/bin/env bash
# Builds Tonewright with AddressSanitizer and UndefinedBehaviorSanitizer into build-test/ and runs every test.
# Every build here treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

echo "== format check"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== build"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTONEWRIGHT_SANITIZE=ON -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build build-test

echo "== tests"
ctest --test-dir build-test --output-on-failure --timeout 900 -j2

# Optimised code draws warnings that the Debug builds do not: the whole tree, tests included, is built (not
# run) in Release, as a packager builds it.
echo "== Release build"
cmake -S . -B build-release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build build-release-check

echo "== process runner and batch under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTONEWRIGHT_TSAN=ON -DTONEWRIGHT_WERROR=ON >/dev/null
cmake --build build-tsan --target tst_redirector tst_commandline tst_batch
ctest --test-dir build-tsan --output-on-failure -R '^(tst_redirector|tst_commandline|tst_batch)$'

echo "== fuzzing (60 s per target)"
scripts/fuzz.sh 60
