#!/usr/bin/env bash
# End to end: instructor-flight against vantorra-sim --lockstep playing the instructor's fixture
# flights; each flight's request log and counters must equal its golden file beside it.
# usage: instructor_flights_e2e.sh VANTORRA_SIM INSTRUCTOR_FLIGHT FLIGHTS_FOLDER
# With UPDATE_GOLDEN=1 the golden files are written from this run instead.
set -uo pipefail
sim=$1
tool=$2
flights=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/instructor-flights-XXXXXX")
failures=0
source "$(dirname "$0")/lockstep_standin.sh"
trap 'stop_sim; rm -rf "$work"' EXIT

# fly NAME POLLS [--set NAME=VALUE]...: NAME.flight played, its log compared with NAME.golden.
fly() {
  local name=$1 polls=$2
  shift 2
  rm -rf "$work/program" "$work/config"
  mkdir -p "$work/program" "$work/config"
  # The per-aircraft options the pilot has ticked: the Boeing monitored, the engines monitored.
  printf 'chkOption0-Stand-in Boeing 737-800=1\r\nMonitorEngines-Stand-in Cessna 172=1\r\n' \
    > "$work/program/Aircraft.dat"
  start_sim "$flights/$name.flight"
  VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
    "$tool" --program-folder "$work/program" "$@" --seed 7 --polls "$polls" > "$work/$name.log" 2> "$work/$name.err"
  local code=$?
  stop_sim
  if [[ $code -ne 0 ]]; then
    echo "FAIL $name: instructor-flight exited $code"
    cat "$work/$name.err"
    failures=$((failures + 1))
    return
  fi
  # The requests and the counters; the program's message boxes name the temporary folder.
  grep -E $'^([0-9]+\t|record)' "$work/$name.log" > "$work/$name.requests"
  if [[ ${UPDATE_GOLDEN:-0} == 1 ]]; then
    cp "$work/$name.requests" "$flights/$name.golden"
  elif ! diff -u "$flights/$name.golden" "$work/$name.requests"; then
    echo "FAIL $name: the request log or the counters differ from $name.golden"
    failures=$((failures + 1))
  fi
}

# (a) A Boeing 737 on the ground: fuel imbalance, cold and warm engine anti-ice, wing anti-ice,
# a generator switch, and the take-off roll begun with the autobrake not at RTO.
fly b737_ground_systems 190 --set AutoDetectModeCruise=1 --set AutoDetectModeLanding=1

# (b) A Cessna 172: start-up with the key, run-up, the climb lessons and an approach.
fly c172_lessons 700 --set chkSpokenTips=1 --set AutoDetectModeCruise=1 --set AutoDetectModeLanding=1

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "instructor flights: all as their golden files"
