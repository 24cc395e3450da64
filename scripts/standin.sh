# shellcheck shell=bash
# Sourced by the scripts that run the program against the simulator stand-in.
# start_standin DIR [SWITCH...] starts the stand-in (FSX with a current link module) with its
# socket in the folder DIR in the background, with any further switches of vantorra-sim; sets
# sim_pid and waits until it listens.
# show_standin_notices FILE shows the stand-in's notices (where the aircraft touched down and came
# to rest among them) on this script's output as the stand-in writes them to FILE, its output.
# stop_standin ends the stand-in and, once its last notices are shown, the showing of them; the
# caller's EXIT trap runs it.
sim_pid=""
notices_pid=""

start_standin() {
  socket_dir=$1
  shift
  build/release/sim/vantorra-sim --sim-dir "$socket_dir" --sim-code 8 --fsuipc-version 0x49740000 "$@" &
  sim_pid=$!
  for _ in $(seq 100); do
    [ -S "$socket_dir/UIPCMAIN" ] && return 0
    kill -0 "$sim_pid" 2>/dev/null || { echo "$(basename "$0"): the simulator stand-in did not start" >&2; exit 1; }
    sleep 0.05
  done
}

show_standin_notices() {
  # Ends by itself soon after the stand-in, having shown all it wrote.
  tail -n +1 -s 0.2 --pid="$sim_pid" -f "$1" &
  notices_pid=$!
}

stop_standin() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  if [ -n "$notices_pid" ]; then
    wait "$notices_pid" 2>/dev/null || true
  fi
}
