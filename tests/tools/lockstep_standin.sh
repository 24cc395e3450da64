# The stand-in in lock-step for the end-to-end scripts, sourced by them; they set $sim (the
# vantorra-sim binary) and $work (their own folder).
source "$(dirname "${BASH_SOURCE[0]}")/standin.sh"

# start_sim SCRIPT_FILE [ARG]...: the stand-in playing the script in a fresh $work/sim, once
# its socket is there.
start_sim() {
  local script=$1
  shift
  stop_sim
  rm -rf "$work/sim"
  mkdir -p "$work/sim"
  start_standin_in "$sim" --lockstep --script "$script" "$@"
}
