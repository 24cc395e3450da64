#!/usr/bin/env bash
# Installs what is missing, builds in Release, starts the simulator stand-in (FSX with a
# current link module) in the background and then the program, linked to it. The stand-in
# stops when the program exits.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program is a desktop window: without a display Qt would abort after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); to run without one: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release

sim_dir=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-sim.XXXXXX")
sim_pid=""
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; rm -rf "$sim_dir"' EXIT
# The program looks for the simulator once at start: the stand-in listens before it starts.
. scripts/standin.sh
start_standin "$sim_dir"

export VANTORRA_SIM_DIR=$sim_dir
build/release/src/vantorra "$@"
