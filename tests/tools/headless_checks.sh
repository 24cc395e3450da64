# What the end-to-end scripts of vantorra-headless share, sourced by them. With `work` set:
#   start_standin_in SIM [switches...]  starts the stand-in SIM with its socket in $work/sim and
#                         its output in $work/sim.out ($sim_pid); returns once it listens
# and, with the program's output in $work/out and its errors in $work/err:
#   check_exit CODE       counts a failure when the program did not end with 0
#   expect PATTERN        a line of the output matches PATTERN (extended regex, whole line)
#   expect_line LINE      the output holds exactly LINE
#   finish_checks         shows the output when something failed; ends the script 0 or 1
failures=0

start_standin_in() {
  local standin=$1
  shift
  "$standin" --sim-dir "$work/sim" "$@" > "$work/sim.out" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 100); do
    [[ -S $work/sim/UIPCMAIN ]] && break
    sleep 0.05
  done
}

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
