#!/usr/bin/env bash
# Configures and builds one build tree:
#   [JOBS=n] scripts/build.sh DIR [cmake options...]    every target of DIR
#   [JOBS=n] scripts/build.sh --release [TARGET...]     build/release, the tree the scripts share,
#                                                       only the targets named (all without any)
# The scripts all build build/release through --release, with the one set of options below:
# another set would make the next script's build compile everything again.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = --release ]; then
  shift
  dir=build/release
  targets=("$@")
  set -- -DCMAKE_BUILD_TYPE=Release -DVANTORRA_WARNINGS_AS_ERRORS=ON
else
  dir=$1
  shift
fi
cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" ${targets[@]+--target "${targets[@]}"}
