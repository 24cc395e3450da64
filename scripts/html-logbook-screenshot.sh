#!/usr/bin/env bash
# Renders the pilot's HTML log book that two circuits and a crash, flown by monitor-trace against
# the simulator stand-in, leave behind, with headless Chromium:
#   scripts/html-logbook-screenshot.sh OUT.png [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
build=${2:-build/release}
if ! command -v chromium >/dev/null; then
  sudo -n true 2>/dev/null && sudo apt-get install -y chromium || apt-get install -y chromium
fi
cmake --build "$build" --target monitor-trace vantorra-sim > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tests/tools/logbook_e2e.sh "$build/sim/vantorra-sim" "$build/tests/monitor-trace" tests/fixtures/flights "$work"
chromium --headless --no-sandbox --disable-gpu --window-size=1000,4600 --screenshot="$out" "file://$work/Pilot.htm" 2>/dev/null
echo "$out (from $work/Pilot.htm; flight log: $(wc -l < "$work/Pilot.dat") lines)"
