#!/usr/bin/env bash
# A scenario saved with a runway chosen, linked to the simulator stand-in: its "Runway" entry
# names that runway; saved as the start-up scenario, the next start loads it and the airport
# search selects that runway again (not the airport's first).
# Usage: scenario_runway_test.sh VANTORRA_SIM VANTORRA_HEADLESS
set -uo pipefail
source "$(dirname "$0")/../tools/standin.sh"
sim=$1
headless=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-scenario-runway.XXXXXX")
trap 'stop_sim; rm -rf "$work"' EXIT
mkdir -p "$work/sim" "$work/home/Scenarios" "$work/config" "$work/fsx"
chmod 700 "$work/sim"
printf '%s\r\n' \
  '27|270|N44_00_0000|W089_00_0000|3|KTST.KTST|700|8000|150|108.90|ILS|ASPHALT|127.25|90|44.000000|-89.030504|Testville|Test Field|0|44.000000|-89.000000' \
  '09|90|N44_00_0000|W089_01_8303|3|KTST.KTST|700|8000|150|||ASPHALT|127.25|270|44.000000|-89.000000|Testville|Test Field|0|44.000000|-89.030504' \
  > "$work/fsx/AVDR2011.TXT"
start_standin_in "$sim"
fail() { echo "FAIL: $1"; echo "--- output ---"; cat "$work/out"; exit 1; }
blanks=$(printf '%100s' '')
run() {
  VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
    QT_QPA_PLATFORM=offscreen "$headless" --program-folder "$work/home" "$@" > "$work/out" 2>&1 ||
    fail "vantorra-headless ended with $?"
}

# First start: the airport's second runway chosen by hand, saved as the start-up scenario.
run --set "txtFSXFolder=$work/fsx/" --set txtFindAirport=KTST --click "cmdFindAirport(0)" \
  --set "MilesOut(1)=09${blanks}\$\$\$1" --set AutoLoadScenario=1 --pick ktst --click cmdSavePilot
saved="$work/home/Scenarios/ktst.scn"
[ -f "$saved" ] || fail "nothing saved"
grep -q "^Runway=09${blanks}\\\$\\\$\\\$1"$'\r'"\$" "$saved" || fail "the saved runway entry is not the runway chosen"

# Next start: the first timer tick loads the start-up scenario and its runway.
run --polls 3 --print "MilesOut(1)" --print txtFindAirport --print AutoLoadScenario
grep -qx "MilesOut(1)=09${blanks}\\\$\\\$\\\$1" "$work/out" || fail "the start-up scenario did not restore its runway"
grep -qx "AutoLoadScenario=1" "$work/out" || fail "the loaded file is not shown as the start-up scenario"
echo ok
