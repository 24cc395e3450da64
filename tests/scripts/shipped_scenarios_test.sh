#!/usr/bin/env bash
# Each scenario shipped in data/Scenarios, loaded with the Load button while the simulator
# stand-in runs, names its pilot (the log book's entries begin with that name), finds its airport
# in the runway data generated from the stand-in's scenery and selects exactly the runway it names;
# saved over itself with the Save button, it still names its pilot.
# Usage: shipped_scenarios_test.sh VANTORRA_SIM VANTORRA_HEADLESS SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/../tools/standin.sh"
sim=$1
headless=$2
source_dir=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-shipped.XXXXXX")
trap 'stop_sim; rm -rf "$work"' EXIT
mkdir -p "$work/sim" "$work/fsx" "$work/config"
chmod 700 "$work/sim"
start_standin_in "$sim" --sim-folder "$work/fsx/"
sh "$source_dir/data/AVDRRwy.bat" "$work/fsx/" > "$work/generator.out" 2>&1
[ -s "$work/fsx/AVDR2011.TXT" ] || { echo "FAIL: no runway data generated"; cat "$work/generator.out"; exit 1; }

# vantorra-headless with the program folder HOME, the scenario NAME loaded, then the steps given.
run_loading() {
  local home=$1 name=$2
  shift 2
  VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
    QT_QPA_PLATFORM=offscreen "$headless" --program-folder "$home" --set "txtFSXFolder=$work/fsx/" \
    --pick "$name" --click cmdLoadPilot "$@" 2>&1
}

shopt -s nullglob
scenarios=("$source_dir"/data/Scenarios/*.scn)
[ ${#scenarios[@]} -ge 4 ] || { echo "FAIL: fewer than four shipped scenarios"; exit 1; }
for scenario in "${scenarios[@]}"; do
  name=$(basename "$scenario")
  home="$work/home-${#name}-$RANDOM"
  mkdir -p "$home/Scenarios"
  cp "$scenario" "$home/Scenarios/"
  runway=$(sed -n 's/^Runway=//p' "$scenario" | tr -d '\r')
  icao=$(sed -n 's/^ICAO=//p' "$scenario" | tr -d '\r')
  output=$(run_loading "$home" "$name" --print txtPilotName --print txtFindAirport --print "MilesOut(1)") ||
    { echo "FAIL: $name: vantorra-headless ended with $?"; echo "$output"; exit 1; }
  grep -qx "txtPilotName=.*[^ ].*" <<<"$output" || { echo "FAIL: $name: no pilot's name"; echo "$output"; exit 1; }
  grep -qx "txtFindAirport=$icao" <<<"$output" || { echo "FAIL: $name: airport not loaded"; echo "$output"; exit 1; }
  grep -qxF "MilesOut(1)=$runway" <<<"$output" ||
    { echo "FAIL: $name: the runway \"$runway\" is not selected"; echo "$output"; exit 1; }
  # Saved over itself, the sample keeps its pilot: the next start that loads it names the same one.
  pilot=$(grep -x "txtPilotName=.*" <<<"$output")
  saved=$(run_loading "$home" "$name" --pick "$name" --click cmdSavePilot &&
    run_loading "$home" "$name" --print txtPilotName) ||
    { echo "FAIL: $name: saving over it, vantorra-headless ended with $?"; echo "$saved"; exit 1; }
  grep -qxF "$pilot" <<<"$saved" || { echo "FAIL: $name: saved over, no longer $pilot"; echo "$saved"; exit 1; }
  cmp -s <(sed -n '/^\[pilot\]/,$p' "$scenario") <(sed -n '/^\[pilot\]/,$p' "$home/Scenarios/$name") ||
    { echo "FAIL: $name: saved over, its [pilot] section changed"; cat -A "$home/Scenarios/$name"; exit 1; }
done
echo "ok: ${#scenarios[@]} scenarios"
