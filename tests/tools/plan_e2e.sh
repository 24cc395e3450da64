#!/usr/bin/env bash
# End to end: vantorra-sim reports an FSX plan from KSEA to KPDX; vantorra-headless finds KSEA and
# connects; the monitor takes the plan over at its first poll. After two polls the plan is cleared
# and read again with "Read FSX's Plan": the frame shows the plan's file name, the summary with
# KPDX's first runway and the waypoint list. Eight polls later the approach set-up holds the
# aircraft at KSEA, the airport of the approach page, not at the plan's destination, and has put
# its runway into the summary.
# usage: plan_e2e.sh VANTORRA_SIM VANTORRA_HEADLESS PLAN_FIXTURE
set -uo pipefail
. "$(dirname "$0")/headless_checks.sh"
sim=$1
headless=$2
fixture=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/plan-e2e-XXXXXX")
trap 'stop_sim; rm -rf "$work"' EXIT

mkdir -p "$work/sim" "$work/program" "$work/config" "$work/fsx/Flight Plans"
cp "$fixture" "$work/fsx/Flight Plans/KSEA to KPDX.PLN"
printf '%s\r\n' \
  '16L|180|N47_27_4800|W122_18_2900|3|KSEA.KSEA|433|11901|150|110.30|ILS|CONCRETE|118.00|0|47.431000|-122.308056|Seattle|Seattle-Tacoma Intl|0|47.463333|-122.308056' \
  '10R|100|N45_35_1900|W122_35_5000|3|KPDX.KPDX|31|11000|150|111.30|ILS|CONCRETE|128.35|280|45.580000|-122.540000|Portland|Portland Intl|0|45.586500|-122.591667' \
  '28L|280|N45_34_5000|W122_34_1000|3|KPDX.KPDX|29|8700|150|||ASPHALT||100|45.590000|-122.620000|Portland|Portland Intl|0|45.575000|-122.568333' \
  > "$work/fsx/AVDR2011.TXT"

start_standin_in "$sim" --magnetic-variation 0 --resume-after-pause -1 \
  --flight-plan "$work/fsx/Flight Plans/KSEA to KPDX.PLN"

VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config VANTORRA_REGISTRY=$work/config/registry.ini \
  "$headless" --program-folder "$work/program" \
  --set "txtFSXFolder=$work/fsx/" --set chkLoadFSXPlanOnConnect=1 --set txtFindAirport=KSEA \
  --click "cmdFindAirport(0)" --set "MilesOut(0)=3" \
  --click cmdConnect --polls 2 --print lblFlightPlan --click cmdClearFlightPlan --print lblFlightPlan \
  --click cmdLoadPlanFromFSX \
  --print lblFlightPlan --print lblFlightPlanInfo --print txtWaypoints --print NonILSRunway \
  --polls 8 --print-snapshot Latitude --print-snapshot Longitude --print cmdConnect --print lblFlightPlanInfo \
  > "$work/out" 2> "$work/err"
check_exit $?
# The monitor's read at the first poll, the clear, then the button's read.
if [[ $(grep -cxF 'lblFlightPlan=KSEA to KPDX.PLN' "$work/out") -ne 2 ]]; then
  echo "FAIL: the plan was not read both by the monitor and by the button"
  failures=$((failures + 1))
fi
expect_line 'lblFlightPlan='
expect_line 'lblFlightPlanInfo=Departure: KSEA\r\nDestination: KPDX  Rwy:10R, Hdg:100, Lat:045.5865, Long:-122.5917, GSlope:3\r\nElev:31 ft, Len:11000 ft, Wid:150 ft, ILS:111.30 ILS, ATIS:128.35, Sfc:CONCRETE'
expect_line 'txtWaypoints=0: KSEA AIRPORT [047.4636,-122.3081]\r\n1: OLM VOR [046.9717,-122.9019]\r\n2: BTG VOR [045.7478,-122.5911]\r\n3: KPDX AIRPORT [045.5886,-122.5972]\r\n'
expect_line 'NonILSRunway=10R'
# On the approach to KSEA's 16L (47.46 N, 122.31 W), not near Portland (45.59 N, 122.59 W).
expect 'Snapshot\.Latitude=47\.[45][0-9]*'
expect 'Snapshot\.Longitude=-122\.[23][0-9]*'
expect_line 'cmdConnect=Disconnect'
# The sixth poll's approach set-up makes KSEA's 16L the landing runway and shows it in the summary.
expect_line 'lblFlightPlanInfo=Departure: KSEA\r\nDestination: KPDX  Rwy:16L, Hdg:180, Lat:047.4580, Long:-122.3048, GSlope:3\r\nElev:433 ft, Len:11901 ft, Wid:150 ft, ILS:110.30 ILS, ATIS:118.00, Sfc:CONCRETE'
if grep -qi '^MessageBox:.*plan' "$work/out"; then
  echo "FAIL: a message box about the plan was shown"
  failures=$((failures + 1))
fi
finish_checks
