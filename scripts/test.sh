#!/usr/bin/env bash
# Builds everything from clean with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test. GUNVALE_JOBS sets the parallel jobs of the
# build and the tests (default: the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=${GUNVALE_JOBS:-$(nproc)}
# The includes between the folders of src/ follow the layer map of docs/architecture.md.
python3 tools/check_layers.py
# No two headers define a class of the same name.
python3 tools/check_class_names.py
# The committed content is exactly what the generators write.
for generator in tools/gen_content.py tools/gen_ui.py tools/gen_weapons.py tools/gen_meta.py tools/gen_characters.py tools/gen_icon.py; do
  python3 "$generator" --check
done
rm -rf build/test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGUNVALE_WERROR=ON -DGUNVALE_SANITIZE=ON
cmake --build build/test -j"$JOBS"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j"$JOBS"
# The shipped content must load without a single error.
build/test/gunvale --validate-content
