#!/usr/bin/env bash
# Photographs the program as a user sees it on a 1024 x 768 screen:
#   [SCALE=1.25] scripts/screenshots.sh OUT [--scenario FILE] [--approach ICAO]
# With SCALE the desktop is scaled by that factor (QT_SCALE_FACTOR), as a 120 dpi desktop is, on
# a screen as many times larger.
# Installs what is missing (the virtual X server too), builds, starts the simulator stand-in and
# runs vantorra-harness under xvfb-run against a fresh program folder, with the shipped scenario
# FILE (default "KGRB 06 straight-in ILS.scn") loaded through the scenario frame's Load button
# and its pilot's flight log and log book beside it. OUT receives a picture of every page and
# dialog, the find of the scenario's airport (or ICAO), the runway list open and the tabs'
# tooltip among them (tests/harness/main_window_run.h lists them), and messages.txt and opened.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: scripts/screenshots.sh OUT [--scenario FILE] [--approach ICAO]}")
shift
scenario="KGRB 06 straight-in ILS.scn"
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --scenario) scenario=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
scripts/install-deps.sh
for p in xvfb xauth; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth
    break
  fi
done
scripts/build.sh --release vantorra-harness vantorra-sim voice

work=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-shots.XXXXXX")
mkdir -p "$work/sim"
chmod 700 "$work/sim"
. scripts/standin.sh
trap 'stop_standin; rm -rf "$work"' EXIT
start_standin "$work/sim" --sim-folder "$work/fsx/"
sh data/AVDRRwy.bat "$work/fsx/" > /dev/null

# The pilot of the scenario has flown before: the viewers have something to show.
. scripts/sample_log_books.sh
mkdir -p "$work/home/Scenarios"
flight_log 120 > "$work/home/Scenarios/${scenario%.*}.dat"
approach_log_book 14 > "$work/home/Scenarios/${scenario%.*}.htm"

mkdir -p "$out"
rm -f "$out"/*.png  # pictures of an earlier run would pass for this one's
scale=${SCALE:-1}
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1024 * s + 0.5, 768 * s + 0.5 }')
VANTORRA_SIM_DIR="$work/sim" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" xvfb-run -a -s "-screen 0 ${screen}x24" \
  build/release/tests/vantorra-harness --window main --program-folder "$work/home" --png-dir "$out" --session 5 \
  --fsx-folder "$work/fsx/" --scenario "$scenario" ${args[@]+"${args[@]}"}
ls "$out"
