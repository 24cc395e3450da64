#!/usr/bin/env bash
# End to end: monitor-trace with a scenario against vantorra-sim --lockstep. Two circuits and a
# crash in the air, flown under a German number locale, leave the pilot's log book (Pilot.htm)
# and flight log (Pilot.dat) beside the scenario. A pilot whose books cannot be written flies a
# circuit that is kept beside them. Then a second pilot flies a gentle landing on an ILS final
# with the vacuum system failed, and a hard landing.
# usage: logbook_e2e.sh VANTORRA_SIM MONITOR_TRACE FLIGHTS_FOLDER [KEEP_FOLDER]
# With KEEP_FOLDER the scenario folder is kept there (for looking at the log book).
set -uo pipefail
sim=$1
trace=$2
flights=$3
keep=${4:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/logbook-e2e-XXXXXX")
pilot=${keep:-$work/pilot}
mkdir -p "$pilot"
rm -f "$pilot/Pilot.htm" "$pilot/Pilot.dat"
failures=0
source "$(dirname "$0")/lockstep_standin.sh"
trap 'stop_sim; rm -rf "$work"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# fly SCRIPT POLLS [PILOT_FOLDER]: one session of monitor-trace flying the script, logging to the
# pilot's books.
fly() {
  local script=$1 polls=$2 books=${3:-$pilot}
  rm -rf "$work/program" "$work/config"
  mkdir -p "$work/program" "$work/config"
  start_sim "$flights/$script"
  LC_ALL= LC_NUMERIC=de_DE.UTF-8 VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config \
    VANTORRA_REGISTRY=$work/config/registry.ini \
    "$trace" --program-folder "$work/program" --scenario "$books/Pilot.SCN" --polls "$polls" \
    > "$work/$script.trace" 2> "$work/trace.err"
  local code=$?
  stop_sim
  if [[ $code -ne 0 ]]; then
    fail "$script: monitor-trace exited $code"
    cat "$work/trace.err"
  fi
}

# count FILE PATTERN: the number of occurrences of the fixed text PATTERN.
count() { grep -oF -- "$2" "$1" | wc -l; }

expect_count() {
  local file=$1 want=$2 pattern=$3
  local got
  got=$(count "$file" "$pattern")
  [[ $got -eq $want ]] || fail "$(basename "$file"): $want x '$pattern' expected, got $got"
}

fly circuit.flight 1470
fly circuit.flight 1470
fly crash_air.flight 100

book=$pilot/Pilot.htm
log=$pilot/Pilot.dat
if [[ ! -s $book || ! -s $log ]]; then
  fail "no log book or flight log beside the scenario"
else
  expect_count "$book" 2 "<hr>"
  expect_count "$book" 3 "Flight Score:"
  expect_count "$book" 1 "AIRCRAFT CRASHED"
  expect_count "$book" 1 "Flight Score:0,00"
  expect_count "$book" 2 "Landing Score:"
  expect_count "$book" 1 "</body>"
  lines=$(tr -d '\r' < "$log" | awk 'NF' | wc -l)
  [[ $lines -eq 4 ]] || fail "Pilot.dat: header and three flights expected, got $lines lines"
  bad=$(tr -d '\r' < "$log" | awk -F'\t' 'NR > 1 && NF != 109' | wc -l)
  [[ $bad -eq 0 ]] || fail "Pilot.dat: $bad lines without 109 columns"
  commas=$(tr -d '\r' < "$log" | awk -F'\t' 'NR > 1 { for (i = 2; i <= NF; i++) if ($i ~ /^-?[0-9]+,[0-9]+$/) n++ } END { print n + 0 }')
  [[ $commas -eq 0 ]] || fail "Pilot.dat: $commas numbers written with a comma"
  crash=$(tr -d '\r' < "$log" | awk -F'\t' 'NR == 4 { print $2 "," $94 "," $95 }')
  [[ $crash == "1,0,0" ]] || fail "Pilot.dat: crash line columns 1, 93, 94 expected 1,0,0, got $crash"
  landed=$(tr -d '\r' < "$log" | awk -F'\t' 'NR == 2 { print $2 }')
  [[ $landed == "0" ]] || fail "Pilot.dat: first circuit logged as crashed ($landed)"
fi

# A pilot whose log book and flight log cannot be written: folders stand in their place, which
# no one can write over, the superuser included. One box for each names it and the file beside it
# that keeps the flight's entry; the session runs on, and the folders stay as they were.
third=$work/third
mkdir -p "$third/Pilot.htm" "$third/Pilot.dat"
fly circuit.flight 1470 "$third"
trace3=$work/circuit.flight.trace
boxes=$(awk -F'\t' '$2 == "box" && $1 > 0' "$trace3" | wc -l)
[[ $boxes -eq 2 ]] || fail "third pilot: two boxes in flight expected, got $boxes"
expect_count "$trace3" 1 $'\tbox\tCannot write '"$third/Pilot.htm"$': Is a directory  This flight was not added to the log book. Its entry is kept in  '"$third/Pilot (not logged).htm"$'  to be added by hand before the log book\'s closing </body></html>.'
expect_count "$trace3" 1 $'\tbox\tCannot write '"$third/Pilot.dat"$': Is a directory  This flight was not added to the flight log. Its entry is kept in  '"$third/Pilot (not logged).dat"$'  to be added by hand at the end of the flight log.'
grep -qP $'\tend\t.*FlightNumber=2\tcmdConnect=Disconnect$' "$trace3" || fail "third pilot: the session did not run on to the next flight"
kept=$third/'Pilot (not logged).htm'
expect_count "$kept" 1 "<hr>"
expect_count "$kept" 1 "Flight Score:"
expect_count "$kept" 0 "</body>"
kept_lines=$(tr -d '\r' < "$third/Pilot (not logged).dat" | awk -F'\t' 'NF == 109' | wc -l)
all_lines=$(tr -d '\r' < "$third/Pilot (not logged).dat" | wc -l)
[[ $kept_lines -eq 1 && $all_lines -eq 1 ]] || fail "Pilot (not logged).dat: one line of 109 columns expected, got $all_lines lines"
left=$(find "$third/Pilot.htm" "$third/Pilot.dat" -mindepth 1 | wc -l)
[[ $left -eq 0 ]] || fail "third pilot: something was written into the folders named as the books"

# The landing: the score and the approach spoken once, the entry with its touchdown and failure
# lines, the flight log's landing rating as its landing score column.
second=$work/second
mkdir -p "$second"
fly ils-landing.flight 1470 "$second"
ils_trace=$work/ils-landing.flight.trace
expect_count "$ils_trace" 1 $'\tPlayAlways\tIRateYourLandingAt.WAV'
expect_count "$ils_trace" 1 $'\tPlayAlways\tPoints.WAV'
expect_count "$ils_trace" 1 $'\tPlayAlways\tApproachWas.wav'
spoken=$(grep -A1 -F $'\tPlayAlways\tIRateYourLandingAt.WAV' "$ils_trace" | tail -1 | cut -f3)
[[ $spoken == SpeakThisNumberAlways ]] || fail "ils-landing: the score is not spoken after IRateYourLandingAt.WAV"
book2=$second/Pilot.htm
log2=$second/Pilot.dat
expect_count "$book2" 1 "Landing Score:"
# The simulator keeps the vertical speed in whole metres a minute: -350 ft/min reads back as 351.
expect_count "$book2" 1 "Gentle touchdown.  [351 FPM]"
expect_count "$book2" 1 "Vacuum System inop for "
expect_count "$book2" 1 "secs, still inop"
expect_count "$book2" 1 "Failure Bonus:25%"
rating=$(tr -d '\r' < "$log2" | awk -F'\t' 'NR == 2 { print ($3 == $94 && $3 + 0 > 0) ? "ok" : $3 " " $94 }')
[[ $rating == ok ]] || fail "Pilot.dat: landing rating and landing score column differ or are 0: $rating"
stage=$(tr -d '\r' < "$log2" | awk -F'\t' 'NR == 2 { print $39 }')
[[ $stage == 1 ]] || fail "Pilot.dat: column 38 expected 1, got $stage"

fly hard-landing.flight 1470 "$second"
expect_count "$book2" 1 "Too hard - may have damaged your landing gear."
expect_count "$book2" 1 "Wings not level - danger of clipping the ground or damaging your gear."

if [[ $failures -ne 0 ]]; then
  echo "--- last trace"
  tail -40 "$work/crash_air.flight.trace" 2>/dev/null
  echo "--- flight log"
  cat "$log" 2>/dev/null | head -5
  exit 1
fi
echo "log book end to end: two circuits and a crash logged; a circuit kept beside books that cannot be written; the landings judged"
