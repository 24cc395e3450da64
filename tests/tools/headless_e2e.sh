#!/usr/bin/env bash
# End to end: vantorra-headless against vantorra-sim and the simulator folder it fills.
# usage: headless_e2e.sh CASE VANTORRA_SIM VANTORRA_HEADLESS SOURCE_DIR
#   aircraft  FSX flying the c172, runway data made by the generator button: Connect, polls,
#             Disconnect; the first ready poll rewrites the aircraft's changed options in
#             Aircraft.dat and keeps every other line.
#   shared    the shared runway file with a bad line in its middle in the simulator folder: the
#             count after the first sound-timer tick (skipped, 77, when the file is not there).
set -uo pipefail
case_name=$1
sim=$2
headless=$3
source_dir=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/headless-e2e-XXXXXX")
source "$(dirname "$0")/standin.sh"
trap 'stop_sim; rm -rf "$work"' EXIT

fail() {
  echo "FAIL $case_name: $*"
  exit 1
}

# The stand-in with its folder at $work/FSX, the registry pointing the program there.
start_sim() {
  mkdir -p "$work/sim" "$work/config" "$work/home"
  start_standin_in "$sim" --sim-folder "$work/FSX" "$@"
  [[ -S $work/sim/UIPCMAIN ]] || fail "the stand-in did not start: $(cat "$work/sim.out")"
  point_registry_at_fsx
}

run_headless() {
  VANTORRA_SIM_DIR=$work/sim VANTORRA_REGISTRY=$work/config/registry.ini XDG_CONFIG_HOME=$work/config \
    timeout 120 "$headless" --program-folder "$work/home" "$@" >"$work/out" 2>"$work/err" ||
    fail "vantorra-headless exited $?: $(cat "$work/err")"
}

expect_line() {
  grep -qxF -- "$1" "$work/out" || fail "expected the line '$1' in: $(cat "$work/out")"
}

case $case_name in
aircraft)
  start_sim --aircraft c172
  # The first start takes the folder from the registry; the FSX generator button makes the data.
  run_headless --click cmdMakeRunwaysFSX --polls 2 --print cmdMakeRunwaysFSX
  for _ in $(seq 1 600); do
    [[ -f $work/FSX/AVDR2011.TXT ]] && break
    sleep 0.1
  done
  [[ -f $work/FSX/AVDR2011.TXT ]] || fail "the generator button wrote no runway data: $(cat "$work/out")"
  ends=$(grep -c '^RUNWAY|' "$work/FSX/Scenery/airports.txt")
  title='Cessna Skyhawk 172SP (stand-in)'
  printf '; options per aircraft\r\nInstructorVolume-Other Plane=4\r\ninstructorvolume-%s=3.5\r\n' "$title" >"$work/home/Aircraft.dat"
  printf 'MonitorEngines-%s=1.4\r\nMONITORLIGHTS0-%s=0.5\r\nchkOption0-%s extra=1\r\n%s=0\r\n\r\n' \
    "$title" "$title" "$title" "$title" >>"$work/home/Aircraft.dat"
  printf 'MonitorEngines-Other Plane=1\r\nno equals sign here' >>"$work/home/Aircraft.dat"
  run_headless --click cmdConnect --polls 4 --print lblCurrentAircraft --print lblCurrentFSAircraft \
    --print txtIASStallCruise --print "txtFlapSpeed(2)" --print optFSData --print InstructorVolume \
    --print MonitorEngines --click cmdConnect --print cmdConnect --print lblVerticalSpeed
  expect_line "lblCurrentAircraft=$title"
  expect_line "lblCurrentFSAircraft=$work/FSX/SimObjects\\\\Airplanes\\\\c172\\\\aircraft.cfg"
  expect_line "txtIASStallCruise=48"
  expect_line "txtFlapSpeed(2)=78"
  expect_line "optFSData=1"
  expect_line "InstructorVolume=Loudest"
  expect_line "MonitorEngines=1"
  expect_line "cmdConnect=Connect"
  expect_line "lblVerticalSpeed=$((2 * ends))"
  printf '; options per aircraft\r\nInstructorVolume-Other Plane=4\r\nInstructorVolume-%s=4\r\n' "$title" >"$work/expected.dat"
  printf 'MonitorEngines-%s=1\r\nMONITORLIGHTS0-%s=0.5\r\nchkOption0-%s extra=1\r\n%s=0\r\n\r\n' \
    "$title" "$title" "$title" "$title" >>"$work/expected.dat"
  # Every line is written back with CR LF, the last one too.
  printf 'MonitorEngines-Other Plane=1\r\nno equals sign here\r\n' >>"$work/expected.dat"
  cmp -s "$work/expected.dat" "$work/home/Aircraft.dat" ||
    fail "Aircraft.dat: $(diff <(cat -A "$work/expected.dat") <(cat -A "$work/home/Aircraft.dat"))"
  ;;
shared)
  shared=$source_dir/../shared/data/AVDR2011.TXT
  [[ -f $shared ]] || { echo "SKIP: no $shared"; exit 77; }
  start_sim
  lines=$(wc -l <"$shared")
  {
    head -n $((lines / 2)) "$shared"
    printf '09|abc|N44_18_2520|W089_03_1201|3|XBAD.XBAD|0|1000|60|||GRASS||267|44.3|-89.0||XBAD|0|44.3|-89.0\r\n'
    tail -n +$((lines / 2 + 1)) "$shared"
  } >"$work/FSX/AVDR2011.TXT"
  run_headless --polls 1 --print lblVerticalSpeed
  expect_line "lblVerticalSpeed=28230"
  grep '^MessageBox: ' "$work/out" | grep -qv 'If using FSX' && fail "a box: $(cat "$work/out")"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS $case_name"
