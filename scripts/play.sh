#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see docs/command-line.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF -DGUNVALE_BENCH=OFF >/dev/null
cmake --build build/release -j"${GUNVALE_JOBS:-$(nproc)}" --target gunvale
exec build/release/gunvale "$@"
