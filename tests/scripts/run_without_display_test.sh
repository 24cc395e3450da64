#!/usr/bin/env bash
# scripts/run.sh on a machine without a display: one line saying so, how to run under xvfb-run
# and which package has it, a failing exit, and nothing installed or built first.
set -uo pipefail
source_dir=$1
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
