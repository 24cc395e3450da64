#!/usr/bin/env bash
# Installs what is missing, builds the program, the stand-in and the instructor's voice (in the
# build tree scripts/test.sh uses, with its options, so the tests do not build them again),
# starts the simulator stand-in (FSX with a current link module) in the background and then the
# program, linked to it. The stand-in's notices, where the aircraft touched down and came to
# rest among them, show in the terminal. The stand-in stops when the program exits.
#   scripts/run.sh [--aircraft c152|c172|b737_800] [--autoland-seed N] [program options...]
# --aircraft chooses the stand-in's aircraft (the Cessna 172 without it) and --autoland-seed gives
# its pilot small repeatable imperfections (a clean pilot without it); every other argument is the
# program's.
#
# The stand-in's simulator folder stays at $XDG_DATA_HOME/vantorra-sim/FSX/ (files there are
# never overwritten but empty ones); the registry file gets its FSX key, so the program finds the
# folder, and the runway-data generator runs on it when its runway data file is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program is a desktop window: without a display Qt would abort after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set); to run without one: xvfb-run -a scripts/run.sh (xvfb-run is in the package xvfb)" >&2
  exit 1
fi

aircraft=c172
standin_arguments=()
program_arguments=()
# needs_value SWITCH WHAT ARGUMENT...: ends the script, saying what SWITCH needs, when no value follows it.
needs_value() {
  [ $# -ge 4 ] && return 0
  echo "run.sh: $1 needs $2" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --aircraft)
      needs_value "$1" "the stand-in's aircraft: c152, c172 or b737_800" "$@"
      aircraft=$2
      shift 2
      ;;
    --autoland-seed)
      needs_value "$1" "a number: the stand-in's pilot then makes the same small imperfections for the same number" "$@"
      standin_arguments+=(--autoland-seed "$2")
      shift 2
      ;;
    *)
      program_arguments+=("$1")
      shift
      ;;
  esac
done

scripts/install-deps.sh
scripts/build.sh --release vantorra vantorra-sim voice

fsx_folder=${XDG_DATA_HOME:-$HOME/.local/share}/vantorra-sim/FSX/
registry=${VANTORRA_REGISTRY:-${XDG_CONFIG_HOME:-$HOME/.config}/vantorra/registry.ini}
# Sets the FSX key's SetupPath in the registry file to the stand-in's folder; other keys and
# values are kept. The file is replaced whole.
set_fsx_setup_path() {
  local key='HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\10.0'
  mkdir -p "$(dirname "$registry")"
  [ -f "$registry" ] || : >"$registry"
  local temporary
  temporary=$(mktemp "$registry.XXXXXX")
  KEY=$key FOLDER=$fsx_folder awk '
    function header(line) { gsub(/^[ \t]+|[ \t]+$/, "", line); return tolower(line) }
    BEGIN { wanted = tolower("[" ENVIRON["KEY"] "]"); value = "SetupPath=text:" ENVIRON["FOLDER"] }
    /^[ \t]*\[/ { inside = header($0) == wanted; print; if (inside) { print value; done = 1 } next }
    inside && tolower($0) ~ /^[ \t]*setuppath[ \t]*=/ { next }
    { print }
    END { if (!done) { print "[" ENVIRON["KEY"] "]"; print value } }
  ' "$registry" >"$temporary" && mv -f "$temporary" "$registry"
}

. scripts/standin.sh
sim_dir=$(mktemp -d "${TMPDIR:-/tmp}/vantorra-sim.XXXXXX")
program_pid=""
# Also when the script is stopped by a signal: nothing it started outlives it.
stop_all() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  stop_standin
  rm -rf "$sim_dir"
}
trap stop_all EXIT
# The program looks for the simulator once at start: the stand-in listens before it starts.
# Its map service takes the flights' tracks on a free port of 127.0.0.1; the program sends them there.
start_standin "$sim_dir" --sim-folder "$fsx_folder" --aircraft "$aircraft" --web-port 0 \
  --flight-plan "${fsx_folder}Flight Plans/KSFO to KPAO.PLN" ${standin_arguments[@]+"${standin_arguments[@]}"} \
  >"$sim_dir/standin.out"
# Its notices (where the aircraft touched down and came to rest) show in this terminal; the
# script reads the map service's address from the same output.
show_standin_notices "$sim_dir/standin.out"
for _ in $(seq 100); do
  grep -q '^vantorra-sim: map service at ' "$sim_dir/standin.out" && break
  sleep 0.05
done
export VANTORRA_WEB_URL=${VANTORRA_WEB_URL:-$(sed -n 's/^vantorra-sim: map service at //p' "$sim_dir/standin.out")}
set_fsx_setup_path
if [ ! -f "$fsx_folder/AVDR2011.TXT" ]; then
  echo "run.sh: generating the runway data of $fsx_folder"
  sh data/AVDRRwy.bat "$fsx_folder"
fi

export VANTORRA_SIM_DIR=$sim_dir
# In the background, so that a signal stopping the script ends the program as well.
build/release/src/vantorra ${program_arguments[@]+"${program_arguments[@]}"} &
program_pid=$!
status=0
wait "$program_pid" || status=$?
program_pid=""
exit "$status"
