# Sourced by the scripts that run the program against the simulator stand-in.
# start_standin DIR [SWITCH...] starts the stand-in (FSX with a current link module) with its
# socket in the folder DIR in the background, with any further switches of vantorra-sim; sets
# sim_pid and waits until it listens; the caller stops it.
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
