# The stand-in in lock-step for the end-to-end scripts, sourced by them; they set $sim (the
# vantorra-sim binary) and $work (their own folder).
sim_pid=

# start_sim SCRIPT_FILE [ARG]...: the stand-in playing the script in a fresh $work/sim, once
# its socket is there.
start_sim() {
  local script=$1
  shift
  stop_sim
  rm -rf "$work/sim"
  mkdir -p "$work/sim"
  "$sim" --lockstep --sim-dir "$work/sim" --script "$script" "$@" > "$work/sim.out" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 100); do
    [[ -S $work/sim/UIPCMAIN ]] && break
    sleep 0.05
  done
}

stop_sim() {
  if [[ -n $sim_pid ]]; then
    kill "$sim_pid" 2>/dev/null
    wait "$sim_pid" 2>/dev/null
    sim_pid=
  fi
}
