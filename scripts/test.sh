#!/usr/bin/env bash
# Installs what is missing, builds in Release with warnings as errors, and runs every test; the
# run ends by naming each skipped test and why (scripts/run-ctest.sh). Exits non-zero on any
# failure.
#
# With VANTORRA_SANITIZE_PASS=1 it then builds and runs everything again under AddressSanitizer
# and UndefinedBehaviorSanitizer. That second pass takes well over twice as long as the routine
# run (its build alone is slower than the whole routine run), so it is left out of it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

scripts/build.sh --release
scripts/run-ctest.sh --test-dir build/release -j "$jobs" --output-on-failure --timeout 300

[ "${VANTORRA_SANITIZE_PASS:-0}" = 1 ] || exit 0
# Warnings are errors in the Release build above; GCC 12 reports false "maybe uninitialized"
# warnings in the standard library under the sanitizers' instrumentation, so not here.
# Line tables only (-g1): stack traces still name file and line, and the build takes a quarter less.
scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DVANTORRA_SANITIZE=ON -DVANTORRA_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  scripts/run-ctest.sh --test-dir build/sanitize -j "$jobs" --output-on-failure --timeout 600
