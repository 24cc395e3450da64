#!/usr/bin/env bash
# End to end, the landing table: every approach of tests/fixtures/landings/flights.txt set up on
# the Pre-Flight page of vantorra-headless, flown in calm air or the surface wind of its row by the
# lock-step stand-in's pilot, judged and written to the log books. All flights run at once, each with its own stand-in and
# program folder. A flight passes when the stand-in touched down and came to rest on the runway
# set up, the program chose that runway as the landing runway at 500 ft and judged it landed on
# the runway surface with none of the faults a clean flight must not have, and an approach flown
# with the ILS box ticked was judged an ILS approach on the ILS of the row.
# Prints one line a flight and "all flights landed" when every one passed.
# usage: landing_table_e2e.sh VANTORRA_SIM VANTORRA_HEADLESS SOURCE_DIR [FLIGHT...]
set -uo pipefail
sim=$1
headless=$2
source_dir=$3
shift 3
only=("$@")
table=$source_dir/tests/fixtures/landings/flights.txt
root=$(mktemp -d "${TMPDIR:-/tmp}/landing-table-XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; [[ -n ${KEEP:-} ]] || rm -rf "$root"' EXIT

# One simulator folder with its runway data, copied for each flight.
work=$root/setup
mkdir -p "$work/sim"
source "$(dirname "$0")/standin.sh"
start_standin_in "$sim" --lockstep --sim-folder "$root/FSX"
stop_sim
sh "$source_dir/data/AVDRRwy.bat" "$root/FSX/" >"$root/generator.out" 2>&1 ||
  { echo "FAIL: no runway data: $(cat "$root/generator.out")"; exit 1; }

# fly FLIGHT AIRPORT RUNWAY KIND SIDE FINAL OFFSET ANGLE AIRCRAFT KNOTS RADIOS IDENT WIND POLLS:
# the flight's result line in $root/FLIGHT.result.
fly() {
  local flight=$1 airport=$2 runway=$3 kind=$4 side=$5 final=$6 offset=$7 angle=$8 aircraft=$9
  local knots=${10} radios=${11} ident=${12} wind=${13} polls=${14}
  local work=$root/$flight
  local result=$root/$flight.result
  local sim_pid=
  mkdir -p "$work/sim" "$work/home" "$work/config"
  chmod 700 "$work/sim"
  cp -r "$root/FSX" "$work/FSX"
  point_registry_at_fsx
  start_standin_in "$sim" --lockstep --sim-folder "$work/FSX" --aircraft "$aircraft"
  local steps=(--set txtFindAirport="$airport" --click "cmdFindAirport(0)" --choose "MilesOut(1)=$runway"
               --set "MilesOut(2)=$knots" --set "AutoTuneILS=$([[ $radios == ils ]] && echo 1 || echo 0)"
               --set AutoSetNav1OBS=1)
  [[ $final != - ]] && steps+=(--set "MilesOut(0)=$final")
  [[ $wind != - ]] && steps+=(--set chkSetSurfaceWind=1 --set "SurfaceWindSpeed(1)=${wind%/*}"
                              --set "SurfaceWindSpeed(0)=${wind#*/}")
  case $kind in
  intercept)
    steps+=(--set chkOffsetApproach=1 --set "MilesOut(3)=$offset" --set "SurfaceWindSpeed(3)=$angle")
    [[ $side == left ]] && steps+=(--set "rbWindDirection(1)=1") || steps+=(--set "rbWindDirection(2)=1")
    ;;
  downwind | base)
    [[ $kind == downwind ]] && steps+=(--set chkDownwind=1) || steps+=(--set chkBase=1)
    steps+=(--set "MilesOut(4)=$offset")
    [[ $side == right ]] && steps+=(--set "rbWindDirection(7)=1") || steps+=(--set "rbWindDirection(8)=1")
    ;;
  esac
  VANTORRA_SIM_DIR=$work/sim VANTORRA_REGISTRY=$work/config/registry.ini XDG_CONFIG_HOME=$work/config \
    QT_QPA_PLATFORM=offscreen timeout 600 "$headless" --program-folder "$work/home" \
    --set "txtFSXFolder=$work/FSX/" "${steps[@]}" --poll-interval 10 --click cmdConnect --polls "$polls" \
    --print txtDebug >"$work/out" 2>"$work/err"
  local code=$?
  stop_sim

  local faults=()
  ((code == 0)) || faults+=("vantorra-headless exited $code: $(head -c 300 "$work/err")")
  local html="$work/home/Scenarios/Default Pilot.htm"
  local report=""
  [[ -f $html ]] && report=$(sed 's/<br>/\n/g; s/<li>/\n/g' "$html") || faults+=("no log book")
  has() { grep -qF -- "$1" <<<"$report" || faults+=("no '$1'"); }
  has_not() { grep -qF -- "$1" <<<"$report" && faults+=("'$1'"); }
  if [[ -n $report ]]; then
    has "Landed on runway surface."
    for bad in "Nowhere near the centre line" "Poor alignment" "Poor glideslope" "Too fast" \
               "off runway surface" "Crash"; do
      has_not "$bad"
    done
    # The log book's NAV1 line names the ILS received, and nothing on a visual approach.
    if [[ $radios == ils ]]; then
      has "on ILS approach."
      has_not "on visual approach"
      grep -qE -- "NAV1: $ident\$" <<<"$report" || faults+=("not $ident on the NAV1 line")
    else
      has "on visual approach."
      grep -qE -- "NAV1: [A-Z]" <<<"$report" && faults+=("a station ident on the NAV1 line")
    fi
  fi
  # The monitor's own search at 500 ft, as its trace ends, and below it the touchdown's, which kept
  # that runway, the wheels on it and the aircraft lined up with it, or with no other runway under
  # the wheels: the Boeing in 50 kt, all but stopped in its 2 s, is read by its nose, crabbed into
  # the wind more than 10 degrees off the runway.
  grep -qE "^txtDebug=.*Closest Runway: $airport $runway(\\\\r\\\\n){2}Touchdown (Track|Heading): .*Touchdown Runway: $airport $runway \\(the landing runway, under the wheels(, lined up|; no other lined up)\\)\$" "$work/out" ||
    faults+=("the landing runway chosen or kept was not $airport $runway: $(grep -oE '(Closest|Touchdown) Runway: [^\\]*|No closest runway' "$work/out")")
  grep -qF "touched down on $airport $runway," "$work/sim.out" || faults+=("the stand-in did not touch down on $airport $runway")
  grep -qF "came to rest on $airport $runway," "$work/sim.out" || faults+=("the stand-in did not come to rest on $airport $runway")
  local score rate touchdown rest
  score=$(sed -n 's/.*Landing Score:\([0-9.]*\).*/\1/p' <<<"$report")
  rate=$(sed -n 's/.*touchdown.*\[\([0-9]*\) FPM\].*/\1/p' <<<"$report")
  touchdown=$(sed -n 's/.*touched down on [^,]*, \([-0-9]*\) ft beyond.*/\1/p' "$work/sim.out")
  rest=$(sed -n 's/.*came to rest on [^,]*, \([-0-9]*\) ft beyond.*/\1/p' "$work/sim.out")
  if ((${#faults[@]} == 0)); then
    printf 'PASS %-30s landing score %-6s  %3s ft/min  touched down %4s ft and came to rest %4s ft beyond the threshold\n' \
      "$flight" "$score" "$rate" "$touchdown" "$rest" >"$result"
  else
    local joined
    joined=$(printf '%s; ' "${faults[@]}")
    printf 'FAIL %-30s score %-6s %s\n' "$flight" "${score:--}" "$joined" >"$result"
    grep -E "^vantorra-sim: |pilot" "$work/sim.out" | head -5 | sed 's/^/     /' >>"$result"
  fi
}

flights=()
while read -r flight rest; do
  [[ -z $flight || $flight == \#* ]] && continue
  if ((${#only[@]})) && ! printf '%s\n' "${only[@]}" | grep -qxF "$flight"; then continue; fi
  flights+=("$flight")
  # shellcheck disable=SC2086
  fly "$flight" $rest &
done <"$table"
wait

passed=0
for flight in "${flights[@]}"; do
  cat "$root/$flight.result" 2>/dev/null || echo "FAIL $flight: no result"
  grep -q '^PASS' "$root/$flight.result" 2>/dev/null && passed=$((passed + 1))
done
if ((passed == ${#flights[@]} && passed > 0)); then
  echo "all flights landed: $passed"
else
  echo "$passed of ${#flights[@]} flights landed"
  exit 1
fi
