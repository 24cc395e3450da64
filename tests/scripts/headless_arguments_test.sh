#!/usr/bin/env bash
# vantorra-headless refuses a switch it does not know, a missing value and a bad number with one
# line naming it, its usage and exit 2, before it starts anything (the program folder is not
# made); a control that cannot take the value given is refused with exit 2 once started. Good
# arguments still run.
# usage: headless_arguments_test.sh VANTORRA_HEADLESS
set -uo pipefail
headless=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/headless-arguments-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# run EXPECTED_CODE EXPECTED_TEXT ARGUMENTS...: the exit code, and the text within the errors.
run() {
  local expected_code=$1 expected_text=$2
  shift 2
  rm -rf "$work/home"
  VANTORRA_SIM_DIR=$work/no-sim QT_QPA_PLATFORM=offscreen timeout 120 "$headless" --program-folder "$work/home" "$@" \
    >"$work/out" 2>"$work/err"
  local code=$?
  if [[ $code -ne $expected_code ]] || ! grep -qF -- "$expected_text" "$work/err" "$work/out"; then
    echo "FAIL: $* exited $code (expected $expected_code with '$expected_text')"
    cat "$work/err"
    failures=$((failures + 1))
  fi
}

# Refused before the start, with the usage: nothing is made.
refused() {
  run 2 "$@"
  if [[ -d $work/home ]]; then
    echo "FAIL: ${*:2} started the program"
    failures=$((failures + 1))
  elif ! grep -qF "usage: vantorra-headless" "$work/err"; then
    echo "FAIL: ${*:2} gave no usage"
    failures=$((failures + 1))
  fi
}

refused "bad value for --polls: abc" --polls abc
refused "bad value for --polls: 0" --polls 0
refused "bad value for --polls: -3" --polls -3
refused "bad value for --polls: 1.5" --polls 1.5
refused "bad value for --polls: 99999999999999999999" --polls 99999999999999999999
refused "--polls needs a value" --print txtFindAirport --polls
refused "bad value for --poll-interval: x" --poll-interval x
refused "bad value for --poll-interval: 0" --poll-interval 0
refused "--set needs a value" --set
refused "bad value for --set: txtFindAirport" --set txtFindAirport
refused "bad value for --print: MilesOut(x)" --print "MilesOut(x)"
refused "bad value for --set: MilesOut(-1)=3" --set "MilesOut(-1)=3"
refused "bad value for --choose: MilesOut(1)" --choose "MilesOut(1)"
refused "unknown switch: --fly" --fly KGRB
refused "--program-folder needs a value" --polls 1 --program-folder

# Refused once started: the control exists but cannot take the value.
run 2 "cannot set chkSpokenTips=abc" --set chkSpokenTips=abc
run 2 "cannot set chkSpokenTips=3" --set chkSpokenTips=3
run 2 "no control nothingHere" --print nothingHere
run 2 "cannot choose MilesOut(1)=99" --set txtFindAirport=KGRB --choose "MilesOut(1)=99"

# Good arguments run and end.
run 0 "txtFindAirport=KGRB" --set txtFindAirport=KGRB --polls 2 --poll-interval 50 --polls 1 --print txtFindAirport

if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "all arguments as expected"
