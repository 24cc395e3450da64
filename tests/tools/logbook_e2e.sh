#!/usr/bin/env bash
# End to end: monitor-trace with a scenario against vantorra-sim --lockstep. Two circuits and a
# crash in the air, flown under a German number locale, leave the pilot's log book (Pilot.htm)
# and flight log (Pilot.dat) beside the scenario.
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
sim_pid=
failures=0

stop_sim() {
  if [[ -n $sim_pid ]]; then
    kill "$sim_pid" 2>/dev/null
    wait "$sim_pid" 2>/dev/null
    sim_pid=
  fi
}
trap 'stop_sim; rm -rf "$work"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# fly SCRIPT POLLS: one session of monitor-trace flying the script, logging to the pilot's books.
fly() {
  local script=$1 polls=$2
  stop_sim
  rm -rf "$work/sim" "$work/program" "$work/config"
  mkdir -p "$work/sim" "$work/program" "$work/config"
  "$sim" --lockstep --sim-dir "$work/sim" --script "$flights/$script" > "$work/sim.out" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 100); do
    [[ -S $work/sim/UIPCMAIN ]] && break
    sleep 0.05
  done
  LC_ALL= LC_NUMERIC=de_DE.UTF-8 VANTORRA_SIM_DIR=$work/sim XDG_CONFIG_HOME=$work/config \
    VANTORRA_REGISTRY=$work/config/registry.ini \
    "$trace" --program-folder "$work/program" --scenario "$pilot/Pilot.SCN" --polls "$polls" \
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

if [[ $failures -ne 0 ]]; then
  echo "--- last trace"
  tail -40 "$work/crash_air.flight.trace" 2>/dev/null
  echo "--- flight log"
  cat "$log" 2>/dev/null | head -5
  exit 1
fi
echo "log book end to end: two circuits and a crash logged"
