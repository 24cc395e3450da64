#!/usr/bin/env bash
# Photographs the main window as a user sees it: scripts/screenshots.sh OUT [--scenario NAME]
# Installs what is missing (the virtual X server too), builds, starts the simulator stand-in and
# runs vantorra-harness under xvfb-run against a fresh program folder. OUT receives tip.png,
# info.png, preflight.png, livestats.png, credits.png, diagrams.png, session.png and
# messages.txt; with --scenario, load-dialog.png and save-dialog.png too, the shipped scenario NAME
# loaded through the scenario frame's Load button.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: scripts/screenshots.sh OUT [--scenario NAME]}")
shift
scripts/install-deps.sh
for p in xvfb xauth; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb xauth
    break
  fi
done
scripts/build.sh --release vantorra-harness vantorra-sim voice

work=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-shots.XXXXXX")
mkdir -p "$work/sim"
chmod 700 "$work/sim"
sim_pid=""
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
. scripts/standin.sh
start_standin "$work/sim" --sim-folder "$work/fsx/"
sh data/AVDRRwy.bat "$work/fsx/" > /dev/null

mkdir -p "$out"
VANTORRA_SIM_DIR="$work/sim" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  build/release/tests/vantorra-harness --window main --program-folder "$work/home" --png-dir "$out" --session 5 \
  --fsx-folder "$work/fsx/" "$@"
ls "$out"
