#!/usr/bin/env bash
# Builds Tonewright (Release) into build/ and starts it. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTONEWRIGHT_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/tonewright "$@"
