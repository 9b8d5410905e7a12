#!/usr/bin/env bash
# Builds the benchmarks in an optimised build without sanitizers and runs them all.
# Extra arguments go to every benchmark program (e.g. --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGUNVALE_TESTS=OFF -DGUNVALE_BENCH=ON >/dev/null
cmake --build build/release -j2
for b in build/release/bench/*Bench; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
