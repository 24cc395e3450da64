#!/usr/bin/env bash
# End to end: vantorra-headless finds a runway in the simulator folder, sets up the approach and
# connects to vantorra-sim; after nine polls the stand-in holds the aircraft paused on final with
# the radios, time, wind and visibility set, and the program decodes it so in its next polls.
# usage: approach_e2e.sh VANTORRA_SIM VANTORRA_HEADLESS
set -uo pipefail
. "$(dirname "$0")/headless_checks.sh"
sim=$1
headless=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/approach-e2e-XXXXXX")
trap 'stop_sim; rm -rf "$work"' EXIT

mkdir -p "$work/sim" "$work/program" "$work/config" "$work/fsx"
printf '%s\r\n' \
  '27|270|N44_00_0000|W089_00_0000|3|KTST.KTST|700|8000|150|108.90|ILS|ASPHALT|127.25|90|44.000000|-89.030504|Testville|Test Field|0|44.000000|-89.000000' \
  > "$work/fsx/AVDR2011.TXT"

start_standin_in "$sim" --magnetic-variation 0 --resume-after-pause -1

VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
  "$headless" --program-folder "$work/program" \
  --set "txtFSXFolder=$work/fsx/" --set txtFindAirport=KTST --click "cmdFindAirport(0)" \
  --set "MilesOut(0)=3" --set AutoTuneILS=1 --set AutoTuneATIS=1 --set AutoSetNav1OBS=1 \
  --set chkApproachStartTime=1 --set "StartTime(0)=06" --set "StartTime(1)=45" \
  --set chkSetSurfaceWind=1 --set "SurfaceWindSpeed(0)=10" --set chkRelativeSurfaceWindDirection=1 \
  --set "rbWindDirection(6)=1" --set "SurfaceWindSpeed(2)=02" \
  --click cmdConnect --polls 11 \
  --print-snapshot Latitude --print-snapshot Longitude --print-snapshot Altitude --print-snapshot TrueHeading \
  --print-snapshot Paused --print-snapshot Nav1Frequency --print-snapshot Com2 --print-snapshot Nav1Obs \
  --print-snapshot SurfaceLayerWindSpeed --print-snapshot SurfaceLayerWindDirection \
  --print-snapshot Visibility --print-snapshot Clock --print cmdConnect \
  > "$work/out" 2> "$work/err"
check_exit $?
# 3 nm east of the threshold at 44 N 89 W (0.0695 degrees of longitude there).
expect 'Snapshot\.Latitude=44\.0000[0-9]*'
expect 'Snapshot\.Longitude=-88\.930[0-9]*'
expect 'Snapshot\.Altitude=1654'
expect 'Snapshot\.TrueHeading=270'
expect 'Snapshot\.Paused=-1'
expect 'Snapshot\.Nav1Frequency=108\.900*'
expect 'Snapshot\.Com2=10021'
expect 'Snapshot\.Nav1Obs=270'
expect 'Snapshot\.SurfaceLayerWindSpeed=10'
expect 'Snapshot\.SurfaceLayerWindDirection=314'
expect 'Snapshot\.Visibility=2\.0*'
# 06:45 local at 89 W is 12:45 UTC.
expect 'Snapshot\.Clock=12:45:00'
expect 'cmdConnect=Disconnect'
finish_checks
