#!/usr/bin/env bash
# End to end: vantorra-headless sets up an approach, connects to vantorra-sim in lock-step with
# its own simulator folder (runway data made from its scenery list by the generator) flying the
# c172, and polls until the stand-in's pilot has landed and stopped; the flight's end writes the
# log books, which then hold the landing report.
# usage: autoland_e2e.sh CASE VANTORRA_SIM VANTORRA_HEADLESS SOURCE_DIR [LOG_BOOK_COPY]
#   LSZH28        the straight-in ILS to LSZH 28, 3 nm, no scenario loaded, calm
#   KGRB06        the straight-in ILS to KGRB 06, 4 nm, no scenario loaded, 10 kt from 40 degrees right
#   KOSH27        the shipped scenario "KOSH 27 downwind", loaded with the Load button
#   KGRB36THEN06  two flights in one session: the straight-in ILS to KGRB 36, 3 nm, which tunes
#                 NAV1 to 36's ILS; Disconnect; then the straight-in visual approach to KGRB 06,
#                 3 nm, with the ILS box unticked, so that NAV1 stays on 36's localiser
#   KSEA34RTHEN34C the same at KSEA: the ILS to 34R, then visual to 34C beside it, NAV1 left on
#                 34R's ILS, whose glideslope and localiser the aircraft receives on 34C's final
#   KGRB18        the straight-in visual approach to KGRB 18, 3 nm, no scenario loaded, 18 kt
#                 straight across from the right: the aircraft crabs more than 10 degrees
#   KGRB06ILS1E16, KGRB06ILS1E400, KGRB06ILS108,50
#                 the straight-in to KGRB 06, 4 nm, ILS box ticked, calm, with 06's ILS field of the
#                 runway data file changed to 1E16 or 1E400, no frequency a radio can be on, or to
#                 108,50, no number as the data files write numbers: the set-up leaves NAV1 as the
#                 stand-in started it, the approach and the touchdown take the field for no station,
#                 and the flight is judged a visual one and logged
#   KSEA34RTHEN34C1E16
#                 KSEA34RTHEN34C with 34C's ILS field changed to 1E16
#   KGRB06NIGHT   the straight-in ILS to KGRB 06, 4 nm, calm, the local time set to 21:45 and the
#                 visibility to 20 miles: the flight is logged as night time only, with that
#                 visibility
# The straight-in flights write the default pilot's log books, "Default Pilot.htm" and "Default
# Pilot.dat", whose entries name that pilot. The ILS flights are judged an ILS approach with good
# alignment, the visual one a good visual glide path (measured from the field's elevation, not
# from sea level) and good alignment; every flight touches down between 100 and 300 ft/min on
# the runway surface; the downwind lands on the runway in its touchdown zone. The landing score
# is printed; with LOG_BOOK_COPY the HTML log book is copied there.
set -uo pipefail
case_name=$1
sim=$2
headless=$3
source_dir=$4
copy=${5-}
work=$(mktemp -d "${TMPDIR:-/tmp}/autoland-e2e-XXXXXX")
source "$(dirname "$0")/standin.sh"
trap 'stop_sim; [[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT

fail() {
  echo "FAIL $case_name: $*"
  [[ -f $work/out ]] && cat "$work/out"
  exit 1
}

mkdir -p "$work/sim" "$work/home/Scenarios" "$work/config"
chmod 700 "$work/sim"
start_standin_in "$sim" --lockstep --sim-folder "$work/FSX" --aircraft c172
[[ -S $work/sim/UIPCMAIN ]] || fail "the stand-in did not start: $(cat "$work/sim.out")"
sh "$source_dir/data/AVDRRwy.bat" "$work/FSX/" >"$work/generator.out" 2>&1 || fail "no runway data: $(cat "$work/generator.out")"
point_registry_at_fsx

# The approach page as a pilot sets it, or the scenario's; then Connect and a poll every 50 ms,
# the lock-step stand-in flying its half second at each.
blanks=$(printf '%100s' '')
flights=1
interval=50
ils=(--set "MilesOut(2)=90" --set AutoTuneILS=1 --set AutoSetNav1OBS=1)
nav1_at_start=113.900000  # the stand-in's NAV1 before anything tunes it
# The ILS field of one runway of the runway data file, changed: AIRPORT RUNWAY VALUE.
bad_ils=()
case $case_name in
KGRB06ILS*) bad_ils=(KGRB 06 "${case_name#KGRB06ILS}") ;;
KSEA34RTHEN34C?*) bad_ils=(KSEA 34C "${case_name#KSEA34RTHEN34C}") ;;
esac
if ((${#bad_ils[@]})); then
  data=$work/FSX/AVDR2011.TXT
  awk -F'|' -v OFS='|' -v airport="${bad_ils[0]}" -v runway="${bad_ils[1]}" -v value="${bad_ils[2]}" \
    '$1 == runway && $6 == airport "." airport { $10 = value } { print }' "$data" >"$data.changed" &&
    mv "$data.changed" "$data"
  grep -qF "|${bad_ils[0]}.${bad_ils[0]}|" "$data" && grep -qF "|${bad_ils[2]}|" "$data" ||
    fail "no runway ${bad_ils[*]} in the runway data"
fi

case $case_name in
LSZH28)
  steps=(--set txtFindAirport=LSZH --click "cmdFindAirport(0)" --set "MilesOut(1)=28${blanks}\$\$\$3"
         --set "MilesOut(0)=3" "${ils[@]}")
  log_book="Default Pilot"
  polls=520
  ;;
KGRB06ILS*)
  steps=(--set txtFindAirport=KGRB --click "cmdFindAirport(0)" --choose "MilesOut(1)=06" --set "MilesOut(0)=4" "${ils[@]}")
  log_book="Default Pilot"
  polls=640
  interval=10
  ;;
KGRB06NIGHT)
  steps=(--set txtFindAirport=KGRB --click "cmdFindAirport(0)" --choose "MilesOut(1)=06" --set "MilesOut(0)=4" "${ils[@]}"
         --set chkApproachStartTime=1 --set "StartTime(0)=21" --set "StartTime(1)=45" --set "SurfaceWindSpeed(2)=20")
  log_book="Default Pilot"
  polls=640
  interval=10
  ;;
KGRB06)
  steps=(--set txtFindAirport=KGRB --click "cmdFindAirport(0)" --set "MilesOut(1)=06${blanks}\$\$\$0"
         --set "MilesOut(0)=4" "${ils[@]}" --set chkSetSurfaceWind=1 --set "SurfaceWindSpeed(0)=10"
         --set "SurfaceWindSpeed(1)=100")
  log_book="Default Pilot"
  polls=640
  ;;
KGRB18)
  steps=(--set txtFindAirport=KGRB --click "cmdFindAirport(0)" --set "MilesOut(1)=18${blanks}\$\$\$2"
         --set "MilesOut(0)=3" --set "MilesOut(2)=90" --set chkSetSurfaceWind=1 --set "SurfaceWindSpeed(0)=18"
         --set "SurfaceWindSpeed(1)=270")
  log_book="Default Pilot"
  polls=600
  ;;
KGRB36THEN06 | KSEA34RTHEN34C*)
  # AIRPORT FIRST SECOND: the runways; left_on: the first runway's ILS, which NAV1 keeps.
  read -r airport first second left_on <<<"$([[ $case_name == KGRB* ]] && echo "KGRB 36 06 110.5" || echo "KSEA 34R 34C 110.9")"
  steps=(--set txtFindAirport="$airport" --click "cmdFindAirport(0)" --choose "MilesOut(1)=$first"
         --set "MilesOut(0)=3" "${ils[@]}" --click cmdConnect --polls 700 --click cmdConnect
         --choose "MilesOut(1)=$second" --set AutoTuneILS=0)
  log_book="Default Pilot"
  polls=700
  flights=2
  interval=10
  ;;
KOSH27)
  cp "$source_dir/data/Scenarios/KOSH 27 downwind.scn" "$work/home/Scenarios/"
  steps=(--pick "KOSH 27 downwind.scn" --click cmdLoadPilot --print "MilesOut(1)")
  log_book="KOSH 27 downwind"
  polls=780
  ;;
*)
  fail "unknown case"
  ;;
esac
VANTORRA_SIM_DIR=$work/sim VANTORRA_REGISTRY=$work/config/registry.ini XDG_CONFIG_HOME=$work/config \
  QT_QPA_PLATFORM=offscreen timeout 300 "$headless" --program-folder "$work/home" \
  --set "txtFSXFolder=$work/FSX/" --poll-interval "$interval" "${steps[@]}" --click cmdConnect --polls "$polls" \
  --print cmdConnect --print-snapshot Nav1Frequency >"$work/out" 2>"$work/err" || fail "vantorra-headless exited $?: $(cat "$work/err")"

html="$work/home/Scenarios/$log_book.htm"
dat="$work/home/Scenarios/$log_book.dat"
[[ -f $html && -f $dat ]] || fail "no log books $log_book.htm and .dat: $(ls "$work/home/Scenarios")"
[[ -n $copy ]] && cp "$html" "$copy"
# The entry of the flight flown last, from its heading line on.
report=$(sed 's/<br>/\n/g; s/<li>/\n/g' "$html" | awk '/ piloting / { entry = "" } { entry = entry $0 "\n" } END { printf "%s", entry }')
has() { grep -qF -- "$1" <<<"$report" || fail "the log book has no line '$1'"; }
has_not() { grep -qF -- "$1" <<<"$report" && fail "the log book says '$1'"; }

has "Landed on runway surface."
[[ $log_book != "Default Pilot" ]] || has "Default Pilot piloting "
has_not "off runway surface"
has_not "Crash"
rate=$(sed -n 's/.*Gentle touchdown\.  \[\([0-9]*\) FPM\].*/\1/p' <<<"$report")
[[ -n $rate ]] || fail "no gentle touchdown"
((rate >= 100 && rate <= 300)) || fail "touchdown at $rate ft/min"
case $case_name in
LSZH28 | KGRB06)
  has "Good glideslope on ILS approach."
  has "Good alignment with runway on ILS approach."
  has_not "visual approach"
  ;;
KGRB18)
  has "Good glideslope on visual approach."
  has "Good alignment with runway on visual approach."
  ;;
KGRB06ILS*)
  grep -qx "Snapshot.Nav1Frequency=$nav1_at_start" "$work/out" || fail "NAV1 was tuned, to $(grep Nav1Frequency "$work/out")"
  has "Good alignment with runway on visual approach."
  has_not "ILS approach"
  ;;
KGRB36THEN06 | KSEA34RTHEN34C*)
  # Centred on the second runway with NAV1 still on the first one's ILS: its needles say nothing
  # of this approach or of this runway's centre line.
  grep -qx "Snapshot.Nav1Frequency=${left_on}00000" "$work/out" || fail "NAV1 was not left on $first's ILS"
  grep -qF "touched down on $airport $second," "$work/sim.out" || fail "the stand-in did not land on $second: $(cat "$work/sim.out")"
  has "Good alignment with runway on visual approach."
  has_not "ILS approach"
  has_not "centre line - "
  ;;
KGRB06NIGHT)
  has "Good alignment with runway on ILS approach."
  has "Visibility: 20.00 Miles"
  # The log line's Day and Night columns (seconds), found by the header's names.
  read -r day night duration < <(awk -F'\t' 'NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { print $column["Day"], $column["Night"], $column["FlightDuration"] }' "$dat")
  [[ $day == 0 && $night == "$duration" && ${duration:-0} -gt 0 ]] ||
    fail "logged Day $day s, Night $night s of a $duration s flight, not all of it night"
  ;;
KOSH27)
  has "TO KOSH Oshkosh"
  feet=$(sed -n 's/.*Distance from runway threshold (visual approach): \[\([0-9]*\) feet\]$/\1/p' <<<"$report")
  [[ -n $feet ]] || fail "no touchdown in the touchdown zone"
  ((feet <= 3000)) || fail "touchdown $feet ft beyond the threshold"
  ;;
esac
# The log lines of the flights in the data log book, under its header.
[[ $(grep -c . "$dat") -eq $((flights + 1)) ]] || fail "the data log book does not hold $flights flight(s)"
score=$(sed -n 's/.*Landing Score:\([0-9.]*\).*/\1/p' <<<"$report")
echo "PASS $case_name: landing score $score, touchdown $rate ft/min"
