#!/usr/bin/env bash
# scripts/run.sh as its user meets it:
#   run_script_test.sh no-display SOURCE_DIR
#     without a display: one line saying so, how to run under xvfb-run and which package has it,
#     a failing exit, and nothing installed or built first.
#   run_script_test.sh notices|stopped|aircraft SOURCE_DIR SIM
#     the stand-in's notices shown in the terminal while the program runs, the program given the
#     map service's address they name, and nothing the script started left running once it has
#     ended: after the program ended (notices, aircraft), or after the script itself was stopped
#     by a signal while the program ran (stopped). The stand-in flies the Cessna 172 with a clean
#     pilot, or with --aircraft the aircraft named and with --autoland-seed the seed given
#     (aircraft); the program is given every other argument.
#   run_script_test.sh no-aircraft|no-seed SOURCE_DIR SIM
#     --aircraft without a name, --autoland-seed without a number: one line saying what it needs,
#     exit 2, and nothing installed, built or started.
# The last four run SOURCE_DIR's run.sh and standin.sh in a tree of their own, where installing
# and building only leave a mark, SIM is the stand-in (started through a script that notes its
# arguments) and, in place of the program, a script waits until the terminal shows the stand-in's
# map service, says what address and arguments it was given and then ends or stays until it is
# stopped.
set -uo pipefail
case=$1
source_dir=$2

if [ "$case" = no-display ]; then
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH=/usr/bin:/bin timeout 20 \
    "$source_dir/scripts/run.sh" 2>&1)
  code=$?
  fail() { echo "FAIL: $1"; echo "--- output ---"; echo "$output"; exit 1; }
  [ "$code" -ne 0 ] || fail "run.sh succeeded without a display"
  [ "$code" -ne 124 ] || fail "run.sh did not stop at once (it went on to install or build)"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line of output"
  case $output in
    *display*xvfb-run*"package xvfb"*) ;;
    *) fail "the line does not name the missing display, xvfb-run and its package" ;;
  esac
  echo "ok: $output"
  exit 0
fi

sim=$(realpath "$3")
work=$(mktemp -d "${TMPDIR:-/tmp}/run-script-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build/release/sim" "$tree/build/release/src" "$work/tmp"
ln -s "$source_dir/scripts/run.sh" "$source_dir/scripts/standin.sh" "$tree/scripts/"
ln -s "$source_dir/data" "$tree/data"
cat >"$tree/build/release/sim/vantorra-sim" <<STANDIN
#!/bin/sh
echo "\$*" >"$work/standin-arguments"
exec "$sim" "\$@"
STANDIN
for step in install-deps build; do printf '#!/bin/sh\necho %s >>"%s"\n' "$step" "$work/steps" >"$tree/scripts/$step.sh"; done
cat >"$tree/build/release/src/vantorra" <<'PROGRAM'
#!/usr/bin/env bash
for _ in $(seq 1200); do
  grep -q '^vantorra-sim: map service at ' "$RUN_OUTPUT" && break
  sleep 0.05
done
echo "program: given $VANTORRA_WEB_URL"
echo "program: arguments [$*]"
[ "$PROGRAM_STAYS" = yes ] || exit 0
exec -a "$0" sleep 300  # under its own name, so that it is found if it outlives the script
PROGRAM
chmod +x "$tree/scripts/"*.sh "$tree/build/release/src/vantorra" "$tree/build/release/sim/vantorra-sim"

output=$work/terminal.txt
: >"$output"
stays=no
[ "$case" = stopped ] && stays=yes
arguments=()
case $case in
  aircraft) arguments=(--program-folder "$work/my folder" --aircraft b737_800 --autoland-seed 3 -style Fusion) ;;
  no-aircraft) arguments=(--program-folder "$work/home" --aircraft) ;;
  no-seed) arguments=(--program-folder "$work/home" --autoland-seed) ;;
esac
env -u VANTORRA_WEB_URL QT_QPA_PLATFORM=offscreen TMPDIR="$work/tmp" XDG_DATA_HOME="$work/data" \
  VANTORRA_REGISTRY="$work/registry.ini" RUN_OUTPUT="$output" PROGRAM_STAYS=$stays \
  "$tree/scripts/run.sh" ${arguments[@]+"${arguments[@]}"} >"$output" 2>&1 &
run_pid=$!
if [ "$case" = stopped ]; then
  for _ in $(seq 1200); do
    grep -q '^program: ' "$output" && break
    sleep 0.05
  done
  kill -TERM "$run_pid"
fi
wait "$run_pid"
code=$?

fail() { echo "FAIL: $1"; echo "--- terminal ---"; cat "$output"; exit 1; }
left=$(pgrep -a -f -- "$work")
if [ -n "$left" ]; then
  kill $(pgrep -f -- "$work") 2>/dev/null
  fail "still running after the script ended: $left"
fi
if [ "$case" = no-aircraft ] || [ "$case" = no-seed ]; then
  [ "$code" -eq 2 ] || fail "run.sh ended with $code, not 2"
  [ ! -e "$work/steps" ] || fail "run.sh went on to: $(cat "$work/steps")"
  [ ! -e "$work/standin-arguments" ] || fail "run.sh started the stand-in"
  [ "$(wc -l <"$output")" -eq 1 ] || fail "more than one line of output"
  if [ "$case" = no-aircraft ]; then
    needs="--aircraft needs the stand-in's aircraft: c152, c172 or b737_800"
  else
    needs="--autoland-seed needs a number: the stand-in's pilot then makes the same small imperfections for the same number"
  fi
  grep -qxF "run.sh: $needs" "$output" || fail "the line does not say: $needs"
  echo "ok: $case"
  exit 0
fi
grep -q '^vantorra-sim: listening at ' "$output" || fail "the stand-in's notices are not shown"
url=$(sed -n 's/^vantorra-sim: map service at //p' "$output")
[ -n "$url" ] || fail "the stand-in's map service is not shown"
grep -qxF "program: given $url" "$output" || fail "the program was not given the map service's address $url"
given_standin=$(cat "$work/standin-arguments")
if [ "$case" = aircraft ]; then
  [[ " $given_standin " = *" --aircraft b737_800 "* ]] || fail "the stand-in was started with: $given_standin"
  [[ " $given_standin " = *" --autoland-seed 3 "* ]] || fail "the stand-in's pilot was not given the seed: $given_standin"
  grep -qxF "program: arguments [--program-folder $work/my folder -style Fusion]" "$output" ||
    fail "the program was not given the arguments but --aircraft's"
else
  [[ " $given_standin " = *" --aircraft c172 "* ]] || fail "the stand-in was started with: $given_standin"
  [[ " $given_standin " != *" --autoland-seed "* ]] || fail "the stand-in's pilot was given a seed: $given_standin"
  grep -qxF "program: arguments []" "$output" || fail "the program was given arguments"
fi
if [ "$case" != stopped ]; then
  [ "$code" -eq 0 ] || fail "run.sh failed ($code) after the program ended well"
else
  [ "$code" -ne 0 ] || fail "run.sh stopped by a signal ended as if the program had ended well"
fi
echo "ok: $case"
