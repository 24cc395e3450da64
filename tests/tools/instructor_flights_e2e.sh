#!/usr/bin/env bash
# End to end: the instructor's monitors in scripted flights, monitor-trace --instructor against
# vantorra-sim --lockstep. Each flight's requests of the monitor under test (the request lines
# whose subject matches the flight's pattern), its flight records and its plan line must equal
# the flight's golden file, FLIGHTS_FOLDER/NAME.golden. With UPDATE_GOLDEN=1 the golden files
# are written instead.
# usage: instructor_flights_e2e.sh VANTORRA_SIM MONITOR_TRACE FLIGHTS_FOLDER [NAME]...
set -uo pipefail
sim=$1
trace=$2
flights=$3
shift 3
only=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/instructor-flights-XXXXXX")
failures=0
source "$(dirname "$0")/lockstep_standin.sh"
trap 'stop_sim; rm -rf "$work"' EXIT

wanted() {
  [[ ${#only[@]} -eq 0 ]] && return 0
  local name
  for name in "${only[@]}"; do [[ $name == "$1" ]] && return 0; done
  return 1
}

# flight NAME POLLS PATTERN [SIM_ARGS...] -- [TRACE_ARGS...]: flies NAME.flight and compares.
flight() {
  local name=$1 polls=$2 pattern=$3
  shift 3
  wanted "$name" || return 0
  local sim_args=() trace_args=()
  while [[ $# -gt 0 && $1 != -- ]]; do sim_args+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  trace_args=("$@")
  rm -rf "$work/program" "$work/config" "$work/fsx"
  mkdir -p "$work/program" "$work/config" "$work/fsx/Flights"
  cp "$flights"/*.PLN "$work/fsx/Flights/" 2>/dev/null
  start_sim "$flights/$name.flight" --sim-folder "$work/fsx" "${sim_args[@]}"
  VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
    "$trace" --program-folder "$work/program" --instructor "${trace_args[@]}" --polls "$polls" \
    > "$work/trace" 2> "$work/trace.err"
  local code=$?
  stop_sim
  if [[ $code -ne 0 ]]; then
    echo "FAIL $name: monitor-trace exited $code"
    cat "$work/trace.err"
    failures=$((failures + 1))
    return
  fi
  {
    echo "# $name: requests matching '$pattern', the flight records and the plan"
    pattern=$pattern awk -F'\t' '($2 == "request" && $4 ~ ENVIRON["pattern"]) || $2 == "record" || $2 == "plan"' "$work/trace"
  } > "$work/$name.got"
  if [[ ${UPDATE_GOLDEN:-0} == 1 ]]; then
    cp "$work/$name.got" "$flights/$name.golden"
    echo "wrote $flights/$name.golden"
  elif ! diff -u "$flights/$name.golden" "$work/$name.got"; then
    echo "FAIL $name: differs from $name.golden"
    failures=$((failures + 1))
  fi
}

traffic='Traffic|OClock|[0-9]+\.WAV|\\(Is[A-Za-z]+|JustLanded|High|Low|Aircraft|[0-9][0-9][0-9]|A3[24]0|Airbus|CESSNA(172)?|DeHavilland|KingAir|Piper|MD[18][01]|DC1?[09]|BritishAerospace)\.wav'
waypoints='Waypoint:|WayPoint|Miles\.wav|heading\.wav|\\(VOR|NDB|Airport|Intersection|WeWillTurnTo|Pause500ms|IfYouTune[A-Za-z0-9]+|WeCan[A-Za-z]+)\.wav|\\[A-Z0-9]\.wav'

# (c) A taxi past three ground slots.
flight traffic_taxi 150 "$traffic" -- --set MonGT=1
# (d) Air traffic crossing the rings.
flight traffic_air 120 "$traffic" -- --set MonAT=1
# (e) A route passing its waypoints, the plan loaded from the simulator on Connect.
flight route 390 "$waypoints" -- --set AdviceWP=1 --set chkLoadFSXPlanOnConnect=1
# (f) The circuit with the location sounds: one box on the downwind leg, one landed at the field.
flight circuit 1470 'Locations\\' -- --set chkBackgroundSounds=1

if [[ $failures -ne 0 ]]; then exit 1; fi
echo "instructor flights end to end: all as expected"
