# The simulator stand-in for the test scripts, sourced by them; they set $work (their own folder).
#   start_standin_in SIM [switches...]  starts the stand-in SIM with its socket in $work/sim and
#                         its output in $work/sim.out ($sim_pid); returns once it listens (or
#                         has ended, or after a minute)
#   stop_sim              ends the stand-in started last, if it runs
#   point_registry_at_fsx writes $work/config/registry.ini with the FSX key's folder at $work/FSX/
sim_pid=

start_standin_in() {
  local standin=$1
  shift
  "$standin" --sim-dir "$work/sim" "$@" > "$work/sim.out" 2>&1 &
  sim_pid=$!
  for _ in $(seq 1 1200); do
    [[ -S $work/sim/UIPCMAIN ]] && break
    kill -0 "$sim_pid" 2>/dev/null || break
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

point_registry_at_fsx() {
  mkdir -p "$work/config"
  printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0]\nSetupPath=text:%s/FSX/\n' \
    "$work" >"$work/config/registry.ini"
}
