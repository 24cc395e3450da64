# What the end-to-end scripts of vantorra-headless share, sourced by them. With `work` set:
# the stand-in's start_standin_in and stop_sim (standin.sh) and, with the program's output in
# $work/out and its errors in $work/err:
#   check_exit CODE       counts a failure when the program did not end with 0
#   expect PATTERN        a line of the output matches PATTERN (extended regex, whole line)
#   expect_line LINE      the output holds exactly LINE
#   finish_checks         shows the output when something failed; ends the script 0 or 1
source "$(dirname "${BASH_SOURCE[0]}")/standin.sh"
failures=0

check_exit() {
  if [[ $1 -ne 0 ]]; then
    echo "FAIL: vantorra-headless exited $1"
    cat "$work/err"
    failures=$((failures + 1))
  fi
}

expect() {
  if ! grep -qxE -- "$1" "$work/out"; then
    echo "FAIL: no line '$1'"
    failures=$((failures + 1))
  fi
}

expect_line() {
  if ! grep -qxF -- "$1" "$work/out"; then
    echo "FAIL: no line '$1'"
    failures=$((failures + 1))
  fi
}

finish_checks() {
  if [[ $failures -ne 0 ]]; then
    echo "--- output"
    cat "$work/out"
  fi
  exit $((failures > 0))
}
